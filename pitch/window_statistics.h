#pragma once
// Window statistics: one analysis window of RecordingBuffer smoothed for the pitch detector and
// measured for its level.

#include <array>
#include <cstdint>

#include "pitch/recording_buffer.h"

using PitchWindow = std::array<int16_t, PitchWindowSize>;

// The smoothed samples of the last analysed window; the pitch detector and the waveform scope
// read it.
extern PitchWindow SmoothedWindow;

// Smooths the 4096 samples of RecordingBuffer from `start` into `smoothed` (each value the sum of
// the 11 samples centred on it divided by 11, truncated; before the window the first sample stands
// in, beyond it the sample at start + 4096, which the window thus reads) and measures the raw
// samples:
//   offset        what to add to every sample so that maximum and minimum lie symmetric about 0
//                 (kept within 16 bits and clamped so that neither leaves the 16-bit range);
//   peak          the magnitude of the larger extreme after centring, 0..32767;
//   extremePos    the position 0..4095 of that extreme (first occurrence; the minimum on a tie);
//   magnitudeSum  the sum of the raw samples' magnitudes.
// The caller keeps start + 4096 inside the buffer.
void analyseWindow(int32_t start, PitchWindow& smoothed, int32_t& peak, int32_t& extremePos, int16_t& offset,
                   double& magnitudeSum);
