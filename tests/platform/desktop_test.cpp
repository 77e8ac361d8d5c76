// The windows on a real X server, where a window manager stacks them and the
// screen may be small: the player's clicks go through the server (xdotool), so
// they land on whatever window is on top there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bindings/controls_page.h"
#include "pages/other_page.h"
#include "platform/forms.h"
#include "purchase/keyboard_window.h"
#include "purchase/weapons_window.h"
#include "shell/main_window.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"
#include "support/x_display.h"

namespace {

using testing_support::inDisplayChild;
using testing_support::mainWindow;
using testing_support::runTool;
using testing_support::XDisplay;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::_Exit(1);
}

bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

// A widget's centre in the server's pixels (the windows' pixels times the scale).
QPoint onServer(QWidget* widget) {
  const QPointF at =
      QPointF(widget->mapToGlobal(widget->rect().center())) * widget->window()->devicePixelRatio();
  return at.toPoint();
}

// The player's clicks, through the server, delayMs apart.
void serverClick(QWidget* widget, int clicks = 1, int delayMs = 80) {
  const QPoint at = onServer(widget);
  bool ok = false;
  runTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
           QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
           QStringLiteral("--delay"), QString::number(delayMs), QStringLiteral("1")},
          &ok);
  if (!ok) fail("xdotool could not click");
}

void serverKey(const QString& key) {
  bool ok = false;
  runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key}, &ok);
  if (!ok) fail("xdotool could not press a key");
}

// Alt+Tab as a hand presses it: Alt held a moment before Tab and after it. The
// window manager grabs the keyboard once it sees Tab, and a release of Alt that
// came before its grab would leave it switching for ever.
void serverAltTab() {
  bool ok = false;
  runTool(
      QStringLiteral("xdotool"),
      {QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("sleep"),
       QStringLiteral("0.1"), QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("sleep"),
       QStringLiteral("0.1"), QStringLiteral("keyup"), QStringLiteral("alt")},
      &ok);
  if (!ok) fail("xdotool could not press Alt+Tab");
}

// Shown, mapped and framed by the window manager, so its place is final.
void waitShown(QWidget* window) {
  if (!waitFor([window] { return window->isVisible(); }) || !QTest::qWaitForWindowExposed(window)) {
    fail("the window did not come up");
  }
  QTest::qWait(300);
}

class DesktopTest : public testing_support::PagesTest {};

// The main window once it is up, then «Управление» opened through the server.
bindings::ControlsPage& openControlsPage(shell::MainWindow& main) {
  waitShown(&main);
  serverClick(main.controlsLabel);
  auto& page = platform::instance<bindings::ControlsPage>();
  waitShown(&page);
  return page;
}

// A double click arms the box of `box`, then `key` is pressed into it.
void captureKey(bindings::ControlsPage& page, std::size_t box, const QString& key) {
  serverClick(page.armTargets[box], 2);
  if (!waitFor([&page, box] { return page.keyBoxes[box]->hasFocus(); })) {
    fail("a double click did not arm the box");
  }
  serverKey(key);
  if (!waitFor([&page, box, &key] { return page.keyBoxes[box]->text() == key; })) {
    fail("the key did not reach the box");
  }
}

// Under GNOME's window manager the main window, a tool window, used to stay
// above every page and take the clicks meant for the page.
TEST_F(DesktopTest, UnderMetacityAKeyCapturedOnTheControlsPageReachesTheFile) {
  std::optional<XDisplay> display;
  if (!inDisplayChild()) {
    display.emplace(XDisplay::Options{
        {1024, 768}, {QStringLiteral("metacity"), QStringLiteral("--sm-disable")}});
    ASSERT_EQ(display->error(), QString());
  }
  EXPECT_EXIT(
      {
        shell::MainWindow& main = mainWindow();
        auto& page = openControlsPage(main);
        // Row 5, "Next weapon": its primary box lies where the main window is.
        if (!page.frameGeometry().intersects(main.frameGeometry())) fail("no overlap to test");
        captureKey(page, 4, QStringLiteral("k"));
        serverClick(page.doneButton);
        if (!waitFor([&main] { return !main.controlsLabel->isActive(); })) fail("Done missed");
        if (!tempFileBytes().endsWith("\r\n// [ Commands ] \r\nbind \"k\" \"invnext\"\r\n")) {
          fail("the line is not in the file");
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A desktop theme leaves the player's input working though the program draws
// its own look: qt6ct, made for a program that leaves the desktop's settings
// aside, reads none of them and used to answer with values it never set, so no
// double click armed a key box (in the sanitizer build any two clicks did) and
// a text box ignored Home and Ctrl+V.
struct ThemeCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

class DesktopThemeTest : public DesktopTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(DesktopThemeTest, DoubleClicksAndTextKeysWork) {
  std::optional<XDisplay> display;
  // The theme's settings as a fresh account has them, not this machine's.
  std::optional<QTemporaryDir> config;
  if (!inDisplayChild()) {
    config.emplace();
    ASSERT_TRUE(config->isValid());
    display.emplace(XDisplay::Options{});
    ASSERT_EQ(display->error(), QString());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
    for (const auto& [name, value] : GetParam().environment) qputenv(name, value);
  }
  EXPECT_EXIT(
      {
        shell::MainWindow& main = mainWindow();
        auto& controls = openControlsPage(main);
        captureKey(controls, 0, QStringLiteral("k"));
        // Two clicks a second apart are two clicks.
        serverClick(controls.armTargets[1], 2, 1000);
        QTest::qWait(300);
        if (controls.keyBoxes[1]->hasFocus()) fail("two slow clicks armed a box");
        serverClick(controls.doneButton);
        if (!waitFor([&main] { return !main.controlsLabel->isActive(); })) fail("Done missed");

        serverClick(main.otherLabel);
        auto& other = platform::instance<pages::OtherPage>();
        waitShown(&other);
        serverClick(other.nameBox);
        QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
        for (const char* key : {"a", "b", "Home", "x", "End", "ctrl+v"}) {
          serverKey(QString::fromLatin1(key));
        }
        if (!waitFor([&other] { return other.nameBox->text() == QStringLiteral("xabcd"); })) {
          std::fprintf(stderr, "name box: %s\n", qPrintable(other.nameBox->text()));
          fail("Home or Ctrl+V did not work in the name box");
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  if (inDisplayChild()) return;
  qunsetenv("XDG_CONFIG_HOME");
  for (const auto& [name, value] : GetParam().environment) qunsetenv(name);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, DesktopThemeTest,
    ::testing::Values(ThemeCase{"Qt6ct", {{"QT_QPA_PLATFORMTHEME", "qt6ct"}}},
                      ThemeCase{"GnomeAdwaitaDark",
                                {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}}}),
    [](const ::testing::TestParamInfo<ThemeCase>& param) { return std::string(param.param.name); });

// The windows a property of the root window lists, as the window manager
// keeps it: _NET_CLIENT_LIST_STACKING from the bottom up, _NET_ACTIVE_WINDOW.
QList<WId> rootWindows(const char* property) {
  const QString text =
      runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(property)});
  static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
  QList<WId> windows;
  for (const QRegularExpressionMatch& match : id.globalMatch(text)) {
    windows.append(WId(match.captured().toULongLong(nullptr, 16)));
  }
  return windows;
}

WId activeWindow() {
  const QList<WId> active = rootWindows("_NET_ACTIVE_WINDOW");
  return active.isEmpty() ? 0 : active.first();
}

// Whether `lower` lies under `upper` in the window manager's stacking order.
bool stackedUnder(WId lower, WId upper) {
  const QList<WId> stacking = rootWindows("_NET_CLIENT_LIST_STACKING");
  return stacking.contains(lower) && stacking.indexOf(lower) < stacking.indexOf(upper);
}

bool skipsTaskbar(WId window) {
  return runTool(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")})
      .contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"));
}

struct WindowManagerCase {
  const char* name;
  QStringList command;
};

void PrintTo(const WindowManagerCase& c, std::ostream* os) { *os << c.name; }

class CoveredPageTest : public DesktopTest,
                        public ::testing::WithParamInterface<WindowManagerCase> {};

// A page that another program's maximised window covers comes back with Alt+Tab
// and has a taskbar button of its own (the main window has none), and a click
// on it keeps it above the main window. Under metacity, mutter and xfwm4 a
// page that was a dialog owned by the main window was kept out of both.
TEST_P(CoveredPageTest, AltTabBringsThePageBackFromAnotherProgram) {
  std::optional<XDisplay> display;
  if (!inDisplayChild()) {
    display.emplace(XDisplay::Options{{1024, 768}, GetParam().command});
    ASSERT_EQ(display->error(), QString());
  }
  EXPECT_EXIT(
      {
        shell::MainWindow& main = mainWindow();
        auto& page = openControlsPage(main);
        const WId pageId = page.winId();
        const WId mainId = main.winId();
        if (!waitFor([pageId] { return rootWindows("_NET_CLIENT_LIST").contains(pageId); })) {
          fail("the page is not among the desktop's windows");
        }
        if (skipsTaskbar(pageId)) fail("the page has no taskbar button");
        if (!skipsTaskbar(mainId)) fail("the main window has a taskbar button");

        QProcess otherProgram;
        // It outlives this child when a check fails, and must not keep the
        // death test's pipe open: the case would wait for it for ever. It ends
        // with the server.
        otherProgram.setChildProcessModifier([] { ::close_range(3, ~0U, 0); });
        otherProgram.start(QStringLiteral("xterm"), {QStringLiteral("-maximized")});
        WId otherId = 0;
        const bool covered = waitFor([&] {
          for (WId window : rootWindows("_NET_CLIENT_LIST")) {
            if (window != pageId && window != mainId) otherId = window;
          }
          return otherId != 0 && activeWindow() == otherId && stackedUnder(pageId, otherId);
        });
        if (!covered) fail("the other program's window did not come over the page");
        serverAltTab();
        if (!waitFor([&] { return activeWindow() == pageId && stackedUnder(otherId, pageId); })) {
          fail("Alt+Tab did not bring the page back");
        }
        // Row 5's box, where the page lies over the main window.
        if (!page.frameGeometry().intersects(main.frameGeometry())) fail("no overlap to test");
        serverClick(page.armTargets[4], 2);
        if (!waitFor([&page] { return page.keyBoxes[4]->hasFocus(); })) fail("the click missed");
        if (!stackedUnder(mainId, pageId)) fail("the page went under the main window");
        otherProgram.kill();
        otherProgram.waitForFinished();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// xfwm4 does not start without a session bus, and mutter leans on one: each
// gets a bus of its own, not the desktop's.
INSTANTIATE_TEST_SUITE_P(
    WindowManagers, CoveredPageTest,
    ::testing::Values(
        WindowManagerCase{"Metacity", {QStringLiteral("metacity"), QStringLiteral("--sm-disable")}},
        WindowManagerCase{
            "Mutter",
            {QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("mutter"),
             QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")}},
        WindowManagerCase{"Xfwm4",
                          {QStringLiteral("dbus-run-session"), QStringLiteral("--"),
                           QStringLiteral("xfwm4"), QStringLiteral("--compositor=off")}},
        WindowManagerCase{"Openbox", {QStringLiteral("openbox")}}),
    [](const ::testing::TestParamInfo<WindowManagerCase>& param) {
      return std::string(param.param.name);
    });

// On a small or scaled screen every page lies on it, its top edge with "Done"
// first; the purchase windows keep their order.
struct ScreenCase {
  const char* name;
  QSize screen;
  const char* scale;
  shell::MenuPage page;
};

// Qt's scale factor for the windows of the case's child, and none after it.
class ScaleFactor {
 public:
  explicit ScaleFactor(const char* factor) { qputenv(kName, factor); }
  ~ScaleFactor() { qunsetenv(kName); }
  ScaleFactor(const ScaleFactor&) = delete;
  ScaleFactor& operator=(const ScaleFactor&) = delete;

 private:
  static constexpr char kName[] = "QT_SCALE_FACTOR";
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class SmallScreenTest : public DesktopTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SmallScreenTest, PageLiesOnTheScreenAndItsDoneCompletesIt) {
  const ScreenCase& c = GetParam();
  std::optional<XDisplay> display;
  std::optional<ScaleFactor> scale;
  if (!inDisplayChild()) {
    display.emplace(XDisplay::Options{c.screen, {}});
    ASSERT_EQ(display->error(), QString());
    scale.emplace(c.scale);
  }
  EXPECT_EXIT(
      {
        shell::MainWindow& main = mainWindow();
        waitShown(&main);
        const QRect area = main.screen()->availableGeometry();
        widgets::Caption* label = main.menuLabel(c.page);
        testing_support::clickMenu(label);
        QWidget* done = nullptr;
        if (c.page == shell::MenuPage::Purchase) {
          auto& weapons = platform::instance<purchase::WeaponsWindow>();
          auto& keyboard = platform::instance<purchase::KeyboardWindow>();
          waitShown(&weapons);
          waitShown(&keyboard);
          if (!area.contains(keyboard.frameGeometry())) fail("the keyboard window is cut");
          if (!area.contains(weapons.frameGeometry())) fail("the weapons window is cut");
          if (weapons.x() >= keyboard.x()) fail("the weapons window is not on the left");
          done = keyboard.doneButton;
        } else {
          QWidget* page = nullptr;
          if (c.page == shell::MenuPage::Controls) {
            auto& controls = platform::instance<bindings::ControlsPage>();
            page = &controls;
            done = controls.doneButton;
          } else {
            auto& other = platform::instance<pages::OtherPage>();
            page = &other;
            done = other.doneButton;
          }
          waitShown(page);
          const QRect frame = page->frameGeometry();
          if (frame.left() < area.left() || frame.right() > area.right() ||
              frame.top() < area.top() ||
              (frame.bottom() > area.bottom() && frame.top() != area.top())) {
            fail("the page is not on the screen, top edge first");
          }
        }
        serverClick(done);
        if (!waitFor([label] { return !label->isActive(); })) {
          fail("Done did not complete the page");
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreenTest,
    ::testing::Values(
        ScreenCase{"Laptop150Controls", {1366, 768}, "1.5", shell::MenuPage::Controls},
        ScreenCase{"Laptop150Other", {1366, 768}, "1.5", shell::MenuPage::Other},
        ScreenCase{"FullHd200Controls", {1920, 1080}, "2", shell::MenuPage::Controls},
        ScreenCase{"FullHd200Other", {1920, 1080}, "2", shell::MenuPage::Other},
        ScreenCase{"Small800Purchase", {800, 600}, "1", shell::MenuPage::Purchase}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
