// Taking one block from the capture device: a device that stops delivering while capture runs is
// given up after 2 s instead of being waited for without end.

#include "pitch/capture_block.h"

#include <gtest/gtest.h>

#include "frame/globals.h"
#include "frame/toolkit/status_bar.h"
#include "platform/clock.h"

namespace {

// A virtual clock that moves on only by the sleeps; the device has `Waiting` samples waiting, and
// after `GrowAfterMs` of sleeping a whole block.
int32_t Now = 0;
int32_t Waiting = 0;
int32_t GrowAfterMs = -1;
int32_t Read = 0;

int32_t virtualElapsed() { return Now; }
uint32_t virtualTicks() { return static_cast<uint32_t>(Now); }
void virtualSleep(int32_t ms) { Now += ms; }
int32_t fakeWaiting() { return GrowAfterMs >= 0 && Now >= GrowAfterMs ? CaptureBlockSamples : Waiting; }
void fakeRead(int16_t* into, int32_t count) {
  Read = count;
  for (int32_t i = 0; i < count; ++i) into[i] = 1000;
}

class CaptureBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    useCaptureSource({fakeWaiting, fakeRead});
    Now = 0;
    Waiting = 0;
    GrowAfterMs = -1;
    Read = 0;
    CaptureRunning = true;
    setAlert("", "", "");
  }
  void TearDown() override {
    platform::useRealClock();
    useDeviceCaptureSource();
    CaptureRunning = false;
    setAlert("", "", "");
  }
};

TEST_F(CaptureBlockTest, ADeviceThatStopsDeliveringIsGivenUpAfterTwoSeconds) {
  Waiting = 300;
  EXPECT_FALSE(drainCaptureBlock());
  EXPECT_EQ(Now, 2000);
  EXPECT_FALSE(CaptureRunning);
  EXPECT_EQ(AlertLine1, "The microphone stopped delivering sound.");
  // What was waiting is taken, the rest of the block is silence.
  EXPECT_EQ(Read, 300);
  EXPECT_EQ(CaptureScratch[299], 1000);
  EXPECT_EQ(CaptureScratch[300], 0);
}

TEST_F(CaptureBlockTest, ABlockThatArrivesInTimeIsTakenWhole) {
  GrowAfterMs = 1999;
  EXPECT_TRUE(drainCaptureBlock());
  EXPECT_EQ(Now, 1999);
  EXPECT_TRUE(CaptureRunning);
  EXPECT_EQ(Read, CaptureBlockSamples);
  EXPECT_TRUE(AlertLine1.empty());
}

}  // namespace
