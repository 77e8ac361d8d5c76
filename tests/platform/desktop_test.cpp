// The windows on a real X server, where a window manager stacks them and the
// screen may be small: the player's clicks go through the server (xdotool), so
// they land on whatever window is on top there.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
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

// Shown, mapped and framed by the window manager, so its place is final.
void waitShown(QWidget* window) {
  if (!waitFor([window] { return window->isVisible(); }) || !QTest::qWaitForWindowExposed(window)) {
    fail("the window did not come up");
  }
  QTest::qWait(300);
}

class DesktopTest : public testing_support::PagesTest {};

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
        waitShown(&main);
        serverClick(main.controlsLabel);
        auto& page = platform::instance<bindings::ControlsPage>();
        waitShown(&page);
        // Row 5, "Next weapon": its primary box lies where the main window is.
        QWidget* box = page.keyBoxes[4];
        if (!page.frameGeometry().intersects(main.frameGeometry())) fail("no overlap to test");
        serverClick(page.armTargets[4], 2);
        if (!waitFor([box] { return box->hasFocus(); })) fail("the box was not armed");
        serverKey(QStringLiteral("k"));
        if (!waitFor([&page] { return page.keyBoxes[4]->text() == QStringLiteral("k"); })) {
          fail("the key did not reach the box");
        }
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
        waitShown(&main);
        serverClick(main.controlsLabel);
        auto& controls = platform::instance<bindings::ControlsPage>();
        waitShown(&controls);
        serverClick(controls.armTargets[0], 2);
        if (!waitFor([&controls] { return controls.keyBoxes[0]->hasFocus(); })) {
          fail("a double click did not arm the box");
        }
        serverKey(QStringLiteral("k"));
        if (!waitFor([&controls] { return controls.keyBoxes[0]->text() == QStringLiteral("k"); })) {
          fail("the key did not reach the box");
        }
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
