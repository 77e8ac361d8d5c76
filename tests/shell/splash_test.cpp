/*
 * Tests the timed wait that holds the splash on screen, then start-up as a player sees it. The
 * first cases check how the wait turns seconds into milliseconds, whether it handles events while
 * it waits, what it costs in processor time, and that a negative interval ends the process. The
 * start-up case watches visible windows with a polling timer and catches the main window's Show
 * event with an application-wide filter. The last case checks the splash's picture and its frame.
 */
#include "shell/splash.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <ctime>

#include "platform/forms.h"
#include "shell/main_window.h"
#include "shell/timed_wait.h"
#include "support/wizard_test.h"

namespace {

TEST(TimedWait, SecondsBecomeWholeMillisecondsHalvesToEven) {
  const std::pair<double, int> cases[] = {
      {0, 0},      {0.0004, 0}, {0.0005, 0}, {0.0015, 2},
      {0.0025, 2}, {0.0026, 3}, {0.5, 500},  {1, 1000},
  };
  for (auto [seconds, ms] : cases) EXPECT_EQ(shell::waitInterval(seconds), ms) << seconds;
}

class TimedWaitTest : public testing_support::WizardTest {};

TEST_F(TimedWaitTest, ZeroHandlesNoEventAndAWaitRunsThemAll) {
  QWidget host;
  shell::TimedWait wait(&host);
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  // 0.0004 s rounds to 0 ms, so the wait returns without running the queued zero-delay timer.
  wait.wait(0.0004);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(wait.timer->isActive());

  for (int round = 0; round < 2; ++round) {  // a second call works the same way
    SCOPED_TRACE(round);
    QElapsedTimer clock;
    clock.start();
    // Bounds of 480 to 1500 ms allow for timer jitter while still proving that the wait really
    // lasted about half a second.
    wait.wait(0.5);
    EXPECT_TRUE(ran);
    EXPECT_GE(clock.elapsed(), 480);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(wait.timer->isActive());
  }
}

// The splash's second passes with the events handled and the processor idle.
TEST_F(TimedWaitTest, SecondLeavesTheProcessorIdle) {
  QWidget host;
  shell::TimedWait wait(&host);
  int ticks = 0;
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
  ticking.start(100);
  // Process CPU time, not wall time: a wait that spins would use nearly the whole second, and one
  // that sleeps in the event loop stays under 0.2 s.
  timespec before{}, after{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  wait.wait(1);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  const double cpuSeconds =
      double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec) / 1e9;
  EXPECT_LT(cpuSeconds, 0.2);
  // A 100 ms timer ticking at least 8 times in 1 s shows that events kept being handled during the
  // wait.
  EXPECT_GE(ticks, 8);
}

TEST_F(TimedWaitTest, RefusedInterval) {
  QWidget host;
  shell::TimedWait wait(&host);
  // A negative interval ends the process with status 1 and a message that must match this text.
  EXPECT_EXIT(wait.wait(-1), ::testing::ExitedWithCode(1), "время ожидания");
}

// The start-up as a player sees it.
class StartUpTest : public testing_support::WizardTest {};

TEST_F(StartUpTest, SplashForASecondThenTheMainWindowWithTheFileReady) {
  bool splashSeen = false, mainShownEarly = false;
  QByteArray fileWhenShown;
  QElapsedTimer clock;
  qint64 shownAfter = -1;
  // Every 20 ms the probe records whether the splash or the main window is visible.
  QTimer probe;
  probe.setInterval(20);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<shell::SplashWindow*>(w) && w->isVisible()) {
        splashSeen = true;
      }
      if (qobject_cast<shell::MainWindow*>(w) && w->isVisible()) mainShownEarly = true;
    }
  });
  // Records the file's bytes and the elapsed time at the moment the main window gets its Show
  // event; returning false lets the event go on.
  struct Watch : QObject {
    std::function<void()> onShow;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && qobject_cast<shell::MainWindow*>(o)) onShow();
      return false;
    }
  } watch;
  watch.onShow = [&] {
    fileWhenShown = tempFileBytes();
    shownAfter = clock.elapsed();
  };
  // Installed before startUp() so that no Show event of the main window can be missed.
  qApp->installEventFilter(&watch);
  probe.start();
  clock.start();
  shell::startUp();
  qApp->removeEventFilter(&watch);

  EXPECT_TRUE(splashSeen);
  EXPECT_FALSE(mainShownEarly);
  // 950 rather than 1000 leaves a margin for timer slack in the one-second splash.
  EXPECT_GE(shownAfter, 950);
  // The file is already complete when the main window appears.
  EXPECT_EQ(fileWhenShown.size(), 3859);
  EXPECT_TRUE(platform::instance<shell::MainWindow>().isVisible());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<shell::SplashWindow*>(w)) {
      EXPECT_FALSE(w->isVisible());
    }
  }
  // Once pending events have run, no splash widget remains among the top-level widgets, not even a
  // hidden one.
  platform::runPendingEvents();
  bool splashLeft = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    splashLeft |= qobject_cast<shell::SplashWindow*>(w) != nullptr;
  }
  EXPECT_FALSE(splashLeft);
}

TEST_F(StartUpTest, SplashShowsItsPicture) {
  shell::SplashWindow splash;
  const QImage& picture = splash.picture();
  EXPECT_EQ(picture.size(), QSize(400, 300));
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
}

}  // namespace
