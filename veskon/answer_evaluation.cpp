/*
 * Turns the pointer into the answered cell of a Veskon Test note, plays the feedback tones by
 * outcome and keeps the current user's per-cell counters in UsersTable. During the answer time,
 * trackAnswer follows the pointer every frame and takeReleasedAnswer ends the answer time on a
 * release. runFeedbackStep then acts on the steps of state 6 and moves the step counter to 293.
 * There, countNoteAndCloseBlock counts the note and, on every tenth note, scores the block and
 * stores the day's result. The counters are changed in UsersTable directly, so they reach the
 * files with the store's next save, such as the one recordDailyResult makes.
 */
#include "veskon/answer_evaluation.h"

#include <bit>
#include <cmath>

#include "frame/globals.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "frame/toolkit/status_bar.h"
#include "grid/area_to_pitch_cell.h"
#include "grid/distance_area.h"
#include "grid/grid_levels.h"
#include "grid/pitch_board_hit_test.h"
#include "grid/pitch_cell_frequency.h"
#include "lessons/lesson_choice_screen.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"
#include "veskon/veskon_test_state.h"

GridCounterBlock* userCounterBlock(int32_t mask) {
  const int32_t slot = findUserSlot(CurrentUserId);
  // findUserSlot gives -1 for an ID that no slot holds, and OctaveMaskCount bounds the user's
  // GridCounters array, so no index outside the table is formed.
  if (slot < 0 || mask < 0 || mask >= OctaveMaskCount) return nullptr;
  return &UsersTable[static_cast<size_t>(slot)].GridCounters[static_cast<size_t>(mask)];
}

void clearCellCounters(int32_t mask) {
  GridCounterBlock* block = userCounterBlock(mask);
  if (!block) return;
  for (CellCounters& counters : block->CellCounters) counters = CellCounters {0, 0, 0, 0};
}

void countAnswer(int32_t mask, int32_t targetCell, int32_t answeredCell, bool timedOut, int32_t, bool) {
  GridCounterBlock* block = userCounterBlock(mask);
  // Target cells are 1-based, so cell 1 uses entry 0.
  if (!block || targetCell < 1 || targetCell > PitchCellCount) return;
  CellCounters& counters = block->CellCounters[static_cast<size_t>(targetCell - 1)];
  ++counters.Tested;
  if (timedOut) {
    ++counters.TimedOut;
  } else if (static_cast<uint32_t>(targetCell) < static_cast<uint32_t>(answeredCell)) {
    ++counters.AnsweredHigher;
  } else if (static_cast<uint32_t>(targetCell) > static_cast<uint32_t>(answeredCell)) {
    ++counters.AnsweredLower;
  }
}

AnswerOutcome answerOutcome(int32_t answeredCell, int32_t targetCell, bool timedOut) {
  if (answeredCell == targetCell) return AnswerOutcome::Correct;
  return timedOut ? AnswerOutcome::Timeout : AnswerOutcome::Wrong;
}

int32_t pointerFillOf(int32_t pointerState) {
  switch (pointerState) {
    case PointerHovering: return 2;
    case PointerPressed: return 3;
    case PointerReleased: return 4;
    default: return 0;
  }
}

// Example: a slowest answer of 2500 ms, 110 notes left, mask 15 (4 octaves) and 1 error left give
// (6 - 2.5 + 1) x (10 x 4) x 3 = 4.5 x 40 x 3 = 540. A slowest answer over 7 s makes the first
// factor negative.
int32_t blockScore(int32_t maximumResponseMs, int32_t exercisesToDo, int32_t octaveMask, int32_t allowedErrors) {
  // Only the four octave bits are counted, so at most 4 octaves enter the score.
  const int32_t octaves = std::popcount(static_cast<uint32_t>(octaveMask) & 15u);
  const int32_t notes = (120 - exercisesToDo) * octaves;
  const long double score = ((6.0L - static_cast<long double>(maximumResponseMs) / 1000.0L) + 1.0L) *
                            static_cast<long double>(notes) * static_cast<long double>(allowedErrors + 2);
  const auto rounded = static_cast<int64_t>(std::nearbyintl(score));
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(rounded)));
}

// Both pointer sources can be flagged in one frame. The strip is handled second, so its fill and
// its cell win.
void trackAnswer() {
  const GridOwner& owner = veskonTestGridOwner();
  // A timeout has ended the answer time with no answer; the pointer is only shown.
  const bool takesAnswer = !TimeoutFlag;
  if (GridClickFlag) {
    PointerFill = pointerFillOf(GridClickState);
    const int32_t cell = pitchCellFromClick(owner, GridLevel, GridClickX, GridClickY);
    if (takesAnswer) AnsweredCell = cell;
  }
  if (DistanceClickFlag) {
    PointerFill = pointerFillOf(DistanceClickState);
    AnswerArea = determineDistanceArea(owner, GridLevel);
    if (AnswerArea != NotInDistance && takesAnswer) {
      // The strip's cell comes from the reference and the two areas, then passes through
      // shiftCellByOctaves. takeReleasedAnswer repeats the same two calls when a strip release is
      // taken.
      AnsweredCell = areaToPitchCell(owner, GridLevel, ReferenceCell, AnswerArea, TargetArea);
      AnsweredCell = shiftCellByOctaves(owner, GridLevel, AnswerArea, AnsweredCell, ReferenceCell, TargetCell);
    }
  }
}

namespace {

void endAnswerTime() {
  // The answer's step is kept for the panels during the feedback. The count then restarts at 60 in
  // state 6, whose steps from 143 on are run by runFeedbackStep.
  AnswerStep = StepCounter;
  setStepCounter(60);
  lessonprogress = 6;
}

void updateMaximumResponseTime() {
  // The slowest response of the run in ms (ClickTime less ResponseStart). It feeds blockScore and,
  // in seconds, MaxTimeUsed.
  const int32_t duration = ClickTime - ResponseStart;
  if (duration > MaximumResponsTime) MaximumResponsTime = duration;
}

}  // namespace

bool takeReleasedAnswer() {
  // A ClickTime of 0 means no release has been taken yet.
  if (TimeoutFlag || ClickTime == 0) return false;
  bool answered = false;
  if (GridClickFlag) {
    GridClickState = PointerConsumed;
    endAnswerTime();
    answered = true;
  }
  // The board is checked first, so when both were flagged only the board's release counts.
  if (DistanceClickFlag && !answered) {
    DistanceClickState = PointerConsumed;
    if (AnswerArea == NotInDistance) {
      // Released beside every area (the strip's last pixels): no answer, the note keeps waiting.
      ClickTime = 0;
      return false;
    }
    const GridOwner& owner = veskonTestGridOwner();
    AnsweredCell = areaToPitchCell(owner, GridLevel, ReferenceCell, AnswerArea, TargetArea);
    AnsweredCell = shiftCellByOctaves(owner, GridLevel, AnswerArea, AnsweredCell, ReferenceCell, TargetCell);
    endAnswerTime();
    answered = true;
  }
  return answered;
}

void playCellTone(int32_t cell, int32_t lengthMs, int32_t fineStepShift) {
  // FineStepShift is swapped only for the frequency lookup and restored at once, so the answer's
  // shift stays in the global; ToneFrequency keeps the new frequency.
  const int32_t kept = FineStepShift;
  FineStepShift = fineStepShift;
  ToneFrequency = pitchCellFrequency(veskonTestGridOwner(), cell);
  FineStepShift = kept;
  Voice1.ToneFrequency = ToneFrequency;
  Voice1.ToneLength = lengthMs;
  VoiceSnapshot1 = Voice1;
  findLastShownVoice();
  shakeAllVoices();
  startVoiceSequence(6, 0);
}

void runFeedbackStep(int32_t step) {
  // The target always sounds as its note's cell, whatever fine step a strip answer left.
  constexpr int32_t TargetShift = 2;
  // By outcome: correct plays the target at 143 and jumps at 193; timeout plays the target at 143,
  // stops it at 183 and jumps at 193; wrong plays the answered cell for 1 s at 143, stops it at
  // 163, replays it at 173, stops at 193, plays the target at 203, stops at 243 and jumps at 253.
  switch (answerOutcome(AnsweredCell, TargetCell, TimeoutFlag)) {
    case AnswerOutcome::Correct:
      if (step == 143) {
        stopAllVoices();
        updateMaximumResponseTime();
        playCellTone(TargetCell, 2000, TargetShift);
      } else if (step == 193) {
        setStepCounter(293);
      }
      break;
    case AnswerOutcome::Timeout:
      if (step == 143) {
        stopAllVoices();
        updateMaximumResponseTime();
        // A timeout and a wrong answer each cost one allowed error. The count may go below zero
        // until the block end floors it.
        --NoOfAllowedErrors;
        playCellTone(TargetCell, 2000, TargetShift);
      } else if (step == 183) {
        stopAllVoices();
      } else if (step == 193) {
        setStepCounter(293);
      }
      break;
    case AnswerOutcome::Wrong:
      if (step == 143) {
        stopAllVoices();
        updateMaximumResponseTime();
        --NoOfAllowedErrors;
        // The frequency is looked up first so that a cell with no frequency (0) plays nothing,
        // here or at step 173.
        ToneFrequency = pitchCellFrequency(veskonTestGridOwner(), AnsweredCell);
        if (ToneFrequency != 0.0) playCellTone(AnsweredCell, 1000, FineStepShift);
      } else if (step == 163 || step == 193 || step == 243) {
        stopAllVoices();
      } else if (step == 173) {
        // Replays voice 1 as it was set at step 143, when that cell had a frequency.
        if (ToneFrequency != 0.0) {
          findLastShownVoice();
          shakeAllVoices();
          startVoiceSequence(6, 0);
        }
      } else if (step == 203) {
        stopAllVoices();
        playCellTone(TargetCell, 2000, TargetShift);
      } else if (step == 253) {
        setStepCounter(293);
      }
      break;
  }
}

bool countNoteAndCloseBlock() {
  --NoOfExercisesToDo;
  ++NotesDone;
  // With NotesDone counting up from 0, every tenth note closes a block.
  const bool blockEnd = NotesDone % 10 == 0;
  if (blockEnd) {
    LastCompletedLevel = GridLevel;
    VeskonTestLevel = LastCompletedLevel;
    PassedGridLevel = LastCompletedLevel;
    // MaxTimeUsed is in seconds, for example 2500 ms gives 2.5.
    MaxTimeUsed = MaximumResponsTime / 1000.0;
  }
  // The note is counted before the day is recorded, so a block's tenth answer is part of the
  // counter block copied into the timeline.
  countAnswer(OctaveMask, TargetCell, AnsweredCell, TimeoutFlag, GridLevel, blockEnd);
  if (!blockEnd) return false;
  // Flooring at -1 keeps the last factor of blockScore (errors + 2) at 1 or more.
  if (NoOfAllowedErrors < -1) NoOfAllowedErrors = -1;
  VeskonTestScore = blockScore(MaximumResponsTime, NoOfExercisesToDo, OctaveMask, NoOfAllowedErrors);
  setUserCurrentLesson(CurrentUserId, 3);
  // Read back from the store, so UserCurrentLesson is 0 when the current user has no slot.
  UserCurrentLesson = getUserCurrentLesson(CurrentUserId);
  static const GridCounterBlock EmptyBlock {};
  const GridCounterBlock* block = userCounterBlock(OctaveMask);
  // This is true only the first time the user's day 99 is taken; the alert then asks for the
  // timeline export.
  if (recordDailyResult(CurrentUserId, VeskonTestScore, OctaveMask, static_cast<double>(MaximumResponsTime), GridLevel,
                        block ? *block : EmptyBlock)) {
    PromptLine.clear();
    setAlert("Congratulations this is your 100th Training day! We would highly appreciate if you export",
             "the Timeline Statistics and mail it to us as an attachment", "");
    AlertFollowUp = 0;
  }
  return true;
}
