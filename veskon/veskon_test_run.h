#pragma once
// The Veskon Test run: the frame-counted state machine that drawVeskonTestScreen (screen 18) runs
// once per frame.
//
//   0 preparation      load the feedback sounds and pictures, clear the counters, set up the run
//   1 waitInitialisation  wait for the frame timer, set the run's start values
//   3 prepareExercise  take the next target (a new block of ten when needed), count down
//   4 SoundReferenceA4 play the reference (at a block start; before every note with
//                      equal-tempered references)
//   5 GetExerciseAnswer sound the test tone, run the six-second answer time, take the answer
//   6 ExerciseFeedback log, judge, replay, count; score and store every tenth note; next note
//   7 statistics       hand over to the result screen (screen 22)
//   2 and 10 are never entered (2 is stop 18746; 10 releases the sound objects).
//
// One note: 4 (steps 0..60, block start only) -> 3 (0..24) -> 5 (0..139 at most; the test tone
// from step 11, a timeout at step 140) -> 6 (60..62, 103..293 or 353) -> 4. The run goes up one
// grid level after every block and ends when its notes are used up, the allowed errors are
// exhausted or the user quits.
//
// Stops (error hint 0): 18736 an unknown state; 18737, 18740 an OpenAL error after stopping
// source 4 in preparation; 18738 / 18739 making or loading the feedback sounds; 18741 the
// reference rules; 18745 a block ending at level 12 with notes left; 18746 state 2.

#include <cstdint>
#include <string_view>

// The text ProgressName gets in a state, or empty for a state that does not exist.
std::string_view progressNameOfState(int32_t state);

// The time phase of a step of the answer state: 1 up to 0.5 s, 2 up to 2.5 s, 3 up to 6.5 s,
// else 4 (steps compared as real numbers: phase 2 begins at step 11, 3 at 54, 4 at 140).
int32_t timePhaseOfStep(int32_t step);

// Sets up the tone of a cell on voice 1 (a 2000 ms sine); soundNow starts it.
void startTestTone(int32_t cell, bool soundNow);
