// The whole performance view, drawn as the replay draws it, before, during and after a replay of
// a synthesized recording of the fixture tune: the plain view under the count-off, then the full
// view frame by frame as the engine plays and scores the recording. Read back from the window;
// with ZELVARO_SCREENSHOT_DIR set the windows are saved as PNG files.

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "lessons/option_globals_keeper.h"
#include "music/note_labels.h"
#include "music/notes.h"
#include "tune_fixture.h"
#include "tunes/beat_curve.h"
#include "tunes/frame_scoring.h"
#include "tunes/performance_view.h"
#include "tunes/play_along_scheduler.h"
#include "tunes/recording_analysis.h"
#include "tunes/view_count_off.h"
#include "tunes/view_note_times.h"
#include "tunes/view_time_axis.h"
#include "view_gl_support.h"

namespace {

// A voice singing the tune: each note from its onset to the next one's at its frequency moved by
// `cents`, with an accented attack that fades, a little vibrato and a breath between the notes.
std::vector<int16_t> singTune(int32_t samples, const std::vector<double>& cents) {
  std::vector<int16_t> out(static_cast<size_t>(samples), 0);
  double phase = 0.0;
  for (int32_t n = 0; n < samples; ++n) {
    const double t = n * 1000.0 / CaptureRate;
    const int32_t note = noteAtTime(static_cast<int32_t>(t));
    if (note >= ExerciseNoteCount || tuneNote(note).Letter == 'r') continue;
    const double age = (t - tuneNote(note).StartTimeMs) / 1000.0;
    const double length = tuneNote(note).DurationMs / 1000.0;
    if (age > length - 0.08) continue;
    const double shift = note < static_cast<int32_t>(cents.size()) ? cents[static_cast<size_t>(note)] : 0.0;
    const double f = NoteFrequencies[static_cast<size_t>(tuneNote(note).Pitch)] * std::pow(2.0, shift / 1200.0) *
                     (1.0 + 0.004 * std::sin(2 * M_PI * 5.5 * age));
    const double envelope = std::min(1.0, age / 0.03) * std::max(0.3, std::exp(-4.0 * age));
    out[static_cast<size_t>(n)] = static_cast<int16_t>(std::lrint(22000 * envelope * std::sin(phase)));
    phase += 2 * M_PI * f / CaptureRate;
  }
  return out;
}

class PerformanceViewGlTest : public tunestest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    ShowPitchProgression = 1;
    ShowAmplitudeEnvelope = 1;
    ShowAmplitudeProgression = 1;
    ShowOnBeatHints = 1;
    ShowCountingHints = 1;
    ShowScope = 1;
    ShowZorbo = 1;
    RhythmKick = 1;
    BlindExercise = 0;
  }

  // The tune prepared, its recording sung (note 2 sung 80 cents flat, note 3 sharp) and loaded,
  // the playback at its start.
  void prepare(std::string_view tune, std::string_view chords, const std::vector<double>& cents) {
    prepareTune(tune, chords);
    TuneTitle = "Four Quarters";
    TuneComposer = "Zelvaro";
    TuneLyricist = "nobody";
    writeRecording(singTune(static_cast<int32_t>((tuneNote(ExerciseNoteCount).StartTimeMs + 1500) * 44.1), cents));
    ASSERT_GT(prepareRecordingForReplay().Samples, 0);
    loadViewPictures();
    resetPlaybackScoring();
    resetPlayAlongTracks();
    restartAccompanimentTrack();
    TuneTimeOrigin = 0;
    setScrollPeriods();
    resetViewPage();
    selectExercisePart(0);
  }

  // One playback frame as the replay runs it, the view brought up to date.
  static void playFrame() {
    beginPlaybackFrame();
    AudioClock = AnalysisTimeMs;
    playDueAccompaniment(AudioClock, NextBeatEvent);
    playDueMelodyNote(AudioClock, NextMelodyNote);
    playDueChord(AudioClock, NextChord);
    judgePlaybackFrame();
    updateBeatCurve();
    finishPlaybackFrame();
    checkReplayViewScroll(NextMelodyNote);
  }

  static Picture drawView(bool plain) {
    glClear(GL_DEPTH_BUFFER_BIT);
    if (plain) {
      drawPerformanceViewPlain(0, 0, 0);
    } else {
      drawPerformanceView(AudioClock, NextMelodyNote, NextChord);
    }
    return readBackBuffer();
  }

  static int32_t noteX(int32_t i) { return roundedPixel(clockX(tuneNote(i))); }

  OptionGlobalsKeeper keeper_;
};

std::vector<double> NoDetune() { return {}; }

constexpr std::string_view FourChords = "X:1\nM:4/4\nL:1/4\nK:C\n\"C\"z \"F\"z \"G7\"z \"C\"z|]\n";

TEST_F(PerformanceViewGlTest, BeforeDuringAndAfterAReplayOfTheFixtureTune) {
  prepare(FourNotesTune, FourChords, {0, 10, -80, 70});
  // Before: the plain view under the count-off's conductor.
  CountOffBeat = 2;
  Picture window = drawView(true);
  drawCountOffFrame(5);
  window = readBackBuffer();
  saveScreenshot(window, "view_before_replay.png");
  // The first note waits at its planned x; nothing of the scoring is drawn yet.
  EXPECT_LT(brightness(window.at(noteX(0) + 13, 460)), 250);
  // During: halfway through the third note.
  while (AnalysisTimeMs < 2500) playFrame();
  window = drawView(false);
  saveScreenshot(window, "view_during_replay.png");
  Picture plain = drawView(true);
  saveScreenshot(plain, "view_during_replay_plain.png");
  // The pitch track of the second note (D4, head centre y 470) is drawn in the hit colour through
  // its note; the plain view has none.
  const int32_t midD = noteX(1) + 30;
  int32_t green = 0;
  for (int32_t y = 465; y <= 475; ++y) {
    const std::array<int, 3> p = window.at(midD, y);
    if (p[1] > 100 && p[0] < 60 && p[2] < 60) ++green;
  }
  EXPECT_GT(green, 0);
  int32_t plainGreen = 0;
  for (int32_t y = 465; y <= 475; ++y) {
    const std::array<int, 3> p = plain.at(midD, y);
    if (p[1] > 100 && p[0] < 60 && p[2] < 60) ++plainGreen;
  }
  EXPECT_EQ(plainGreen, 0);
  // After: the whole recording played.
  while (RecordedFrames < RecordingFrameCount) playFrame();
  window = drawView(false);
  saveScreenshot(window, "view_after_replay.png");
  saveScreenshot(drawView(true), "view_after_replay_plain.png");
  EXPECT_GT(PitchHitScore, 0);
}

TEST_F(PerformanceViewGlTest, BlindExercisesHideTheNotesButKeepBarLinesAndSyllables) {
  prepare("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D E F|G A B c|]\nw:do re mi fa sol la ti do\n",
          "X:1\nM:4/4\nL:1/1\nK:C\n\"C\"z|\"G\"z|]\n", NoDetune());
  while (AnalysisTimeMs < 1500) playFrame();
  const Picture seen = drawView(false);
  BlindExercise = 1;
  const Picture blind = drawView(false);
  saveScreenshot(blind, "view_blind.png");
  BlindExercise = 0;
  // The head of E4 (the third note, centre y 480) is gone; the bar line before G4 and the
  // syllable row stay.
  const int32_t e = noteX(2);
  EXPECT_LT(brightness(seen.at(e + 13, 480)), 250);
  EXPECT_GT(brightness(blind.at(e + 13, 480)), 600);
  const int32_t bar = roundedPixel(plannedX(tuneNote(4)) - 3);
  for (int32_t x = bar - 1; x <= bar + 1; ++x) EXPECT_EQ(seen.at(x, 380), blind.at(x, 380)) << x;
  EXPECT_EQ(seen.at(e + 14, 300), blind.at(e + 14, 300));
}

TEST_F(PerformanceViewGlTest, LabelsOrPartBandsOnTheLabelRow) {
  prepare(FourNotesTune, FourChords, NoDetune());
  CurrentPartStart = 1;  // a part of the notes 1..2
  CurrentPartEnd = 2;
  while (AnalysisTimeMs < 500) playFrame();
  const Picture bands = drawView(false);
  saveScreenshot(bands, "view_part_bands.png");
  // Mode 0: the band after the part is brown at the row's right end; in a label mode it is gone.
  const std::array<int, 3> after = bands.at(1100, 268);
  EXPECT_GT(after[0], 120);
  EXPECT_LT(after[2], 100);
  NoteTextMode = 2;
  ExerciseNotes[1].Label = "Re";
  const Picture labels = drawView(false);
  NoteTextMode = 0;
  EXPECT_GT(brightness(labels.at(1100, 268)), 600);
}

// A livelier tune through its replay: beams, a triplet, a tie, dotted notes, rests, accidentals,
// ledger lines, a loudness mark and lyrics, with the view scrolling on to its second page.
TEST_F(PerformanceViewGlTest, ATuneWithBeamsTupletsTiesAndLyricsThroughItsReplay) {
  prepare(
      "X:1\nT:Little Tune\nM:4/4\nL:1/8\nQ:1/4=90\nK:G\n"
      "|D2 G2 B2 A>G|F2 (3ABc d2 z2|e2 ^c2 d4-|d2 B,2 LG4|G,,2 z2 =F2 _E2|D8|]\n"
      "w:a lit-tle tune with a tri-ple-t in it, held long and loud down low and home\n",
      "X:1\nM:4/4\nL:1/4\nK:G\n\"G\"z2 \"D7\"z2|\"D\"z4|\"A7\"z2 \"D\"z2|\"G\"z4|\"C\"z4|\"G\"z4|]\n",
      {0, 0, 5, -10, 20, 0, 0, 0, 0, -70, 0, 0, 0, 0, 60});
  TuneTitle = "Little Tune";
  NoteTextMode = 4;
  for (int32_t i = 0; i < ExerciseNoteCount; ++i)
    noteLabel(false, ExerciseNotes[static_cast<size_t>(i)].Pitch, i, ExerciseNotes[static_cast<size_t>(i)].Label);
  CountOffBeat = 4;
  drawView(true);
  drawCountOffFrame(12);
  saveScreenshot(readBackBuffer(), "little_tune_before_replay.png");
  while (AnalysisTimeMs < 6200) playFrame();
  saveScreenshot(drawView(false), "little_tune_during_replay.png");
  saveScreenshot(drawView(true), "little_tune_during_replay_plain.png");
  while (RecordedFrames < RecordingFrameCount && !Scrolling) playFrame();
  saveScreenshot(drawView(false), "little_tune_scrolling.png");
  while (RecordedFrames < RecordingFrameCount) playFrame();
  const Picture after = drawView(false);
  saveScreenshot(after, "little_tune_after_replay.png");
  saveScreenshot(drawView(true), "little_tune_after_replay_plain.png");
  NoteTextMode = 0;
  EXPECT_GT(PageStartTime, 0);  // the view moved on to a later page
}

}  // namespace
