/*
 * Holds the shared sample store and the position steps that move capture and analysis through it
 * as a ring. The static_asserts keep the refill block and the last window, with its extra sample,
 * inside the buffer.
 */
#include "pitch/recording_buffer.h"

#include <algorithm>

#include "frame/globals.h"

std::array<int16_t, RecordingBufferSamples> RecordingBuffer {};

static_assert(AnalysisWrapRefillFrom + CaptureBlockSamples <= RecordingBufferSamples);
static_assert(AnalysisWrapFrom + CaptureBlockSamples + PitchWindowSize + 1 <= RecordingBufferSamples);

void clearRecording() { std::fill_n(RecordingBuffer.begin(), 8192, int16_t {0}); }

int32_t nextCaptureWritePos(int32_t position) {
  // The wrap goes to 2048, not 0, so that later blocks never overwrite samples 0..2047.
  return position < CaptureWrapFrom ? position + CaptureBlockSamples : CaptureBlockSamples;
}

void advanceAnalysisPos(int32_t& position) {
  if (position < AnalysisWrapFrom) {
    position += CaptureBlockSamples;
    return;
  }
  std::copy_n(RecordingBuffer.begin() + AnalysisWrapRefillFrom, CaptureBlockSamples, RecordingBuffer.begin());
  position = 0;
}
