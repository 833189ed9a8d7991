#pragma once
// The per-frame tables of a recording, 6464 entries each, indexed by the 2048-sample analysis frame
// (frame f covers samples 2048 f .. 2048 f + 2047 of RecordingBuffer; its window reaches 4096
// samples from there). The inputs are filled from the recording (recording_analysis.h); the
// verdicts are written by the scoring (frame_scoring.h) and read by the performance view and the
// result screen. FrameForcedHit and the second-pitch tables are in music/tune_engine_state.h.

#include <array>
#include <cstdint>

#include "music/tune_engine_state.h"

// The index of the recording's last frame, -1 when it has none.
extern int32_t RecordingFrameCount;

// Inputs.
extern std::array<double, FrameTableSize> FramePitch;        // Hz, or a detector status below 10
extern std::array<int32_t, FrameTableSize> FrameLevel;       // loudness level of the frame's window
extern std::array<int32_t, FrameTableSize> FrameRestLevel;   // level that judges silence in a rest
extern std::array<int32_t, FrameTableSize> FrameExtremePos;  // where in the window (0..4095) the level lies
extern std::array<int32_t, FrameTableSize> FrameTime;        // ms of the frame on the tune's time axis
extern std::array<int32_t, FrameTableSize> FrameBarSpace;    // bar-line space of the note current then

// Verdicts: 1 low, 2 hit, 3 high (FramePitchBand, NextNoteBand and their re-scoring twins
// ReplayPitchBand, ReplayNextNoteBand); 1 too soft, 2 right, 3 too loud (FrameLoudnessMark);
// 0 no verdict. FrameStaffHeight: the height of FramePitch on the staff scale.
extern std::array<int32_t, FrameTableSize> FramePitchBand;
extern std::array<int32_t, FrameTableSize> FrameLoudnessMark;
extern std::array<int32_t, FrameTableSize> NextNoteBand;
extern std::array<int32_t, FrameTableSize> ReplayPitchBand;
extern std::array<int32_t, FrameTableSize> ReplayNextNoteBand;
extern std::array<float, FrameTableSize> FrameStaffHeight;

// The most frames the scoring analyses: from this frame on scoreFrameTiming reports false.
inline constexpr int32_t AnalysisFrameLimit = 6459;

// The length of an analysis frame as the tune engine counts it: the time of frame f is
// round(f x 46.4399) ms.
inline constexpr double FrameDurationMs = 46.4399;
int32_t frameTimeOf(int32_t frame);
