// Another program destroys one of the program's windows outright, as
// `xdotool windowclose` does, on a real X server: the program runs in a process
// of its own with Qt's own boxes and its fire loop, and a box destroyed while its
// loop waits counts as closed by its close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/pages.h"
#include "pages/mouse_page.h"
#include "pages/player_page.h"
#include "pages/video_page.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/forms.h"
#include "purchase/keyboard_window.h"
#include "shell/main_window.h"
#include "shell/sound_cues.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"
#include "support/x_display.h"

namespace {

using testing_support::click;
using testing_support::clickMenu;
using testing_support::mainWindow;

// How the program's process ends; the expectations below name them.
constexpr int kWentOn = 0;  // the case's checks passed after the box had gone
constexpr int kFatal = 1;   // the fatal report's own status
constexpr int kChecksFailed = 2;
constexpr int kTimedOut = 3;
constexpr int kEnded = 4;  // the program asked to end

struct DestroyCase {
  std::string name;
  // Brings up what is to be destroyed; a box's call returns once the box is gone.
  std::function<void()> show;
  // What the program looks like afterwards, before a menu label is tried.
  std::function<bool()> afterwards;
  int status;
  // The window destroyed: the modal box unless given.
  std::function<QWidget*()> target;
};

void PrintTo(const DestroyCase& destroyCase, std::ostream* out) { *out << destroyCase.name; }

template <class F>
F& window() {
  return platform::instance<F>();
}

// The page left open finishes through its own "Done" once the box has gone.
bool donePressed(QWidget* doneButton) {
  click(doneButton);
  return mainWindow().isInUse();
}

int keysBefore = 0;

const DestroyCase kCases[] = {
    {"CreditBoxCountsAsOk",
     [] { click(&mainWindow(), Qt::RightButton); },
     // Its cue follows only once the box is closed by OK.
     [] { return testing_support::cueNumber(shell::lastCueBytes()) == shell::CreditCue; },
     kWentOn,
     {}},
    {"SaveDialogCountsAsCancelled",
     [] { clickMenu(mainWindow().saveLabel); },
     [] { return !platform::endRequested() && mainWindow().isInUse(); },
     kWentOn,
     {}},
    {"LimitMessageCountsAsOk",
     [] {
       clickMenu(mainWindow().playerLabel);
       testing_support::spinUp(window<pages::PlayerPage>().forwardSpeedValue, 40, 3);
     },
     [] { return donePressed(window<pages::PlayerPage>().doneButton); },
     kWentOn,
     {}},
    {"InputBoxCountsAsCancelled",
     [] {
       clickMenu(mainWindow().purchaseLabel);
       keysBefore = window<purchase::KeyboardWindow>().keyList->count();
       click(window<purchase::KeyboardWindow>().addKeyButton);
     },
     [] {
       auto& keyboard = window<purchase::KeyboardWindow>();
       return keyboard.keyList->count() == keysBefore && donePressed(keyboard.doneButton);
     },
     kWentOn,
     {}},
    {"FatalReportCountsAsOk",
     [] { platform::fatalError(QStringLiteral("проба")); },
     [] { return false; },
     kFatal,
     {}},
    {"DestroyedPageEndsTheProgram",
     [] {
       clickMenu(mainWindow().videoLabel);
       for (;;) platform::runPendingEvents();  // until the end
     },
     [] { return false; }, kEnded,
     [] { return static_cast<QWidget*>(&window<pages::VideoPage>()); }},
};

bool exposed(QWidget* widget) {
  return widget != nullptr && widget->isVisible() && widget->windowHandle() != nullptr &&
         widget->windowHandle()->isExposed();
}

// The program as it runs, fire loop and all; another client destroys the
// case's window the moment it is on screen.
[[noreturn]] void runTheProgram(const DestroyCase& destroyCase, const QString& temporaryFolder) {
  qputenv("TMPDIR", QFile::encodeName(temporaryFolder));
  static const DestroyCase* current;
  current = &destroyCase;
  static testing_support::FakeSound sound;
  platform::setSoundOutput(&sound);
  platform::setEndHandler([](int) { std::_Exit(kEnded); });
  app::registerPages();
  platform::showWindow<shell::MainWindow>();

  static bool destroyedOne = false;
  static QTimer destroyer;
  destroyer.setInterval(20);
  QObject::connect(&destroyer, &QTimer::timeout, [] {
    QWidget* target = current->target ? current->target() : QApplication::activeModalWidget();
    if (!exposed(target)) return;
    destroyer.stop();
    destroyedOne = true;
    bool ok = false;
    testing_support::runTool(QStringLiteral("xdotool"),
                             {QStringLiteral("windowclose"), QString::number(target->winId())},
                             &ok);
    if (!ok) std::_Exit(kChecksFailed);
  });
  static QTimer driver;
  driver.setSingleShot(true);
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [] {
    // Inside the fire loop, as every click of the player is.
    if (!exposed(&mainWindow()) || mainWindow().fireFrames() == 0) {
      driver.start();
      return;
    }
    destroyer.start();
    current->show();
    if (!destroyedOne || QApplication::activeModalWidget() != nullptr || !current->afterwards()) {
      std::_Exit(kChecksFailed);
    }
    // The main window is in use again: a menu label opens its page.
    clickMenu(mainWindow().mouseLabel);
    const bool opened = window<pages::MousePage>().isVisible() && !mainWindow().isInUse();
    std::_Exit(opened && !platform::endRequested() ? kWentOn : kChecksFailed);
  });
  driver.start();
  QTimer::singleShot(20000, [] { std::_Exit(kTimedOut); });
  for (;;) platform::runPendingEvents();
}

class DestroyedWindow : public ::testing::TestWithParam<DestroyCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    if (folder_.inChild()) return;
    display_.emplace(testing_support::XDisplay::Options{});
    ASSERT_EQ(display_->error(), QString());
  }

  testing_support::HandedFolder folder_{"VESMIR_DESTROYED_WINDOW_DIR"};
  std::optional<testing_support::XDisplay> display_;
};

TEST_P(DestroyedWindow, ProgramGoesOnOrEndsAsItShould) {
  EXPECT_EXIT(runTheProgram(GetParam(), folder_.path()),
              ::testing::ExitedWithCode(GetParam().status), "");
}

INSTANTIATE_TEST_SUITE_P(Boxes, DestroyedWindow, ::testing::ValuesIn(kCases),
                         [](const auto& named) { return named.param.name; });

}  // namespace
