// The windows look the same on every desktop: a desktop theme with a dark
// palette and another style (qt6ct with its "darker" colours, and
// QT_STYLE_OVERRIDE) changes no pixel of any window. The themed run is a
// process of its own, since a theme is taken up when the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/forms.h"
#include "shell/main_window.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"
#include "widgets/caption.h"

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

// The main window, then each page as its menu label opens it (the purchase
// label opens two windows), in the order of the labels; each page is closed by
// its "Done", the one button every page has.
std::vector<Shot> grabEveryWindow() {
  std::vector<Shot> shots;
  shots.push_back({QStringLiteral("MainWindow"), grabbed(mainWindow())});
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

class LookTest : public testing_support::PagesTest {};

TEST_F(LookTest, DarkDesktopThemeAndAnotherStyleChangeNoPixel) {
  const testing_support::HandedFolder folder(kFolderVariable);
  ASSERT_TRUE(folder.isValid());
  const bool inThemedRun = folder.inChild();
  std::vector<Shot> plain;
  if (!inThemedRun) {
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platformthemes/libqt6ct.so");
    ASSERT_TRUE(QFileInfo::exists(plugin)) << "qt6ct is not installed (tools/install_packages.sh)";
    plain = grabEveryWindow();
    ASSERT_EQ(plain.size(), 9U);
    // qt6ct's settings, in a configuration folder of the test's own.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("config/qt6ct")));
    QFile settings(folder.filePath(QStringLiteral("config/qt6ct/qt6ct.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(
        "[Appearance]\n"
        "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
        "custom_palette=true\n"
        "style=Fusion\n");
    settings.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    qputenv("QT_STYLE_OVERRIDE", "windows");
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
  for (const char* name : {"XDG_CONFIG_HOME", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"}) {
    qunsetenv(name);
  }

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

}  // namespace
