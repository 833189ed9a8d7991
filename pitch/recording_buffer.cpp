#include "pitch/recording_buffer.h"

#include <algorithm>

std::array<int16_t, RecordingBufferSamples> RecordingBuffer {};

void clearRecording() { std::fill_n(RecordingBuffer.begin(), 8192, int16_t {0}); }
