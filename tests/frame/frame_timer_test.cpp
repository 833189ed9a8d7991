// The frame timer's scheduling: the fixed frame grid, the capture clock with its early wakes, the
// clamp and the window check.

#include "frame/frame_timer.h"

#include <gtest/gtest.h>
#include <vector>

#include "frame/globals.h"
#include "platform/clock.h"

namespace {

// A virtual clock and fake device, drawing and scheduling.
int32_t VirtualNow = 0;
int32_t DrawCost = 0;
int32_t WaitingBefore = 0;
int32_t WaitingAfter = 0;
int32_t SamplesQueries = 0;
bool WindowThere = true;
std::vector<uint32_t> Scheduled;

int32_t virtualElapsed() { return VirtualNow; }
uint32_t virtualTicks() { return static_cast<uint32_t>(VirtualNow); }
void virtualSleep(int32_t ms) { VirtualNow += ms; }
int32_t fakeSamplesWaiting() { return SamplesQueries++ % 2 == 0 ? WaitingBefore : WaitingAfter; }
void fakeDraw() { VirtualNow += DrawCost; }
void fakeSchedule(uint32_t delay, int) { Scheduled.push_back(delay); }
bool fakeWindowExists() { return WindowThere; }

class FrameTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    useFrameTimerHooks({fakeSamplesWaiting, fakeDraw, fakeSchedule, fakeWindowExists});
    VirtualNow = 10000;
    DrawCost = 0;
    WaitingBefore = WaitingAfter = 0;
    SamplesQueries = 0;
    WindowThere = true;
    Scheduled.clear();
    CaptureRunning = false;
    FrameCounter = 0;
    FrameClockStart = VirtualNow;
    ResyncAudioClock = false;
    EarlyWake = false;
    EarlyWakeCount = 0;
    ReplaySync = false;
    EventTime1 = EventTime2 = EventTime3 = 1 << 30;
    EventsPending = true;
    AudioClock = 0;
    SampleBase = 0;
    LastTimerCall = VirtualNow;
  }
  void TearDown() override {
    platform::useRealClock();
    useRealFrameTimerHooks();
    CaptureRunning = false;
  }
  // Runs one tick, then lets the virtual clock reach the scheduled time.
  uint32_t tick() {
    runFrameTimer(1);
    const uint32_t delay = Scheduled.back();
    VirtualNow += static_cast<int32_t>(delay);
    return delay;
  }
};

TEST_F(FrameTimerTest, GridFramesFollowEachOther46ms44Apart) {
  // The first frame after a restart comes at once, the next ones on the grid from the origin.
  std::vector<uint32_t> delays;
  for (int i = 0; i < 6; ++i) delays.push_back(tick());
  EXPECT_EQ(delays, (std::vector<uint32_t> {0, 46, 47, 46, 47, 46}));
  EXPECT_EQ(FrameCounter, 6);
}

TEST_F(FrameTimerTest, ALateFrameIsFollowedAtOnceUntilTheGridIsReached) {
  tick();
  tick();
  DrawCost = 120;  // this frame takes longer than two periods
  const uint32_t late = tick();
  DrawCost = 0;
  EXPECT_EQ(late, 0u);
  EXPECT_EQ(tick(), 0u);
  // Frames 5 is due at 10000 + 4 x 46.44 = 10185.76; the clock stands at 10166.
  EXPECT_EQ(tick(), 20u);
}

TEST_F(FrameTimerTest, DelaysAreClampedTo0And464) {
  FrameClockStart = -20000;  // the start-up screen's hold: every delay is clamped to 0
  EXPECT_EQ(tick(), 0u);
  EXPECT_EQ(tick(), 0u);
  FrameClockStart = VirtualNow + 2000;  // far in the future
  FrameCounter = 0;
  EXPECT_EQ(tick(), 464u);
}

TEST_F(FrameTimerTest, TheDelayArithmetic) {
  EXPECT_EQ(delayToNextBlock(0), 47);  // 46.44 + 1
  EXPECT_EQ(delayToNextBlock(2048), 1);
  EXPECT_EQ(delayToNextBlock(1000), 25);  // 23.76 + 1
  EXPECT_EQ(delayToNextBlock(4096), -45);
  EXPECT_EQ(delayToGridFrame(0, 1, 0), 0);
  EXPECT_EQ(delayToGridFrame(0, 3, 0), 93);  // 92.88
  EXPECT_EQ(delayToGridFrame(0, 2, 100), -54);
}

TEST_F(FrameTimerTest, CaptureFramesAreScheduledTwoMsAfterTheNextBlock) {
  CaptureRunning = true;
  WaitingBefore = 2048;
  WaitingAfter = 1000;  // 1048 samples to the next block: 23.76 ms
  runFrameTimer(1);
  EXPECT_EQ(Scheduled.back(), 26u);  // rounded(23.76 + 1) + 1
  EXPECT_TRUE(ResyncAudioClock);
  EXPECT_FALSE(EarlyWake);
}

TEST_F(FrameTimerTest, CaptureResyncsTheAudioClockFromTheSampleCount) {
  CaptureRunning = true;
  ResyncAudioClock = true;
  SampleBase = 100000000;  // 37 minutes of samples: the product must not overflow
  WaitingBefore = 4410;
  WaitingAfter = 0;
  runFrameTimer(1);
  EXPECT_EQ(AudioClock, 2267674);  // (100000000 + 4410) x 1000 / 44100 = 2267673.70
}

TEST_F(FrameTimerTest, AnEventDueBeforeTheBlockWakesEarlyAtMostThreeTimesInARow) {
  CaptureRunning = true;
  WaitingBefore = WaitingAfter = 0;  // 46.44 ms to the next block: next block at AudioClock + 47
  AudioClock = 1000;
  EventTime2 = 1010;
  std::vector<uint32_t> delays;
  std::vector<bool> early;
  for (int i = 0; i < 5; ++i) {
    ResyncAudioClock = false;
    LastTimerCall = VirtualNow;
    runFrameTimer(1);
    delays.push_back(Scheduled.back());
    early.push_back(EarlyWake);
    EventTime2 = AudioClock + 10;  // always another event just ahead
  }
  // Early wakes are 1 ms after the event; the fourth in a row is replaced by a block frame.
  EXPECT_EQ(delays, (std::vector<uint32_t> {11, 11, 11, 48, 11}));
  EXPECT_EQ(early, (std::vector<bool> {true, true, true, false, true}));
}

TEST_F(FrameTimerTest, NoEarlyWakeWhileEventsAreNotPendingOrNoneIsDue) {
  CaptureRunning = true;
  AudioClock = 1000;
  EventTime1 = 1010;
  EventsPending = false;
  runFrameTimer(1);
  EXPECT_EQ(Scheduled.back(), 48u);  // the next block, 46.44 ms away
  EXPECT_FALSE(EarlyWake);
  EventsPending = true;
  EventTime1 = EventTime2 = EventTime3 = NoEventDue;
  runFrameTimer(1);
  EXPECT_FALSE(EarlyWake);
}

TEST_F(FrameTimerTest, ReplaySyncMeasuresFromTheSyncTime) {
  CaptureRunning = true;
  ReplaySync = true;
  ReplaySyncTime = 5000;
  EventTime1 = 5030;
  DrawCost = 4;
  runFrameTimer(1);
  EXPECT_EQ(Scheduled.back(), 27u);  // 5030 - 5000 - 4 + 1
  EXPECT_TRUE(ReplaySync);
}

TEST_F(FrameTimerTest, AFrameThatStartsTheCaptureSwitchesToTheBlockClock) {
  WaitingBefore = 1048;
  useFrameTimerHooks({fakeSamplesWaiting, [] { CaptureRunning = true; }, fakeSchedule, fakeWindowExists});
  ReplaySync = true;
  runFrameTimer(1);
  EXPECT_EQ(Scheduled.back(), 24u);  // rounded(1000 x 1000 / 44100 + 1), no second +1
  EXPECT_FALSE(ReplaySync);
  EXPECT_EQ(FrameCounter, 0);
}

TEST_F(FrameTimerTest, AGoneWindowEndsTheProgramInOrder) {
  EXPECT_EXIT(
      {
        WindowThere = false;
        runFrameTimer(1);
        std::_Exit(99);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
