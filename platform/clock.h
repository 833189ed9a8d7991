#pragma once
// Time as the program sees it: the GLUT elapsed time of the frame clock, the system's millisecond
// tick count, and short sleeps. Behind one replaceable set of routines, so that tests can drive the
// frame timer and the scripted screens with a virtual clock.

#include <cstdint>

namespace platform {

struct ClockRoutines {
  int32_t (*elapsedMs)();       // milliseconds since the window system was initialised
  uint32_t (*tickCountMs)();    // milliseconds of a monotonic system clock
  void (*sleepMs)(int32_t ms);  // waits at least that many milliseconds
};

// The routines in use. Starts with the real clock; `useClock` replaces them (tests).
const ClockRoutines& clock();
void useClock(const ClockRoutines& routines);
void useRealClock();

inline int32_t elapsedMs() { return clock().elapsedMs(); }
inline uint32_t tickCountMs() { return clock().tickCountMs(); }
inline void sleepMs(int32_t ms) { clock().sleepMs(ms); }

}  // namespace platform
