// A recording of a tune, from "soundout.raw" through the window statistics and the pitch detector
// to the scores: the fixture is the tune C4 D4 E4 F4 sung as sines at the notes' exact
// frequencies.

#include "tunes/recording_analysis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "music/tune_engine_state.h"
#include "pitch/recording_buffer.h"
#include "platform/clock.h"
#include "tune_fixture.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"

namespace {

using tunestest::EngineTest;

constexpr int32_t RecordingSamples = 180810;  // 88 frames and a little

std::string missedFrames() {
  std::string text;
  for (int32_t f = 0; f <= RecordingFrameCount; ++f) {
    const int32_t note = noteAtTime(frameTimeOf(f));
    if (tuneNote(note).Letter != 'r' && ReplayPitchBand[static_cast<size_t>(f)] != 2) {
      text += (text.empty() ? "" : " ") + std::to_string(f);
    }
  }
  return text;
}

class RecordingAnalysisTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prepareTune(FourNotesTune);
  }
};

TEST_F(RecordingAnalysisTest, ATuneSungInTuneScoresEveryFrameButThoseWhereTheNotesChange) {
  writeRecording(sungTune(RecordingSamples, [](double) { return 20000.0; }));
  const RecordingLoadResult loaded = prepareRecordingForReplay();
  ASSERT_EQ(loaded.Status, RecordingLoadStatus::Loaded);
  EXPECT_EQ(RecordedSampleCount, RecordingSamples);
  EXPECT_EQ(RecordingFrameCount, 87);
  EXPECT_EQ(PitchHitScore, 84);
  EXPECT_EQ(OnBeatScore, 0);  // the re-scoring measures no onsets
  EXPECT_EQ(NoteOkScore, 4);
  EXPECT_EQ(LoudnessScore, 88);
  // The windows that hold the end of one note and the start of the next.
  EXPECT_EQ(missedFrames(), "21 43 64 86");
}

TEST_F(RecordingAnalysisTest, AccentedNotesSungOnTheBeatEarnFullOnBeatPointsInAPlayback) {
  // Each note starts at 20000 and decays to 5000 with a time constant of 50 ms: a loud onset and
  // a body below 8000.
  writeRecording(sungTune(RecordingSamples, [](double age) { return 5000.0 + 15000.0 * std::exp(-age / 0.05); }));
  prepareRecordingForReplay();
  tunestest::runPlaybackPass();
  EXPECT_EQ(RecordedFrames, 87);
  EXPECT_EQ(OnBeatScore, 40);
  EXPECT_EQ(NoteOkScore, 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The loudest onset sample lies within a quarter period of the note's start.
    EXPECT_NEAR(tuneNote(i).OnsetPeakSample, i * 44100, 60);
    EXPECT_LT(tuneNote(i).BodyPeakLevel, 8000);
  }
}

TEST_F(RecordingAnalysisTest, TheFramesOfARecordingAreTheWholeBlocksItHolds) {
  RecordingLoaded = true;
  const struct {
    int32_t samples;
    int32_t lastFrame;
  } cases[] = {{0, -1}, {2047, -1}, {2048, 0}, {180810, 87}, {13230000, 6458}};
  for (const auto& c : cases) {
    RecordedSampleCount = c.samples;
    fillFrameTablesFromRecording();
    EXPECT_EQ(RecordingFrameCount, c.lastFrame) << c.samples;
  }
  RecordingLoaded = false;
  fillFrameTablesFromRecording();
  EXPECT_EQ(RecordingFrameCount, -1);
  EXPECT_EQ(analysisWindowStart(6458), 6458 * 2048);
  EXPECT_EQ(analysisWindowStart(6459), RecordingBufferSamples - 4097);  // the window stays in the buffer
}

TEST_F(RecordingAnalysisTest, EachFrameGetsItsLevelItsPeakPositionItsTimeAndItsBarSpace) {
  prepareTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D|E F|]\n");
  std::vector<int16_t> samples(20000, 0);
  samples[5 * 2048 + 100] = 12000;  // a click in frame 5's first block
  samples[5 * 2048 + 101] = -11000;
  for (int32_t n = 20000; n < 20000 + 5000; ++n) RecordingBuffer[static_cast<size_t>(n)] = 777;  // an older take
  writeRecording(samples);
  loadRecordingFile();
  fillFrameTablesFromRecording();
  ASSERT_EQ(RecordingFrameCount, 8);
  // The window of frame 5 begins with the click; frame 4's window holds it 2048 samples in.
  EXPECT_EQ(FrameLevel[5], 11500);  // the larger extreme after centring
  EXPECT_EQ(FrameRestLevel[5], 11500);
  EXPECT_EQ(FrameExtremePos[5], 100);
  EXPECT_EQ(FrameExtremePos[4], 2148);
  EXPECT_EQ(FramePitch[5], 3.0);  // too little energy for a pitch
  EXPECT_EQ(FrameTime[8], 372);
  // The samples behind the recording are silence for the windows that reach past its end.
  EXPECT_EQ(RecordingBuffer[20000], 0);
  EXPECT_EQ(RecordingBuffer[20000 + 4096], 0);
  EXPECT_EQ(RecordingBuffer[20000 + 4097], 777);
  EXPECT_EQ(FrameLevel[9], 0);  // nothing behind the last frame

  // A longer take: frames in the second bar carry its bar space.
  writeRecording(std::vector<int16_t>(44100 * 3, 0));
  loadRecordingFile();
  fillFrameTablesFromRecording();
  EXPECT_EQ(FrameBarSpace[43], 307);  // 1997 ms
  EXPECT_EQ(FrameBarSpace[44], 614);  // 2043 ms
}

// Everything the preparation leaves for the replay: the tables, the frame count and the scores.
struct Analysis {
  std::vector<double> pitch;
  std::vector<int32_t> ints;
  std::vector<float> heights;
  int32_t frames, pitchHits, onBeat, notesOk, loudness;
  bool operator==(const Analysis&) const = default;
};

Analysis analysisNow() {
  Analysis a {{FramePitch.begin(), FramePitch.end()}, {}, {FrameStaffHeight.begin(), FrameStaffHeight.end()},
              RecordingFrameCount, PitchHitScore, OnBeatScore, NoteOkScore, LoudnessScore};
  for (const auto* table : {&FrameLevel, &FrameRestLevel, &FrameExtremePos, &FrameTime, &FrameBarSpace,
                            &FramePitchBand, &FrameLoudnessMark, &NextNoteBand, &ReplayPitchBand,
                            &ReplayNextNoteBand})
    a.ints.insert(a.ints.end(), table->begin(), table->end());
  a.ints.insert(a.ints.end(), FrameForcedHit.begin(), FrameForcedHit.end());
  a.ints.insert(a.ints.end(), FrameAltPitchFlag.begin(), FrameAltPitchFlag.end());
  return a;
}

uint32_t Looks = 0;
uint32_t LookStep = 0;
uint32_t steppingTicks() { return Looks += LookStep; }
int32_t noElapsed() { return 0; }
void noSleep(int32_t) {}

TEST_F(RecordingAnalysisTest, AFillInPiecesLeavesTheTablesOfTheWholeFill) {
  writeRecording(sungTune(RecordingSamples, [](double) { return 20000.0; }));
  loadRecordingFile();
  fillFrameTablesFromRecording();
  const Analysis whole = analysisNow();
  for (const int32_t piece : {1, 7, 87, 88, 500}) {
    SCOPED_TRACE(piece);
    FramePitch.fill(-1.0);
    FrameLevel.fill(-1);
    ReplayPitchBand.fill(9);
    beginFrameTableFill();
    int32_t pieces = 1;
    while (!continueFrameTableFill(piece)) ++pieces;
    EXPECT_EQ(pieces, (88 + piece - 1) / piece);
    EXPECT_EQ(analysisNow(), whole);
  }
}

TEST_F(RecordingAnalysisTest, APreparationSpreadOverCallsEndsAsTheWholePreparation) {
  // Longer than a piece of the read and of the fill: the tune sung, then silence.
  std::vector<int16_t> samples = sungTune(RecordingSamples, [](double) { return 20000.0; });
  samples.resize(ReplayReadPieceSamples + 300000, 0);
  writeRecording(samples);
  const RecordingLoadResult wholeResult = prepareRecordingForReplay();
  const Analysis whole = analysisNow();
  // The recording and the silence behind it.
  const std::vector<int16_t> wholeBuffer(RecordingBuffer.begin(), RecordingBuffer.begin() + samples.size() + 4097);

  // Every look at the clock 50 ms later: one piece a call.
  LookStep = 50;
  platform::useClock({noElapsed, steppingTicks, noSleep});
  FramePitch.fill(-1.0);
  PitchHitScore = -5;
  std::fill(RecordingBuffer.begin(), RecordingBuffer.begin() + samples.size() + 5000, int16_t {3});
  beginReplayPreparation();
  const int32_t frames = static_cast<int32_t>(samples.size()) / 2048;
  const int32_t expectedPieces = 2 + (frames + ReplayFillPieceFrames - 1) / ReplayFillPieceFrames + 1;
  EXPECT_EQ(replayPreparationProgress().of, expectedPieces);
  int32_t calls = 1;
  double last = -1.0;
  while (!continueReplayPreparation(120)) {
    const ReplayPreparationProgress progress = replayPreparationProgress();
    EXPECT_GT(static_cast<double>(progress.done) / progress.of, last);
    EXPECT_LT(progress.done, progress.of);
    last = static_cast<double>(progress.done) / progress.of;
    ++calls;
  }
  platform::useRealClock();
  EXPECT_EQ(calls, expectedPieces);
  EXPECT_EQ(replayPreparationProgress().done, replayPreparationProgress().of);
  EXPECT_EQ(replayPreparationResult().Status, wholeResult.Status);
  EXPECT_EQ(replayPreparationResult().Samples, wholeResult.Samples);
  EXPECT_EQ(analysisNow(), whole);
  EXPECT_TRUE(std::equal(wholeBuffer.begin(), wholeBuffer.end(), RecordingBuffer.begin()));

  // With time to spare, one call does it all.
  LookStep = 0;
  platform::useClock({noElapsed, steppingTicks, noSleep});
  beginReplayPreparation();
  EXPECT_TRUE(continueReplayPreparation(120));
  platform::useRealClock();
  EXPECT_EQ(analysisNow(), whole);
}

}  // namespace
