#pragma once
// The replay options screen (screen 23): the options a recorded tune exercise is replayed and
// re-scored with, the tune's tempo, transposition, pitch sensitivity and beat accuracy, the replay
// itself (screen 24), the WAV export of the recording, and the way back to the lesson choice or
// into the same lesson again.
//
// The exercise result screen is its only entry: it calls setUpReplayOptionsScreen, sets
// DirectReplay and switches to screen 23. With ShowOptionScreens clear the first frame then passes
// straight on to the replay without drawing anything; the options show when the replay is quit
// back to screen 23 (DirectReplay clear) or when ShowOptionScreens is set.
//
// Action codes of the screen (besides the shared 1, 2, 3, 4 and 6):
//   27 Replay, 28/48/56/60 open the voice, click, count-off and note-text lists, 33 and 41..49,
//   57, 58 toggle a check box, 37..40 (37, 38 continue text entry; 39, 40 edit Pitch Sensitivity
//   or BeatAccuracy), 50 ChangeLesson, 51 RepeatLesson, 59 Export.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t ReplayOptionsPhase;  // 0 entered (the next draw prepares the screen), 1 active
extern int32_t ReplayOptionsPendingAction;
extern int32_t ReplayOptionsReleasedAction;
extern int32_t ReplayOptionsAnimationTick;  // 0..189
extern int32_t ReplayOptionsFont;           // 2, the 9 x 15 font
// Set by the result screen before it opens screen 23; cleared by the screen's first frame.
extern uint8_t DirectReplay;

// The screen's widgets, in the order they are created. The names of the exercise options screen's
// widgets are the same for some of them, hence the namespace.
namespace replayoptions {
extern Widget ReplayListenButton, ReplayInfoButton, ReplayStartButton, ReferenceNoteList, AssistanceVoiceList;
extern Widget RhythmKickBox, BlindExerciseBox, WaitTillHitBox, RestartFailedPartBox, CountOffList;
extern Widget SongPartVoiceList, GuitarChordsBox, BeatClicksList, AccompanimentBox;
extern Widget TranspositionField, TempoField, PitchSensitivityField, BeatAccuracyField;
extern Widget PitchProgressionBox, AmplitudeEnvelopeBox, AmplitudeProgressionBox, OnBeatHintsBox;
extern Widget CountingHintsBox, ScopeBox, ZorboBox, TextDisplayList;
extern Widget ChangeLessonButton, RepeatLessonButton, ExportButton;
}  // namespace replayoptions

// The 29 widgets in the order of their creation, and the 21 shown ones in the order they are drawn.
std::span<Widget* const> replayOptionsWidgets();
std::span<Widget* const> replayOptionsShownWidgets();

// The folder the export's save dialog starts in: the documents folder's "ResourceFiles" when that
// folder exists, else the documents folder itself (empty: the dialog's own choice).
std::string recordingExportFolder(const std::string& documentsFolder);

// An Alert for the screen's next entry: its first frame clears the Alert as it prepares the screen
// and then shows these lines (the replay tells this way why it came back without playing).
// setUpReplayOptionsScreen drops a message that was not shown.
void alertOnReplayOptionsEntry(const std::array<std::string, 3>& lines);

// The test build's way to see the options before one replay although ShowOptionScreens is clear:
// ShowOptionScreens is set now and put back as it was when the screen is left, whichever way.
void showReplayOptionsThisTime();

// Copies the options of SelectedLesson's LessonSettings (lessons 1..3; any other lesson is fatal
// stop 9001), sets CountOffType, SongPartVoice, PlayGuitarChords, BeatClicks and PlayAccompaniment
// to 0, creates the 29 widgets from the option values and sets phase 0.
void setUpReplayOptionsScreen();

// Every widget of the screen idle except the given one; while a field is edited the edited field
// keeps the focus and state 8 and an action 0 becomes 6; otherwise the prompt is cleared. Returns
// the given widget's action code.
int32_t releaseReplayOptionsButtons(Widget& widget);

void drawReplayOptionsButtons();
void getReplayOptionsButtonAction();
void drawReplayOptionsScreen();
void handleReplayOptionsKey(unsigned char key, int x, int y);
void handleReplayOptionsSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// replayOptionsTakesInput() holds.
extern const ScreenInput ReplayOptionsInput;
bool replayOptionsTakesInput();
