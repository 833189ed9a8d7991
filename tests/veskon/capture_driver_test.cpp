// The test's capture driver with a fake capture source: waiting for a block, the ring positions,
// what finishing a capture reads, analyses and restarts.

#include "veskon/capture_driver.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "frame/globals.h"
#include "music/tune_engine_state.h"
#include "pitch/capture_block.h"
#include "pitch/pitch_detector.h"
#include "pitch/recording_buffer.h"
#include "platform/clock.h"

namespace {

// The fake device: `Arrivals` lists what each question about waiting samples answers (the last
// answer repeats); reads deliver a 220 Hz harmonic tone, sample after sample.
std::vector<int32_t> Arrivals;
// Each call to fakeWaiting counts here, and the count picks which entry of Arrivals answers.
size_t Questions = 0;
// The milliseconds asked of virtualSleep add up here, so a test can see how long captureStep
// waited for samples.
int32_t Sleeps = 0;
// The size of each read request is stored in call order.
std::vector<int32_t> Reads;
// Delivered is the index of the next tone sample, so reads that follow each other continue the
// waveform with no jump; a test that fills the buffer itself sets it to go on from there.
int64_t Delivered = 0;

// The tone is 220 Hz at 44100 samples a second, with second and third harmonics. The peak is at
// most 6000 + 9000 + 3000 = 18000, inside int16. The period is 44100 / 220 ≈ 200.45 samples.
int16_t toneSample(int64_t n) {
  const double w = 2 * M_PI * 220.0 * static_cast<double>(n) / 44100.0;
  return static_cast<int16_t>(
      std::lrint(6000 * std::sin(w) + 9000 * std::sin(2 * w + 0.3) + 3000 * std::sin(3 * w + 1.1)));
}

// The post-increment lets the first call read Arrivals[0]. The index is clamped, so {0, 700, 2047,
// 2100} answers 2100 on the fourth call and on every call after it.
int32_t fakeWaiting() {
  const size_t k = std::min(Questions++, Arrivals.size() - 1);
  return Arrivals[k];
}

void fakeRead(int16_t* into, int32_t count) {
  Reads.push_back(count);
  for (int32_t i = 0; i < count; ++i) into[i] = toneSample(Delivered++);
}

// The virtual clock never moves; only the sleep time is counted.
int32_t virtualElapsed() { return 0; }
uint32_t virtualTicks() { return 0; }
void virtualSleep(int32_t ms) { Sleeps += ms; }

class CaptureDriverTest : public ::testing::Test {
 protected:
  // The globals get distinct marker values (FrameCounter 17, FrameClockStart 1000, DrawTime 5000).
  // A test can then tell whether finishCapture reset FrameCounter to 0 and set FrameClockStart to
  // DrawTime. Only the first 16384 samples of RecordingBuffer are zeroed.
  void SetUp() override {
    useCaptureSource({fakeWaiting, fakeRead});
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    Arrivals = {2048};
    Questions = 0;
    Sleeps = 0;
    Reads.clear();
    Delivered = 0;
    CaptureScratch.fill(0);
    CaptureWritePos = 0;
    AnalysisPos = 0;
    SampleBase = 0;
    RecordedFrames = 0;
    CaptureRunning = false;
    FrameCounter = 17;
    FrameClockStart = 1000;
    DrawTime = 5000;
    WindowPeak = -1;
    DetectedFrequency = -1;
    DetectedPeriod = 0;
    std::fill_n(RecordingBuffer.begin(), 16384, int16_t {0});
  }
  // The device source and the real clock are put back so later tests don't see the fakes.
  void TearDown() override {
    useDeviceCaptureSource();
    platform::useRealClock();
    CaptureRunning = false;
  }
};

// The answers 0, 700 and 2047 are each below one block of 2048, so each gives a 1 ms sleep. The
// answer 2100 ends the wait, and only 2048 samples are read, not 2100.
TEST_F(CaptureDriverTest, StepWaitsInMillisecondSleepsForAWholeBlockWhileCaptureRuns) {
  CaptureRunning = true;
  Arrivals = {0, 700, 2047, 2100};
  captureStep();
  EXPECT_EQ(Sleeps, 3);
  EXPECT_EQ(Questions, 4u);
  EXPECT_EQ(Reads, std::vector<int32_t> {2048});
  for (int32_t i = 0; i < 2048; ++i) ASSERT_EQ(RecordingBuffer[i], toneSample(i)) << i;
  EXPECT_EQ(CaptureWritePos, 2048);
  EXPECT_EQ(RecordingBuffer[2048], 0);
}

TEST_F(CaptureDriverTest, StepAfterTheCaptureStoppedTakesWhatWaitsAndFillsTheRestWithSilence) {
  // An old block in the scratch must not come back as new sound.
  CaptureScratch.fill(1234);
  // With the capture stopped there is one question and no sleep. The 2000 samples that wait are
  // read, and samples 2000 to 2047 become zeros.
  Arrivals = {2000};
  captureStep();
  EXPECT_EQ(Sleeps, 0);
  EXPECT_EQ(Reads, std::vector<int32_t> {2000});
  EXPECT_EQ(RecordingBuffer[1999], toneSample(1999));
  for (int32_t i = 2000; i < 2048; ++i) ASSERT_EQ(RecordingBuffer[i], 0) << i;

  Arrivals = {0};
  Questions = 0;
  captureStep();
  EXPECT_EQ(Questions, 1u);
  EXPECT_EQ(Reads.size(), 1u);  // nothing waiting: nothing read
  for (int32_t i = 2048; i < 4096; ++i) ASSERT_EQ(RecordingBuffer[i], 0) << i;
  EXPECT_EQ(CaptureWritePos, 4096);
}

// 13223936 + 2048 = 13225984. The next step writes the block at 13225984 and then sets the
// position to 2048, not 0.
TEST_F(CaptureDriverTest, WritePositionsWrapFromTheBlockAt13225984To2048) {
  CaptureWritePos = 13223936;
  captureStep();
  EXPECT_EQ(CaptureWritePos, 13225984);
  captureStep();
  EXPECT_EQ(CaptureWritePos, 2048);
  // The block at 13,225,984 ends at 13,228,031.
  EXPECT_EQ(RecordingBuffer[13225984], toneSample(2048));
  EXPECT_EQ(RecordingBuffer[13228031], toneSample(4095));
  captureStep();
  EXPECT_EQ(CaptureWritePos, 4096);
  EXPECT_EQ(RecordingBuffer[2048], toneSample(4096));
  EXPECT_EQ(RecordingBuffer[0], 0);  // the head belongs to the analysis wrap
}

TEST_F(CaptureDriverTest, EachAnalysisAdvancesSampleBaseAndTheWindowByOneBlockAndWrapsAtTheEnd) {
  for (int32_t k = 1; k <= 3; ++k) {
    analyseCapturedWindow();
    EXPECT_EQ(SampleBase, 2048 * k);
    EXPECT_EQ(AnalysisPos, 2048 * k);
  }
  // 13219840 + 2048 = 13221888. The analysis after that wraps to 0 and copies the block at
  // 13225984 into the head, as the -7 samples at 0 and 2047 show. SampleBase keeps counting: five
  // analyses give 10240.
  AnalysisPos = 13219840;
  analyseCapturedWindow();
  EXPECT_EQ(AnalysisPos, 13221888);
  std::fill_n(RecordingBuffer.begin() + 13225984, 2048, int16_t {-7});
  analyseCapturedWindow();
  EXPECT_EQ(AnalysisPos, 0);
  EXPECT_EQ(SampleBase, 2048 * 5);
  EXPECT_EQ(RecordingBuffer[0], -7);
  EXPECT_EQ(RecordingBuffer[2047], -7);
  // The tail is zeroed again by hand, because SetUp clears only the head.
  std::fill_n(RecordingBuffer.begin() + 13221888, 8192, int16_t {0});
}

TEST_F(CaptureDriverTest, ConsecutiveBlocksOfATone) {
  // One block ahead, then block by block: every window holds two fresh blocks of the tone.
  CaptureRunning = true;
  // This first step puts one block ahead, so each analysis window holds two fresh blocks. Six
  // steps and five analyses give the positions checked below.
  captureStep();
  for (int32_t k = 0; k < 5; ++k) {
    captureStep();
    analyseCapturedWindow();
    EXPECT_NEAR(DetectedFrequency, 220.0, 0.05) << k;
    EXPECT_NEAR(DetectedPeriod, 44100.0 / 220.0, 0.05) << k;
  }
  EXPECT_EQ(CaptureWritePos, 6 * 2048);
  EXPECT_EQ(AnalysisPos, 5 * 2048);
  EXPECT_EQ(SampleBase, 5 * 2048);
}

TEST_F(CaptureDriverTest, FinishWithCaptureStoppedTouchesNothing) {
  RecordedFrames = 5;
  finishCapture();
  EXPECT_EQ(Questions, 0u);
  EXPECT_TRUE(Reads.empty());
  EXPECT_EQ(RecordedFrames, 5);
  EXPECT_EQ(SampleBase, 0);
  EXPECT_EQ(AnalysisPos, 0);
  EXPECT_EQ(CaptureWritePos, 0);
  EXPECT_EQ(WindowPeak, -1);
  EXPECT_EQ(FrameCounter, 17);
  EXPECT_EQ(FrameClockStart, 1000);
}

TEST_F(CaptureDriverTest, FinishWithoutRecordedFramesStopsAndRestartsTheGridOnly) {
  CaptureRunning = true;
  finishCapture();
  EXPECT_FALSE(CaptureRunning);
  EXPECT_TRUE(Reads.empty());
  EXPECT_EQ(RecordedFrames, 0);
  EXPECT_EQ(SampleBase, 0);
  EXPECT_EQ(WindowPeak, -1);
  EXPECT_EQ(FrameCounter, 0);
  EXPECT_EQ(FrameClockStart, 5000);
}

TEST_F(CaptureDriverTest, FinishWithRecordedFramesTakesTheLastBlockAndAnalysesTheWindow) {
  CaptureRunning = true;
  RecordedFrames = 3;
  // The window at 0 holds an earlier block of the tone and the last block follows it.
  for (int32_t i = 0; i < 2048; ++i) RecordingBuffer[i] = toneSample(i);
  // The read goes on from sample 2048, so the last block continues the tone stored at 0..2047.
  // RecordedFrames goes from 3 to 4.
  Delivered = 2048;
  CaptureWritePos = 2048;
  Arrivals = {2048};
  finishCapture();
  EXPECT_FALSE(CaptureRunning);
  EXPECT_EQ(Sleeps, 0);
  EXPECT_EQ(Reads, std::vector<int32_t> {2048});
  EXPECT_EQ(CaptureWritePos, 4096);
  EXPECT_EQ(RecordedFrames, 4);
  EXPECT_NEAR(DetectedFrequency, 220.0, 0.05);
  EXPECT_GT(WindowPeak, 10000);
  // WindowExtremePos lies within one block on either side of the window start.
  EXPECT_GE(WindowExtremePos, -2048);
  EXPECT_LT(WindowExtremePos, 2048);
  EXPECT_EQ(SampleBase, 2048);
  EXPECT_EQ(AnalysisPos, 2048);
  EXPECT_EQ(FrameCounter, 0);
  EXPECT_EQ(FrameClockStart, 5000);
}

}  // namespace
