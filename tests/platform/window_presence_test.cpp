// The loss of the X server: the program's routine runs with the display's name and the process
// ends, whatever the routine does. The connection is broken under the X library by shutting its
// socket, as a server that goes away leaves it. And a request to end from outside: noted as a
// closed window, and a second one ends the process as the signal does.

#include "platform/window_presence.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>

// After the test framework, whose names Xlib's macros (None, Bool ...) would replace.
#include <X11/Xlib.h>

namespace {

// The X library reports a connection's loss once; a second connection to the same server (as a
// library may hold) can report it again.
Display* SecondConnection = nullptr;

[[noreturn]] void loseTheConnection(platform::WindowSystemLost routine) {
  Display* display = XOpenDisplay(nullptr);
  SecondConnection = XOpenDisplay(nullptr);
  if (!display || !SecondConnection) std::_Exit(3);
  platform::whenWindowSystemLost(routine);
  shutdown(ConnectionNumber(SecondConnection), SHUT_RDWR);
  shutdown(ConnectionNumber(display), SHUT_RDWR);
  XSync(display, False);
  std::_Exit(4);  // the X library never comes back from a broken connection
}

void endsTheProcess(const char* displayName) {
  std::fprintf(stderr, "lost %s\n", displayName);
  std::exit(42);
}

void returns(const char*) {}

// A routine that meets the loss again, as a library that asks the server on the way out may.
void meetsTheLossAgain(const char*) {
  XSync(SecondConnection, False);
  std::exit(42);
}

TEST(WindowSystemLost, TheRoutineRunsWithTheDisplaysNameAndTheProcessEnds) {
  const char* display = std::getenv("DISPLAY");
  Display* probe = XOpenDisplay(nullptr);
  if (!probe) GTEST_SKIP() << "no display";
  XCloseDisplay(probe);
  GTEST_FLAG_SET(death_test_style, "threadsafe");

  const struct {
    const char* what;
    platform::WindowSystemLost routine;
    int exitCode;
    std::string standardError;
  } cases[] = {
      {"a routine that ends the process", endsTheProcess, 42, std::string("lost ") + display},
      {"a routine that returns", returns, 1, ""},
      {"a routine during which the loss is met again", meetsTheLossAgain, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(loseTheConnection(c.routine), testing::ExitedWithCode(c.exitCode), c.standardError) << c.what;
  }
}

// Says "noted" once the first request counts as a closed window; a second request ends the process
// by the signal.
[[noreturn]] void askToEndTwice(int signalNumber) {
  platform::closeWindowOnEndRequests();
  if (!platform::programWindowExists()) std::_Exit(2);
  std::raise(signalNumber);
  if (platform::programWindowExists()) std::_Exit(3);
  std::fprintf(stderr, "noted\n");
  std::raise(signalNumber);
  std::_Exit(4);
}

// Started under nohup: the hang-up stays ignored and the window stays.
[[noreturn]] void hangUpIgnoredFromTheStart() {
  std::signal(SIGHUP, SIG_IGN);
  platform::closeWindowOnEndRequests();
  std::raise(SIGHUP);
  std::raise(SIGHUP);
  std::_Exit(platform::programWindowExists() ? 0 : 5);
}

TEST(EndRequests, TheFirstClosesTheWindowAndASecondEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    EXPECT_EXIT(askToEndTwice(signalNumber), testing::KilledBySignal(signalNumber), "^noted\n$") << signalNumber;
  }
  EXPECT_EXIT(hangUpIgnoredFromTheStart(), testing::ExitedWithCode(0), "");
}

}  // namespace
