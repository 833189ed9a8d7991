// Per-frame scoring and the re-scoring pass: the verdicts of one frame, the points of a closed
// note, the four scores over a tune whose per-frame tables hold the exact frequency of the note
// each frame is judged against, the WaitTillHit rule, the part progression and the analyze
// cursor's jump.

#include "tunes/frame_scoring.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "support/fatal_stop_catcher.h"
#include "tune_fixture.h"
#include "tunes/frame_tables.h"

namespace {

using tunestest::EngineTest;

// Per-frame inputs for frames 0..last: every frame sung at the exact frequency of the note it is
// judged against, at a level of 20000 (a right level for an unmarked note); rest frames silent.
void fillSungFrames(int32_t last) {
  RecordingFrameCount = last;
  for (int32_t f = 0; f < FrameTableSize; ++f) {
    const auto i = static_cast<size_t>(f);
    const ExerciseNote& note = tuneNote(noteAtTime(frameTimeOf(f)));
    const bool sung = f <= last && note.Letter != 'r';
    FramePitch[i] = sung ? NoteFrequencies[static_cast<size_t>(note.Pitch)] : 6.0;
    FrameLevel[i] = sung ? 20000 : 0;
    FrameRestLevel[i] = FrameLevel[i];
    FrameExtremePos[i] = 0;
    FrameForcedHit[i] = 0;
    FrameAltPitchFlag[i] = 0;
    FramePitchBand[i] = 0;
  }
}

struct Scores {
  int32_t pitchHit;
  int32_t onBeat;
  int32_t noteOk;
  int32_t loudness;
  bool operator==(const Scores&) const = default;
};

Scores scores() { return {PitchHitScore, OnBeatScore, NoteOkScore, LoudnessScore}; }

void PrintTo(const Scores& s, std::ostream* out) {
  *out << s.pitchHit << "/" << s.onBeat << "/" << s.noteOk << "/" << s.loudness;
}

class FrameScoringTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WaitTillHit = 0;
    RestartFailedPart = 0;
    PlayAccompaniment = 1;
    prepareTune(FourNotesTune);
  }
  void TearDown() override {
    WaitTillHit = 0;
    EngineTest::TearDown();
  }
};

TEST_F(FrameScoringTest, TheRescoringPassCountsTheFourScoresOfATuneSungInTune) {
  const struct {
    int32_t lastFrame;
    Scores expected;
  } cases[] = {
      {87, {88, 0, 4, 88}},  // frame 87 (4040 ms) closes the last note and is a frame of the end rest
      {86, {87, 0, 3, 87}},  // the last note is still open
      {88, {89, 0, 4, 89}},  // past the tune: one more rest frame, and no stop
      {200, {201, 0, 4, 201}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastFrame);
    fillSungFrames(c.lastFrame);
    reanalyseRecording();
    EXPECT_EQ(scores(), c.expected);
    EXPECT_EQ(CurrentNoteIndex, c.lastFrame >= 87 ? 4 : 3);
    EXPECT_EQ(RecordedFrames, c.lastFrame);
    EXPECT_EQ(SampleBase, (c.lastFrame + 1) * 2048);
  }
}

TEST_F(FrameScoringTest, APlaybackPastTheTuneScoresItsLaterFramesAsRestFrames) {
  fillSungFrames(120);
  tunestest::runPlaybackPass();
  EXPECT_EQ(RecordedFrames, 120);
  EXPECT_EQ(CurrentNoteIndex, ExerciseNoteCount);
  EXPECT_EQ(PitchHitScore, 121);
  EXPECT_EQ(NoteOkScore, 4);
  EXPECT_EQ(FrameLoudnessMark[100], 2);  // a silent frame of the end rest
  EXPECT_EQ(FramePitchBand[100], 0);
}

TEST_F(FrameScoringTest, OnBeatPointsFallByOneForEveryTenthOfTheTolerance) {
  const struct {
    double offMs;
    int32_t tolerance;
    int32_t points;
  } cases[] = {
      {0, 120, 10},   {5, 120, 10},  {-6, 120, 10},  // k = 0.5 rounds to the even 0
      {113, 120, 1},  {114, 120, 0},                 // k = 9.5 rounds to the even 10: nothing
      {-113, 120, 1}, {120, 120, 0}, {121, 120, 0},  // outside the tolerance
      {0, 0, 0},      {0, -50, 0},                   // no tolerance: no points, and no division by zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(onBeatPointsOf(1000.0 + c.offMs, 1000.0, c.tolerance), c.points) << c.offMs << " " << c.tolerance;
  }
}

TEST_F(FrameScoringTest, AClosedNoteEarnsPointsOnlyWithALoudOnsetAndAQuietBody) {
  ExerciseNote note = tuneNote(1);  // D4 at 1000 ms
  note.ScoredOrigin = 0;
  note.OnsetPeakSample = 44100;  // exactly on time
  note.OnsetPeakLevel = 20000;
  note.BodyPeakLevel = 5000;
  BeatAccuracy = 12;
  EXPECT_EQ(onBeatPointsOfNote(note), 10);
  note.ScoredOrigin = 47;  // the tune was held by a frame: expected at 1047
  EXPECT_EQ(onBeatPointsOfNote(note), 6);
  note.ScoredOrigin = 0;
  note.BodyPeakLevel = 8000;
  EXPECT_EQ(onBeatPointsOfNote(note), 0);
  note.BodyPeakLevel = 5000;
  note.OnsetPeakLevel = 7999;
  EXPECT_EQ(onBeatPointsOfNote(note), 0);
  note.OnsetPeakLevel = 20000;
  BeatAccuracy = 0;
  EXPECT_EQ(onBeatPointsOfNote(note), 0);
  BeatAccuracy = 12;

  ExerciseNote rest = tuneNote(ExerciseNoteCount);
  rest.OnsetPeakLevel = 7999;
  rest.BodyPeakLevel = 0;
  EXPECT_EQ(onBeatPointsOfNote(rest), 1);
  rest.BodyPeakLevel = 8000;
  EXPECT_EQ(onBeatPointsOfNote(rest), 0);
}

TEST_F(FrameScoringTest, VerdictsOfPitchAndLoudness) {
  const ExerciseNote& a = tuneNote(0);        // C4 with a band of 70 cents
  EXPECT_EQ(pitchVerdict(a.BandHigh, a), 2);  // an edge is a hit
  EXPECT_EQ(pitchVerdict(a.BandLow, a), 2);
  EXPECT_EQ(pitchVerdict(a.BandHigh * 1.0001, a), 3);
  EXPECT_EQ(pitchVerdict(a.BandLow * 0.9999, a), 1);
  for (const double status : {0.0, 1.0, 3.0, 5.0, 6.0}) EXPECT_EQ(pitchVerdict(status, a), 1) << status;

  const struct {
    char mark;
    int32_t level;
    int32_t verdict;
  } cases[] = {
      {'L', 24000, 2}, {'L', 23999, 1}, {'T', 16000, 2}, {'T', 16001, 3}, {' ', 16000, 1},
      {' ', 16001, 2}, {' ', 23999, 2}, {' ', 24000, 3}, {'.', 20000, 2}, {'H', 30000, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(loudnessVerdict(c.mark, c.level), c.verdict) << c.mark << c.level;
}

TEST_F(FrameScoringTest, ANoteIsOkWithMoreThanFiveHitFrames) {
  // Frames of the first note (0..21) hit only from frame 16 (6 frames) or 17 (5 frames) on.
  for (const int32_t firstHit : {16, 17}) {
    fillSungFrames(22);
    for (int32_t f = 0; f < firstHit; ++f) FramePitch[static_cast<size_t>(f)] = 100.0;
    reanalyseRecording();
    EXPECT_EQ(NoteOkScore, firstHit == 16 ? 1 : 0) << firstHit;
    EXPECT_EQ(ExerciseParts[0].Current, firstHit == 16 ? 1 : 0) << "a failed note clears its part's flag";
  }
}

TEST_F(FrameScoringTest, AForcedHitCountsTheNoteAsHitSixTimes) {
  fillSungFrames(30);
  for (int32_t f = 0; f <= 30; ++f) FramePitch[static_cast<size_t>(f)] = 100.0;  // never in tune
  FrameForcedHit[3] = 1;
  resetPlaybackScoring();
  for (int32_t f = 0; f <= 3; ++f) {
    beginPlaybackFrame();
    judgePlaybackFrame();
  }
  EXPECT_EQ(NoteHits, 6);
  rescoreRecordingUpTo(3, nullptr);
  EXPECT_EQ(NoteHits, 6);
  EXPECT_EQ(PitchHitScore, 0);
}

TEST_F(FrameScoringTest, WaitTillHitHoldsEveryTrackUntilTheNoteIsHit) {
  WaitTillHit = 1;
  fillSungFrames(60);
  for (int32_t f = 0; f <= 60; ++f) FramePitch[static_cast<size_t>(f)] = 100.0;  // nothing in tune
  resetPlaybackScoring();
  ExerciseNotes[0].PlayedAt = 0;  // the melody played the first note at 0
  std::vector<int32_t> origins;
  for (int32_t f = 0; f <= 10; ++f) {
    beginPlaybackFrame();
    judgePlaybackFrame();
    origins.push_back(TuneTimeOrigin);
  }
  // Frames more than 200 ms after the note began each hold the tune by one frame (46 or 47 ms).
  EXPECT_EQ(origins, (std::vector<int32_t> {0, 0, 0, 0, 0, 46, 93, 139, 186, 232, 279}));
  EXPECT_EQ(WaitFrames, 6);
  EXPECT_TRUE(AccompanimentPaused);
  EXPECT_EQ(tunestest::SoundCalls.front(), (tunestest::SoundCall {'u', AccompanimentSource, 0, 0.0f}));
  // The first frame in tune lets the tune go on from where the accompaniment stopped.
  FramePitch[11] = NoteFrequencies[27];
  beginPlaybackFrame();
  judgePlaybackFrame();
  EXPECT_FALSE(AccompanimentPaused);
  EXPECT_EQ(tunestest::SoundCalls.back(),
            (tunestest::SoundCall {'o', AccompanimentSource, (11 - 0 - 6 + 5) * 2048, 0.0f}));
}

TEST_F(FrameScoringTest, PartsBecomeCurrentOneAfterTheOther) {
  prepareTune(FourNotesTune, "\"C\"z4|]\n", "0;1;f;3;51;a;27;n.\n2;3;f;3;51;a;27;n.\n");
  fillSungFrames(87);
  std::vector<int32_t> parts;
  resetPlaybackScoring();
  while (RecordedFrames < RecordingFrameCount) {
    beginPlaybackFrame();
    judgePlaybackFrame();
    finishPlaybackFrame();
    parts.push_back(ReplayPartIndex);
  }
  // The first part ends with its second note at 2000 ms: the frame whose next block ends within a
  // frame of it (frame 41: (42 + 1) x 46.44 = 1997 >= 2000 - 46.44).
  EXPECT_EQ(parts[40], 0);
  EXPECT_EQ(parts[41], 1);
  EXPECT_EQ(parts.back(), 1);  // the last part stays
  EXPECT_EQ(CurrentPartStart, 2);
  EXPECT_EQ(CurrentPartEnd, 3);
  EXPECT_EQ(ExerciseParts[1].Current, 1);
  EXPECT_EQ(PartStartFrame, 88);
}

TEST_F(FrameScoringTest, TheAnalyzeCursorJumpRescoresUpToItsFrameAndMovesEveryCursor) {
  fillSungFrames(87);
  std::vector<int32_t> drawn;
  static std::vector<int32_t>* sink = nullptr;
  sink = &drawn;
  rescoreRecordingUpTo(0, [](int32_t f) { sink->push_back(f); });
  EXPECT_EQ(drawn, std::vector<int32_t> {0});
  EXPECT_EQ(PitchHitScore, 1);
  EXPECT_EQ(NextMelodyNote, 1);
  EXPECT_EQ(FreezeTime, 46);  // one block of samples
  drawn.clear();

  rescoreRecordingUpTo(45, [](int32_t f) { sink->push_back(f); });
  EXPECT_EQ(drawn.size(), 46u);
  EXPECT_EQ(RecordedFrames, 45);
  EXPECT_EQ(FreezeNote, 3);  // C4, D4, E4 have begun by 2090 ms
  EXPECT_EQ(FreezeChord, 1);
  EXPECT_EQ(NextBeatEvent, 9);  // 0, 250, ... 2000; 2250 is later than 2090
  EXPECT_EQ(BeatEvents[8].Played, 2000);
  EXPECT_EQ(AudioClock, 2136);  // the start of frame 46
  // A frame beyond the recording is held at its end.
  rescoreRecordingUpTo(500, nullptr);
  EXPECT_EQ(RecordedFrames, 87);
  EXPECT_EQ(PitchHitScore, 88);
}

TEST_F(FrameScoringTest, FramesBeyondTheTablesAndCursorsOutsideTheTuneStop) {
  fillSungFrames(10);
  resetPlaybackScoring();
  RecordedFrames = 6458;
  EXPECT_FALSE(scoreFrameTiming(0));  // frame 6459
  EXPECT_FATAL_STOP(
      {
        RecordedFrames = 6460;
        scoreFrameTiming(0);
      },
      5003);
  resetPlaybackScoring();
  CurrentNoteIndex = ExerciseNoteCount + 1;
  EXPECT_FATAL_STOP(scoreFramePitch(), 5005);
  CurrentNoteIndex = -1;
  EXPECT_FATAL_STOP(scoreReplayFrame(0), 9266);
}

TEST_F(FrameScoringTest, LoudnessGoesToTheOnsetAndBodyZonesOfTheNotes) {
  resetPlaybackScoring();
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    ExerciseNotes[static_cast<size_t>(i)].OnsetPeakLevel = 0;
    ExerciseNotes[static_cast<size_t>(i)].BodyPeakLevel = 0;
  }
  const struct {
    int32_t timeMs;
    int32_t level;
  } frames[] = {{0, 9000}, {200, 12000}, {300, 3000}, {500, 0}, {760, 4000}, {900, 2000}};
  for (const auto& frame : frames) {
    AnalysisTimeMs = frame.timeMs;
    trackNoteLoudness(frame.timeMs * 44, frame.level, 7);
  }
  EXPECT_EQ(tuneNote(0).OnsetPeakLevel, 12000);  // the first quarter (up to 250 ms)
  EXPECT_EQ(tuneNote(0).OnsetPeakSample, 200 * 44 + 7);
  EXPECT_EQ(tuneNote(0).BodyPeakLevel, 3000);   // a silent frame after it keeps it
  EXPECT_EQ(tuneNote(1).OnsetPeakLevel, 4000);  // the last quarter of note 0 is note 1's onset
  EXPECT_EQ(tuneNote(1).OnsetPeakSample, 760 * 44 + 7);
}

// The resets of the scoring's state, each value by the scope it is listed with: the count-off's
// resetScores the four scores, a playback's start everything but the kept values.
TEST_F(FrameScoringTest, EachResetClearsTheScopesItStartsOver) {
  const auto leaveStateBehind = [] {
    int32_t value = 1;
#define ZELVARO_LEAVE_SCORING_STATE(type, name, scope) name = static_cast<type>(value++);
    ZELVARO_SCORING_STATE(ZELVARO_LEAVE_SCORING_STATE)
#undef ZELVARO_LEAVE_SCORING_STATE
  };
  struct Case {
    const char* reset;
    void (*run)();
    std::vector<std::string> clearedScopes;
  };
  const Case cases[] = {{"resetScores", resetScores, {"Scores"}},
                        {"resetPlaybackScoring", resetPlaybackScoring, {"Scores", "Analysis", "Playback"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reset);
    leaveStateBehind();
    c.run();
    int32_t value = 1;
    const auto expectCleared = [&](double now, const char* name, const std::string& scope) {
      const bool cleared = std::find(c.clearedScopes.begin(), c.clearedScopes.end(), scope) != c.clearedScopes.end();
      EXPECT_EQ(now, cleared ? 0.0 : static_cast<double>(value)) << name << " (" << scope << ")";
      ++value;
    };
#define ZELVARO_EXPECT_SCORING_STATE(type, name, scope) expectCleared(static_cast<double>(name), #name, #scope);
    ZELVARO_SCORING_STATE(ZELVARO_EXPECT_SCORING_STATE)
#undef ZELVARO_EXPECT_SCORING_STATE
  }
  WaitTillHit = 0;
}

}  // namespace
