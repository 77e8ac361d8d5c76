#include "support/x_display.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>

namespace {

using testing_support::inDisplayChild;
using testing_support::runTool;
using testing_support::XDisplay;

// The case's child runs on the server its parent started, under the window
// manager asked for, and another client sees its window there.
TEST(XDisplay, ChildDrawsOnTheServerUnderItsWindowManager) {
  std::optional<XDisplay> display;
  if (!inDisplayChild()) {
    display.emplace(XDisplay::Options{{800, 600}, {QStringLiteral("openbox")}});
    ASSERT_EQ(display->error(), QString());
  }
  EXPECT_EXIT(
      {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) std::_Exit(2);
        QWidget window;
        window.setWindowTitle(QStringLiteral("x-display-probe"));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) std::_Exit(3);
        bool ok = false;
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("x-display-probe")},
                &ok);
        std::_Exit(ok ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
