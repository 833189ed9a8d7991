#include "platform/clock.h"

#include <GL/freeglut.h>
#include <ctime>

namespace platform {
namespace {

uint32_t monotonicMs() {
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u + now.tv_nsec / 1000000);
}

// Before GLUT is initialised glutGet cannot answer; the elapsed time then counts from the first
// question, which is what GLUT itself does from its initialisation.
int32_t glutElapsedMs() {
  static const uint32_t origin = monotonicMs();
  if (glutGet(GLUT_INIT_STATE) == 1) return glutGet(GLUT_ELAPSED_TIME);
  return static_cast<int32_t>(monotonicMs() - origin);
}

void sleepFor(int32_t ms) {
  if (ms <= 0) return;
  timespec pause {ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0) {
  }
}

const ClockRoutines realClock {glutElapsedMs, monotonicMs, sleepFor};
ClockRoutines current = realClock;

}  // namespace

const ClockRoutines& clock() { return current; }
void useClock(const ClockRoutines& routines) { current = routines; }
void useRealClock() { current = realClock; }

}  // namespace platform
