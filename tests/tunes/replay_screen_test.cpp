// The replay screen driven frame by frame as the frame timer drives it, with the fixture tune and a
// "soundout.raw" sung at its exact frequencies: the count-off, the playback to the end with its
// scores, Pause and Resume, the analyze cursor's jump and Quit. The devices and the drawing are
// recorders; the clock is virtual.

#include "tunes/replay_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_settings.h"
#include "music/abc_records.h"
#include "pitch/recording_buffer.h"
#include "platform/clock.h"
#include "support/draw_list_reading.h"
#include "support/fatal_stop_catcher.h"
#include "support/screen_pointer.h"
#include "tune_fixture.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"
#include "tunes/play_along_sound.h"
#include "tunes/recording_analysis.h"
#include "tunes/replay_decisions.h"
#include "tunes/replay_devices.h"
#include "tunes/replay_options_screen.h"
#include "tunes/replay_positions.h"
#include "tunes/replay_screen_painter.h"
#include "tunes/view_scope.h"

namespace {

using tunestest::EngineTest;
using tunestest::SoundCall;
using tunestest::SoundCalls;

constexpr int32_t RecordingSamples = 180810;  // 88 frames and a little

// ---- The recorders ----

std::vector<std::string> DeviceCalls;
int32_t Shows = 0;
int32_t CountOffPictures = 0;
int32_t FullViews = 0;
int32_t PlainViews = 0;

void noteDevice(const std::string& call) { DeviceCalls.push_back(call); }
void recordCreate() { noteDevice("create"); }
void recordLoad(int32_t first, int32_t count) {
  noteDevice("load " + std::to_string(first) + " " + std::to_string(count));
}
void recordPlayFrom(int32_t offset) { noteDevice("play " + std::to_string(offset)); }
void recordPause() { noteDevice("pause"); }
void recordClear() { noteDevice("clear accompaniment"); }
void recordRelease() { noteDevice("release"); }
void recordCaptureOn() { noteDevice("capture on"); }
void recordCaptureOff() { noteDevice("capture off"); }

void paintPlain() { ++PlainViews; }
// The scope's readout of every full view, with the frame it was painted for.
struct ScopeShown {
  int32_t frame;
  double playedPitch;
  std::string readout;
};
std::vector<ScopeShown> ScopeReadouts;
void paintView(int32_t, int32_t, int32_t) {
  ++FullViews;
  if (ShowScope) ScopeReadouts.push_back({RecordedFrames, ReplayFramePitch, texts(computed(scopeList)).at(0).text});
}
void paintCountOff(int32_t) { ++CountOffPictures; }
void paintNothing() {}
void paintStatus(int32_t, std::string_view) {}
void paintShow() { ++Shows; }
// The preparation's progress bars, as done / of.
std::vector<double> ProgressBars;
void paintProgress(int32_t done, int32_t of) { ProgressBars.push_back(static_cast<double>(done) / of); }

int32_t Now = 0;
uint32_t Ticks = 0;
int32_t virtualElapsed() { return Now; }
uint32_t virtualTicks() { return ++Ticks; }  // a millisecond passes with every look at the clock
void virtualSleep(int32_t ms) { Now += ms; }

struct Scores {
  int32_t pitchHit, onBeat, noteOk, loudness;
  bool operator==(const Scores&) const = default;
};
Scores scores() { return {PitchHitScore, OnBeatScore, NoteOkScore, LoudnessScore}; }
void PrintTo(const Scores& s, std::ostream* out) {
  *out << s.pitchHit << "/" << s.onBeat << "/" << s.noteOk << "/" << s.loudness;
}

double legato(double) { return 20000.0; }
// A loud onset decaying to a body below 8000.
double accented(double age) { return 5000.0 + 15000.0 * std::exp(-age / 0.05); }

class ReplayScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceCalls.clear();
    Shows = CountOffPictures = FullViews = PlainViews = 0;
    ScopeReadouts.clear();
    ProgressBars.clear();
    Now = 1000;
    Ticks = 0;
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    useReplayDevices({recordCreate, recordLoad, recordPlayFrom, recordPause, recordClear, recordRelease,
                      recordCaptureOn, recordCaptureOff});
    useReplayScreenPainter({paintPlain, paintView, paintCountOff, paintNothing, paintStatus, paintShow, paintProgress});
    setUpReplayScreen();  // at start-up, before any lesson
    prepareTune(FourNotesTune);
    CountOffType = 0;
    PlayAccompaniment = 1;
    WaitTillHit = 0;
    RestartFailedPart = 0;
    DrawTime = Now;
    NextDelay = 40;
    EarlyWake = false;
    ReplaySync = false;
    ReplayPendingAction = 0;
    ReplayReleasedAction = 0;
  }

  void TearDown() override {
    useRealReplayDevices();
    useRealReplayScreenPainter();
    platform::useRealClock();
    CountOffType = 0;
    EngineTest::TearDown();
  }

  // What screen 23 does to start the replay.
  void enterReplay() {
    CurrentScreen = 24;
    replayprogress = 0;
  }

  // One regular frame of the frame timer.
  void frame() {
    Now += 46;
    DrawTime = Now;
    // A regular tick of the frame timer sets the clock from the samples taken.
    AudioClock = static_cast<int32_t>(std::lrint(SampleBase * 1000.0 / CaptureRate));
    drawReplayScreen();
  }

  // Runs frames until the condition holds (at most `limit` frames); false when it never did.
  template <typename Condition>
  bool runUntil(Condition done, int32_t limit = 2000) {
    for (int32_t i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  bool replayEnded() const { return CurrentScreen == 23; }

  // A left click (press and release) at a point of the program's coordinates (y from the bottom).
  static void click(int x, int y) {
    tableMouse<ScreenReplay>(0, 0, x, WindowHeight - y);
    tableMouse<ScreenReplay>(0, 1, x, WindowHeight - y);
  }
  static void clickPause() { click(670, 25); }
  static void clickQuit() { click(670, 50); }
  static void releaseCursorAt(int knob) {
    tableMouse<ScreenReplay>(0, 0, 490 + knob, WindowHeight - 80);
    tableMouse<ScreenReplay>(0, 1, 490 + knob, WindowHeight - 80);
  }

  bool called(const std::string& call) const {
    return std::find(DeviceCalls.begin(), DeviceCalls.end(), call) != DeviceCalls.end();
  }
};

TEST(ReplayDecisionsTest, TheCountOffLastsOneBarOrThePickUp) {
  const struct {
    double beatMs;
    int32_t pickup, numerator, denominator, frames;
  } cases[] = {
      {1000.0, 0, 4, 4, 85},   // 4/4 at 60: round(4000 / 46.4399) - 1
      {1000.0, 16, 4, 4, 21},  // a pick-up of a quarter: round(1000 / 46.4399) - 1
      {750.0, 0, 3, 4, 47},    // 3/4 at 80
      {500.0, 0, 6, 8, 31},    // 6/8 at 120
  };
  for (const auto& c : cases) {
    EXPECT_EQ(barCountOffFrames(c.beatMs, c.pickup, c.numerator, c.denominator), c.frames)
        << c.numerator << "/" << c.denominator << " pickup " << c.pickup;
  }
  EXPECT_EQ(initialCountOffFrames(1000.0), 83);
}

TEST(ReplayDecisionsTest, StateNamesAndTheCursorsKnob) {
  EXPECT_EQ(replayStateName(0), "preparation");
  EXPECT_EQ(replayStateName(6), "waitReplayInitialisation");
  EXPECT_EQ(replayStateName(9), "ResumeReplay");
  EXPECT_EQ(replayStateName(12), "finish");
  EXPECT_EQ(replayStateName(3), "animation1");
  EXPECT_EQ(replayStateName(5), "");
  EXPECT_EQ(replayStateName(13), "");
  EXPECT_EQ(replayStateName(-1), "");
  EXPECT_EQ(analyzeCursorFrame(449, 87), 87);
  EXPECT_EQ(analyzeCursorFrame(449, 6458), 6458);  // not 6444: the end stays within reach
  EXPECT_EQ(analyzeCursorFrame(448, 6458), 6429);
  EXPECT_EQ(analyzeCursorFrame(1, 6458), 0);
  EXPECT_EQ(analyzeCursorFrame(2, 6458), 29);
  EXPECT_EQ(analyzeCursorFrame(0, 87), 0);
  EXPECT_EQ(analyzeCursorFrame(225, 6458), 3229);
  EXPECT_EQ(analyzeCursorKnob(87, 87), 450);
  EXPECT_EQ(analyzeCursorKnob(5, 0), 0);
}

TEST(ReplayDecisionsTest, WhatAPendingActionDoesInEachState) {
  using S = ReplayStep;
  const struct {
    int32_t state, action;
    bool pauseShown;
    int32_t recordedFrames;
    ReplayStep step;
    int32_t stop;
  } cases[] = {
      {7, 15, true, 10, S::Quit, 0},         {2, 15, true, 0, S::Quit, 0},
      {2, 20, true, 0, S::Ignore, 0},        {2, 24, true, 0, S::Ignore, 0},
      {2, 25, true, 0, S::Ignore, 0},        {7, 20, true, -1, S::Ignore, 0},  // nothing played yet
      {7, 25, true, -1, S::Ignore, 0},       {7, 20, true, 0, S::Freeze, 0},
      {7, 24, true, 3, S::FreezeAndKeep, 0}, {7, 25, true, 3, S::FreezeAndKeep, 0},
      {7, 20, false, 3, S::Stop, 9255},      {7, 24, false, 3, S::Stop, 9256},
      {7, 25, false, 3, S::Stop, 9257},      {7, 6, true, 3, S::Other, 0},
  };
  for (const auto& c : cases) {
    const ReplayActionDecision d = decideReplayAction(c.state, c.action, c.pauseShown, c.recordedFrames);
    EXPECT_EQ(d.step, c.step) << c.state << " " << c.action;
    EXPECT_EQ(d.stopNumber, c.stop) << c.state << " " << c.action;
  }
  EXPECT_EQ(decideFreezeAction(20, false).step, S::Resume);
  EXPECT_EQ(decideFreezeAction(20, true).stopNumber, 9258);
  EXPECT_EQ(decideFreezeAction(25, false).step, S::MoveCursor);
  EXPECT_EQ(decideFreezeAction(25, true).stopNumber, 9260);
  EXPECT_EQ(decideFreezeAction(24, false).step, S::SelectCursor);
  EXPECT_EQ(decideFreezeAction(15, false).step, S::Quit);
  EXPECT_EQ(decideFreezeAction(2, false).step, S::Other);
  EXPECT_FALSE(jumpShowsFrame(1249, 1000));
  EXPECT_TRUE(jumpShowsFrame(1250, 1000));
}

TEST_F(ReplayScreenTest, AReplayOfTheTuneSungLegatoScoresAsTheRescoringDoes) {
  writeRecording(sungTune(RecordingSamples, legato));
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }));
  EXPECT_EQ(scores(), (Scores {84, 0, 4, 88}));
  EXPECT_EQ(RecordedFrames, 87);
  EXPECT_EQ(replayprogress, 0);
  EXPECT_EQ(FullViews, 88);  // one view per played frame
  EXPECT_EQ(PlainViews, 0);  // no count-off
  // The recording was loaded onto the replay source, and a foreign buffer taken off the
  // accompaniment source, before anything played.
  ASSERT_GE(DeviceCalls.size(), 3u);
  EXPECT_EQ(DeviceCalls[1], "clear accompaniment");
  EXPECT_EQ(DeviceCalls[2], "load 0 " + std::to_string(RecordingSamples + 4097));
  EXPECT_TRUE(called("play 0"));
  EXPECT_EQ(DeviceCalls.back(), "capture off");
  // The first samples of the recording stay as they were loaded.
  const std::vector<int16_t> sung = sungTune(RecordingSamples, legato);
  EXPECT_TRUE(std::equal(sung.begin(), sung.begin() + 4096, RecordingBuffer.begin()));
}

// The scope reads the frequency of the frame being played: every frame's pitch is known before the
// playback starts (the preparation analyses the whole recording), so the readout follows the tune
// through the playback and is not left at the 0 of a frame not yet analysed.
TEST_F(ReplayScreenTest, TheScopeShowsTheFrequencyOfTheFramePlayed) {
  writeRecording(sungTune(RecordingSamples, legato));
  ShowScope = 1;
  enterReplay();
  frame();  // the preparation
  ASSERT_EQ(RecordingFrameCount, 87);
  int32_t analysed = 0;
  for (int32_t f = 0; f <= RecordingFrameCount; ++f) analysed += FramePitch[static_cast<size_t>(f)] >= 10.0 ? 1 : 0;
  EXPECT_GT(analysed, 70);
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }));
  ASSERT_EQ(ScopeReadouts.size(), 88u);
  std::set<std::string> shown;
  int32_t zeros = 0;
  for (size_t i = 0; i < ScopeReadouts.size(); ++i) {
    const ScopeShown& s = ScopeReadouts[i];
    EXPECT_EQ(s.frame, static_cast<int32_t>(i));
    EXPECT_EQ(s.playedPitch, FramePitch[static_cast<size_t>(s.frame)]) << s.frame;
    EXPECT_EQ(s.readout, scopeReadout(s.playedPitch)) << s.frame;
    shown.insert(s.readout);
    zeros += s.readout == "f=    0.00" ? 1 : 0;
  }
  EXPECT_LE(zeros, 88 - analysed);
  EXPECT_GT(shown.size(), 4u);
}

// A look at the clock that finds 60 ms gone: every piece of the preparation then fills its frame.
uint32_t slowTicks() { return Ticks += 60; }

TEST_F(ReplayScreenTest, ALongRecordingIsPreparedOverFramesThatShowTheTuneAndTheProgress) {
  // 68 s: the tune sung, then silence; three pieces of the read, twelve of the fill.
  std::vector<int16_t> samples = sungTune(RecordingSamples, legato);
  samples.resize(3000000, 0);
  writeRecording(samples);
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayprogress == 6; }));
  const Scores whole = scores();
  const std::vector<int32_t> wholeBands(ReplayPitchBand.begin(), ReplayPitchBand.end());
  EXPECT_EQ(PlainViews, 0);  // a fast preparation takes its one frame and shows nothing
  EXPECT_TRUE(ProgressBars.empty());

  platform::useClock({virtualElapsed, slowTicks, virtualSleep});
  PitchHitScore = 0;
  ReplayPitchBand.fill(0);
  Shows = PlainViews = 0;
  enterReplay();
  int32_t frames = 0;
  while (replayprogress == 0 && frames < 100) {
    click(670, 50);  // Quit is not taken while the replay prepares
    frame();
    ++frames;
  }
  ASSERT_EQ(replayprogress, 6);
  EXPECT_EQ(CurrentScreen, 24);
  EXPECT_EQ(ReplayPendingAction, 0);
  // Every frame draws the tune and the progress, which grows from frame to frame to the full bar.
  EXPECT_EQ(frames, 3 + 12 + 1);
  EXPECT_EQ(PlainViews, frames);
  EXPECT_EQ(Shows, frames);
  ASSERT_EQ(static_cast<int32_t>(ProgressBars.size()), frames);
  for (size_t i = 1; i < ProgressBars.size(); ++i) EXPECT_GT(ProgressBars[i], ProgressBars[i - 1]);
  EXPECT_EQ(ProgressBars.back(), 1.0);
  // It ends where the one-frame preparation ends, and the replay goes on from there.
  EXPECT_EQ(scores(), whole);
  EXPECT_EQ(std::vector<int32_t>(ReplayPitchBand.begin(), ReplayPitchBand.end()), wholeBands);
  EXPECT_EQ(RecordingFrameCount, 3000000 / 2048 - 1);
  ASSERT_TRUE(runUntil([&] { return replayprogress == 7 && RecordedFrames == 3; }));
  EXPECT_TRUE(called("load 0 " + std::to_string(3000000 + 4097)));
}

TEST_F(ReplayScreenTest, AReplayOfTheTuneSungWithAccentsEarnsTheOnBeatPoints) {
  writeRecording(sungTune(RecordingSamples, accented));
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }));
  EXPECT_EQ(OnBeatScore, 40);
  EXPECT_EQ(NoteOkScore, 4);
}

TEST_F(ReplayScreenTest, TheCursorsJumpToTheEndGivesTheScoresOfAWholePlayback) {
  writeRecording(sungTune(RecordingSamples, legato));
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return RecordedFrames == 50; }));
  releaseCursorAt(449);  // the right end: frame 87
  frame();               // the playback freezes, the release still pending
  EXPECT_EQ(replayprogress, 8);
  EXPECT_EQ(ReplayPauseWidget.Caption, "Resume");
  // Taken as a pause takes them (not those the re-scoring before the replay left).
  EXPECT_EQ(FreezeTime, AudioClock);
  EXPECT_EQ(FreezeNote, NextMelodyNote);
  EXPECT_EQ(FreezeChord, NextChord);
  EXPECT_EQ(ReplayStartSample, 50 * 2048);
  frame();  // the jump
  EXPECT_EQ(replayprogress, 8);
  EXPECT_EQ(RecordedFrames, 87);
  EXPECT_EQ(scores(), (Scores {84, 0, 4, 88}));
  EXPECT_EQ(FreezeNote, NextMelodyNote);
  // To the start: frame 0 alone.
  releaseCursorAt(1);
  frame();
  EXPECT_EQ(RecordedFrames, 0);
  EXPECT_EQ(ReplayFrame, 0);
}

TEST_F(ReplayScreenTest, PauseAndResumeRestartTheRecordingAndTheAccompanimentAtThePausedFrame) {
  writeRecording(sungTune(RecordingSamples, legato));
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return RecordedFrames == 30; }));
  clickPause();
  frame();
  ASSERT_EQ(replayprogress, 8);
  EXPECT_EQ(RecordedFrames, 30);
  EXPECT_EQ(DeviceCalls.back(), "capture off");
  const int32_t shown = Shows;
  frame();  // frozen: the view is drawn, nothing plays
  EXPECT_EQ(Shows, shown + 1);
  EXPECT_EQ(RecordedFrames, 30);

  SoundCalls.clear();
  DeviceCalls.clear();
  clickPause();  // Resume
  frame();       // Freeze -> ResumeReplay
  EXPECT_EQ(replayprogress, 9);
  frame();  // the restart is prepared
  EXPECT_EQ(replayprogress, 7);
  frame();  // the restart
  EXPECT_EQ(DeviceCalls, (std::vector<std::string> {"capture on", "play " + std::to_string(30 * 2048)}));
  EXPECT_NE(std::find(SoundCalls.begin(), SoundCalls.end(), SoundCall {'o', AccompanimentSource, 30 * 2048, 0.0f}),
            SoundCalls.end());
  EXPECT_EQ(ReplayPauseWidget.Caption, "Pause");
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }));
  EXPECT_EQ(scores(), (Scores {84, 0, 4, 88}));
}

TEST_F(ReplayScreenTest, PauseIsIgnoredBeforeTheFirstFrameHasBeenPlayed) {
  writeRecording(sungTune(RecordingSamples, legato));
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayprogress == 7; }));
  frame();  // the playback's start: nothing played yet
  ASSERT_EQ(RecordedFrames, -1);
  clickPause();
  frame();  // the action is dropped
  EXPECT_EQ(replayprogress, 7);
  EXPECT_EQ(ReplayPendingAction, 0);
  frame();
  EXPECT_EQ(RecordedFrames, 0);
  EXPECT_EQ(ReplayStartSample, 0);
}

TEST_F(ReplayScreenTest, ARecordingWithoutFramesEndsTheReplayAtTheFirstPlaybackFrame) {
  for (const int32_t samples : {2048, 4095}) {
    SCOPED_TRACE(samples);
    writeRecording(std::vector<int16_t>(static_cast<size_t>(samples), 0));
    enterReplay();
    ASSERT_TRUE(runUntil([&] { return replayprogress == 7; }));
    EXPECT_EQ(RecordingFrameCount, 0);
    frame();  // the start
    EXPECT_FALSE(replayEnded());
    frame();  // the first playback frame: RecordedFrames 0 >= 0
    EXPECT_TRUE(replayEnded());
    EXPECT_EQ(replayprogress, 0);
  }
}

// No recording, or one that cannot be read: the replay ends the same way, and the options screen
// says why once it has prepared itself (its first frame clears the Alert), naming the file.
TEST_F(ReplayScreenTest, WithoutARecordingTheOptionsScreenSaysWhy) {
  const std::string path = recordingFilePath();
  const struct {
    const char* what;
    bool directory;
    std::array<std::string, 3> alert;
  } cases[] {
      {"missing", false, {"There is no recording to replay:", path, "is missing."}},
      {"a folder", true, {"The recording could not be read:", "Is a directory", path}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path);
    if (c.directory) std::filesystem::create_directory(path);
    setAlert("", "", "");
    enterReplay();
    ASSERT_TRUE(runUntil([&] { return replayEnded(); }, 20));
    ReplayOptionsPhase = 0;
    DirectReplay = 0;
    drawReplayOptionsScreen();  // the options' first frame
    ASSERT_EQ(ReplayOptionsPhase, 1);
    EXPECT_EQ(AlertLine1, c.alert[0]);
    EXPECT_EQ(AlertLine2, c.alert[1]);
    EXPECT_EQ(AlertLine3, c.alert[2]);
  }
  std::filesystem::remove_all(path);

  // Told once: a replay of a recording that loads comes back without it.
  writeRecording(std::vector<int16_t>(2048, 0));
  setAlert("", "", "");
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }, 20));
  ReplayOptionsPhase = 0;
  drawReplayOptionsScreen();
  EXPECT_EQ(AlertLine1, "");
}

TEST_F(ReplayScreenTest, TheCountOffRunsItsFramesIgnoringPauseAndCursorThenThePlaybackStarts) {
  writeRecording(sungTune(RecordingSamples, legato));
  CountOffType = 1;
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayprogress == 1; }));
  ASSERT_TRUE(runUntil([&] { return replayprogress == 2; }));
  EXPECT_EQ(CountOffFrames, 85);  // 4/4 at 60
  frame();                        // the count-off's frame 0 starts the clock
  EXPECT_TRUE(called("capture on"));
  clickPause();  // not shown during the count-off
  releaseCursorAt(200);
  ASSERT_TRUE(runUntil([&] { return replayprogress != 2; }, 200));
  EXPECT_EQ(replayprogress, 7);
  EXPECT_EQ(CountOffPictures, 84);  // frames 1..85, one spent on the ignored release
  EXPECT_TRUE(ReplaySync);
  frame();
  EXPECT_FALSE(ReplaySync);
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }));
  EXPECT_EQ(scores(), (Scores {84, 0, 4, 88}));
}

TEST_F(ReplayScreenTest, AnIgnoredActionOnTheCountOffsLastFrameDoesNotLetItRunOn) {
  writeRecording(sungTune(RecordingSamples, legato));
  CountOffType = 1;
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayprogress == 2 && CountOffFrame == CountOffFrames - 1; }));
  releaseCursorAt(300);
  frame();  // the last frame goes to the ignored release
  EXPECT_EQ(CountOffFrame, CountOffFrames);
  EXPECT_EQ(replayprogress, 2);
  frame();
  EXPECT_EQ(replayprogress, 7);
}

TEST_F(ReplayScreenTest, QuitDuringTheCountOffOrThePlaybackReturnsToTheOptionsScreen) {
  writeRecording(sungTune(RecordingSamples, legato));
  CountOffType = 1;
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayprogress == 2 && CountOffFrame == 3; }));
  clickQuit();
  frame();
  EXPECT_TRUE(replayEnded());
  EXPECT_EQ(replayprogress, 0);
  EXPECT_EQ(DeviceCalls.back(), "capture off");

  CountOffType = 0;
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return RecordedFrames == 10; }));
  setFocus(&ReplayQuitWidget);
  handleReplayKey(13, 0, 0);  // Return on Quit
  frame();
  EXPECT_TRUE(replayEnded());
  EXPECT_EQ(replayprogress, 0);
}

TEST_F(ReplayScreenTest, EachResetPutsBackItsScopeOfTheScreensStateAndLeavesTheRest) {
  for (const ReplayScreenScope cleared : {ReplayScreenScope::Run, ReplayScreenScope::Preparation}) {
#define ZELVARO_LEAVE_REPLAY_SCREEN_STATE(type, name, start, scope) name = static_cast<type>((start) + 7);
    ZELVARO_REPLAY_SCREEN_STATE(ZELVARO_LEAVE_REPLAY_SCREEN_STATE)
#undef ZELVARO_LEAVE_REPLAY_SCREEN_STATE
    resetReplayScreenState(cleared);
#define ZELVARO_EXPECT_REPLAY_SCREEN_STATE(type, name, start, scope)                                               \
  EXPECT_EQ(name, ReplayScreenScope::scope == cleared ? static_cast<type>(start) : static_cast<type>((start) + 7)) \
      << #name << " of scope " #scope;
    ZELVARO_REPLAY_SCREEN_STATE(ZELVARO_EXPECT_REPLAY_SCREEN_STATE)
#undef ZELVARO_EXPECT_REPLAY_SCREEN_STATE
  }
  resetReplayScreenState(ReplayScreenScope::Run);
  resetReplayScreenState(ReplayScreenScope::Preparation);
  ReplayAnimationTick = 0;
}

TEST_F(ReplayScreenTest, AReplayAfterAFrozenOneStartsFromTheWholeInitialisation) {
  writeRecording(sungTune(RecordingSamples, legato));
  enterReplay();
  ASSERT_TRUE(runUntil([] { return replayprogress == 7 && RecordedFrames > 20; }));
  clickPause();
  ASSERT_TRUE(runUntil([] { return replayprogress == 8; }));
  tableMouse<ScreenReplay>(0, 0, 490 + 100, WindowHeight - 80);  // the cursor held, not released
  frame();
  ASSERT_TRUE(CursorHeld);
  clickQuit();
  ASSERT_TRUE(runUntil([&] { return replayEnded(); }));
  // What the first replay left: its count-off, its start, the held cursor.
  CountOffFrame = 40;
  CountOffType = 1;
  enterReplay();
  ASSERT_TRUE(runUntil([] { return replayprogress == 1; }));
  EXPECT_EQ(CountOffFrame, -1);
  EXPECT_EQ(ReplayStarted, 0);
  EXPECT_EQ(ReplayResumePending, 0);
  EXPECT_EQ(AnalyzeCursorMoved, 0);
  EXPECT_FALSE(CursorHeld);
  EXPECT_EQ(CountOffFrames, initialCountOffFrames(BeatDurationMs));
}

TEST_F(ReplayScreenTest, WithoutACountOffThePlaybackStartsRightAfterTheInitialisation) {
  writeRecording(sungTune(RecordingSamples, legato));
  enterReplay();
  frame();  // preparation
  EXPECT_EQ(replayprogress, 6);
  NextDelay = 10;  // no slack yet: it waits
  frame();
  EXPECT_EQ(replayprogress, 6);
  NextDelay = 40;
  frame();
  EXPECT_EQ(replayprogress, 7);
  frame();
  EXPECT_TRUE(called("play 0"));
  EXPECT_FALSE(ReplaySync);
  EXPECT_EQ(PlainViews, 0);
}

TEST_F(ReplayScreenTest, AJumpOverTheLongestRecordingShowsOnlyAFewFramesAndScoresAsTheRescoring) {
  // The longest recording, sung for its first four seconds and silent after.
  std::vector<int16_t> samples = sungTune(RecordingSampleLimit, legato);
  writeRecording(samples);
  samples.clear();
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return RecordedFrames == 5; }));
  ASSERT_EQ(RecordingFrameCount, 6458);
  clickPause();
  frame();
  ASSERT_EQ(replayprogress, 8);
  releaseCursorAt(449);
  const int32_t shown = Shows;
  const uint32_t ticks = Ticks;
  frame();
  EXPECT_EQ(RecordedFrames, 6458);
  const Scores jumped = scores();
  reanalyseRecording();  // the re-scoring of the whole recording
  EXPECT_EQ(jumped, scores());
  // Each re-scored frame takes a look at the clock (a virtual millisecond): at most one frame in
  // 250 ms is shown, and the frame after the jump.
  const uint32_t spent = Ticks - ticks;
  EXPECT_GE(spent, 6459u);
  EXPECT_LE(Shows - shown, static_cast<int32_t>(spent / 250) + 1);
  EXPECT_GE(Shows - shown, 2);
}

TEST_F(ReplayScreenTest, EarlyWakesOnlyPlayWhatIsDue) {
  writeRecording(sungTune(RecordingSamples, legato));
  CountOffType = 1;
  BeatClicks = 1;
  enterReplay();
  ASSERT_TRUE(runUntil([&] { return replayprogress == 2 && CountOffFrame == 5; }));
  const auto wake = [&](int32_t clock) {
    EarlyWake = true;
    AudioClock = clock;
    drawReplayScreen();
    EarlyWake = false;
  };
  const size_t clicks = tunestest::playsOn(ClickSource).size();
  const int32_t shown = Shows;
  for (int32_t count = 1; count <= 4; ++count) wake(EventTime1);  // three sixteenths, then a beat
  EXPECT_EQ(tunestest::playsOn(ClickSource).size(), clicks + 1);
  EXPECT_EQ(CountOffFrame, 5);
  EXPECT_EQ(Shows, shown);

  ASSERT_TRUE(runUntil([&] { return RecordedFrames == 20; }));
  const int32_t frames = RecordedFrames;
  const int32_t views = FullViews;
  const int32_t beat = NextBeatEvent;
  wake(1000);  // the second beat of the tune
  EXPECT_EQ(RecordedFrames, frames);
  EXPECT_EQ(FullViews, views);
  EXPECT_EQ(NextBeatEvent, beat + 1);
  EXPECT_EQ(tunestest::playsOn(ClickSource).back().sample, 220);
}

TEST_F(ReplayScreenTest, StatesOutsideTheTableStop) {
  replayprogress = 5;
  EXPECT_FATAL_STOP(drawReplayScreen(), 9261);
  EXPECT_EQ(ProgressName, "unknown replayprogress5");
  replayprogress = 3;
  EXPECT_FATAL_STOP(drawReplayScreen(), 9269);
  replayprogress = 12;
  drawReplayScreen();
  EXPECT_EQ(DeviceCalls.back(), "release");
  replayprogress = 0;
}

}  // namespace
