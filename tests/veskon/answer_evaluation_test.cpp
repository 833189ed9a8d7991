// Outcome, counters and score of a note, and the feedback tones by outcome.

#include "veskon/answer_evaluation.h"

#include <gtest/gtest.h>

#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "grid/pitch_cell_frequency.h"
#include "support/veskon_run_harness.h"
#include "users/user_records.h"
#include "veskon/veskon_test_state.h"

TEST(BlockScore, ExtendedPrecisionRoundedHalvesToEven) {
  const struct {
    int32_t maximumMs;
    int32_t toDo;
    int32_t mask;
    int32_t allowed;
    int32_t score;
  } cases[] = {
      {5875, 110, 8, 0, 22},   // 1.125 x 10 x 2 = 22.5 -> 22, not 23
      {5625, 110, 8, 0, 28},   // 1.375 x 10 x 2 = 27.5 -> 28
      {2000, 110, 1, 8, 500},  // first block from level 1, one octave, no error
      {4500, 110, 2, 7, 225},  // 2.5 x 10 x 9
      {6000, 0, 15, 7, 4320},  // level 12 alone, four octaves, one timeout
      {2000, 0, 15, 8, 24000}, {6000, 0, 15, 6, 3840}, {2000, 10, 15, 8, 22000},  // first block of a run from level 11
      {6000, 0, 15, -1, 480},                                                     // errors exhausted: factor 1
      {0, 0, 15, 8, 33600},                                                       // the largest: 7 x 480 x 10
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blockScore(c.maximumMs, c.toDo, c.mask, c.allowed), c.score)
        << c.maximumMs << " ms, " << c.toDo << " to do, mask " << c.mask << ", " << c.allowed << " allowed";
  }
}

TEST(AnswerOutcome, CorrectBeforeTimeoutBeforeWrong) {
  EXPECT_EQ(answerOutcome(300, 300, false), AnswerOutcome::Correct);
  EXPECT_EQ(answerOutcome(300, 300, true), AnswerOutcome::Correct);
  EXPECT_EQ(answerOutcome(1, 300, true), AnswerOutcome::Timeout);
  EXPECT_EQ(answerOutcome(1, 300, false), AnswerOutcome::Wrong);
  EXPECT_EQ(answerOutcome(0, 300, false), AnswerOutcome::Wrong);
  EXPECT_EQ(pointerFillOf(1), 2);
  EXPECT_EQ(pointerFillOf(2), 3);
  EXPECT_EQ(pointerFillOf(4), 4);
  EXPECT_EQ(pointerFillOf(0), 0);
  EXPECT_EQ(pointerFillOf(3), 0);
}

class Counters : public ::testing::Test {
 protected:
  void SetUp() override { runharness::prepareEnvironment(); }
  GridCounterBlock& block(int32_t mask) { return UsersTable[0].GridCounters[static_cast<size_t>(mask)]; }
};

TEST_F(Counters, EachAnswerCountsItsTargetOnceByOutcome) {
  clearCellCounters(6);
  const struct {
    int32_t target;
    int32_t answered;
    bool timedOut;
    CellCounters after;  // of the target
  } cases[] = {
      {100, 100, false, {1, 0, 0, 0}},   // correct
      {100, 101, false, {2, 1, 0, 0}},   // higher
      {100, 99, false, {3, 1, 1, 0}},    // lower
      {100, 1, false, {4, 1, 2, 0}},     // no cell: lower than every target
      {100, 0, false, {5, 1, 3, 0}},     // below the range
      {100, 1136, false, {6, 2, 3, 0}},  // above the range
      {100, 1, true, {7, 2, 3, 1}},      // timed out: never higher or lower
      {100, 100, true, {8, 2, 3, 2}},    // timed out on the target's cell: still a timeout
  };
  for (const auto& c : cases) {
    countAnswer(6, c.target, c.answered, c.timedOut, 5, false);
    const CellCounters& got = block(6).CellCounters[static_cast<size_t>(c.target - 1)];
    EXPECT_EQ(got.Tested, c.after.Tested) << c.answered;
    EXPECT_EQ(got.AnsweredHigher, c.after.AnsweredHigher) << c.answered;
    EXPECT_EQ(got.AnsweredLower, c.after.AnsweredLower) << c.answered;
    EXPECT_EQ(got.TimedOut, c.after.TimedOut) << c.answered;
  }
  // Other masks and cells untouched; clearing keeps the flag and pad bytes.
  EXPECT_EQ(block(7).CellCounters[99].Tested, 0);
  block(6).BlockFlag = 1;
  clearCellCounters(6);
  EXPECT_EQ(block(6).CellCounters[99].Tested, 0);
  EXPECT_EQ(block(6).BlockFlag, 1);
  block(6).BlockFlag = 0;
}

TEST_F(Counters, FeedbackPlaysTheTargetAfterACorrectAnswerOrTimeoutAndTheAnswerTwiceThenTheTargetAfterAWrongOne) {
  GridLevel = 5;
  FineStepShift = 2;
  TargetCell = 82;  // C4
  const GridOwner& owner = veskonTestGridOwner();
  const double target = pitchCellFrequency(owner, 82);
  const double answer = pitchCellFrequency(owner, 85);
  struct Expect {
    int32_t step;
    double tone;      // ToneFrequency after the step; -1: not looked at
    int32_t command;  // SequenceCommand after the step: 6 a tone starts, 0 stopped
    int32_t allowed;  // NoOfAllowedErrors after the step
  };
  const struct {
    int32_t answered;
    bool timedOut;
    std::vector<Expect> steps;
  } cases[] = {
      {82, false, {{143, target, 6, 8}, {183, -1, 6, 8}, {193, -1, 6, 8}}},
      {1, true, {{143, target, 6, 7}, {183, -1, 0, 7}}},
      {85, false, {{143, answer, 6, 7}, {163, -1, 0, 7}, {173, answer, 6, 7}, {193, -1, 0, 7}, {203, target, 6, 7}}},
      // No cell: no answered pitch, only the target at step 203.
      {1, false, {{143, 0.0, 0, 7}, {173, 0.0, 0, 7}, {203, target, 6, 7}}},
  };
  for (const auto& c : cases) {
    AnsweredCell = c.answered;
    TimeoutFlag = c.timedOut;
    NoOfAllowedErrors = 8;
    ClickTime = 3000;
    ResponseStart = 1000;
    MaximumResponsTime = 0;
    for (const Expect& e : c.steps) {
      runFeedbackStep(e.step);
      if (e.tone >= 0.0) {
        EXPECT_DOUBLE_EQ(ToneFrequency, e.tone) << c.answered << " step " << e.step;
      }
      EXPECT_EQ(SequenceCommand, e.command) << c.answered << " step " << e.step;
      EXPECT_EQ(NoOfAllowedErrors, e.allowed) << c.answered << " step " << e.step;
    }
    EXPECT_EQ(MaximumResponsTime, 2000);
    stopAllVoices();
  }
  // The end of the feedback: 193 after a correct answer or a timeout, 253 after a wrong one.
  const struct {
    int32_t answered;
    bool timedOut;
    int32_t endStep;
  } ends[] = {{82, false, 193}, {1, true, 193}, {85, false, 253}};
  for (const auto& e : ends) {
    AnsweredCell = e.answered;
    TimeoutFlag = e.timedOut;
    StepCounter = e.endStep;
    StepCounterSet = false;
    runFeedbackStep(e.endStep);
    EXPECT_EQ(StepCounter, 293) << e.answered;
    if (e.endStep == 253) {
      StepCounter = 193;
      runFeedbackStep(193);
      EXPECT_EQ(StepCounter, 193);
    }
  }
  stopAllVoices();
}
