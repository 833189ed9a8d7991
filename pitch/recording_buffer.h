#pragma once
// The store of captured sound: signed 16-bit mono samples at 44,100 Hz, about 300 seconds. The
// capture steps fill it 2048 samples at a time; the WAV loader borrows it as scratch space for a
// file's data chunk (at most 26,460,000 bytes), overwriting whatever recording it held.

#include <array>
#include <cstdint>

inline constexpr int32_t RecordingBufferSamples = 13230088;

extern std::array<int16_t, RecordingBufferSamples> RecordingBuffer;

// Sets the first 8192 samples to 0.
void clearRecording();
