#pragma once
// Whether the program's window still exists. The window system closes the window without ending
// the program (GLUT is told to continue); the close callback marks it gone and the frame timer
// ends the program in order when it finds it so.

namespace platform {

// Registers the close callback on the current GLUT window and sets GLUT to continue execution
// when the window is closed.
void watchWindowPresence();

bool programWindowExists();

// Called by the close callback; also usable by tests.
void markWindowGone();

}  // namespace platform
