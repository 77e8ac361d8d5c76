#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
  // Every test runs headless, on a screen of 1024 x 768 where every window
  // fits as its table places it (Qt's own offscreen screen is 800 x 600).
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VESMIR_TEST_SCREEN);
  }
  ::testing::InitGoogleTest(&argc, argv);
  // A death test runs its case again in a new process instead of forking Qt's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
