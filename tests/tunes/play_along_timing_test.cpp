// The frame timer with the real play-along scheduler: a virtual clock and capture device, the
// timer's own scheduling, and a draw routine that plays what is due on the early wakes as the
// replay does. Every event must sound once, on time, and the timer must not wake early when
// nothing is due.

#include <gtest/gtest.h>
#include <vector>

#include "engine_test_support.h"
#include "frame/frame_timer.h"
#include "platform/clock.h"
#include "tune_fixture.h"
#include "tunes/play_along_scheduler.h"

namespace {

int32_t Now = 0;
int32_t CaptureStart = 0;
int64_t Taken = 0;
int32_t EarlyWakes = 0;
int32_t RegularTicks = 0;
std::vector<uint32_t> Delays;

// Which sample started when, by the clock the engine plays on.
struct Started {
  int32_t source;
  int32_t sample;
  int32_t clock;
};
std::vector<Started> StartedSamples;

int32_t virtualElapsed() { return Now; }
uint32_t virtualTicks() { return static_cast<uint32_t>(Now); }
void virtualSleep(int32_t ms) { Now += ms; }

int32_t samplesWaiting() {
  return static_cast<int32_t>(static_cast<int64_t>(Now - CaptureStart) * CaptureRate / 1000 - Taken);
}

void playDue() {
  playDueAccompaniment(AudioClock, NextBeatEvent);
  playDueMelodyNote(AudioClock, NextMelodyNote);
  playDueChord(AudioClock, NextChord);
}

// The replay's frame: an early wake only plays; a regular frame takes one block (waiting for it).
void replayFrame() {
  if (EarlyWake) {
    ++EarlyWakes;
    playDue();
    return;
  }
  ++RegularTicks;
  while (samplesWaiting() < CaptureBlockSamples) Now += 1;
  Taken += CaptureBlockSamples;
  SampleBase += CaptureBlockSamples;
}

void schedule(uint32_t delay, int) { Delays.push_back(delay); }
bool windowThere() { return true; }

void recordStart(int32_t source, int32_t sample, float) { StartedSamples.push_back({source, sample, AudioClock}); }
void ignoreSource(int32_t) {}
void ignoreOffset(int32_t, int32_t) {}

class PlayAlongTimingTest : public tunestest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    useFrameTimerHooks({samplesWaiting, replayFrame, schedule, windowThere});
    usePlayAlongSound({recordStart, ignoreSource, ignoreSource, ignoreOffset});
    Now = 50000;
    CaptureStart = Now;
    Taken = 0;
    EarlyWakes = 0;
    RegularTicks = 0;
    Delays.clear();
    StartedSamples.clear();
    BeatClicks = 1;
    SongPartVoice = 1;
    TuneTimeOrigin = 0;
  }
  void TearDown() override {
    platform::useRealClock();
    useRealFrameTimerHooks();
    CaptureRunning = false;
    EarlyWake = false;
    EarlyWakeCount = 0;
    BeatClicks = 3;
    EngineTest::TearDown();
  }
  // The first playback frame starts the capture as the clock and plays what is due at 0; then
  // the timer runs for `ms`.
  void play(int32_t ms) {
    CaptureRunning = true;
    EventsPending = true;
    SampleBase = 0;
    AudioClock = 0;
    ResyncAudioClock = true;
    EarlyWake = false;
    EarlyWakeCount = 0;
    LastTimerCall = Now;
    playDue();
    while (Now - CaptureStart < ms) {
      runFrameTimer(1);
      Now += static_cast<int32_t>(Delays.back());
    }
  }
};

TEST_F(PlayAlongTimingTest, EveryEventSoundsOnceWithinTwoMillisecondsOfItsTime) {
  prepareTune(FourNotesTune);
  resetPlayAlongTracks();
  play(4500);
  std::vector<int32_t> clicks;
  std::vector<int32_t> notes;
  for (const Started& s : StartedSamples) {
    (s.source == ClickSource ? clicks : notes).push_back(s.clock);
  }
  ASSERT_EQ(clicks.size(), 5u);  // the four beats and the end record's
  ASSERT_EQ(notes.size(), 4u);
  for (size_t k = 0; k < clicks.size(); ++k) {
    EXPECT_GE(clicks[k], static_cast<int32_t>(1000 * k)) << k;
    EXPECT_LE(clicks[k], static_cast<int32_t>(1000 * k) + 2) << k;
  }
  for (size_t k = 0; k < notes.size(); ++k) {
    EXPECT_GE(notes[k], static_cast<int32_t>(1000 * k)) << k;
    EXPECT_LE(notes[k], static_cast<int32_t>(1000 * k) + 2) << k;
  }
  // Each beat event (every 250 ms: 16 after the first) wakes the timer once; the other ticks
  // follow the blocks.
  EXPECT_LE(EarlyWakes, 18);
  EXPECT_GE(RegularTicks, 4500 / 47);
  // The clock stays locked to the samples taken.
  EXPECT_NEAR(AudioClock, static_cast<double>(SampleBase) * 1000 / CaptureRate, 47);
}

TEST_F(PlayAlongTimingTest, WithNothingToPlayTheTimerNeverWakesEarly) {
  prepareTune(FourNotesTune);
  resetPlayAlongTracks();
  NextBeatEvent = BeatEventCount;
  NextMelodyNote = ExerciseNoteCount + 1;
  NextChord = ExerciseChordCount + 1;
  play(2000);
  EXPECT_EQ(EarlyWakes, 0);
  EXPECT_TRUE(StartedSamples.empty());
  for (size_t k = 1; k < Delays.size(); ++k) EXPECT_GE(Delays[k], 40u) << k;
}

}  // namespace
