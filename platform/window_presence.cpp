#include "platform/window_presence.h"

#include <GL/freeglut.h>

namespace platform {
namespace {

bool windowGone = false;

void handleWindowClose() { markWindowGone(); }

}  // namespace

void watchWindowPresence() {
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutCloseFunc(handleWindowClose);
}

bool programWindowExists() { return !windowGone; }

void markWindowGone() { windowGone = true; }

}  // namespace platform
