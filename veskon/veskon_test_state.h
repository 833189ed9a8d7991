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

// The states of a pointer record (GridClickState, DistanceClickState).
enum PointerState : int32_t {
  PointerConsumed = 0,
  PointerHovering = 1,
  PointerPressed = 2,
  PointerReleased = 4,
};

// Every value of the run state: its type, its start value and the scope of the resets that put it
// back. The variables are defined from this list and resetVeskonRunState makes each reset from it,
// so a value added here cannot be left out of its reset. The scopes, by where they are put back:
//   Screen   the step machine and the input of the screen module: when the screen is set up after
//            loading;
//   Pointer  the pointer records: when the screen is set up and when a run is set up (the last
//            step of the preparation), so those of an earlier run do not count;
//   Results  what a run leaves for the result screen: in the first step of the preparation, so
//            that a run that completes no block has no score, level or time;
//   Run      what a run starts over: when the screen is set up, in the first step of the
//            preparation and again when the run begins (state 1, which then sets NextStep 3);
//   Lesson   the allowed errors and the abort: when a run of the Veskon Test lesson begins;
//            another lesson keeps them;
//   Kept     no reset: set where a run, a note or an answer needs them (GridLevel and
//            NoOfExercisesToDo where the run begins), or carried over between notes and runs (the
//            last target, the reference note and its index).
#define ZELVARO_VESKON_RUN_STATE(X)                                                                          \
  /* ---- Screen module ---- */                                                                              \
  X(int32_t, lessonprogress, 0, Screen)  /* state of the run, 0 after set-up */                              \
  X(int32_t, NextStep, 1, Run)           /* the transition gotoNextStep takes next, 1..6 */                  \
  X(int32_t, StepCounter, 0, Screen)     /* frame steps of the current state */                              \
  X(bool, StepCounterSet, false, Screen) /* setStepCounter ran since the last advance */                     \
  X(int32_t, PendingAction18, 0, Screen)                                                                     \
  X(int32_t, ReleasedAction18, 0, Screen)                                                                    \
  X(int32_t, LessonTextFont, 2, Screen) /* 2, the 9 x 15 bitmap font */                                      \
  /* ---- The pointer as the input handlers recorded it (window pixels, y from the bottom) ---- */           \
  X(int32_t, GridClickX, 0, Screen)                                                                          \
  X(int32_t, GridClickY, 0, Screen)                                                                          \
  X(bool, GridClickFlag, false, Pointer) /* the pointer is on the pitch board */                             \
  X(int32_t, GridClickState, 0, Kept)                                                                        \
  X(int32_t, XDistanceTestPosition, 0, Kept)                                                                 \
  X(int32_t, YDistanceTestPosition, 0, Kept)                                                                 \
  X(bool, DistanceClickFlag, false, Pointer) /* the pointer is on the distance strip */                      \
  X(int32_t, DistanceClickState, 0, Kept)                                                                    \
  X(int32_t, ClickTime, 0, Pointer) /* elapsed ms of the last release on board or strip; 0 = none */         \
  /* ---- The run ---- */                                                                                    \
  X(bool, NotePrepared, false, Run)       /* the current note's preparation (state 3 entry) has run */       \
  X(bool, ReferenceChosen, false, Kept)   /* this visit of state 4 has chosen its reference */               \
  X(int32_t, GridLevel, 1, Kept)          /* 1..12 */                                                        \
  X(int32_t, FineStepShift, 2, Kept)      /* 0..4, 2 = none */                                               \
  X(int32_t, TargetCell, 1, Kept)         /* the note to identify; between notes the last target */          \
  X(int32_t, ReferenceCell, 1, Kept)      /* the note heard before the target */                             \
  X(int32_t, ReferenceNoteCell, 91, Kept) /* the reference's note as a level-5 cell, 58 (C2) .. 106 (C6) */  \
  X(int32_t, ReferenceNoteIndex, 36, Kept)                                                                   \
  X(std::string, ReferenceNoteName, {}, Kept)                                                                \
  X(std::string, ReferenceCentsText, {}, Kept)                                                               \
  X(double, ToneFrequency, 0.0, Kept)   /* Hz of the tone last set up on voice 1 */                          \
  X(BlockSlots, BlockTargets, {}, Kept) /* 1..8 one per zone, 9 and 10 free */                               \
  X(BlockSlots, BlockOrder, {}, Kept)   /* the order in which they are asked */                              \
  X(int32_t, BlockCounter, 10, Run)     /* 1..10; 10: the next note starts a new block */                    \
  X(int32_t, NotesDone, 0, Run)                                                                              \
  X(int32_t, NoOfExercisesToDo, 0, Kept) /* computed where a run is set up and where it begins */            \
  X(int32_t, TimePhase, 0, Kept)         /* 0 before the answer, 1..4 answer time, 5 feedback */             \
  X(int32_t, AnswerFrames, 0, Kept)      /* steps since the test tone began */                               \
  X(bool, AbortFlag, false, Lesson)      /* the user quit during the answer or the feedback */               \
  X(int32_t, LastAlError, 0, Kept)                                                                           \
  /* ---- The answer ---- */                                                                                 \
  X(int32_t, AnsweredCell, 1, Kept)        /* 1 = none */                                                    \
  X(int32_t, AnswerArea, 0, Kept)          /* the strip's area under the pointer, 0 = none */                \
  X(int32_t, TargetArea, 0, Kept)          /* the area of the target as seen from the reference */           \
  X(int32_t, PointerFill, 0, Kept)         /* highlight fill of the pointer's cell or area */                \
  X(int32_t, ResponseStart, 0, Kept)       /* elapsed ms when the test tone started */                       \
  X(int32_t, ResponseDuration, 0, Results) /* ms; 6000 at a timeout */                                       \
  X(int32_t, AnswerStep, 0, Kept)          /* StepCounter when the answer time ended */                      \
  X(bool, TimeoutFlag, false, Kept)                                                                          \
  X(int32_t, MaximumResponsTime, 0, Results) /* slowest answer of the run in ms */                           \
  X(int32_t, NoOfAllowedErrors, 8, Lesson)   /* 8 at the start, -1 once exhausted */                         \
  X(int32_t, LastCompletedLevel, 0, Results) /* GridLevel of the last block completed in this run, 0 none */ \
  X(int32_t, VeskonTestScore, 0, Results)    /* score of the last completed block of this run, 0 none */

// VeskonTestLevel (frame/globals.h), the copy of LastCompletedLevel that the result screen and the
// introduction read, is set with it and cleared with the results.

#define ZELVARO_DECLARE_VESKON_RUN_STATE(type, name, start, scope) extern type name;
ZELVARO_VESKON_RUN_STATE(ZELVARO_DECLARE_VESKON_RUN_STATE)
#undef ZELVARO_DECLARE_VESKON_RUN_STATE

enum class VeskonRunScope { Screen, Pointer, Results, Run, Lesson, Kept };

// Every value of that scope back to its start value (nothing resets Kept).
void resetVeskonRunState(VeskonRunScope scope);

// The feedback sounds are not in the list: they live for the program run (made and filled once,
// never freed), so no reset may touch them.
extern std::array<uint32_t, 4> FeedbackBuffers;  // 1 "ZorboDingDong.ogg", 2 "ZorboWhiteNoise.ogg"
extern std::array<std::string, 4> FeedbackSoundNames;
extern bool FeedbackSoundsLoaded;  // the buffers are made and filled (once per program run)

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
