#pragma once
// The store of captured sound: signed 16-bit mono samples at 44,100 Hz, about 300 seconds. The
// capture steps fill it 2048 samples at a time; the WAV loader borrows it as scratch space for a
// file's data chunk (at most 26,460,000 bytes), overwriting whatever recording it held.
//
// Capture and analysis use it as a ring. Blocks of 2048 samples are written at multiples of 2048:
// 0, 2048, ..., 13,225,984 and then from 2048 again, so that samples 0..2047 are written by the
// very first block only. Analysis windows of 4096 samples (and the one sample after them that the
// smoothing reads) start at 0, 2048, ..., 13,221,888 and then at 0 again; at that wrap samples
// 0..2047 are refilled so that the window at 0 continues the sound.

#include <array>
#include <cstdint>

inline constexpr int32_t RecordingBufferSamples = 13230088;

// Samples of one analysis window.
inline constexpr int32_t PitchWindowSize = 4096;

// A block start at or beyond this sends the next block to 2048.
inline constexpr int32_t CaptureWrapFrom = 13225904;
// A window start at or beyond this sends the next window to 0.
inline constexpr int32_t AnalysisWrapFrom = 13221808;
// The block that follows the last window before the analysis wrap: the refill of samples 0..2047.
inline constexpr int32_t AnalysisWrapRefillFrom = 13225984;

extern std::array<int16_t, RecordingBufferSamples> RecordingBuffer;

// Sets the first 8192 samples to 0.
void clearRecording();

// The write position of the block after the one written at `position`.
int32_t nextCaptureWritePos(int32_t position);

// Moves an analysis window start on by one block. At the wrap the block that continues the last
// window (the one written at 13,225,984) is copied to samples 0..2047 and the start becomes 0.
void advanceAnalysisPos(int32_t& position);
