#pragma once
// Observing fatal stops inside a test process: while a FatalStopCatcher lives, every stop throws
// a FatalStop instead of ending the process, so a test can check the stop number, hint and text
// of the call site directly. Death tests remain the way to check the log line and exit code.

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "frame/fatal_stop.h"

struct FatalStop {
  int32_t errorHint;
  int32_t stopNumber;
  std::string text;
};

class FatalStopCatcher {
 public:
  FatalStopCatcher() { setStopObserver(&FatalStopCatcher::raise); }
  ~FatalStopCatcher() { setStopObserver(nullptr); }
  FatalStopCatcher(const FatalStopCatcher&) = delete;
  FatalStopCatcher& operator=(const FatalStopCatcher&) = delete;

 private:
  static void raise(int32_t errorHint, int32_t stopNumber, const std::string& text) {
    throw FatalStop {errorHint, stopNumber, text};
  }
};

// Runs the statement and returns the stop it raised; fails the test when it raised none.
template <typename Statement>
FatalStop catchFatalStop(Statement&& statement) {
  FatalStopCatcher catcher;
  try {
    statement();
  } catch (const FatalStop& stop) {
    return stop;
  }
  ADD_FAILURE() << "no fatal stop was raised";
  return FatalStop {0, -1, {}};
}

// Expects the statement to raise the stop with that number.
#define EXPECT_FATAL_STOP(statement, number) EXPECT_EQ(catchFatalStop([&] { statement; }).stopNumber, (number))
