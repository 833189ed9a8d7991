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

// ---- The demonstration test screen and its grid ----
extern int32_t DemoGridLevel;      // 1..12
extern int32_t DemoFineStepShift;  // 0..4, 2 = none
extern int32_t DemoTargetCell;
extern int32_t DemoReferenceCell;
extern int32_t DemoAnsweredCell;
extern int32_t DemoAnswerArea;
extern int32_t DemoXDistancePosition;  // the strip pointer; the introduction never sets it
extern int32_t DemoYDistancePosition;
extern uint8_t DemoDistanceTest;          // the demonstration answers on the distance strip
extern uint8_t DemoTestShowGridPosition;  // the test shows the grid position of a strip answer
extern int32_t DemoTimePhase;             // answer-time phase: 0 before the answer, 2 running, 5 answered
extern int32_t DemoShownTime;             // ms shown by the time panel
extern uint8_t DemoTimeoutFlag;
extern int32_t DemoNotesToDo;
extern int32_t DemoAllowedErrors;
extern int32_t DemoFixedNote;  // 3 C2, 15 C3, 27 C4, 39 C5, 74 none
extern uint8_t DemoAddTest;
extern int32_t DemoStatsDayNumber;  // the day number shown by the mock-up day statistics

// ---- What the demonstration test screen keeps between frames (intro/demo_test_screen.h) ----
extern int32_t DemoSavedGridLevel;      // DemoGridLevel while a reference is drawn as a semitone cell
extern int32_t DemoPreviousTimePhase;   // DemoTimePhase before this frame's update
extern int32_t DemoAnswerFrames;        // frames since the answer time started
extern int32_t DemoResponseStart;       // elapsed-time ms at which the answer time started
extern int32_t DemoTimeUsed;            // elapsed-time ms of the answer click (0 = none yet)
extern int32_t DemoTimeBarStep;         // the tick at which the answer was given
extern int32_t DemoMaximumResponsTime;  // the largest answer time in ms
extern int32_t DemoNotesDone;           // notes counted; every tenth ends a block of ten
extern uint8_t DemoPassedFlag;          // the run ended with DemoAllowedErrors >= 0
extern uint8_t DemoAbortFlag;           // read at feedback tick 250; nothing sets it
extern uint8_t DemoClickFlag;           // the pointer is on the pitch board ...
extern int32_t DemoClickPhase;          // ... in this state (0 none, 1 hover, 2 pressed, 4 released)
extern uint8_t DemoPointerFlag;         // the pointer is on the distance strip ...
extern int32_t DemoPointerState;        // ... in this state
extern int32_t DemoTargetArea;          // the answer area of the target relative to the reference
extern int32_t DemoHighlightFill;       // the fill kind chosen from a pointer state
extern double DemoToneFrequency;        // Hz of the last feedback tone

// ---- Answers of the instrument and note mock-ups (actions 56..62) ----
extern int32_t DemoExpectedInstrument;  // 1..5, the instrument that counts as right
extern int32_t DemoAnswerResult;        // 2 right, 1 wrong
extern int32_t DemoNoteChoice;          // 1 low, 2 high

// ---- The booleans of the mock-up check boxes ----
extern uint8_t DemoIdentifyDistance;
extern uint8_t DemoDoDistanceTest;
extern uint8_t DemoShowGridPosition;
extern uint8_t DemoOctave2Selected;
extern uint8_t DemoOctave3Selected;
extern uint8_t DemoOctave4Selected;
extern uint8_t DemoOctave5Selected;
extern uint8_t DemoEqualTemperedCenter;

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

// The demonstration's starting values, set when the introduction leaves its waiting state.
void setDemoStartValues();

// The introduction's grid owner over the demonstration's values and its picture textures.
const GridOwner& introductionGridOwner();

}  // namespace intro
