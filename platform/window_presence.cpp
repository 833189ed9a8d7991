#include "platform/window_presence.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <cstdlib>

namespace platform {
namespace {

bool windowGone = false;
WindowSystemLost lostRoutine = nullptr;
bool connectionLost = false;

void handleWindowClose() { markWindowGone(); }

// Xlib's handler of a broken connection: the process must not return into the library.
int handleLostConnection(Display* display) {
  if (connectionLost) std::_Exit(1);
  connectionLost = true;
  windowGone = true;
  if (lostRoutine) lostRoutine(DisplayString(display));
  std::exit(1);
}

}  // namespace

void watchWindowPresence() {
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutCloseFunc(handleWindowClose);
}

bool programWindowExists() { return !windowGone; }

void markWindowGone() { windowGone = true; }

void whenWindowSystemLost(WindowSystemLost routine) {
  lostRoutine = routine;
  XSetIOErrorHandler(handleLostConnection);
}

}  // namespace platform
