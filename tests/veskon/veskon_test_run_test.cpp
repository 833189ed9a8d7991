// Whole runs of the Veskon Test, headless, frame by frame on a virtual clock with scripted answers:
// scores, stored results, run lengths, time phases, and the mended faults, each as its own run.

#include <AL/al.h>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_samples.h"
#include "frame/sound/tone_player.h"
#include "frame/toolkit/random_numbers.h"
#include "frame/toolkit/status_bar.h"
#include "grid/pitch_cell_frequency.h"
#include "lessons/lesson_choice_screen.h"
#include "music/tune_engine_state.h"
#include "support/veskon_run_harness.h"
#include "users/user_records.h"
#include "users/user_store.h"
#include "veskon/answer_evaluation.h"
#include "veskon/veskon_test_screen.h"
#include "veskon/veskon_test_state.h"

using namespace runharness;

namespace {

Script all(Answer kind, int32_t afterMs = 2000) {
  return [kind, afterMs](int32_t) { return NoteAnswer {kind, afterMs}; };
}

UserRecord& user() { return UsersTable[0]; }
TimeLineDay& dayOfUser(int32_t day) { return TimeLineTable[0][static_cast<size_t>(day)]; }

struct CounterTotals {
  int32_t tested = 0, higher = 0, lower = 0, timedOut = 0;
};
CounterTotals totals(const GridCounterBlock& block) {
  CounterTotals t;
  for (const CellCounters& c : block.CellCounters) {
    t.tested += c.Tested;
    t.higher += c.AnsweredHigher;
    t.lower += c.AnsweredLower;
    t.timedOut += c.TimedOut;
  }
  return t;
}

class VeskonRun : public ::testing::Test {
 protected:
  void SetUp() override {
    seedRandom(20240601);
    // A fresh timeline day and counters for every run.
    for (TimeLineDay& day : TimeLineTable[0]) {
      day.DayDate = EmptyDayDate;
      day.DayBestScore = 0;
    }
    saveUsersFile();
  }
  RunHarness harness;
};

}  // namespace

TEST_F(VeskonRun, AllCorrectAtTwoSecondsFromLevel12WithFourOctavesScores24000AndStoresTheDay) {
  harness.start(RunOptions {.level = 12, .mask = 15});
  int32_t referenceStarts = 0;
  harness.beforeFrame = [&] {
    if (lessonprogress == 4 && StepCounter == 1) ++referenceStarts;  // a reference that sounds
  };
  harness.run(all(Answer::Correct, 2000));
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  ASSERT_EQ(harness.notes.size(), 10u);
  EXPECT_EQ(referenceStarts, 1);
  // Preparation 8 frames, the reference 61, per note a countdown of 25, an answer time of 56 (the
  // test tone at step 11, the answer in the first frame after 2 s of it), the feedback of 95 and
  // (but for the first) the reference state's one skipping frame; the block's statistics 60, the
  // end 41, the hand-over 1.
  EXPECT_NEAR(harness.frames, 8 + 61 + 10 * (25 + 56 + 95) + 9 + 60 + 41 + 1, 12);
  EXPECT_EQ(VeskonTestScore, 24000);
  EXPECT_EQ(VeskonTestLevel, 12);
  EXPECT_EQ(PassedGridLevel, 12);
  EXPECT_DOUBLE_EQ(MaxTimeUsed, 2.0);
  EXPECT_EQ(NoOfAllowedErrors, 8);
  for (const NoteRecord& note : harness.notes) EXPECT_EQ(note.answered, note.target);
  // Today's timeline day holds the block's result and a copy of the counters.
  const TimeLineDay& day = dayOfUser(0);
  EXPECT_EQ(day.DayDate, HarnessToday);
  EXPECT_EQ(day.DayBestScore, 24000);
  EXPECT_EQ(day.DayMaxAnswerTime, 2000.0);
  EXPECT_EQ(day.DayOctaveMask, 15);
  EXPECT_EQ(day.DayGridLevel, 12);
  const CounterTotals stored = totals(day.DayCounters[15]);
  EXPECT_EQ(stored.tested, 10);
  EXPECT_EQ(stored.higher + stored.lower + stored.timedOut, 0);
  EXPECT_EQ(totals(user().GridCounters[15]).tested, 10);
  EXPECT_EQ(user().CurrentLesson, 3);
  EXPECT_EQ(UserCurrentLesson, 3);
  // The files hold it too: the store reads back what the run saved.
  loadUsersFile();
  EXPECT_EQ(dayOfUser(0).DayBestScore, 24000);
  EXPECT_EQ(totals(user().GridCounters[15]).tested, 10);
}

TEST_F(VeskonRun, EightCorrectOneWrongOneTimeoutScores3840AndCountsEach) {
  harness.start(RunOptions {.level = 12, .mask = 15});
  harness.run([](int32_t note) {
    if (note == 3) return NoteAnswer {Answer::Wrong, 1500};
    if (note == 7) return NoteAnswer {Answer::Timeout, 0};
    return NoteAnswer {Answer::Correct, 1000};
  });
  ASSERT_EQ(harness.notes.size(), 10u);
  EXPECT_EQ(VeskonTestScore, 3840);
  EXPECT_EQ(NoOfAllowedErrors, 6);
  EXPECT_EQ(MaximumResponsTime, 6000);
  const CounterTotals t = totals(user().GridCounters[15]);
  EXPECT_EQ(t.tested, 10);
  EXPECT_EQ(t.higher + t.lower, 1);
  EXPECT_EQ(t.timedOut, 1);
  EXPECT_TRUE(harness.notes[7].timedOut);
  EXPECT_EQ(harness.notes[7].answered, 1);
  EXPECT_EQ(dayOfUser(0).DayBestScore, 3840);
}

TEST_F(VeskonRun, NineWrongAnswersInTheSecondBlockEndTheRunKeepingTheFirstBlocksScore) {
  harness.start(RunOptions {.level = 11, .mask = 15});
  harness.run([](int32_t note) { return NoteAnswer {note < 10 ? Answer::Correct : Answer::Wrong, 2000}; });
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  ASSERT_EQ(harness.notes.size(), 19u);
  EXPECT_EQ(NoOfAllowedErrors, -1);
  EXPECT_EQ(PassedGridLevel, 11);
  EXPECT_EQ(VeskonTestLevel, 11);
  // (6 - 2 + 1) x (110 x 4) x 10
  EXPECT_EQ(VeskonTestScore, 22000);
  EXPECT_EQ(GridLevel, 12);
  EXPECT_EQ(user().SavedStartingSensitivity, 12);
  EXPECT_EQ(dayOfUser(0).DayGridLevel, 11);
  EXPECT_EQ(totals(user().GridCounters[15]).tested, 19);
}

TEST_F(VeskonRun, RunLengthFollowsTheStartingLevel) {
  harness.start(RunOptions {.level = 1, .mask = 8});
  int32_t referenceStarts = 0;
  harness.beforeFrame = [&] {
    if (lessonprogress == 4 && StepCounter == 1) ++referenceStarts;  // a reference that sounds
  };
  harness.run(all(Answer::Correct, 1000), 60000);
  EXPECT_EQ(harness.notes.size(), 120u);
  EXPECT_EQ(referenceStarts, 12);
  EXPECT_EQ(PassedGridLevel, 12);
  for (size_t i = 0; i < harness.notes.size(); ++i) EXPECT_EQ(harness.notes[i].level, 1 + static_cast<int32_t>(i) / 10);
  // (6 - 1 + 1) x 120 x 10 after the last block.
  EXPECT_EQ(VeskonTestScore, 7200);
}

TEST_F(VeskonRun, TimePhasesBeginAtSteps11And54AndTheTimeoutAt140) {
  harness.start(RunOptions {.level = 12, .mask = 4});
  // Before each frame of the answer time: the step that frame runs, and the phase the previous
  // frame left.
  std::vector<std::pair<int32_t, int32_t>> frames;
  harness.beforeFrame = [&] {
    if (lessonprogress == 5) frames.emplace_back(StepCounter, TimePhase);
  };
  harness.runUntil([] { return lessonprogress == 6; }, [](int32_t) { return NoteAnswer {Answer::Timeout, 0}; });
  frames.emplace_back(StepCounter, TimePhase);
  std::map<int32_t, int32_t> firstStepOfPhase;
  for (size_t i = 1; i < frames.size(); ++i) {
    if (!firstStepOfPhase.count(frames[i].second)) firstStepOfPhase[frames[i].second] = frames[i - 1].first;
  }
  EXPECT_EQ(firstStepOfPhase[1], 0);
  EXPECT_EQ(firstStepOfPhase[2], 11);
  EXPECT_EQ(firstStepOfPhase[3], 54);
  EXPECT_EQ(firstStepOfPhase[4], 140);
  EXPECT_EQ(AnswerStep, 140);
  EXPECT_TRUE(TimeoutFlag);
  EXPECT_EQ(ResponseDuration, 6000);
  EXPECT_EQ(ClickTime - ResponseStart, 6000);
}

// ---- The mended faults, one run each ----

TEST_F(VeskonRun, ARunEndingInItsFirstBlockHasNoScoreAndStoresNone) {
  VeskonTestScore = 9999;  // the last run's score (perhaps another user's)
  harness.start(RunOptions {.level = 12, .mask = 15});
  harness.run(all(Answer::Wrong, 1000));
  EXPECT_EQ(harness.notes.size(), 9u);
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  EXPECT_EQ(VeskonTestScore, 0);
  EXPECT_EQ(LastCompletedLevel, 0);
  EXPECT_EQ(PassedGridLevel, 0);
  EXPECT_EQ(dayOfUser(0).DayDate, EmptyDayDate);
  EXPECT_EQ(dayOfUser(0).DayBestScore, 0);
}

TEST_F(VeskonRun, ReturnOnQuitDuringTheAnswerAfterACompletedBlockEndsTheRun) {
  harness.start(RunOptions {.level = 11, .mask = 15});
  harness.run([](int32_t note) { return NoteAnswer {note < 10 ? Answer::Correct : Answer::ReturnQuit, 1000}; });
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  // The quitted note (the eleventh) is neither judged nor counted as a timeout; the first block
  // stands.
  ASSERT_EQ(harness.notes.size(), 11u);
  EXPECT_FALSE(harness.notes[10].timedOut);
  EXPECT_EQ(NotesDone, 10);
  EXPECT_EQ(totals(user().GridCounters[15]).timedOut, 0);
  EXPECT_EQ(totals(user().GridCounters[15]).tested, 10);
  EXPECT_EQ(NoOfAllowedErrors, 8);
  EXPECT_EQ(PassedGridLevel, 11);
  EXPECT_EQ(VeskonTestScore, 26400);  // (6 - 1 + 1) x (110 x 4) x 10
}

TEST_F(VeskonRun, QuitDuringTheFirstBlockGoesBackToTheLessonChoice) {
  harness.start(RunOptions {.level = 12, .mask = 15});
  harness.run([](int32_t note) { return NoteAnswer {note < 2 ? Answer::Correct : Answer::ReturnQuit, 1000}; });
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(lessonprogress, 0);
  EXPECT_EQ(StepCounter, 0);
}

TEST_F(VeskonRun, AClickOnQuitDuringTheAnswerAbortsTheRunToTheResultScreen) {
  harness.start(RunOptions {.level = 12, .mask = 15});
  harness.run([](int32_t note) { return NoteAnswer {note < 2 ? Answer::Correct : Answer::ClickQuit, 1000}; });
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  EXPECT_TRUE(AbortFlag);
  EXPECT_EQ(PassedGridLevel, 0);
}

TEST_F(VeskonRun, EqualTemperedReferenceAtLevel8MovesToTheNoteOnceEvenWithAPendingAction) {
  harness.start(RunOptions {.level = 8, .mask = 8, .equalTempered = true});
  // The second note's reference is the first note's target, put at C2 - 50 cents.
  ASSERT_TRUE(harness.runUntil([] { return lessonprogress == 3 && NotePrepared; }, all(Answer::Correct)));
  TargetCell = 351;
  BlockOrder[1] = 351;
  bool pendingGiven = false;
  harness.beforeFrame = [&] {
    if (lessonprogress == 4 && StepCounter == 0 && !pendingGiven && NotesDone == 1) {
      PendingAction18 = 56;  // a pointer event between frames: the step-0 frame runs twice
      pendingGiven = true;
    }
  };
  ASSERT_TRUE(harness.runUntil([] { return NotesDone == 1 && lessonprogress == 3 && NotePrepared; },
                               all(Answer::Correct, 1000)));
  EXPECT_TRUE(pendingGiven);
  EXPECT_EQ(harness.notes[0].target, 351);
  EXPECT_EQ(ReferenceCell, 353);  // C2, not C2 - 25 cents
  EXPECT_EQ(ReferenceNoteCell, 58);
  EXPECT_EQ(ReferenceCentsText, "");
}

TEST_F(VeskonRun, TheReplayedTargetAtTheFineLevelsSoundsOnItsNote) {
  // Answers on the strip one fine step beside the target's area leave a fine-step shift of their
  // own; the target replayed after them (step 143 after a correct answer, 203 after a wrong one)
  // still sounds on its note's cell.
  harness.start(RunOptions {.level = 12, .mask = 15, .strip = true});
  int32_t checked = 0;
  int32_t offShift = 0;
  harness.beforeFrame = [&] {
    if (lessonprogress != 6) return;
    const bool wrong = answerOutcome(AnsweredCell, TargetCell, TimeoutFlag) == AnswerOutcome::Wrong;
    if (StepCounter != (wrong ? 204 : 144)) return;
    const int32_t kept = FineStepShift;
    if (kept != 2) ++offShift;
    FineStepShift = 2;
    EXPECT_DOUBLE_EQ(ToneFrequency, pitchCellFrequency(veskonTestGridOwner(), TargetCell));
    FineStepShift = kept;
    ++checked;
  };
  harness.run(all(Answer::NextArea, 1000));
  EXPECT_EQ(checked, static_cast<int32_t>(harness.notes.size()));  // nine wrong ones end the run
  EXPECT_GT(offShift, 0);
}

TEST_F(VeskonRun, AReleaseBesideEveryAreaOfTheStripIsNoAnswer) {
  harness.start(RunOptions {.level = 6, .mask = 15, .strip = true});
  harness.runUntil([] { return lessonprogress == 6; }, all(Answer::Beside, 1000));
  ASSERT_EQ(harness.notes.size(), 1u);
  // The note kept waiting and timed out: not a cell 40 semitones away, not "below range".
  EXPECT_TRUE(harness.notes[0].timedOut);
  EXPECT_EQ(harness.notes[0].answered, 1);
  EXPECT_EQ(AnswerStep, 140);
}

TEST_F(VeskonRun, StateTenDeletesOnlyTheSoundObjectsThatExist) {
  harness.start(RunOptions {.level = 12, .mask = 15});
  lessonprogress = 10;
  harness.frame();
  EXPECT_EQ(ProgressName, "finish");
  for (const ALuint source : SoundSources) EXPECT_FALSE(alIsSource(source));
  EXPECT_FALSE(alIsBuffer(SoundBuffers[1]));
  alGetError();
  // The sound objects back for the other tests.
  loadSoundSamples(320);
  loadSoundSamples(357);
  FeedbackSoundsLoaded = false;
  lessonprogress = 0;
}

TEST_F(VeskonRun, IdentifyDistanceAnswersOnTheStripAndAddModeOnTheBoard) {
  harness.start(RunOptions {.level = 12, .mask = 2, .strip = false, .identify = true});
  harness.run(all(Answer::Correct, 1500));
  EXPECT_TRUE(TestDistanceTest);
  EXPECT_EQ(harness.notes.size(), 10u);
  for (const NoteRecord& note : harness.notes) EXPECT_EQ(note.answered, note.target);
  harness.start(RunOptions {.level = 12, .mask = 1, .strip = true, .identify = true, .add = true});
  harness.run(all(Answer::Correct, 1500));
  EXPECT_FALSE(TestDistanceTest);
  EXPECT_EQ(harness.notes.size(), 10u);
  for (const NoteRecord& note : harness.notes) EXPECT_EQ(note.answered, note.target);
}

TEST_F(VeskonRun, AKeyPressedDuringANoteCostsNoAnswer) {
  // The note states show no status bar: a key there must neither raise an unseen Alert nor let the
  // release that would dismiss it take the place of the answer. Keys in each state of the notes.
  harness.start(RunOptions {.level = 12, .mask = 15});
  const struct {
    int32_t state;
    int32_t step;
  } keyMoments[] = {{4, 5}, {3, 5}, {5, 20}, {6, 120}};
  harness.beforeFrame = [&] {
    for (const auto& moment : keyMoments) {
      if (lessonprogress == moment.state && StepCounter == moment.step && NotesDone < 3) {
        handleVeskonTestKey('x', 0, 0);
      }
    }
  };
  harness.run(all(Answer::Correct, 1500));
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  ASSERT_EQ(harness.notes.size(), 10u);
  for (const NoteRecord& note : harness.notes) {
    EXPECT_FALSE(note.timedOut);
    EXPECT_EQ(note.answered, note.target);
  }
  EXPECT_EQ(PassedGridLevel, 12);
  EXPECT_TRUE(AlertLine1.empty());
}

TEST_F(VeskonRun, QuitWhileARunPreparesGoesBackToTheLessonChoiceWithoutTheLastRunsScore) {
  // A run that completed its block leaves its score and level behind.
  harness.start(RunOptions {.level = 12, .mask = 15});
  harness.run(all(Answer::Correct, 2000));
  ASSERT_EQ(CurrentScreen, ScreenExerciseOverview);
  ASSERT_EQ(VeskonTestScore, 24000);
  // The next run is quit while it prepares (the steps 1..39 it passes), before it completed anything.
  for (const int32_t quitStep : {1, 2, 3, 20, 21}) {
    SCOPED_TRACE(quitStep);
    harness.start(RunOptions {.level = 12, .mask = 15});
    harness.beforeFrame = [&] {
      if (lessonprogress == 0 && StepCounter == quitStep) clickAt(990, 37);
    };
    harness.run(all(Answer::Correct, 2000), 200);
    harness.beforeFrame = nullptr;
    EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
    EXPECT_EQ(VeskonTestScore, 0);
    EXPECT_EQ(VeskonTestLevel, 0);
    EXPECT_EQ(LastCompletedLevel, 0);
    EXPECT_EQ(PassedGridLevel, 0);
    EXPECT_EQ(MaxTimeUsed, 0.0);
  }
}

namespace {

// What a tune left behind does not reach the test: the sounding samples are forgotten in the
// preparation's first step and the tune engine's cursors when the run begins.
TEST_F(VeskonRun, ARunStartsWithTheTuneEngineAtRest) {
  MelodyNotePlaying = 12;
  ChordPlaying = 170;
  for (int32_t* cursor : {&AnalysisTimeMs, &PageStartTime, &ViewLeftTime, &NextMelodyNote, &NextChord, &NextBeatEvent,
                          &TuneTimeOrigin, &AccompanimentOffset}) {
    *cursor = 777;
  }
  harness.start(RunOptions {.level = 12, .mask = 15});
  ASSERT_TRUE(harness.runUntil([] { return lessonprogress == 0 && StepCounter == 1; }, all(Answer::Correct)));
  EXPECT_EQ(MelodyNotePlaying, 0);
  EXPECT_EQ(ChordPlaying, 0);
  EXPECT_EQ(NextMelodyNote, 777);  // the cursors wait for state 1
  ASSERT_TRUE(harness.runUntil([] { return lessonprogress >= 3; }, all(Answer::Correct)));
  for (const int32_t cursor : {AnalysisTimeMs, PageStartTime, ViewLeftTime, NextMelodyNote, NextChord, NextBeatEvent,
                               TuneTimeOrigin, AccompanimentOffset}) {
    EXPECT_EQ(cursor, 0);
  }
}

// Action 15 makes the current analysis frame count as a hit of the current note.
TEST_F(VeskonRun, ActionFifteenMarksTheCurrentFrame) {
  FrameForcedHit.fill(0);
  NoteHits = 0;
  RecordedFrames = 40;
  PendingAction18 = 15;
  PromptLine = "something";
  getVeskonTestButtonAction();
  EXPECT_EQ(FrameForcedHit[40], 1);
  EXPECT_EQ(std::accumulate(FrameForcedHit.begin(), FrameForcedHit.end(), 0), 1);
  EXPECT_EQ(NoteHits, 6);
  EXPECT_EQ(PromptLine, "");
  EXPECT_EQ(PendingAction18, 0);
  // A frame outside the table marks nothing.
  for (const int32_t frame : {-1, FrameTableSize}) {
    RecordedFrames = frame;
    PendingAction18 = 15;
    getVeskonTestButtonAction();
  }
  EXPECT_EQ(std::accumulate(FrameForcedHit.begin(), FrameForcedHit.end(), 0), 1);
  FrameForcedHit.fill(0);
  RecordedFrames = 0;
}

}  // namespace
