#pragma once
// Fuzz targets run the parsers in-process: a fatal stop (the parser's sound reaction to bad input)
// must not end the fuzzing, so while a FuzzStopGuard lives every stop throws a FuzzStop, which the
// target catches.

#include <cstdint>
#include <string>

#include "frame/fatal_stop.h"

struct FuzzStop {
  int32_t stopNumber;
};

class FuzzStopGuard {
 public:
  FuzzStopGuard() { setStopObserver(&FuzzStopGuard::raise); }
  ~FuzzStopGuard() { setStopObserver(nullptr); }

 private:
  static void raise(int32_t, int32_t stopNumber, const std::string&) { throw FuzzStop {stopNumber}; }
};
