// The ring of RecordingBuffer: where capture blocks go and where analysis windows start.

#include "pitch/recording_buffer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(RecordingBuffer, ClearRecordingZeroesTheFirst8192SamplesOnly) {
  std::fill_n(RecordingBuffer.begin(), 9000, int16_t {77});
  clearRecording();
  EXPECT_TRUE(std::all_of(RecordingBuffer.begin(), RecordingBuffer.begin() + 8192, [](int16_t v) { return v == 0; }));
  EXPECT_EQ(RecordingBuffer[8192], 77);
  std::fill_n(RecordingBuffer.begin(), 9000, int16_t {0});
}

TEST(RecordingBuffer, CaptureBlocksRunUpTo13225984AndWrapTo2048) {
  int32_t position = 0;
  int32_t blocks = 1;
  int32_t last = 0;
  int32_t beforeLast = 0;
  // Follow the positions from the program's start until the first wrap.
  while (true) {
    const int32_t next = nextCaptureWritePos(position);
    ASSERT_EQ(next % 2048, 0);
    if (next < position) {
      EXPECT_EQ(next, 2048);
      break;
    }
    beforeLast = position;
    position = next;
    last = position;
    ++blocks;
  }
  EXPECT_EQ(beforeLast, 13223936);
  EXPECT_EQ(last, 13225984);
  EXPECT_EQ(blocks, 6459);
  // The last block before the wrap ends inside the buffer.
  EXPECT_LT(last + 2047, RecordingBufferSamples);
  // After the wrap the ring never writes samples 0..2047 again.
  EXPECT_EQ(nextCaptureWritePos(2048), 4096);
}

TEST(RecordingBuffer, AnalysisWindowsRunUpTo13221888AndWrapToZero) {
  int32_t position = 0;
  int32_t windows = 1;
  int32_t last = 0;
  while (true) {
    int32_t next = position;
    if (position >= AnalysisWrapFrom) break;
    advanceAnalysisPos(next);
    ASSERT_EQ(next, position + 2048);
    position = next;
    last = position;
    ++windows;
  }
  EXPECT_EQ(last, 13221888);
  EXPECT_EQ(windows, 6457);
  // The last window and the sample after it lie inside the buffer.
  EXPECT_LT(last + 4096, RecordingBufferSamples);
}

TEST(RecordingBuffer, AnalysisWrapRefillsTheHeadWithTheBlockThatContinuesTheLastWindow) {
  for (int32_t i = 0; i < 2048; ++i) {
    RecordingBuffer[AnalysisWrapRefillFrom + i] = static_cast<int16_t>(1000 + i);
    RecordingBuffer[i] = -1;
  }
  RecordingBuffer[2048] = -2;

  // An ordinary advance leaves the head alone.
  int32_t position = 13219840;
  advanceAnalysisPos(position);
  EXPECT_EQ(position, 13221888);
  EXPECT_EQ(RecordingBuffer[0], -1);

  advanceAnalysisPos(position);
  EXPECT_EQ(position, 0);
  for (int32_t i = 0; i < 2048; ++i) ASSERT_EQ(RecordingBuffer[i], 1000 + i) << i;
  // The last window ended at 13,225,983: the window at 0 carries on from 13,225,984.
  EXPECT_EQ(AnalysisWrapRefillFrom, 13221888 + 4096);
  EXPECT_EQ(RecordingBuffer[2048], -2);

  std::fill_n(RecordingBuffer.begin(), 4096, int16_t {0});
  std::fill_n(RecordingBuffer.begin() + AnalysisWrapRefillFrom, 2048, int16_t {0});
}

}  // namespace
