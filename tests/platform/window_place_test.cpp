#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

using platform::keptInside;
using platform::keptInsideSideBySide;

// A laptop screen at 150 %: 1366 x 768 pixels are 911 x 512 to the windows,
// less a panel of 24 along the top.
const QRect kArea(0, 24, 911, 488);

TEST(KeptInside, MovesTheLeastNeededAndKeepsTheTopLeftOfWhatIsTooBig) {
  const struct {
    const char* name;
    QRect wanted, kept;
  } cases[] = {
      {"fits", {300, 100, 200, 300}, {300, 100, 200, 300}},
      {"touches every edge", {0, 24, 911, 488}, {0, 24, 911, 488}},
      {"off the left", {-40, 100, 200, 300}, {0, 100, 200, 300}},
      {"off the right", {800, 100, 200, 300}, {711, 100, 200, 300}},
      {"under the panel", {300, 10, 200, 300}, {300, 24, 200, 300}},
      {"off the bottom", {300, 400, 200, 300}, {300, 212, 200, 300}},
      {"off a corner", {-5, 500, 200, 300}, {0, 212, 200, 300}},
      // The controls page centred: its top with "Done" above the screen.
      {"taller, centred", {211, -9, 490, 570}, {211, 24, 490, 570}},
      {"taller, low", {211, 100, 490, 570}, {211, 24, 490, 570}},
      {"wider", {-100, 100, 1000, 300}, {0, 100, 1000, 300}},
      {"wider and taller", {50, 50, 1000, 600}, {0, 24, 1000, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keptInside(c.wanted, kArea), c.kept);
  }
  // An area that does not start at the origin: a second screen to the right.
  EXPECT_EQ(keptInside({1900, -10, 300, 200}, {1920, 0, 1280, 1024}), QRect(1920, 0, 300, 200));
}

// The weapons window and the keyboard window, 1 pixel apart.
TEST(KeptInsideSideBySide, ThePairKeepsItsOrderAsFarAsTheScreenAllows) {
  const QRect weapons(8, 5, 413, 431), keyboard(422, 5, 438, 562);
  const struct {
    const char* name;
    QRect area, left, right;
  } cases[] = {
      {"both fit", {0, 0, 1024, 768}, weapons, keyboard},
      {"just fits", {0, 0, 860, 567}, weapons, keyboard},
      // 800 x 600: the keyboard window comes in; the weapons window gives way
      // to the left edge, and the keyboard window then covers a strip of it.
      {"too narrow", {0, 0, 800, 600}, {0, 5, 413, 431}, {362, 5, 438, 562}},
      {"a little too narrow", {0, 0, 855, 600}, {3, 5, 413, 431}, {417, 5, 438, 562}},
      // A panel on the left pushes both to the right.
      {"panel on the left", {40, 0, 1240, 1024}, {40, 5, 413, 431}, {454, 5, 438, 562}},
      // Too low for the keyboard window: its top stays on the screen.
      {"too low", {0, 24, 911, 488}, {8, 24, 413, 431}, {422, 24, 438, 562}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [left, right] = keptInsideSideBySide(weapons, keyboard, c.area);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

}  // namespace
