#pragma once
// The demonstration's state: the values that the chapter scripts write at chosen ticks and the
// demonstration panels read every frame (a value stays in force until a later tick writes it
// again), the mock-up widgets of other screens that the panels draw, and the introduction's grid
// owner over the demonstration's grid values. The panels never take input; only the navigation
// buttons of the introduction screen are hit-tested.
//
// Booleans are bytes (0 false, 1 true), as the option globals of the lesson choice are.

#include <array>
#include <cstdint>

#include "frame/toolkit/widget.h"
#include "grid/grid_owner.h"

namespace intro {

// Every value of the demonstration, its type and the value it starts from: the variables are
// defined from this list and resetDemoState() puts all of them back, so a value added here cannot
// be left out of the reset.
#define ZELVARO_DEMO_VALUES(X)                                                                                \
  /* ---- The demonstration test screen and its grid ---- */                                                  \
  X(int32_t, DemoGridLevel, 3)     /* 1..12 */                                                                \
  X(int32_t, DemoFineStepShift, 2) /* 0..4, 2 = none */                                                       \
  X(int32_t, DemoTargetCell, 27)                                                                              \
  X(int32_t, DemoReferenceCell, 27)                                                                           \
  X(int32_t, DemoAnsweredCell, 1)                                                                             \
  X(int32_t, DemoAnswerArea, 0)                                                                               \
  X(int32_t, DemoXDistancePosition, 0) /* the strip pointer; the introduction never sets it */                \
  X(int32_t, DemoYDistancePosition, 0)                                                                        \
  X(uint8_t, DemoDistanceTest, 0)         /* the demonstration answers on the distance strip */               \
  X(uint8_t, DemoTestShowGridPosition, 0) /* the test shows the grid position of a strip answer */            \
  X(int32_t, DemoTimePhase, 0)            /* answer-time phase: 0 before the answer, 2 running, 5 answered */ \
  X(int32_t, DemoShownTime, 0)            /* ms shown by the time panel */                                    \
  X(uint8_t, DemoTimeoutFlag, 0)                                                                              \
  X(int32_t, DemoNotesToDo, 100)                                                                              \
  X(int32_t, DemoAllowedErrors, 1)                                                                            \
  X(int32_t, DemoFixedNote, 74) /* 3 C2, 15 C3, 27 C4, 39 C5, 74 none */                                      \
  X(uint8_t, DemoAddTest, 0)                                                                                  \
  X(int32_t, DemoStatsDayNumber, 0) /* the day number shown by the mock-up day statistics */                  \
  /* ---- What the demonstration test screen keeps between frames (intro/demo_test_screen.h) ---- */          \
  X(int32_t, DemoSavedGridLevel, 3)     /* DemoGridLevel while a reference is drawn as a semitone cell */     \
  X(int32_t, DemoPreviousTimePhase, 0)  /* DemoTimePhase before this frame's update */                        \
  X(int32_t, DemoAnswerFrames, 0)       /* frames since the answer time started */                            \
  X(int32_t, DemoResponseStart, 0)      /* elapsed-time ms at which the answer time started */                \
  X(int32_t, DemoTimeUsed, 0)           /* elapsed-time ms of the answer click (0 = none yet) */              \
  X(int32_t, DemoTimeBarStep, 0)        /* the tick at which the answer was given */                          \
  X(int32_t, DemoMaximumResponsTime, 0) /* the largest answer time in ms */                                   \
  X(int32_t, DemoNotesDone, 0)          /* notes counted; every tenth ends a block of ten */                  \
  X(uint8_t, DemoPassedFlag, 0)         /* the run ended with DemoAllowedErrors >= 0 */                       \
  X(uint8_t, DemoAbortFlag, 0)          /* read at feedback tick 250; nothing sets it */                      \
  X(uint8_t, DemoClickFlag, 0)          /* the pointer is on the pitch board ... */                           \
  X(int32_t, DemoClickPhase, 0)         /* ... in this state (0 none, 1 hover, 2 pressed, 4 released) */      \
  X(uint8_t, DemoPointerFlag, 0)        /* the pointer is on the distance strip ... */                        \
  X(int32_t, DemoPointerState, 0)       /* ... in this state */                                               \
  X(int32_t, DemoTargetArea, 0)         /* the answer area of the target relative to the reference */         \
  X(int32_t, DemoHighlightFill, 0)      /* the fill kind chosen from a pointer state */                       \
  X(double, DemoToneFrequency, 0.0)     /* Hz of the last feedback tone */                                    \
  /* ---- Answers of the instrument and note mock-ups (actions 56..62) ---- */                                \
  X(int32_t, DemoExpectedInstrument, 0) /* 1..5, the instrument that counts as right */                       \
  X(int32_t, DemoAnswerResult, 0)       /* 2 right, 1 wrong */                                                \
  X(int32_t, DemoNoteChoice, 0)         /* 1 low, 2 high */                                                   \
  /* ---- The booleans of the mock-up check boxes ---- */                                                     \
  X(uint8_t, DemoIdentifyDistance, 0)                                                                         \
  X(uint8_t, DemoDoDistanceTest, 0)                                                                           \
  X(uint8_t, DemoShowGridPosition, 0)                                                                         \
  X(uint8_t, DemoOctave2Selected, 0)                                                                          \
  X(uint8_t, DemoOctave3Selected, 0)                                                                          \
  X(uint8_t, DemoOctave4Selected, 0)                                                                          \
  X(uint8_t, DemoOctave5Selected, 0)                                                                          \
  X(uint8_t, DemoEqualTemperedCenter, 0)

#define ZELVARO_DECLARE_DEMO_VALUE(type, name, start) extern type name;
ZELVARO_DEMO_VALUES(ZELVARO_DECLARE_DEMO_VALUE)
#undef ZELVARO_DECLARE_DEMO_VALUE

// ---- The mock-up widgets (created after the navigation buttons) ----
extern Widget DemoStartTestButton, DemoStatisticsButton, DemoIntroductionButton;
extern Widget DemoLowNoteButton, DemoHighNoteButton;
extern Widget DemoTrumpetButton, DemoGuitarButton, DemoPianoButton, DemoOrganButton, DemoViolinButton;
extern Widget DemoScoreExitButton, DemoScoreNumberField, DemoScoreDownButton, DemoScoreUpButton;
extern Widget DemoScoreStartTestButton, DemoScoreNewTestButton, DemoScoreRepeatTestButton;
extern Widget DemoIdentifyDistanceBox, DemoDistanceTestBox, DemoShowGridPositionBox;
extern Widget DemoOctave2Box, DemoOctave3Box, DemoOctave4Box, DemoOctave5Box, DemoEqualTemperedBox;
extern Widget DemoFixedNoteDropDown, DemoStartingSensitivityDropDown;
extern Widget DemoStatsDayField, DemoStatsPreviousButton, DemoStatsNextButton, DemoStatsShowButton;
extern Widget DemoStatsExportButton;

// The number the mock-up score field shows.
inline constexpr int32_t DemoScoreNumber = 8;

// Creates the mock-up widgets, linked after `previous` (the last navigation button).
void createDemoWidgets(Widget* previous);

// The caption of the fixed-note drop-down for a fixed note: "C2", "C3", "C4", "C5" or "No".
const char* fixedNoteCaption(int32_t fixedNote);

// Every demonstration value back to its start value.
void resetDemoState();

// The demonstration's starting values, set when the introduction leaves its waiting state: the
// whole demonstration state starts over, so nothing of an earlier run of the introduction stays.
void setDemoStartValues();

// The introduction's grid owner over the demonstration's values and its picture textures.
const GridOwner& introductionGridOwner();

}  // namespace intro
