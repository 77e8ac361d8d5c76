// What an X window manager is told of a window beyond what Qt tells it. Each
// is written before the window is mapped, where a window manager reads it,
// and does nothing when the program does not run under X.
#pragma once

class QWindow;

namespace platform {

// Kept out of the taskbar and the pager.
void x11LeaveOutOfTaskbar(const QWindow& window);

// Told that it is a normal window, whatever kind Qt gave it: metacity, mutter
// and xfwm4 leave a dialog that has an owner out of the taskbar and Alt+Tab,
// whatever the dialog asks, while a normal window with an owner keeps its
// place there and still stays above its owner.
void x11AnnounceAsNormalWindow(const QWindow& window);

}  // namespace platform
