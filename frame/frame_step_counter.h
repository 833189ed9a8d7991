#pragma once
// The frame-step counters of the test's screens (the Veskon Test's StepCounter, the day
// statistics' DayStatisticsStep). A frame advances its counter by one at its end, unless the frame
// set the counter: a value set during a frame is what the next frame sees. The flag records that a
// value was set since the last advance.

#include <cstdint>

inline void setFrameStep(int32_t& step, bool& stepSet, int32_t n) {
  step = n;
  stepSet = true;
}

inline void advanceFrameStep(int32_t& step, bool& stepSet) {
  if (stepSet) {
    stepSet = false;
  } else {
    ++step;
  }
}
