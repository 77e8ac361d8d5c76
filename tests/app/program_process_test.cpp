// The program itself, run as the player or a desktop entry runs it: with no
// display to show it on, and with its standard descriptors closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <utility>
#include <vector>

#include "support/wizard_test.h"
#include "support/x_display.h"

namespace {

using testing_support::readFile;
using testing_support::runTool;
using testing_support::XDisplay;

// The environment of the test without anything that names a display.
QProcessEnvironment withoutDisplay(const QString& temporaryFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), temporaryFolder);
  return environment;
}

// An X display number no server listens on.
QString deadDisplay() {
  int number = 290;
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
  return QStringLiteral(":%1").arg(number);
}

// No X server, a display that does not answer, a Wayland session whose
// compositor is gone: one short message of ours and status 1, not Qt's abort.
TEST(ProgramProcess, WithoutADisplayItEndsWithStatusOneAndAMessage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* name;
    std::vector<std::pair<const char*, QString>> set;
  } cases[] = {
      {"no display at all", {}},
      {"an X display nobody serves", {{"DISPLAY", deadDisplay()}}},
      {"a Wayland session without its compositor",
       {{"XDG_SESSION_TYPE", QStringLiteral("wayland")},
        {"WAYLAND_DISPLAY", QStringLiteral("wayland-gone")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment environment = withoutDisplay(folder.path());
    for (const auto& [name, value] : c.set) environment.insert(QString::fromLatin1(name), value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VESMIR_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString said = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(
        said.startsWith(QStringLiteral("Vesmir: нет дисплея, на котором можно показать"
                                       " мастер.\n")))
        << said.toStdString();
    EXPECT_LE(said.count(QLatin1Char('\n')), 2) << said.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("cfg.cfg")}).isEmpty());
  }
}

// Where a window is on the screen and how big, from xdotool.
QRect geometryOf(const QString& window) {
  const QStringList lines = runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                QStringLiteral("--shell"), window})
                                .split(QLatin1Char('\n'));
  QRect geometry;
  for (const QString& line : lines) {
    const int value = line.section(QLatin1Char('='), 1).toInt();
    if (line.startsWith(QStringLiteral("X="))) geometry.moveLeft(value);
    if (line.startsWith(QStringLiteral("Y="))) geometry.moveTop(value);
    if (line.startsWith(QStringLiteral("WIDTH="))) geometry.setWidth(value);
    if (line.startsWith(QStringLiteral("HEIGHT="))) geometry.setHeight(value);
  }
  return geometry;
}

// A window of the program visible on the display within 30 seconds: one of
// this size, or (no size given) any other than `besides`.
QString visibleWindow(QSize size, const QString& besides = QString()) {
  const QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired()) {
    const QStringList windows = runTool(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--classname"), QStringLiteral("vesmir")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& window : windows) {
      if (window == besides) continue;
      if (!size.isValid() || geometryOf(window).size() == size) return window;
    }
    QThread::msleep(100);
  }
  return QString();
}

void clickIn(const QString& window, QPoint at) {
  const QPoint screen = geometryOf(window).topLeft() + at;
  runTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
           QStringLiteral("click"), QStringLiteral("1")});
}

// Started with standard error closed (as `exec 2>&-` leaves it), the program
// starts, a page opens from its menu label and its "Done" writes its section:
// the display's connection does not land on descriptor 2, where Qt's warnings
// (no sound server here) would be written into it.
TEST(ProgramProcess, WithStandardErrorClosedAPageIsCompleted) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  XDisplay display(XDisplay::Options{});
  ASSERT_EQ(display.error(), QString());
  QProcessEnvironment environment = withoutDisplay(folder.path());
  environment.insert(QStringLiteral("DISPLAY"), display.name());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setChildProcessModifier([] { ::close(STDERR_FILENO); });
  program.start(QStringLiteral(VESMIR_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted());

  // In pixels: the main window is 203 by 299; its "Мышки" lies at 40, 104 in
  // its menu panel (at 16, 8), 58 by 23; a page's "Done" at 8, 8, 41 by 19.
  const QString mainWindow = visibleWindow(QSize(203, 299));
  ASSERT_FALSE(mainWindow.isEmpty()) << "the main window never showed";
  clickIn(mainWindow, QPoint(16 + 40 + 29, 8 + 104 + 11));
  const QString page = visibleWindow(QSize(), mainWindow);
  ASSERT_FALSE(page.isEmpty()) << "the mouse page never showed";
  clickIn(page, QPoint(8 + 20, 8 + 9));
  const QString file = QDir(folder.path()).filePath(QStringLiteral("cfg.cfg"));
  const QDeadlineTimer deadline(30000);
  while (!readFile(file).contains("// [ Mouse Setting ] \r\n") && !deadline.hasExpired()) {
    QThread::msleep(100);
  }
  EXPECT_TRUE(readFile(file).contains("\r\n\r\n// [ Mouse Setting ] \r\nsensitivity \""))
      << "no section";
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished();
}

}  // namespace
