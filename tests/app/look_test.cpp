// The windows look the same on every desktop: a desktop theme with a dark
// palette and another style (qt6ct with its "darker" colours and
// QT_STYLE_OVERRIDE; GNOME's GTK theme with Adwaita's dark variant) changes no
// pixel of any window or of the program's own boxes. The themed run is a
// process of its own, since a theme is taken up when the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "purchase/keyboard_window.h"
#include "shell/main_window.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"
#include "support/x_display.h"
#include "widgets/caption.h"
#include "widgets/colored_button.h"

namespace {

using testing_support::clickMenu;
using testing_support::mainWindow;

constexpr char kFolderVariable[] = "VESMIR_LOOK_DIR";

struct Shot {
  QString name;
  QImage image;
};

QImage grabbed(QWidget& window) {
  platform::runPendingEvents();
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A box of the program's own, as the gesture opens it: grabbed once it is
// open, then cancelled.
Shot grabbedBox(const QString& name, const std::function<void()>& gesture) {
  Shot shot{name, QImage()};
  QTimer whileOpen;
  whileOpen.setSingleShot(true);
  QObject::connect(&whileOpen, &QTimer::timeout, [&shot] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shot.image = grabbed(*box);
      box->reject();
    }
  });
  whileOpen.start(0);
  gesture();
  if (shot.image.isNull()) ADD_FAILURE() << name.toStdString() << ": no box opened";
  return shot;
}

// The main window and its credit box, then each page as its menu label opens
// it (the purchase label opens two windows, and the keyboard window's
// «Добавить» its box), in the order of the labels; each page is closed by its
// "Done", the one button every page has.
std::vector<Shot> grabEveryWindow() {
  std::vector<Shot> shots;
  shots.push_back({QStringLiteral("MainWindow"), grabbed(mainWindow())});
  shots.push_back(grabbedBox(QStringLiteral("CreditBox"), [] {
    QTest::mousePress(&mainWindow(), Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
  }));
  using shell::MainWindow;
  for (auto label : {&MainWindow::videoLabel, &MainWindow::soundLabel, &MainWindow::playerLabel,
                     &MainWindow::mouseLabel, &MainWindow::controlsLabel, &MainWindow::otherLabel,
                     &MainWindow::purchaseLabel}) {
    clickMenu(mainWindow().*label);
    std::vector<QWidget*> opened;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window != &mainWindow()) opened.push_back(window);
    }
    std::sort(opened.begin(), opened.end(), [](QWidget* a, QWidget* b) {
      return qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    if (opened.empty()) {
      ADD_FAILURE() << "no window opened";
      continue;
    }
    for (QWidget* window : opened) {
      shots.push_back({QString::fromLatin1(window->metaObject()->className()), grabbed(*window)});
      if (auto* keyboard = qobject_cast<purchase::KeyboardWindow*>(window)) {
        shots.push_back(grabbedBox(QStringLiteral("NewKeyBox"),
                                   [keyboard] { keyboard->addKeyButton->click(); }));
      }
    }
    // "Done" completes the page and gives the menu back.
    for (auto* button : opened.front()->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Done")) {
        button->click();
        break;
      }
    }
    platform::runPendingEvents();
  }
  return shots;
}

// A desktop whose theme would have the windows drawn otherwise.
struct Desktop {
  const char* name;
  const char* themePlugin;  // in Qt's platformthemes folder
  std::vector<std::pair<const char*, const char*>> environment;
  // The theme's settings, under the case's own configuration folder.
  const char* settingsFile = nullptr;
  const char* settings = nullptr;
  // GTK reads its theme from an X display, so the case gives it one while Qt
  // itself stays offscreen like the plain run.
  bool gtk = false;
};

void PrintTo(const Desktop& desktop, std::ostream* os) { *os << desktop.name; }

const Desktop kDesktops[] = {
    {"Qt6ctDarkerAndWindowsStyle",
     "libqt6ct.so",
     {{"QT_QPA_PLATFORMTHEME", "qt6ct"}, {"QT_STYLE_OVERRIDE", "windows"}},
     "qt6ct/qt6ct.conf",
     "[Appearance]\n"
     "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
     "custom_palette=true\n"
     "style=Fusion\n"},
    {"GnomeAdwaitaDark",
     "libqgtk3.so",
     {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}},
     nullptr,
     nullptr,
     true},
};

class LookTest : public testing_support::PagesTest,
                 public ::testing::WithParamInterface<Desktop> {};

TEST_P(LookTest, DarkDesktopThemeChangesNoPixel) {
  const Desktop& desktop = GetParam();
  const testing_support::HandedFolder folder(kFolderVariable);
  ASSERT_TRUE(folder.isValid());
  // The boxes the player gets, not the fixture's stand-ins.
  platform::setDialogs(nullptr);
  const bool inThemedRun = folder.inChild();
  std::vector<Shot> plain;
  std::optional<testing_support::XDisplay> display;
  if (!inThemedRun) {
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platformthemes/") +
                           QString::fromLatin1(desktop.themePlugin);
    ASSERT_TRUE(QFileInfo::exists(plugin))
        << desktop.themePlugin << " is not installed (tools/install_packages.sh)";
    plain = grabEveryWindow();
    ASSERT_EQ(plain.size(), 11U);
    // The theme's settings in a configuration folder of the test's own, so the
    // machine's own settings play no part.
    const QString config = folder.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir(config).mkpath(QStringLiteral(".")));
    if (desktop.settingsFile != nullptr) {
      const QString settingsPath = QDir(config).filePath(QString::fromLatin1(desktop.settingsFile));
      ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath).path()));
      testing_support::writeFile(settingsPath, desktop.settings);
    }
    if (desktop.gtk) {
      const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
      display.emplace(testing_support::XDisplay::Options{});
      ASSERT_EQ(display->error(), QString());
      qputenv("QT_QPA_PLATFORM", platform);
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    for (const auto& [name, value] : desktop.environment) qputenv(name, value);
  }
  EXPECT_EXIT(
      {
        for (const Shot& shot : grabEveryWindow()) {
          if (!shot.image.save(folder.filePath(shot.name + QStringLiteral(".png")))) {
            std::_Exit(2);
          }
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  if (inThemedRun) return;
  qunsetenv("XDG_CONFIG_HOME");
  for (const auto& [name, value] : desktop.environment) qunsetenv(name);

  for (const Shot& shot : plain) {
    SCOPED_TRACE(shot.name.toStdString());
    const QImage themed = QImage(folder.filePath(shot.name + QStringLiteral(".png")))
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(themed.size(), shot.image.size());
    int differing = 0;
    for (int y = 0; y < themed.height(); ++y) {
      for (int x = 0; x < themed.width(); ++x) {
        differing += themed.pixel(x, y) != shot.image.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, LookTest, ::testing::ValuesIn(kDesktops),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
