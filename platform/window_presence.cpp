#include "platform/window_presence.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

bool windowGone = false;
WindowSystemLost lostRoutine = nullptr;
bool connectionLost = false;
volatile std::sig_atomic_t endRequested = 0;

constexpr int EndRequests[] = {SIGTERM, SIGHUP, SIGINT};

// Runs inside a signal: notes the request and nothing else, or, asked twice, ends as the signal
// would have without the handler.
void noteEndRequest(int signalNumber) {
  if (endRequested) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    return;
  }
  endRequested = 1;
}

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

bool programWindowExists() { return !windowGone && !endRequested; }

void markWindowGone() { windowGone = true; }

void closeWindowOnEndRequests() {
  struct sigaction action {};
  action.sa_handler = noteEndRequest;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : EndRequests) sigaddset(&action.sa_mask, signalNumber);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : EndRequests) {
    // A request the program was started to ignore (nohup, a shell's background job) stays ignored.
    struct sigaction before {};
    if (sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signalNumber, &action, nullptr);
  }
}

void whenWindowSystemLost(WindowSystemLost routine) {
  lostRoutine = routine;
  XSetIOErrorHandler(handleLostConnection);
}

}  // namespace platform
