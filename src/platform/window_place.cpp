#include "platform/window_place.h"

#include <algorithm>

namespace platform {
namespace {

// The start of a span of `length` moved the least needed to lie in [low, high];
// a span longer than that keeps its start at `low`.
int keptInSpan(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

QRect keptInside(const QRect& wanted, const QRect& area) {
  QRect kept = wanted;
  kept.moveTo(keptInSpan(wanted.left(), wanted.width(), area.left(), area.right()),
              keptInSpan(wanted.top(), wanted.height(), area.top(), area.bottom()));
  return kept;
}

std::pair<QRect, QRect> keptInsideSideBySide(const QRect& left, const QRect& right,
                                             const QRect& area) {
  const int gap = right.left() - left.right() - 1;
  QRect keptLeft = keptInside(left, area);
  // Pushed right along with the left window, then kept inside.
  QRect movedRight = right;
  movedRight.moveLeft(std::max(right.left(), keptLeft.right() + 1 + gap));
  const QRect keptRight = keptInside(movedRight, area);
  // Pulled back: the left window gives way as far as the area lets it.
  if (keptLeft.right() + 1 + gap > keptRight.left()) {
    keptLeft.moveRight(keptRight.left() - 1 - gap);
    keptLeft = keptInside(keptLeft, area);
  }
  return {keptLeft, keptRight};
}

}  // namespace platform
