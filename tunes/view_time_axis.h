#pragma once
// The time axis of the performance view: a tune time t (ms) of a note whose bar-space total is b
// is drawn at x = (t + b - ViewLeftTime) x TimeScale + NotesStartX, in floating point.

#include <cstdint>

// The x of a tune time with its bar-space total on the current page.
double timeAxisX(int32_t timeMs, int32_t barSpaceMs);
