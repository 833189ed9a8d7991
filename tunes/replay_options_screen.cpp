/*
 * Runs the replay options screen. setUpScreen copies the selected lesson's replay defaults into
 * the shared option globals and builds 29 widgets chained into a Tab ring; ShownControls selects
 * the 21 that are drawn and gives each its action code. Clicks and keys only store an action code.
 * On each frame, drawScreen either prepares the screen (phase 0) or, in phase 1, runs any stored
 * code through runButtonAction and then draws. runButtonAction passes shared codes to
 * runSharedAction, whose hooks handle a chosen popup entry and a finished field entry; it then
 * applies check-box toggles, opens lists, starts field edits and leaves the screen. The functions
 * at the end are the entry points the header declares.
 */
#include "tunes/replay_options_screen.h"

#include <array>
#include <string_view>
#include <sys/stat.h>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "music/exercise_records.h"
#include "music/note_labels.h"
#include "music/pitch_bands.h"
#include "platform/file_dialogs.h"
#include "tunes/frame_scoring.h"
#include "tunes/option_fields.h"
#include "tunes/recording_file.h"
#include "tunes/tempo_change.h"
#include "tunes/transposition.h"

int32_t ReplayOptionsPhase = 0;
// The action the next frame runs. Key handling and the shared input code write it; runButtonAction
// resets it to 0 once an action is done, except on paths that hand it on (37/38 become 6, field
// edits pass it to startEditingField).
int32_t ReplayOptionsPendingAction = 0;
// Handed, with the pending code, to takeReleasedAction at the start of runButtonAction; drawScreen
// calls runButtonAction whenever this or the pending code is non-zero.
int32_t ReplayOptionsReleasedAction = 0;
// Passed to runSharedAction and finishScreenFrame; divided by AnimationTicksPerPicture, it picks
// the picture drawLoopAnimation shows.
int32_t ReplayOptionsAnimationTick = 0;
// Every text on the page is drawn in this font; setUpScreen sets it back to 2 each time.
int32_t ReplayOptionsFont = 2;
uint8_t DirectReplay = 0;

namespace replayoptions {
// Eight of these widgets are created and reset but are not in ShownControls, so they are never
// drawn: Listen, Info, the reference-note and assistance-voice lists, the Wait-till-hit and
// restart boxes, and the transposition and tempo fields.
Widget ReplayListenButton, ReplayInfoButton, ReplayStartButton, ReferenceNoteList, AssistanceVoiceList;
Widget RhythmKickBox, BlindExerciseBox, WaitTillHitBox, RestartFailedPartBox, CountOffList;
Widget SongPartVoiceList, GuitarChordsBox, BeatClicksList, AccompanimentBox;
Widget TranspositionField, TempoField, PitchSensitivityField, BeatAccuracyField;
Widget PitchProgressionBox, AmplitudeEnvelopeBox, AmplitudeProgressionBox, OnBeatHintsBox;
Widget CountingHintsBox, ScopeBox, ZorboBox, TextDisplayList;
Widget ChangeLessonButton, RepeatLessonButton, ExportButton;
}  // namespace replayoptions

namespace replayoptions {
namespace {

// The display check boxes use the bare codes 41..47, written out both in ShownControls and in
// Toggles, so a change to one of those codes has to be made in both places.
constexpr int32_t ActionReplay = 27;
constexpr int32_t ActionOpenVoiceList = 28;
constexpr int32_t ActionToggleGuitarChords = 33;
constexpr int32_t ActionEditPitchSensitivity = 39;
constexpr int32_t ActionEditBeatAccuracy = 40;
constexpr int32_t ActionToggleAccompaniment = 49;
constexpr int32_t ActionOpenClickList = 48;
constexpr int32_t ActionChangeLesson = 50;
constexpr int32_t ActionRepeatLesson = 51;
constexpr int32_t ActionOpenCountOffList = 56;
constexpr int32_t ActionToggleRhythmKick = 57;
constexpr int32_t ActionToggleBlindExercise = 58;
constexpr int32_t ActionExport = 59;
constexpr int32_t ActionOpenNoteTextList = 60;

// Compared against PopupListId when an entry is chosen. Ids 3 and 4 have rows in ChoiceLists, but
// listOpenedBy never returns them.
constexpr int32_t VoiceListId = 1;
constexpr int32_t ClickListId = 2;
constexpr int32_t ReferenceNoteListId = 3;
constexpr int32_t AssistanceVoiceListId = 4;
constexpr int32_t CountOffListId = 5;
constexpr int32_t NoteTextListId = 6;

// Given to createWidget as the field number. The key handlers accept edit keys only while
// EditFieldNo is between 1 and 4; number 0 marks a widget that is not a numeric field.
constexpr int32_t TempoFieldNo = 1;
constexpr int32_t TranspositionFieldNo = 2;
constexpr int32_t PitchSensitivityFieldNo = 3;
constexpr int32_t BeatAccuracyFieldNo = 4;

constexpr int32_t StopLessonWithoutSettings = 9001;
constexpr int32_t StatusPicture = 4;

// Every widget in creation order. releaseButtons idles all of them, including the eight that are
// never drawn.
const std::array<Widget*, 29> AllWidgets {&ReplayListenButton,
                                          &ReplayInfoButton,
                                          &ReplayStartButton,
                                          &ReferenceNoteList,
                                          &AssistanceVoiceList,
                                          &RhythmKickBox,
                                          &BlindExerciseBox,
                                          &WaitTillHitBox,
                                          &RestartFailedPartBox,
                                          &CountOffList,
                                          &SongPartVoiceList,
                                          &GuitarChordsBox,
                                          &BeatClicksList,
                                          &AccompanimentBox,
                                          &TranspositionField,
                                          &TempoField,
                                          &PitchSensitivityField,
                                          &BeatAccuracyField,
                                          &PitchProgressionBox,
                                          &AmplitudeEnvelopeBox,
                                          &AmplitudeProgressionBox,
                                          &OnBeatHintsBox,
                                          &CountingHintsBox,
                                          &ScopeBox,
                                          &ZorboBox,
                                          &TextDisplayList,
                                          &ChangeLessonButton,
                                          &RepeatLessonButton,
                                          &ExportButton};

// The shown widgets in drawing order, with their actions and tool-tips. The right button raises
// nothing on this screen.
const ScreenControl ShownControls[] {
    {&ReplayStartButton,
     {.leftRelease = ActionReplay},
     "Release Button to start the exercice with the selected options",
     "Click to start the exercice with the selected options"},
    {&RhythmKickBox,
     {.leftRelease = ActionToggleRhythmKick},
     "Release Button to set Zorbo kicking the baton when a new note starts",
     "Click to set Zorbo kicking the baton when a new note starts"},
    {&BlindExerciseBox,
     {.leftRelease = ActionToggleBlindExercise},
     "Release Button to play the exercise from heart (no notes are shown)",
     "Click to play the exercise from heart (no notes are shown)"},
    {&CountOffList,
     {.leftPress = ActionOpenCountOffList},
     "Release Button to choose from the count off possibilities",
     "Click to choose from the count off possibilities"},
    {&SongPartVoiceList,
     {.leftPress = ActionOpenVoiceList},
     "Release Button to choose the voice of the melody team-player",
     "Click to choose the voice of the melody team-player"},
    {&GuitarChordsBox,
     {.leftRelease = ActionToggleGuitarChords},
     "Release Button to activate guitar chord accompaniment",
     "Click to activate guitar chord accompaniment"},
    {&PitchSensitivityField,
     {.leftRelease = ActionEditPitchSensitivity},
     "Release Button to set the pitch sensitivity (Pitch deviation still counted as correct)",
     "Click to set the pitch sensitivity (Pitch deviation still counted as correct)"},
    {&BeatAccuracyField,
     {.leftRelease = ActionEditBeatAccuracy},
     "Release Button to set beat accuracy (on beat deviation still counted as correct)",
     "Click to set beat accuracy (on beat deviation still counted as correct)"},
    {&PitchProgressionBox,
     {.leftRelease = 41},
     "Release Button to set the display to plot your pitch",
     "Click to set the display to plot your pitch"},
    {&AmplitudeEnvelopeBox,
     {.leftRelease = 42},
     "Release Button to set the display to plot the loudness around the pitch",
     "Click to set the display to plot the loudness around the pitch curve"},
    {&AmplitudeProgressionBox,
     {.leftRelease = 43},
     "Release Button to show the amplitude progression",
     "Click to show the amplitude progression curve"},
    {&OnBeatHintsBox,
     {.leftRelease = 44},
     "Release Button to show On-Beat feedback (correct, too early, too late)",
     "Click to show On-Beat feedback (correct, too early, too late)"},
    {&CountingHintsBox,
     {.leftRelease = 45},
     "Release Button to display how to count the notes",
     "Click to display how to count the notes"},
    {&ScopeBox,
     {.leftRelease = 46},
     "Release Button to see a scope-like loudness curve",
     "Click to see a scope-like loudness curve"},
    {&ZorboBox, {.leftRelease = 47}, "Release Button to hide Zorbo", "Click to hide Zorbo"},
    {&TextDisplayList,
     {.leftPress = ActionOpenNoteTextList},
     "Release Button to choose Additional Text",
     "Click to choose additional text"},
    {&BeatClicksList,
     {.leftPress = ActionOpenClickList},
     "Release Button to choose accompanying click counting",
     "Click to choose accompanying click counting"},
    {&AccompanimentBox,
     {.leftRelease = ActionToggleAccompaniment},
     "Release Button to have an accompaniment playing along with you",
     "Click to have an accompaniment playing along with you"},
    {&ChangeLessonButton,
     {.leftRelease = ActionChangeLesson},
     "Release Button to exit the program",
     "Click to return to the lessons choice menu"},
    {&RepeatLessonButton,
     {.leftRelease = ActionRepeatLesson},
     "Release Button to repeat lesson",
     "Click to repeat the lesson"},
    {&ExportButton,
     {.leftRelease = ActionExport},
     "Release Button to export the recording of this exercise",
     "Click to export the recording of this exercise"},
};

// Copies each control's widget pointer in ShownControls order. The list's size is taken from
// ShownControls, so the two arrays always have the same length (21).
std::array<Widget*, std::size(ShownControls)> shownWidgetList() {
  std::array<Widget*, std::size(ShownControls)> list {};
  for (size_t i = 0; i < list.size(); ++i) list[i] = ShownControls[i].widget;
  return list;
}
// Filled once at start-up from ShownControls, which is defined earlier in this file and so is
// already initialised.
const std::array<Widget*, std::size(ShownControls)> ShownWidgets = shownWidgetList();

// AlertFollowUp 1..4 gives 37..40 when the Alert is dismissed; nothing here sets it above 0.
int32_t followUpAction(int32_t followUp) { return followUp >= 1 && followUp <= 4 ? 36 + followUp : 0; }

}  // namespace
}  // namespace replayoptions

// Gives the shared handlers the pending and released codes, the shown controls and the follow-up
// mapping. The drawing, release, key and action paths all go through it.
const ScreenInput ReplayOptionsInput {&ReplayOptionsPendingAction, &ReplayOptionsReleasedAction,
                                      replayoptions::ShownControls, replayoptions::followUpAction};

namespace replayoptions {
namespace {

// The check boxes and the option each one sets.
struct Toggle {
  int32_t action;
  Widget* box;
  // Set to 1 while the box is ticked (Flag 0) and to 0 otherwise.
  uint8_t* option;
};
// runButtonAction flips every entry whose action equals the code, so a code listed twice would
// flip two boxes.
const Toggle Toggles[] {
    {ActionToggleGuitarChords, &GuitarChordsBox, &PlayGuitarChords},
    {41, &PitchProgressionBox, &ShowPitchProgression},
    {42, &AmplitudeEnvelopeBox, &ShowAmplitudeEnvelope},
    {43, &AmplitudeProgressionBox, &ShowAmplitudeProgression},
    {44, &OnBeatHintsBox, &ShowOnBeatHints},
    {45, &CountingHintsBox, &ShowCountingHints},
    {46, &ScopeBox, &ShowScope},
    {47, &ZorboBox, &ShowZorbo},
    {ActionToggleAccompaniment, &AccompanimentBox, &PlayAccompaniment},
    {ActionToggleRhythmKick, &RhythmKickBox, &RhythmKick},
    {ActionToggleBlindExercise, &BlindExerciseBox, &BlindExercise},
};

// The choice lists: opener, entries offered, title and the option they set (entries beyond
// `count` leave the option unchanged).
struct ChoiceList {
  int32_t id;
  Widget* opener;
  std::span<const std::string_view> entries;
  std::string_view title;
  int32_t* option;
  // The number of entries that map to an option value. A chosen index at or above it only changes
  // the opener's caption; for example, with count 4 a hit on index 3 sets the option to 3.
  int32_t count;
};
// The reference-note and assistance-voice rows have no entries and no title; they matter only if
// PopupListId holds their id when an entry is chosen.
const ChoiceList ChoiceLists[] {
    {VoiceListId, &SongPartVoiceList, std::span<const std::string_view>(VoiceNames.data(), 4), "Choose voice",
     &SongPartVoice, 4},
    {ClickListId, &BeatClicksList, ClickOptionNames, "Choose Beat Clicks", &BeatClicks, 6},
    {ReferenceNoteListId, &ReferenceNoteList, {}, "", &ReferenceNoteOption, 6},
    {AssistanceVoiceListId, &AssistanceVoiceList, {}, "", &AssistanceVoice, 4},
    {CountOffListId, &CountOffList, CountOffNames, "Choose the Count-Off type", &CountOffType, 5},
    {NoteTextListId, &TextDisplayList, NoteTextNames, "Choose Note Text to display", &NoteTextMode, 6},
};

// A linear search that returns nullptr for an unknown id. popupEntryChosen checks for that;
// openList gets its ids from listOpenedBy, and all of those are in the table.
const ChoiceList* choiceList(int32_t id) {
  for (const ChoiceList& list : ChoiceLists) {
    if (list.id == id) return &list;
  }
  return nullptr;
}

template <size_t N>
std::string nameOf(const std::array<std::string_view, N>& names, int32_t value) {
  // An out-of-range option value, such as -1 or N, gives an empty caption instead of reading
  // outside the array.
  if (value < 0 || value >= static_cast<int32_t>(N)) return {};
  return std::string(names[static_cast<size_t>(value)]);
}

// Makes a 25 x 18 check box whose Flag is 0 when the option is set; for example, RhythmKick 1
// gives Flag 0, a ticked box. `previous` then moves on so that the next widget is chained after
// this one.
void createBox(Widget& box, int32_t left, int32_t bottom, uint8_t option, Widget*& previous) {
  createWidget(0, box, CheckBox, left, left + 25, bottom, bottom + 18, WidgetIdle, option ? 0 : 1, "", previous);
  previous = &box;
}

// Every control is 18 high with Flag 1. fieldNo is non-zero only for the four numeric fields.
void createControl(int32_t fieldNo, Widget& widget, int32_t kind, int32_t left, int32_t right, int32_t bottom,
                   const std::string& caption, Widget*& previous) {
  createWidget(fieldNo, widget, kind, left, right, bottom, bottom + 18, WidgetIdle, 1, caption, previous);
  previous = &widget;
}

void copyReplaySettings(int32_t lesson) {
  // Lessons outside 1..3 have no row in LessonSettingsTable.
  if (lesson < 1 || lesson > 3) stopProgram(0, StopLessonWithoutSettings);
  // Lesson N reads row N-1; for example, lesson 3 reads LessonSettingsTable[2].
  const LessonSettings& settings = LessonSettingsTable[static_cast<size_t>(lesson - 1)];
  ReferenceNoteOption = settings.ReferenceNoteOption;
  AssistanceVoice = settings.AssistanceVoice;
  RhythmKick = settings.RhythmKick;
  BlindExercise = settings.BlindExercise;
  RestartFailedPart = settings.PartEndSwitch;
  PitchSensitivity = settings.PitchSensitivity;
  BeatAccuracy = settings.BeatAccuracy;
  ShowPitchProgression = settings.ShowPitchProgression;
  ShowAmplitudeEnvelope = settings.ShowAmplitudeEnvelope;
  ShowAmplitudeProgression = settings.ShowAmplitudeProgression;
  ShowOnBeatHints = settings.ShowOnBeatHints;
  ShowCountingHints = settings.ShowCountingHints;
  ShowScope = settings.ShowScope;
  ShowZorbo = settings.ShowZorbo;
  // These sound and count-off options are not taken from the lesson: every setup starts them at 0.
  CountOffType = 0;
  SongPartVoice = 0;
  PlayGuitarChords = 0;
  BeatClicks = 0;
  PlayAccompaniment = 0;
}

// ---- Actions ----

// The message the next entry shows (alertOnReplayOptionsEntry).
std::array<std::string, 3> EntryAlert;
// Set by alertOnReplayOptionsEntry. Cleared either by setUpScreen, which drops the message, or by
// the first frame that reaches phase 1.
bool EntryAlertPending = false;

// ShowOptionScreens as it was before showReplayOptionsThisTime set it, while it is set that way.
bool OptionScreensLent = false;
// Valid only while OptionScreensLent is true.
uint8_t OptionScreensBefore = 0;

// Does nothing unless the value was lent, so leaving twice restores it only once and cannot
// overwrite a later change.
void putBackOptionScreens() {
  if (!OptionScreensLent) return;
  ShowOptionScreens = OptionScreensBefore;
  OptionScreensLent = false;
}

// Every way out of the screen: the next entry prepares it again.
void leaveScreen(int32_t screen) {
  clearFocus();
  // Phase 0 makes the next drawScreen on this screen prepare it again: focus, entry Alert and
  // ShowOptionScreens check.
  ReplayOptionsPhase = 0;
  putBackOptionScreens();
  CurrentScreen = screen;
}

// Flips the box, then derives the option from the new Flag. For example, option 1 gives Flag 0; a
// click makes Flag 1 and the option 0.
void toggle(const Toggle& t) {
  t.box->Flag = t.box->Flag == 0 ? 1 : 0;
  *t.option = t.box->Flag == 0 ? 1 : 0;
  // Idles the box so that it no longer shows as pressed after the release.
  t.box->State = WidgetIdle;
}

// The popupEntryChosen hook runs this for the list named by PopupListId; ids not in ChoiceLists
// are ignored.
void popupEntryChosen() {
  const ChoiceList* list = choiceList(PopupListId);
  if (!list) return;
  // Unmarks every entry (Flag 1) so that only the chosen one carries the mark (Flag 0).
  for (int32_t i = 0; i < PopupEntryCount; ++i) PopupEntries[static_cast<size_t>(i)].Flag = 1;
  Widget& chosen = PopupEntries[static_cast<size_t>(PopupHitIndex)];
  chosen.Flag = 0;
  list->opener->Caption = chosen.Caption;
  // The opener's caption changes even when the index is past `count`; only the option value is
  // guarded.
  if (PopupHitIndex < list->count) {
    *list->option = PopupHitIndex;
    // The note labels depend on NoteTextMode, so they are rebuilt as soon as it changes.
    if (list->id == NoteTextListId) relabelNotes();
  }
}

// Called only for the four open-list codes, so the default case stands for ActionOpenNoteTextList.
int32_t listOpenedBy(int32_t action) {
  switch (action) {
    case ActionOpenVoiceList: return VoiceListId;
    case ActionOpenClickList: return ClickListId;
    case ActionOpenCountOffList: return CountOffListId;
    default: return NoteTextListId;
  }
}

void openList(int32_t id) {
  const ChoiceList* list = choiceList(id);
  openPopupList(id, *list->opener, list->entries, list->title);
}

// Shows the text on the Alert's middle line, with the first and third lines blank.
void setHelpLine(std::string_view line) { setAlert("", line, ""); }

void tempoEntered() {
  // tempoFieldValue returns both the value and the text the field should show, and that text
  // replaces what was typed.
  const OptionFieldValue v = tempoFieldValue(TempoField.Caption);
  TempoField.Caption = v.Caption;
  setTempo(v.Value);
}

void transpositionEntered() {
  const OptionFieldValue v = transpositionFieldValue(TranspositionField.Caption);
  TranspositionField.Caption = v.Caption;
  // Transposition is set before transposeTune is called, and transposeTune takes no argument.
  Transposition = v.Value;
  transposeTune();
}

void pitchSensitivityEntered() {
  // While Wait-till-hit is set, the caption goes back to EditSavedText, and the sensitivity and
  // pitch bands stay as they were.
  if (WaitTillHit) {
    PitchSensitivityField.Caption = EditSavedText;
    setHelpLine("Wait til Hit disables pitch sensitivity changes in replay");
    return;
  }
  const OptionFieldValue v = pitchSensitivityFieldValue(PitchSensitivityField.Caption);
  PitchSensitivityField.Caption = v.Caption;
  PitchSensitivity = v.Value;
  // The bands below are computed from PitchBandCents, which gets the new sensitivity first.
  PitchBandCents = PitchSensitivity;
  // Both loops cover notes 0..ExerciseNoteCount inclusive. The loops are separate, so every band
  // is recomputed before any band is widened.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) pitchBandOf(i);
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) widenPitchBandToNextNote(i);
  // v.Reset picks the message that reports a fall back to the default value.
  setHelpLine(v.Reset ? "-- !!! Pitch Sensitivity reset to default !!!! --"
                      : "pitch sensitivity changed to " + std::to_string(PitchSensitivity));
}

void beatAccuracyEntered() {
  const OptionFieldValue v = beatAccuracyFieldValue(BeatAccuracyField.Caption);
  BeatAccuracyField.Caption = v.Caption;
  BeatAccuracy = v.Value;
  setHelpLine(v.Reset ? "-- !!! BeatAccuracy reset to default !!!! --"
                      : "BeatAccuracy changed to " + std::to_string(BeatAccuracy));
}

// Code 6 once an entry is done: the field's value is taken, then the Tab ring goes on.
bool entryDone(int32_t fieldNo) {
  switch (fieldNo) {
    case 0: setAlert("", "Click \"Replay\" to start the replay", "with the selected options"); break;
    case TempoFieldNo: tempoEntered(); break;
    case TranspositionFieldNo: transpositionEntered(); break;
    case PitchSensitivityFieldNo: pitchSensitivityEntered(); break;
    case BeatAccuracyFieldNo: beatAccuracyEntered(); break;
    default: return false;
  }
  // Tempo and transposition leave the prompt as it is; field 0, pitch sensitivity and beat
  // accuracy clear it.
  if (fieldNo == 0 || fieldNo == PitchSensitivityFieldNo || fieldNo == BeatAccuracyFieldNo) PromptLine.clear();
  // Return hands the focus to Replay. Tab goes on along the ring to the next field: the focus
  // stays with the field just left so that the search starts from it (a focused button would stop
  // the search).
  if (LastEditKey == KeyReturn) setFocus(&ReplayStartButton);
  // With no field left (field 0), Tab puts the focus on Replay.
  if (LastEditKey == KeyTab) setFocus(fieldNo == 0 ? &ReplayStartButton : EditedWidget);
  // Every handled field, like the default case, returns false.
  return false;
}

// The shared action code calls these when a popup entry is chosen and when a field entry ends with
// code 6.
const ScreenActionHooks ReplayOptionsHooks {.popupEntryChosen = popupEntryChosen, .entryDone = entryDone};

void exportRecording() {
  // EarlyWake is cleared, as it is on the Replay and ChangeLesson actions.
  EarlyWake = false;
  // The save dialog starts in the folder recordingExportFolder picks, and the chosen path goes
  // straight to exportRecordingAsWav.
  exportRecordingAsWav(platform::chooseRecordingFile(recordingExportFolder(DocumentsFolder)));
}

// Accepts digits and editing keys. '+' is accepted only as the first character; '-' only as the
// first character of the transposition field. So "-3" can be typed there, while "12+" or a minus
// in the tempo field is refused.
bool takesFieldKey(unsigned char key) {
  switch (key) {
    case KeyBackspace:
    case KeyTab:
    case KeyLineFeed:
    case KeyReturn:
    case KeyEscape:
    case KeyDelete: return true;
    case '+': return EditLength == 0;
    case '-': return EditLength == 0 && EditedWidget == &TranspositionField;
    default: return key >= '0' && key <= '9';
  }
}

// ---- Drawing ----

std::string_view exerciseTypeText(int32_t type) {
  // Types 5 and 6 share one text. Any other type gives an empty view, which drawPage skips.
  switch (type) {
    case 0: return "Exercise Type: Pitch";
    case 1: return "Exercise Type: Rhythm";
    case 2: return "Exercise Type: Loudness";
    case 3: return "Exercise Type: NoteOk";
    case 4: return "Exercise Type: Song";
    case 5:
    case 6: return "Exercise Type: Interval";
    default: return {};
  }
}

struct Label {
  // The start of the text. A larger y is higher on the page: the title is at 630, above every
  // group.
  double x, y;
  std::string_view text;
};
// Two columns, at x 30 and x 470, with rows 22 units apart inside each group.
constexpr Label Labels[] {
    {30, 568, "You may listen to your exercise as many times"},
    {30, 546, "as you wish. By changing the sensitivity"},
    {30, 524, "option, you can see the score at that setting."},
    {30, 414, "Rhythm-Kick ...................."},
    {30, 392, "Blind-Exercise ................."},
    {30, 326, "CountOff ......................."},
    {30, 260, "Pitch Sensitivity .............."},
    {30, 238, "Beat Accuracy .................."},
    {470, 568, "Pitch progression ............."},
    {470, 546, "Pitch with AmplitudeEnvelope .."},
    {470, 524, "Amplitude Progression ........."},
    {470, 502, "OnBeat Hints .................."},
    {470, 480, "Counting Hints ................"},
    {470, 458, "Scope ........................."},
    {470, 436, "ZorboTheCat ..................."},
    {470, 416, "Text Display ................... "},
    {470, 350, "SongPart Voice ................"},
    {470, 328, "Play GuitarChords ............."},
    {470, 306, "BeatClicks ...................."},
    {470, 284, "Play Accompaignment ..........."},
    {470, 160, "Replay Exercise ......"},
    {470, 138, "Exit Replay .........."},
    {470, 116, "Recording ............"},
};

// A heading at x, y with an outline rectangle given as left, right, bottom and top; bottom is
// below top.
struct Group {
  double x, y;
  std::string_view heading;
  double left, right, bottom, top;
};
constexpr Group Groups[] {
    {30, 595, "Replay Overview:", 25, 452, 515, 588},   {30, 485, "Replay Options:", 25, 452, 233, 478},
    {470, 595, "Display Options:", 465, 928, 410, 588}, {470, 377, "Sound Options:", 465, 928, 233, 370},
    {470, 187, "Control:", 465, 928, 110, 180},
};

void drawPage() {
  const int32_t font = ReplayOptionsFont;
  // An out-of-range SelectedLesson leaves the title empty instead of indexing past
  // LessonFolderNames.
  const std::string title = SelectedLesson >= 0 && SelectedLesson < static_cast<int32_t>(LessonFolderNames.size())
                                ? std::string(LessonFolderNames[static_cast<size_t>(SelectedLesson)])
                                : std::string();
  drawColouredText(font, HeadingBlack, "Exercise Title: " + title, 30, 630);
  const std::string_view type = exerciseTypeText(static_cast<int32_t>(CurrentExerciseType));
  if (!type.empty()) drawColouredText(font, HeadingBlack, type, 470, 630);
  drawLine(RuleOlive, 25, 623, 930, 623);
  for (const Group& g : Groups) {
    drawColouredText(font, BoxGreen, g.heading, g.x, g.y);
    drawOutline(BoxGreen, g.left, g.bottom, g.right, g.top);
  }
  for (const Label& l : Labels) drawColouredText(font, HeadingBlack, l.text, l.x, l.y);
}

}  // namespace

std::span<Widget* const> allWidgets() { return AllWidgets; }
std::span<Widget* const> shownWidgets() { return ShownWidgets; }

// Adds a '/' only when it is missing. For example, "/home/u/Docs" checks
// "/home/u/Docs/ResourceFiles" and returns that path if it is a directory; otherwise it returns
// "/home/u/Docs" unchanged.
std::string exportFolder(const std::string& documentsFolder) {
  // An empty documents folder gives an empty result, leaving the start folder to the dialog.
  if (documentsFolder.empty()) return {};
  std::string folder = documentsFolder;
  if (folder.back() != '/') folder += '/';
  const std::string resources = folder + "ResourceFiles";
  struct stat info {};
  if (stat(resources.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return resources;
  return documentsFolder;
}

void setUpScreen() {
  ReplayOptionsPhase = 0;
  // A message queued before this setup is dropped; alertOnReplayOptionsEntry has to be called
  // after setup for the message to show.
  EntryAlertPending = false;
  copyReplaySettings(SelectedLesson);
  // The first widget has no predecessor in the chain.
  Widget* previous = nullptr;
  createControl(0, ReplayListenButton, PushButton, 330, 395, 568, "Listen", previous);
  createControl(0, ReplayInfoButton, PushButton, 330, 395, 546, "Info", previous);
  createControl(0, ReplayStartButton, PushButton, 668, 731, 156, "Replay", previous);
  createControl(0, ReferenceNoteList, DropDownOpener, 330, 450, 458,
                nameOf(ReferenceNoteOptionNames, ReferenceNoteOption), previous);
  createControl(0, AssistanceVoiceList, DropDownOpener, 330, 450, 436, nameOf(VoiceNames, AssistanceVoice), previous);
  createBox(RhythmKickBox, 330, 414, RhythmKick, previous);
  createBox(BlindExerciseBox, 330, 392, BlindExercise, previous);
  createBox(WaitTillHitBox, 330, 370, WaitTillHit, previous);
  createBox(RestartFailedPartBox, 330, 348, RestartFailedPart, previous);
  createControl(0, CountOffList, DropDownOpener, 330, 450, 326, nameOf(CountOffNames, CountOffType), previous);
  createControl(0, SongPartVoiceList, DropDownOpener, 750, 830, 350, nameOf(VoiceNames, SongPartVoice), previous);
  createBox(GuitarChordsBox, 750, 328, PlayGuitarChords, previous);
  createControl(0, BeatClicksList, DropDownOpener, 750, 920, 306, nameOf(ClickOptionNames, BeatClicks), previous);
  createBox(AccompanimentBox, 750, 284, PlayAccompaniment, previous);
  // The numeric fields show their current values as plain decimal text.
  createControl(TranspositionFieldNo, TranspositionField, TextField, 330, 370, 282, std::to_string(Transposition),
                previous);
  createControl(TempoFieldNo, TempoField, TextField, 330, 370, 304, std::to_string(Tempo), previous);
  createControl(PitchSensitivityFieldNo, PitchSensitivityField, TextField, 330, 370, 260,
                std::to_string(PitchSensitivity), previous);
  createControl(BeatAccuracyFieldNo, BeatAccuracyField, TextField, 330, 370, 238, std::to_string(BeatAccuracy),
                previous);
  createBox(PitchProgressionBox, 750, 568, ShowPitchProgression, previous);
  createBox(AmplitudeEnvelopeBox, 750, 546, ShowAmplitudeEnvelope, previous);
  createBox(AmplitudeProgressionBox, 750, 524, ShowAmplitudeProgression, previous);
  createBox(OnBeatHintsBox, 750, 502, ShowOnBeatHints, previous);
  createBox(CountingHintsBox, 750, 480, ShowCountingHints, previous);
  createBox(ScopeBox, 750, 458, ShowScope, previous);
  createBox(ZorboBox, 750, 436, ShowZorbo, previous);
  createControl(0, TextDisplayList, DropDownOpener, 750, 920, 416, nameOf(NoteTextNames, NoteTextMode), previous);
  // The note-text list stays outside the Tab ring: the lesson buttons follow the Zorbo box.
  previous = &ZorboBox;
  createControl(0, ChangeLessonButton, PushButton, 668, 788, 134, "ChangeLesson", previous);
  createControl(0, RepeatLessonButton, PushButton, 803, 923, 134, "RepeatLesson", previous);
  createControl(0, ExportButton, PushButton, 668, 788, 112, "Export", previous);
  // Closes the ring, so Tab from Export returns to the first widget.
  ExportButton.Next = &ReplayListenButton;
  ReplayOptionsFont = 2;
}

int32_t releaseButtons(Widget& widget) {
  // The state of the given widget is saved, all 29 widgets are idled, and then the saved state is
  // put back, so only that widget keeps its state while the shared release handling decides the
  // action.
  const int32_t state = widget.State;
  for (Widget* w : AllWidgets) w->State = WidgetIdle;
  widget.State = state;
  return releaseScreenButtons(ReplayOptionsInput, widget);
}

void drawButtons() { drawScreenButtons(ReplayOptionsInput); }

void runButtonAction() {
  takeReleasedAction(ReplayOptionsInput);
  int32_t& pending = ReplayOptionsPendingAction;
  const int32_t code = pending;
  // Codes 3 and 4 drop the focus before the shared handling runs.
  if (code == 3 || code == 4) clearFocus();
  if (runSharedAction(ReplayOptionsInput, ReplayOptionsHooks, ReplayOptionsAnimationTick)) {
    // After a shared action, the prompt is cleared only for codes 1, 3 and 4. The pending code is
    // left to the shared handler.
    if (code == 1 || code == 3 || code == 4) PromptLine.clear();
    return;
  }
  // Runs before the switch; the toggle codes then reach the switch's default and end with the
  // prompt and the code cleared.
  for (const Toggle& t : Toggles) {
    if (t.action == code) toggle(t);
  }
  switch (code) {
    case ActionReplay:
      EarlyWake = false;
      // For a lesson outside 1..3 the screen stays, and only the prompt and the code are cleared.
      if (SelectedLesson >= 1 && SelectedLesson <= 3) leaveScreen(ScreenReplay);
      break;
    case ActionOpenVoiceList:
    case ActionOpenClickList:
    case ActionOpenCountOffList:
    case ActionOpenNoteTextList:
      // The list's title stays in the prompt.
      openList(listOpenedBy(code));
      // Returns before the prompt is cleared, which keeps the list's title there.
      pending = 0;
      return;
    case 54:
    // 54 and 55 are dropped without touching the prompt.
    case 55: pending = 0; return;
    case 37:
    // Turns the Alert follow-ups 37 and 38 into code 6, which the next call passes to the shared
    // handling to continue the text entry.
    case 38: pending = 6; return;
    case ActionEditPitchSensitivity:
      // The pending code is handed to the edit; it is not reset here.
      startEditingField(PitchSensitivityField, "Enter the new pitch sensitivity", pending);
      return;
    case ActionEditBeatAccuracy: startEditingField(BeatAccuracyField, "Enter the new BeatAccuracy", pending); return;
    case ActionChangeLesson:
      EarlyWake = false;
      // Lesson 0 is outside 1..3, which copyReplaySettings accepts, so the screen needs a new
      // lesson choice before it can be set up again.
      SelectedLesson = 0;
      leaveScreen(ScreenLessonChoice);
      break;
    case ActionRepeatLesson:
      // The lesson is prepared again with its option defaults.
      stopSource(SoundSources[1]);
      RepeatLessonButton.State = WidgetIdle;
      setUpNoteSelectionScreen();
      leaveScreen(ScreenLessonLoading);
      break;
    case ActionExport: exportRecording(); break;
    default: break;
  }
  PromptLine.clear();
  pending = 0;
}

void drawScreen() {
  // The first frame after an entry prepares the screen and then returns without drawing.
  if (ReplayOptionsPhase == 0) {
    restartFrameGrid();
    enterScreen();
    setFocus(DirectReplay ? &ReplayStartButton : &ChangeLessonButton);
    // With DirectReplay set and ShowOptionScreens clear, the phase stays 0 and the screen switches
    // to the replay. A later return to this screen is therefore prepared again; any entry Alert
    // stays pending.
    if (DirectReplay && !ShowOptionScreens) {
      clearFocus();
      CurrentScreen = ScreenReplay;
    } else {
      ReplayOptionsPhase = 1;
      if (EntryAlertPending) setAlert(EntryAlert[0], EntryAlert[1], EntryAlert[2]);
      EntryAlertPending = false;
    }
    // Cleared on both paths, so a return from the replay shows the options with the focus on
    // ChangeLesson.
    DirectReplay = 0;
    AlertFollowUp = 0;
    return;
  }
  if (ReplayOptionsPhase != 1) return;
  // The action can leave the screen (phase back to 0); the drawing below still runs for this
  // frame.
  if (ReplayOptionsPendingAction != 0 || ReplayOptionsReleasedAction != 0) getReplayOptionsButtonAction();
  beginScreenDrawing();
  // The tick divided by AnimationTicksPerPicture picks the picture; for example, tick 100 with 10
  // ticks per picture shows picture 10.
  drawLoopAnimation(ReplayOptionsAnimationTick / AnimationTicksPerPicture);
  drawPage();
  drawReplayOptionsButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Choose the options with which you want to replay the exercise");
  finishScreenFrame(ReplayOptionsAnimationTick);
}

void handleKey(unsigned char key) {
  // Keys count only once the screen is active and the shared input code lets them through.
  if (!screenTakesKey(ReplayOptionsInput, key) || ReplayOptionsPhase != 1) return;
  // While a numeric field is edited, keys that takesFieldKey refuses are simply dropped.
  if (EditingActive && EditFieldNo >= TempoFieldNo && EditFieldNo <= BeatAccuracyFieldNo) {
    if (takesFieldKey(key)) applyFieldKey(key);
    return;
  }
  // An edit of any other field swallows every key.
  if (EditingActive) return;
  AlertFollowUp = 0;
  // Return starts an action only when the focus is on Replay or ChangeLesson; the action runs on
  // the next frame. Any other key shows a hint.
  if (key == KeyReturn && FocusedWidget == &ReplayStartButton) {
    ReplayOptionsPendingAction = ActionReplay;
  } else if (key == KeyReturn && FocusedWidget == &ChangeLessonButton) {
    ReplayOptionsPendingAction = ActionChangeLesson;
  } else if (key == KeyReturn) {
    setAlert("Click \"Go\" to start replay", "or \"Quit\" to select new lesson", "");
  } else {
    setAlert("Click \"Go\" or hit <Return>", "to start replay", "or \"Quit\" to select new lesson");
  }
}

void handleSpecialKey(int key) {
  // Only Left and Right do anything, and only while one of the four numeric fields is being
  // edited.
  if (!screenTakesSpecialKey() || ReplayOptionsPhase != 1) return;
  if (EditingActive && EditFieldNo >= TempoFieldNo && EditFieldNo <= BeatAccuracyFieldNo &&
      (key == SpecialKeyLeft || key == SpecialKeyRight)) {
    applyFieldArrowKey(key);
  }
}

}  // namespace replayoptions

// Stores a copy of the lines and marks them for the next entry that reaches phase 1.
void alertOnReplayOptionsEntry(const std::array<std::string, 3>& lines) {
  replayoptions::EntryAlert = lines;
  replayoptions::EntryAlertPending = true;
}

void showReplayOptionsThisTime() {
  // Saves ShowOptionScreens only the first time while it is lent. For example, two calls when it
  // was 0 still restore 0 when the screen is left.
  if (!replayoptions::OptionScreensLent) {
    replayoptions::OptionScreensBefore = ShowOptionScreens;
    replayoptions::OptionScreensLent = true;
  }
  ShowOptionScreens = 1;
}

std::span<Widget* const> replayOptionsWidgets() { return replayoptions::allWidgets(); }
std::span<Widget* const> replayOptionsShownWidgets() { return replayoptions::shownWidgets(); }
std::string recordingExportFolder(const std::string& documentsFolder) {
  return replayoptions::exportFolder(documentsFolder);
}
void setUpReplayOptionsScreen() { replayoptions::setUpScreen(); }
int32_t releaseReplayOptionsButtons(Widget& widget) { return replayoptions::releaseButtons(widget); }
void drawReplayOptionsButtons() { replayoptions::drawButtons(); }
void getReplayOptionsButtonAction() { replayoptions::runButtonAction(); }
void drawReplayOptionsScreen() { replayoptions::drawScreen(); }
void handleReplayOptionsKey(unsigned char key, int, int) { replayoptions::handleKey(key); }
void handleReplayOptionsSpecialKey(int key, int, int) { replayoptions::handleSpecialKey(key); }
// True only in phase 1; in phase 0, input is neither taken nor acted on.
bool replayOptionsTakesInput() { return ReplayOptionsPhase == 1; }
