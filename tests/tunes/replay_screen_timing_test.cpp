// The replay screen under the real frame timer, with a virtual clock and a virtual capture device
// that delivers 44,100 samples a second while it runs: the count-off clicks its beats, then the
// playback clicks every beat and plays every note on time by the capture clock, scores the
// recording and returns to the options screen.

#include <gtest/gtest.h>
#include <vector>

#include "engine_test_support.h"
#include "frame/frame_timer.h"
#include "lessons/lesson_settings.h"
#include "platform/clock.h"
#include "tune_fixture.h"
#include "tunes/frame_scoring.h"
#include "tunes/play_along_scheduler.h"
#include "tunes/replay_decisions.h"
#include "tunes/replay_devices.h"
#include "tunes/replay_screen.h"
#include "tunes/replay_screen_painter.h"

namespace {

int32_t Now = 0;
int32_t CaptureStart = 0;
int64_t Taken = 0;
std::vector<uint32_t> Delays;

int32_t virtualElapsed() { return Now; }
uint32_t virtualTicks() { return static_cast<uint32_t>(Now); }
void virtualSleep(int32_t ms) { Now += ms; }

int32_t samplesWaiting() {
  if (!CaptureRunning) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(Now - CaptureStart) * CaptureRate / 1000 - Taken);
}
void takeSamples(int16_t* into, int32_t count) {
  for (int32_t i = 0; i < count; ++i) into[i] = 0;
  Taken += count;
}

void startVirtualCapture() {
  if (CaptureRunning) return;
  CaptureStart = Now;
  Taken = 0;
  CaptureRunning = true;
  EventsPending = true;
}
void stopVirtualCapture() { CaptureRunning = false; }
void noDevice() {}
void noLoad(int32_t, int32_t) {}
void noPlay(int32_t) {}

void noView() {}
void noFullView(int32_t, int32_t, int32_t) {}
void noPicture(int32_t) {}
void noStatus(int32_t, std::string_view) {}
void noProgress(int32_t, int32_t) {}

void schedule(uint32_t delay, int) { Delays.push_back(delay); }
bool windowThere() { return true; }

// Which sample started on which source, at which clock, in which state.
struct Started {
  int32_t source, sample, clock, state;
};
std::vector<Started> StartedSamples;
void recordStart(int32_t source, int32_t sample, float) {
  StartedSamples.push_back({source, sample, AudioClock, replayprogress});
}
void ignoreSource(int32_t) {}
void ignoreOffset(int32_t, int32_t) {}

class ReplayScreenTimingTest : public tunestest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Now = 50000;
    Taken = 0;
    Delays.clear();
    StartedSamples.clear();
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    useCaptureSource({samplesWaiting, takeSamples});
    useFrameTimerHooks({samplesWaiting, drawReplayScreen, schedule, windowThere});
    usePlayAlongSound({recordStart, ignoreSource, ignoreSource, ignoreOffset});
    useReplayDevices({noDevice, noLoad, noPlay, noDevice, noDevice, noDevice, startVirtualCapture, stopVirtualCapture});
    useReplayScreenPainter({noView, noFullView, noPicture, noView, noStatus, noView, noProgress});
    setUpReplayScreen();
    prepareTune(FourNotesTune);
    CountOffType = 1;
    BeatClicks = 1;
    SongPartVoice = 1;
    PlayAccompaniment = 1;
    CaptureRunning = false;
    EarlyWake = false;
    EarlyWakeCount = 0;
    ReplaySync = false;
    FrameCounter = 0;
    FrameClockStart = Now;
    LastTimerCall = Now;
  }

  void TearDown() override {
    platform::useRealClock();
    useRealFrameTimerHooks();
    useRealReplayDevices();
    useRealReplayScreenPainter();
    CaptureRunning = false;
    EarlyWake = false;
    EarlyWakeCount = 0;
    ReplaySync = false;
    CountOffType = 0;
    BeatClicks = 3;
    EngineTest::TearDown();
  }

  // The timer runs the screen until it has returned to the options screen (at most a minute);
  // `between` is called between the timer's calls (the user's input).
  template <typename Input>
  bool runReplay(Input between) {
    CurrentScreen = 24;
    replayprogress = 0;
    const int32_t end = Now + 60000;
    while (CurrentScreen == 24 && Now < end) {
      runFrameTimer(1);
      Now += static_cast<int32_t>(Delays.back());
      between();
    }
    return CurrentScreen == 23;
  }
  bool runReplay() {
    return runReplay([] {});
  }

  static std::vector<int32_t> clocksOf(int32_t source, int32_t state) {
    std::vector<int32_t> clocks;
    for (const Started& s : StartedSamples) {
      if (s.source == source && s.state == state) clocks.push_back(s.clock);
    }
    return clocks;
  }
};

TEST_F(ReplayScreenTimingTest, TheCountOffAndThePlaybackSoundOnTheCaptureClock) {
  writeRecording(sungTune(180810, [](double) { return 20000.0; }));
  ASSERT_TRUE(runReplay());
  EXPECT_EQ(replayprogress, 0);
  EXPECT_EQ(RecordedFrames, 87);
  EXPECT_EQ(PitchHitScore, 84);
  EXPECT_EQ(NoteOkScore, 4);

  // The count-off's beats: one bar of 4/4 at 60, its frames end before the fifth beat.
  const std::vector<int32_t> counts = clocksOf(ClickSource, ReplayBarCountOff);
  ASSERT_EQ(counts.size(), 4u);
  for (size_t k = 0; k < counts.size(); ++k) {
    EXPECT_GE(counts[k], static_cast<int32_t>(1000 * k)) << k;
    EXPECT_LE(counts[k], static_cast<int32_t>(1000 * k) + 2) << k;
  }
  // The playback: the four beats and the end record's, and the four notes, on time.
  const std::vector<int32_t> clicks = clocksOf(ClickSource, ReplayPlaying);
  const std::vector<int32_t> notes = clocksOf(MelodySource, ReplayPlaying);
  ASSERT_EQ(clicks.size(), 5u);
  ASSERT_EQ(notes.size(), 4u);
  for (size_t k = 0; k < clicks.size(); ++k) {
    EXPECT_GE(clicks[k], static_cast<int32_t>(1000 * k)) << k;
    EXPECT_LE(clicks[k], static_cast<int32_t>(1000 * k) + 2) << k;
  }
  for (size_t k = 0; k < notes.size(); ++k) {
    EXPECT_GE(notes[k], static_cast<int32_t>(1000 * k)) << k;
    EXPECT_LE(notes[k], static_cast<int32_t>(1000 * k) + 2) << k;
  }
  EXPECT_FALSE(CaptureRunning);
}

TEST_F(ReplayScreenTimingTest, AfterAPauseThePlaybackGoesOnWithEveryBeatAndNoteOnceAndOnTime) {
  writeRecording(sungTune(180810, [](double) { return 20000.0; }));
  CountOffType = 0;
  int32_t frozenSince = 0;
  ASSERT_TRUE(runReplay([&] {
    if (replayprogress == ReplayPlaying && RecordedFrames == 30 && ReplayPendingAction == 0 && frozenSince == 0) {
      ReplayPendingAction = ReplayPauseAction;
    } else if (replayprogress == ReplayFreeze && frozenSince == 0) {
      frozenSince = Now;
    } else if (replayprogress == ReplayFreeze && Now - frozenSince > 3000 && ReplayPendingAction == 0) {
      ReplayPendingAction = ReplayPauseAction;  // Resume after three seconds
    }
  }));
  EXPECT_GT(frozenSince, 0);
  EXPECT_EQ(RecordedFrames, 87);
  EXPECT_EQ(PitchHitScore, 84);
  EXPECT_EQ(NoteOkScore, 4);
  const std::vector<int32_t> clicks = clocksOf(ClickSource, ReplayPlaying);
  const std::vector<int32_t> notes = clocksOf(MelodySource, ReplayPlaying);
  ASSERT_EQ(clicks.size(), 5u);
  ASSERT_EQ(notes.size(), 4u);
  // Before the pause (frame 30, 1393 ms) and after it, to the millisecond of the clock.
  for (size_t k = 0; k < clicks.size(); ++k) {
    EXPECT_GE(clicks[k], static_cast<int32_t>(1000 * k)) << k;
    EXPECT_LE(clicks[k], static_cast<int32_t>(1000 * k) + 2) << k;
    if (k < notes.size()) {
      EXPECT_GE(notes[k], static_cast<int32_t>(1000 * k)) << k;
      EXPECT_LE(notes[k], static_cast<int32_t>(1000 * k) + 2) << k;
    }
  }
}

}  // namespace
