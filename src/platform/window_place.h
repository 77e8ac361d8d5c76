// Where a window lands on the screen: the place its table gives it, moved the
// least needed to lie whole inside the screen's available area.
#pragma once

#include <QRect>
#include <utility>

namespace platform {

// `wanted` is the window's outer rectangle (its frame, title bar included). One
// wider or taller than `area` keeps its left or top edge inside it, so the
// edge a window is handled from (the title bar, "Done") stays on the screen.
QRect keptInside(const QRect& wanted, const QRect& area);

// Two windows that stand side by side, `left` to the left of `right`: each is
// kept inside `area`, and where one has to move the other follows as far as the
// area lets it, so the pair keeps its order and the gap between them.
std::pair<QRect, QRect> keptInsideSideBySide(const QRect& left, const QRect& right,
                                             const QRect& area);

}  // namespace platform
