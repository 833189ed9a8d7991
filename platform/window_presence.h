#pragma once
// Whether the program's window still exists. The window system closes the window without ending
// the program (GLUT is told to continue); the close callback marks it gone and the frame timer
// ends the program in order when it finds it so. When the connection to the X server is lost
// (the desktop session ended, the server went away), the window is gone with it and nothing can
// go on: a routine of the program's own ends it. A request to end from outside (the session's
// SIGTERM or SIGHUP, Ctrl+C in a terminal) counts as the window's close box.

namespace platform {

// Registers the close callback on the current GLUT window and sets GLUT to continue execution
// when the window is closed.
void watchWindowPresence();

// False once the window was closed or the program was asked to end.
bool programWindowExists();

// Called by the close callback; also usable by tests.
void markWindowGone();

// The routine run when the connection to the X server is lost, with the display's name. It is
// called from inside the X library, where no return to the program is possible: it must end the
// process. Should it return, the process ends with exit code 1. A loss met again while the
// process ends (a library that still asks the server on its way out) ends it at once with exit
// code 1.
// Makes SIGTERM, SIGHUP and SIGINT requests to close the window: the handler only notes the
// request, which the frame timer finds and ends the program in order. A second request while the
// first waits (a program that no longer reaches its timer) ends the process as the signal would.
// A signal ignored when this is called (a program started under nohup) stays ignored.
void closeWindowOnEndRequests();

using WindowSystemLost = void (*)(const char* displayName);
void whenWindowSystemLost(WindowSystemLost routine);

}  // namespace platform
