#pragma once
// The answer of a Veskon Test note: the pointer turned into the answered cell, the outcome, the
// feedback tones, the user's per-cell answer counters and, at the end of every block of ten
// notes, the block's score and the day's result in the timeline.

#include <cstdint>

#include "users/user_records.h"

// ---- Per-cell counters (the current user's GridCounterBlock of an octave mask) ----

// The current user's counter block of the mask, or null when the current user has no slot or the
// mask lies outside 0..15.
GridCounterBlock* userCounterBlock(int32_t mask);

// The four counters of cells 1..1135 of that block := 0; its flag and pad bytes stay.
void clearCellCounters(int32_t mask);

// Tested + 1 for the target; then TimedOut + 1 when timed out, else AnsweredHigher + 1 for an
// answer on a higher cell, AnsweredLower + 1 for a lower one (cells compared as unsigned numbers;
// no cell, 1, counts as lower than every target). level and blockEnd are not read.
void countAnswer(int32_t mask, int32_t targetCell, int32_t answeredCell, bool timedOut, int32_t level, bool blockEnd);

// ---- Outcome and score ----

enum class AnswerOutcome : int32_t { Correct, Timeout, Wrong };

// Correct when the answer is the target, else timed out when the note timed out, else wrong.
AnswerOutcome answerOutcome(int32_t answeredCell, int32_t targetCell, bool timedOut);

// The highlight fill of a pointer state: hovering 2, pressed 3, released 4, anything else 0.
int32_t pointerFillOf(int32_t pointerState);

// The score of a block: ((6 - slowest s) + 1) x ((120 - notes left) x octaves) x (errors left + 2)
// in extended precision from left to right, rounded with halves to even, its low 32 bits. The
// octaves are the set bits of the mask.
int32_t blockScore(int32_t maximumResponseMs, int32_t exercisesToDo, int32_t octaveMask, int32_t allowedErrors);

// ---- Steps of the run ----

// Answer tracking (answer time, every frame): the cell (board) or the area and cell (strip) under
// the pointer into AnsweredCell, AnswerArea, TargetArea, PointerFill (and at levels 9..12 on the
// strip FineStepShift). In the frame of a timeout the answer stays "none".
void trackAnswer();

// The release check (answer time, after the frame's drawing): a release after the test tone began
// ends the answer time (AnswerStep, state 6 at step 60) and returns true. A release on the strip
// outside every answer area is no answer: it is dropped and the note keeps waiting.
bool takeReleasedAnswer();

// The feedback of the note by outcome at steps 143..253 of state 6 (tones and allowed errors).
void runFeedbackStep(int32_t step);

// Step 293: the note is counted; at the end of a block the score is computed, the lesson and the
// day's result are stored. Returns whether the note closed a block.
bool countNoteAndCloseBlock();

// Plays a cell on voice 1 for that many ms (the sine set up by the note's preparation), with the
// fine-step shift given for the time the frequency is taken.
void playCellTone(int32_t cell, int32_t lengthMs, int32_t fineStepShift);
