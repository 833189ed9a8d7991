#pragma once
// The exercise options and note-selection screen (screen 12). It stands between the lesson loading
// screen and a lesson's own screen:
//
// - Hand-over: its set-up copies the selected lesson's option defaults into the exercise option
//   globals (copyLessonSettings) and builds the widgets; on its first frame the screen passes a
//   Veskon Test (lesson 3) on to screen 18, and lesson 4 to screen 19, without drawing anything.
//   Every Veskon Test goes: lesson choice, lesson loading, one frame of screen 12, test.
// - Page: for lesson 2, or for every lesson while ShowOptionScreens is set, the screen stays and
//   shows "Select 4 notes ": 52 note pictures as four octave rows C2..C6, the Go, Overview and Exit
//   buttons, 18 picture slots and a large picture (or the staff while a voice sequence waits).
//   Go stores lesson 3 as the user's current lesson and returns to the lesson choice, Overview
//   returns to it, Exit ends the program.
//
// The extra options (assistance voice list, the two number fields, four check boxes) are drawn
// only while ShowExtraOptions is set, which nothing sets.
//
// Stops (hint 0): 7751 the set-up for a lesson outside 1..4 (copyLessonSettings), 7752 the first
// frame hands over a lesson other than 2, 3 or 4.

#include <array>
#include <cstdint>
#include <string_view>

#include "frame/toolkit/widget.h"

inline constexpr int32_t NoteToggleCount = 52;
inline constexpr int32_t NoteSlotCount = 18;

extern int32_t NoteSelectionPhase;  // 0 entering (one frame), 1 page shown
extern int32_t NoteSelectionPendingAction;
extern int32_t NoteSelectionReleasedAction;
extern int32_t NoteSelectionAnimationTick;  // grows by one a drawn frame, never set back
extern int32_t NoteSelectionFont;
extern int32_t NotesSelectedCount;
extern std::array<int32_t, NoteSlotCount + 1> NoteSlots;       // note index of slot 1..18
extern int32_t DisplayedNote;                                  // note on the staff while a sequence waits
extern std::array<uint8_t, NoteToggleCount + 1> NoteSelected;  // toggle k (1..52) created selected
extern int32_t AcceptMinimum;                                  // number field 1: 30..200, default 72
extern int32_t RandomPick;                                     // number field 2: 1..200, default 10
extern uint8_t SpareOptionFlag;
extern uint8_t ShowExtraOptions;
extern uint8_t ShowOptionScreens;

extern Widget NoteSelectionGoButton, AssistanceVoiceList, AcceptMinimumField, RandomPickField;
extern Widget PitchProgressionBox, AmplitudeProgressionBox, ScopeBox, SpareOptionBox;
extern std::array<Widget, NoteToggleCount + 1> NoteToggles;  // 1..52
extern Widget NoteSelectionExitButton, NoteSelectionOverviewButton;

// The note index of toggle k (1..52): four rows C..B of octaves 2..5, then C6, C3, C4, C5.
int32_t noteOfToggle(int32_t k);

// The check of a finished number field (1 AcceptMinimum, 2 RandomPick): an optional plus sign and
// digits giving a value in the field's range is taken; anything else gives the default. Returns
// whether the text was taken; value is set either way.
bool readNumberField(int32_t fieldNo, std::string_view text, int32_t& value);

void setUpNoteSelectionScreen();
// Leaves for the lesson's own screen: 2 to 17, 3 to 18, 4 to 19; stop 7752 for any other.
void enterLessonExercise();
void drawNotePicture(int32_t note, int32_t slot);
void drawNoteSelectionPicture();
void drawNoteSelectionButtons();
void getNoteSelectionButtonAction();
void drawNoteSelectionScreen();
void handleNoteSelectionKey(unsigned char key, int x, int y);
void handleNoteSelectionSpecialKey(int key, int x, int y);
void handleNoteSelectionMouse(int button, int state, int x, int y);
void handleNoteSelectionMotion(int x, int y);
void handleNoteSelectionPassiveMotion(int x, int y);
