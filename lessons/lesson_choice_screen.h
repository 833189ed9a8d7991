#pragma once
// The lesson choice screen (screen 6): the current user and tessitura, the octave picture and the
// options of the Veskon Test. It starts the introduction or the Veskon Test through the lesson
// loading screen (11), opens the timeline statistics (20), returns to the user selection (3) or
// ends the program (25).
//
// The user selection screen calls enterLessonChoice when it starts a user; the screens that return
// here (the test, the result and statistics screens, the introduction) only set CurrentScreen := 6,
// so the options keep their values between tests. Every entry rebuilds the widgets from the
// options (phase 0) and puts the focus on "Start Test".
//
// Start Test saves the octave mask, the starting grid level and the distance-test flag in the
// user's record (setUserTestSettings) and hands the options over to the Veskon Test through the
// Test* globals below.
//
// A keyboard lesson list of eight invisible rows (Up and Down move through it, Return starts the
// focused row) reaches the introduction only: the rows of other lessons do nothing, so that the
// Veskon Test starts through Start Test alone, with its options handed over and saved.
//
// Stop 6517 (hint 0): the keyboard lesson list's page lies outside 1..16.

#include <array>
#include <cstdint>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

// ---- The Veskon Test options, set on this screen ----
extern uint8_t Octave2Selected;  // the octaves of the test: check boxes "2" .. "5"
extern uint8_t Octave3Selected;
extern uint8_t Octave4Selected;
extern uint8_t Octave5Selected;
extern int32_t
    OctaveMask;  // 8 x octave 2 + 4 x octave 3 + 2 x octave 4 + octave 5; computed by Start Test, never 0 in a test
extern int32_t StartingSensitivity;  // grid level 1 (Grid1200) .. 12 (Grid7) at which the test starts
extern uint8_t DistanceTest;         // force relative answers
extern uint8_t IdentifyDistance;     // the distance-reading/applying exercise
extern uint8_t AddTest;              // "Perform Add Test", set through the distance box while IdentifyDistance is on
extern uint8_t ShowGridPosition;     // highlight the corresponding grid position
extern uint8_t EqualTemperedCenter;  // equal-tempered reference tones
extern int32_t FixedNote;            // fixed reference note: NoFixedNote, 3 C2, 15 C3, 27 C4, 39 C5
inline constexpr int32_t NoFixedNote = 74;

// ---- Handed over to the Veskon Test, written only by Start Test ----
extern int32_t TestStartingSensitivity;
extern uint8_t TestIdentifyDistance;
extern uint8_t TestDistanceTest;
extern uint8_t TestShowGridPosition;
extern uint8_t TestEqualTempered;
extern int32_t TestFixedNote;

// ---- Written by the Veskon Test, shown by the result screen; reset by enterLessonChoice ----
extern int32_t PassedGridLevel;  // grid level passed in the last test, 0 none
extern double MaxTimeUsed;       // longest answer time of the last test in seconds

// The lesson the current user continues with (from the users file; the introduction sets 1).
extern int32_t UserCurrentLesson;

// ---- Screen state ----
extern int32_t LessonChoicePhase;  // 0 entering, 2 active (1, 3, 4, 5 draw nothing)
extern int32_t LessonChoicePendingAction;
extern int32_t LessonChoiceReleasedAction;
extern int32_t LessonChoiceAnimationTick;  // 0..189, blinks the caret
extern int32_t LessonChoiceFont;
extern int32_t LessonListPage;   // page of the keyboard lesson list, 1..16
extern int32_t LessonListFirst;  // the lesson of its first row: (page - 1) x 8 + 1
extern std::array<uint8_t, 8> SkipIntroFlags;

// The visible widgets.
extern Widget IdentifyDistanceBox, DistanceTestBox, ShowGridPositionBox;
extern Widget Octave2Box, Octave3Box, Octave4Box, Octave5Box;
extern Widget EqualTemperedBox, FixedNoteList, StartingSensitivityList;
extern Widget IntroductionButton, StatisticsButton, StartTestButton, LessonChoiceExitButton, ChangeUserButton;
// The invisible keyboard lesson list.
extern std::array<Widget, 8> LessonRowButtons;
extern std::array<Widget, 8> SkipIntroBoxes;
extern Widget PreviousPageButton, NextPageButton;

// ---- Pure parts ----

// The octave mask of the four octave flags (each counts when not 0).
int32_t octaveMaskOf(uint8_t octave2, uint8_t octave3, uint8_t octave4, uint8_t octave5);

// The bands of the octave picture, relative to the picture's lower left corner: octave 2 at the
// bottom. shadedOctaveBands gives, for each octave 2..5 (index 0..3), whether its band is shaded
// (its octave not selected).
struct OctaveBand {
  int32_t Left, Bottom, Right, Top;
};
extern const std::array<OctaveBand, 4> OctaveBands;
std::array<bool, 4> shadedOctaveBands();

// Where the focus goes in the keyboard lesson list on Up (key 101) or Down (103).
Widget* nextLessonListFocus(const Widget* focused, int specialKey);

// ---- The screen ----

// Prepares the screen for the user just started (CurrentUserId): the user's current lesson, the
// saved test settings, the other options reset, the result globals 0, SelectedLesson 0.
void enterLessonChoice();
// Sets up the exercise screen and the note selection screen for SelectedLesson.
void startSelectedLesson();
// The octave picture (the fourth picture of "Images53", read once per run by the Veskon Test's
// loader, loadImages53) with its origin at (x, y): the bands of unselected octaves are shaded.
void drawLessonChoiceOctavePicture(int32_t x, int32_t y);
void drawLessonChoiceButtons();
void getLessonChoiceButtonAction();
void drawLessonChoiceScreen();
void handleLessonChoiceKey(unsigned char key, int x, int y);
void handleLessonChoiceSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// lessonChoiceTakesInput() holds.
extern const ScreenInput LessonChoiceInput;
bool lessonChoiceTakesInput();
