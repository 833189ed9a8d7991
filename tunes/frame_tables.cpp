/*
 * Defines the per-frame tables of a recording, all zero-initialised, with the frame count starting
 * at -1 (no frame), and converts a frame index to its time in milliseconds.
 */
#include "tunes/frame_tables.h"

#include <cmath>

int32_t RecordingFrameCount = -1;

std::array<double, FrameTableSize> FramePitch {};
std::array<int32_t, FrameTableSize> FrameLevel {};
std::array<int32_t, FrameTableSize> FrameRestLevel {};
std::array<int32_t, FrameTableSize> FrameExtremePos {};
std::array<int32_t, FrameTableSize> FrameTime {};
std::array<int32_t, FrameTableSize> FrameBarSpace {};

std::array<int32_t, FrameTableSize> FramePitchBand {};
std::array<int32_t, FrameTableSize> FrameLoudnessMark {};
std::array<int32_t, FrameTableSize> NextNoteBand {};
std::array<int32_t, FrameTableSize> ReplayPitchBand {};
std::array<int32_t, FrameTableSize> ReplayNextNoteBand {};
std::array<float, FrameTableSize> FrameStaffHeight {};

// Rounds to the nearest value under the current rounding mode: frame 10 gives 464.399, so 464 ms;
// frame 100 gives 4643.99, so 4644 ms.
int32_t frameTimeOf(int32_t frame) { return static_cast<int32_t>(std::nearbyint(frame * FrameDurationMs)); }
