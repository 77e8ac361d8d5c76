// What must hold before Qt's application object is made: the standard
// descriptors are open, the window system is the one the windows can be
// placed on, and a start with no display ends with a message of ours.
#pragma once

namespace platform {

// Runs before the application object is made. Descriptors 0 to 2 that are
// closed are opened on /dev/null, so nothing Qt opens later (the display's
// connection) takes their number and receives the program's warnings. Unless
// the player chose Qt's platform (QT_QPA_PLATFORM or -platform), a session
// that offers X (DISPLAY set) gets X, where the windows can be placed, even
// when it is a Wayland session; one with Wayland alone gets Wayland. Qt's
// messages are held from here on; if no window system can be opened, the
// program ends with status 1 and one short message on standard error.
void prepareWindowSystem(int argc, char** argv);

// Runs once the application object exists: the messages held while it was
// made are let through.
void windowSystemReady();

}  // namespace platform
