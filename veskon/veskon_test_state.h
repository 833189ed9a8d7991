#pragma once
// The run state of the Veskon Test (screen 18): one set of module-level values that live for the
// whole program run. The screen module records the pointer into it, the run's state machine,
// answer evaluation and layout read and write it, the grid painters see it through the test's
// grid owner, and the result screen reads the run's score and level.
//
// All time inside the test is counted in steps of StepCounter: one step is one frame of 2048
// samples at 44,100 Hz (about 46.44 ms).

#include <array>
#include <cstdint>
#include <string>

#include "frame/globals.h"
#include "grid/grid_owner.h"
#include "veskon/target_generator.h"

// ---- Screen module ----

extern int32_t lessonprogress;  // state of the run, 0 after set-up
extern int32_t NextStep;        // the transition gotoNextStep takes next, 1..6
extern int32_t StepCounter;     // frame steps of the current state
extern bool StepCounterSet;     // setStepCounter ran since the last advance
extern int32_t PendingAction18;
extern int32_t ReleasedAction18;
extern int32_t LessonTextFont;  // 2, the 9 x 15 bitmap font

// The pointer as the input handlers recorded it (window pixels, y from the bottom).
enum PointerState : int32_t {
  PointerConsumed = 0,
  PointerHovering = 1,
  PointerPressed = 2,
  PointerReleased = 4,
};
extern int32_t GridClickX, GridClickY;
extern bool GridClickFlag;  // the pointer is on the pitch board
extern int32_t GridClickState;
extern int32_t XDistanceTestPosition, YDistanceTestPosition;
extern bool DistanceClickFlag;  // the pointer is on the distance strip
extern int32_t DistanceClickState;
extern int32_t ClickTime;  // elapsed ms of the last release on board or strip; 0 = none

// ---- The run ----

extern bool NotePrepared;          // the current note's preparation (state 3 entry) has run
extern bool ReferenceChosen;       // this visit of state 4 has chosen its reference
extern int32_t GridLevel;          // 1..12
extern int32_t FineStepShift;      // 0..4, 2 = none
extern int32_t TargetCell;         // the note to identify; between notes the last target
extern int32_t ReferenceCell;      // the note heard before the target
extern int32_t ReferenceNoteCell;  // the reference's note as a level-5 cell, 58 (C2) .. 106 (C6)
extern int32_t ReferenceNoteIndex;
extern std::string ReferenceNoteName;
extern std::string ReferenceCentsText;
extern double ToneFrequency;     // Hz of the tone last set up on voice 1
extern BlockSlots BlockTargets;  // 1..8 one per zone, 9 and 10 free
extern BlockSlots BlockOrder;    // the order in which they are asked
extern int32_t BlockCounter;     // 1..10; 10: the next note starts a new block
extern int32_t NotesDone;
extern int32_t NoOfExercisesToDo;
extern int32_t TimePhase;                        // 0 before the answer, 1..4 answer time, 5 feedback
extern int32_t AnswerFrames;                     // steps since the test tone began
extern bool AbortFlag;                           // the user quit during the answer or the feedback
extern std::array<uint32_t, 4> FeedbackBuffers;  // 1 "ZorboDingDong.ogg", 2 "ZorboWhiteNoise.ogg"
extern std::array<std::string, 4> FeedbackSoundNames;
extern bool FeedbackSoundsLoaded;  // the buffers are made and filled (once per program run)
extern int32_t LastAlError;

// The answer.
extern int32_t AnsweredCell;      // 1 = none
extern int32_t AnswerArea;        // the strip's area under the pointer, 0 = none
extern int32_t TargetArea;        // the area of the target as seen from the reference
extern int32_t PointerFill;       // highlight fill of the pointer's cell or area
extern int32_t ResponseStart;     // elapsed ms when the test tone started
extern int32_t ResponseDuration;  // ms; 6000 at a timeout
extern int32_t AnswerStep;        // StepCounter when the answer time ended
extern bool TimeoutFlag;
extern int32_t MaximumResponsTime;  // slowest answer of the run in ms
extern int32_t NoOfAllowedErrors;   // 8 at the start, -1 once exhausted
extern int32_t LastCompletedLevel;  // GridLevel of the last block completed in this run, 0 none
extern int32_t VeskonTestScore;     // score of the last completed block of this run, 0 none
// VeskonTestLevel (frame/globals.h), the copy of LastCompletedLevel that the result screen and the
// introduction read, is set with it.

// The test's grid owner: its grid state is the run state above, its strip the test's strip
// (bottom 131), its stop numbers count from 18500, its pictures Images44 and Images53.
const GridOwner& veskonTestGridOwner();

// ---- Step counter ----

// StepCounter := n, and the next advance is swallowed: a value set during a frame is what the
// next frame sees.
void setStepCounter(int32_t n);
void advanceStepCounter();

// The frame step in seconds and milliseconds.
inline constexpr double StepMs = 2048.0 * 1000.0 / 44100.0;
