#pragma once
// The scope of the performance view: a small oscilloscope trace of the current analysis window
// (301 smoothed samples from a trigger, 64 pixels high, x 150..450 at the window's bottom) over
// a magenta axis, and the frequency the detector found for the current frame as a text at
// (10, 364). Drawn while ShowScope is set.

#include <array>
#include <cstdint>
#include <string>

#include "tunes/view_drawing.h"

// Which event the trace triggers on (1 a rising crossing, ...; 0 initially), and the trace's last
// 301 heights (0..63).
extern int32_t ScopeTriggerType;
extern std::array<uint8_t, 301> ScopeTrace;

inline constexpr Rgba ScopeAxisColour {1.0f, 0.0f, 1.0f, 0.4f};

// The window sample the trace starts at: the first rising crossing among samples 0..999, moved
// on to the first event of ScopeTriggerType from there when that differs (falling back to the
// crossing and type 1 when there is none below 1000); 0 without a rising crossing.
int32_t scopeTraceStart();

// The readout of a frequency: "f=" and the value with two decimals, padded so that the point
// stays in place ("f= 440.00", "f=  12.05", "f=    9.50"); values below 9 Hz (the detector's
// status codes among them) show as a fraction of 0 ("f=    0.37").
std::string scopeReadout(double frequency);

// The trace, axis and readout (the trace's start moves ScopeTriggerType on, and the trace is kept
// in ScopeTrace); nothing while ShowScope is clear.
void scopeList(ViewDrawList& list);
void drawScope();
