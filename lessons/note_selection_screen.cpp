/*
 * Sets up and runs the options page of the note-selection screen. The set-up copies the lesson's
 * settings, creates the widgets as one focus chain that closes into a ring, and fills the control
 * lists that tie widgets to actions and tool-tips. Each frame, drawNoteSelectionScreen first
 * spends one entering frame in phase 0, then either stays in phase 1 or hands over at once. In
 * phase 1 it runs any pending action before drawing. The key, mouse and motion handlers act only
 * in phase 1, and every way off the page goes through a function that sets the phase back to 0.
 */
#include "lessons/note_selection_screen.h"

#include <GL/gl.h>
#include <span>
#include <string>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/staff_notation.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/exercise_screen.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/lesson_screen_drawing.h"
#include "lessons/lesson_settings.h"
#include "music/notes.h"
#include "users/user_store.h"

int32_t NoteSelectionPhase = 0;
int32_t NoteSelectionPendingAction = 0;
int32_t NoteSelectionReleasedAction = 0;
int32_t NoteSelectionAnimationTick = 0;
int32_t NoteSelectionFont = 0;
int32_t NotesSelectedCount = 0;
// Index 0 is unused; drawPage draws slots 1..18, and drawNotePicture leaves out any slot whose
// note is outside 3..51.
std::array<int32_t, NoteSlotCount + 1> NoteSlots {};
int32_t DisplayedNote = 0;
// Read by createNoteToggles: a set entry creates its toggle in state 0, any other in state 1.
std::array<uint8_t, NoteToggleCount + 1> NoteSelected {};
int32_t AcceptMinimum = 0;
int32_t RandomPick = 0;
uint8_t SpareOptionFlag = 0;
uint8_t ShowExtraOptions = 0;
uint8_t ShowOptionScreens = 0;

Widget NoteSelectionGoButton, AssistanceVoiceList, AcceptMinimumField, RandomPickField;
Widget PitchProgressionBox, AmplitudeProgressionBox, ScopeBox, SpareOptionBox;
std::array<Widget, NoteToggleCount + 1> NoteToggles;
Widget NoteSelectionExitButton, NoteSelectionOverviewButton;

namespace {

// These are the leftRelease codes of ClickControls, which the switch in
// getNoteSelectionButtonAction reads back.
constexpr int32_t ActionGo = 27;
constexpr int32_t ActionExit = 50;
constexpr int32_t ActionOpenVoiceList = 54;
constexpr int32_t ActionOverview = 59;
constexpr int32_t VoiceListId = 3;
constexpr int32_t StopNoExercise = 7752;
constexpr int32_t StatusPicture = 4;
constexpr int32_t PictureSize = 128;
constexpr int32_t LargePicture = 109;
// What noteOfToggle returns for any k outside 1..52.
constexpr int32_t NoNote = 74;

// Range and default of one number field; checkNumberField picks it as NumberFields[fieldNo - 1],
// and value points at the global the field edits.
struct NumberField {
  std::string_view name;
  int32_t low, high, fallback;
  int32_t* value;
};
const NumberField NumberFields[2] {
    {"AcceptMinimum", 30, 200, 72, &AcceptMinimum},
    {"RandomPick", 1, 200, 10, &RandomPick},
};

// Visibility test given to each extra-option widget in AllControls.
bool extraOptionsShown() { return ShowExtraOptions != 0; }

// The controls by role: the buttons that take clicks, the widgets that show tool-tips, and every
// widget in drawing order. Built by the set-up (the note toggles' tool-tips name their notes).
const ScreenControl ClickControls[] {
    {&NoteSelectionGoButton, {.leftRelease = ActionGo}},
    {&NoteSelectionExitButton, {.leftRelease = ActionExit}},
    {&NoteSelectionOverviewButton, {.leftRelease = ActionOverview}},
};
// The toggles' tool-tip texts, index k for toggle k and 0 unused; buildControlLists fills them.
std::array<std::string, NoteToggleCount + 1> ToggleReleaseTips;
std::array<std::string, NoteToggleCount + 1> ToggleClickTips;
// Sizes follow the fill order: HoverControls holds Go, 52 toggles, Exit and Overview (55 = 52 +
// 3); AllControls adds the 7 extra widgets (62 = 52 + 10).
std::array<ScreenControl, NoteToggleCount + 3> HoverControls {};
std::array<ScreenControl, NoteToggleCount + 10> AllControls {};

// All three inputs share one pair of action globals. Clicks go through the three buttons, motion
// through the tool-tip list, and drawing and key checks through the full list.
const ScreenInput ClickInput {&NoteSelectionPendingAction, &NoteSelectionReleasedAction, ClickControls};
const ScreenInput HoverInput {&NoteSelectionPendingAction, &NoteSelectionReleasedAction, HoverControls};
const ScreenInput AllInput {&NoteSelectionPendingAction, &NoteSelectionReleasedAction, AllControls};

const ScreenControl GoTips {&NoteSelectionGoButton,
                            {},
                            "Release Button to start the exercice with the selected options",
                            "Click to start the exercice with the selected options"};
const ScreenControl ExitTips {
    &NoteSelectionExitButton, {}, "Release Button to exit the program", "Click to exit the program"};
const ScreenControl OverviewTips {&NoteSelectionOverviewButton,
                                  {},
                                  "Release Button to return to the select lesson menu",
                                  "Click to return to the select lesson menu"};

struct ToggleRect {
  int32_t left, bottom;
};
// Toggles 1..48 form 12 columns by 4 rows; k = 14 gives r = 1, c = 1, so left 75, bottom 390.
// Toggles 49..52 stand in a thirteenth column at x 570, and each C there ends the row of the
// octave below it. Only k in 1..52 is valid, since Bottoms is read at k - 49.
ToggleRect toggleRect(int32_t k) {
  if (k <= 48) {
    const int32_t r = (k - 1) / 12;
    const int32_t c = (k - 1) % 12;
    return {30 + 45 * c, 300 + 90 * r};
  }
  static constexpr int32_t Bottoms[4] {570, 300, 390, 480};
  return {570, Bottoms[k - 49]};
}

// Fill order is drawing order: Go, the extra widgets, toggles 1..52, Exit, Overview.
void buildControlLists() {
  size_t hover = 0;
  size_t all = 0;
  HoverControls[hover++] = GoTips;
  AllControls[all++] = GoTips;
  for (Widget* extra : {&AssistanceVoiceList, &AcceptMinimumField, &RandomPickField, &PitchProgressionBox,
                        &AmplitudeProgressionBox, &ScopeBox, &SpareOptionBox}) {
    // The extra widgets get no tips, only the visibility test, so they show only while
    // ShowExtraOptions is set.
    AllControls[all++] = ScreenControl {extra, {}, {}, {}, extraOptionsShown};
  }
  for (int32_t k = 1; k <= NoteToggleCount; ++k) {
    const std::string name(NoteNames[static_cast<size_t>(noteOfToggle(k))]);
    ToggleReleaseTips[static_cast<size_t>(k)] = "Release Button to include/exclude the note " + name;
    // The thirteenth-column C3 has its own wording.
    ToggleClickTips[static_cast<size_t>(k)] =
        (k == 50 ? "CClick to include/exclude the note " : "Click to include/exclude the note ") + name;
    const ScreenControl toggle {&NoteToggles[static_cast<size_t>(k)],
                                {},
                                ToggleReleaseTips[static_cast<size_t>(k)],
                                ToggleClickTips[static_cast<size_t>(k)]};
    HoverControls[hover++] = toggle;
    AllControls[all++] = toggle;
  }
  HoverControls[hover++] = ExitTips;
  HoverControls[hover++] = OverviewTips;
  AllControls[all++] = ExitTips;
  AllControls[all++] = OverviewTips;
}

// Each toggle is chained after the previous widget, and previous is left at the last toggle.
// Texture and alternate texture come from the note index; for k = 1, note 3 gives pictures 50 and
// 1. The alternate is the same picture drawNotePicture uses for that note (note - 2).
void createNoteToggles(Widget*& previous) {
  for (int32_t k = 1; k <= NoteToggleCount; ++k) {
    Widget& toggle = NoteToggles[static_cast<size_t>(k)];
    const ToggleRect rect = toggleRect(k);
    const int32_t n = noteOfToggle(k);
    createWidget(0, toggle, PictureButton, rect.left, rect.left + 36, rect.bottom, rect.bottom + 80, WidgetIdle,
                 NoteSelected[static_cast<size_t>(k)] ? 0 : 1, "", previous);
    toggle.Texture = NotePictures[static_cast<size_t>(n + 47)];
    toggle.TextureWidth = toggle.TextureHeight = PictureSize;
    toggle.AltTexture = NotePictures[static_cast<size_t>(n - 2)];
    toggle.AltTextureWidth = toggle.AltTextureHeight = PictureSize;
    previous = &toggle;
  }
}

void createCheckBox(Widget& box, int32_t left, int32_t right, int32_t bottom, int32_t top, uint8_t ticked,
                    Widget*& previous) {
  // State 0 marks a ticked box, as it marks a selected toggle.
  createWidget(0, box, CheckBox, left, right, bottom, top, WidgetIdle, ticked ? 0 : 1, "", previous);
  previous = &box;
}

// ---- Actions ----

void voiceChosen() {
  // Acts only for the voice list. Every entry's Flag goes to 1 and the chosen one's to 0, so
  // exactly one entry is marked; its index becomes AssistanceVoice.
  if (PopupListId != VoiceListId) return;
  for (int32_t i = 0; i < PopupEntryCount; ++i) PopupEntries[static_cast<size_t>(i)].Flag = 1;
  Widget& chosen = PopupEntries[static_cast<size_t>(PopupHitIndex)];
  chosen.Flag = 0;
  AssistanceVoiceList.Caption = chosen.Caption;
  AssistanceVoice = PopupHitIndex;
  PromptLine.clear();
}

void checkNumberField(int32_t fieldNo) {
  const NumberField& field = NumberFields[fieldNo - 1];
  const Widget& widget = fieldNo == 1 ? AcceptMinimumField : RandomPickField;
  // On failure readNumberField has already set the global to the field's default, which is why the
  // alert says reset.
  if (readNumberField(fieldNo, widget.Caption, *field.value)) {
    setAlert("", std::string(field.name) + " set to " + std::to_string(*field.value), "");
  } else {
    setAlert("", "-- !!! " + std::string(field.name) + " reset to Default !!!! --", "");
  }
  PromptLine.clear();
}

// Always returns false, whatever the field.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == 1 || fieldNo == 2) {
    checkNumberField(fieldNo);
  } else if (fieldNo == 0) {
    setAlert("", "Click \"Go\" to start the lesson", "with the selected options");
    // Only Return or Tab moves focus to Go; other finishing keys leave it where it is.
    if (LastEditKey == KeyReturn || LastEditKey == KeyTab) setFocus(&NoteSelectionGoButton);
  }
  return false;
}

const ScreenActionHooks NoteSelectionHooks {voiceChosen, nullptr, entryDone, {}};

void openVoiceList() {
  // The list offers the first four voices: mute, flute, male, sinus.
  openPopupList(VoiceListId, AssistanceVoiceList, std::span<const std::string_view>(VoiceNames.data(), 4),
                "Choose Assistance voice");
}

// Go, Overview and Exit leave the page.
void leavePage(int32_t screen) {
  // Setting the phase back to 0 makes the next visit run the entering frame again.
  EarlyWake = false;
  clearFocus();
  NoteSelectionPhase = 0;
  CurrentScreen = screen;
  PromptLine.clear();
}

// Lets through the editing keys and digits, and '+' only as the first character; that matches
// readNumberField, which accepts one leading plus.
bool takesFieldKey(unsigned char key) {
  switch (key) {
    case KeyBackspace:
    case KeyTab:
    case KeyLineFeed:
    case KeyReturn:
    case KeyEscape:
    case KeyDelete: return true;
    case '+': return EditLength == 0;
    default: return key >= '0' && key <= '9';
  }
}

// ---- Drawing ----

void drawPage() {
  // The heading appears only for lessons 2 and 3.
  if (SelectedLesson == 2 || SelectedLesson == 3)
    drawColouredText(NoteSelectionFont, HeadingBlack, "Select 4 notes ", 20, 702);
  drawLine(RuleOlive, 15, 697, 1100, 697, -11);
  const std::string count = std::to_string(NotesSelectedCount);
  drawColouredText(NoteSelectionFont, BoxGreen,
                   NotesSelectedCount < 8 ? "Select 4 notes you can sing easily. No of notes selected: " + count
                                          : "Click Go or deselect a note: " + count,
                   30, 665);
  drawOutline(BoxGreen, 25, 292, 615, 658, -6);
  drawColouredText(NoteSelectionFont, BoxGreen, "Control:", 470, 167);
  drawOutline(BoxGreen, 465, 110, 928, 160, -6);
  drawColouredText(NoteSelectionFont, HeadingBlack, "Continue with selected notes ", 470, 140);
  drawColouredText(NoteSelectionFont, HeadingBlack, "Back to Overview............ ", 470, 116);
  for (int32_t slot = 1; slot <= NoteSlotCount; ++slot) drawNotePicture(NoteSlots[static_cast<size_t>(slot)], slot);
  drawOutline({0.5f, 0.5f, 0.5f, 0.4f}, 950, 187, 1093, 687, -11);
  // While no voice sequence waits, the large picture is drawn; otherwise a staff shows
  // DisplayedNote.
  if (SequenceDelay == 0) {
    drawNoteSelectionPicture();
  } else {
    drawStaffLines(640, 920, 0);
    drawClefs(640);
    drawStaffNote(780, 0, DisplayedNote, 1);
  }
}

}  // namespace

int32_t noteOfToggle(int32_t k) {
  // Rows are octaves of 12 starting at note 3: k = 13 gives 3 + 12 + 0 = 15, k = 48 gives 50.
  // Toggles 49..52 repeat the Cs 51, 15, 27, 39.
  if (k >= 1 && k <= 48) return 3 + 12 * ((k - 1) / 12) + (k - 1) % 12;
  switch (k) {
    case 49: return 51;
    case 50: return 15;
    case 51: return 27;
    case 52: return 39;
    default: return NoNote;
  }
}

bool readNumberField(int32_t fieldNo, std::string_view text, int32_t& value) {
  // Any fieldNo other than 2 reads AcceptMinimum's limits.
  const NumberField& field = NumberFields[fieldNo == 2 ? 1 : 0];
  // The default is written first, so every early false return leaves it in place.
  value = field.fallback;
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || text.size() > 9) return false;  // nine digits always fit 32 bits
  int32_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  // Examples for field 1: "+150" is taken as 150. "250" is outside 30..200, so the value stays 72
  // and false is returned. "+" alone is empty after the sign and fails.
  if (number < field.low || number > field.high) return false;
  value = number;
  return true;
}

void setUpNoteSelectionScreen() {
  // Must come first so the fields and boxes are created with the lesson's defaults.
  copyLessonSettings(SelectedLesson);
  Widget* previous = nullptr;
  createWidget(0, NoteSelectionGoButton, PushButton, 730, 793, 140, 158, WidgetIdle, 1, "Go", previous);
  previous = &NoteSelectionGoButton;
  // An out-of-range voice index shows the first voice's name instead.
  const int32_t voice =
      AssistanceVoice >= 0 && AssistanceVoice < static_cast<int32_t>(VoiceNames.size()) ? AssistanceVoice : 0;
  createWidget(0, AssistanceVoiceList, DropDownOpener, 570, 690, 229, 247, WidgetIdle, 1,
               std::string(VoiceNames[static_cast<size_t>(voice)]), previous);
  previous = &AssistanceVoiceList;
  createWidget(1, AcceptMinimumField, TextField, 570, 610, 209, 227, WidgetIdle, 1, std::to_string(AcceptMinimum),
               previous);
  previous = &AcceptMinimumField;
  createWidget(2, RandomPickField, TextField, 270, 310, 189, 207, WidgetIdle, 1, std::to_string(RandomPick), previous);
  previous = &RandomPickField;
  createCheckBox(PitchProgressionBox, 270, 295, 229, 247, ShowPitchProgression, previous);
  createCheckBox(AmplitudeProgressionBox, 872, 897, 229, 247, ShowAmplitudeProgression, previous);
  createCheckBox(ScopeBox, 270, 295, 209, 227, ShowScope, previous);
  createCheckBox(SpareOptionBox, 570, 595, 189, 207, SpareOptionFlag, previous);
  createNoteToggles(previous);
  createWidget(0, NoteSelectionExitButton, PushButton, 855, 918, 116, 134, WidgetIdle, 1, "Exit", previous);
  // Chained after Exit explicitly, because previous still points at the last toggle.
  createWidget(0, NoteSelectionOverviewButton, PushButton, 730, 850, 116, 134, WidgetIdle, 1, "Overview",
               &NoteSelectionExitButton);
  // Closes the focus chain into a ring: Go, voice list, fields, boxes, toggles, Exit, Overview,
  // then Go again.
  NoteSelectionOverviewButton.Next = &NoteSelectionGoButton;
  buildControlLists();
  NoteSelectionPhase = 0;
  NoteSelectionFont = 2;
}

void enterLessonExercise() {
  EarlyWake = false;
  clearFocus();
  NoteSelectionPhase = 0;
  switch (SelectedLesson) {
    case 2: CurrentScreen = ScreenExercise; break;
    case 3: CurrentScreen = ScreenVeskonTest; break;
    case 4: CurrentScreen = ScreenDummyLesson; break;
    default: stopProgram(0, StopNoExercise);
  }
}

void drawNotePicture(int32_t note, int32_t slot) {
  if (note < 3 || note > 51 || slot < 1 || slot > NoteSlotCount) return;
  // Three columns 45 apart and six rows 83 apart going down; slot 4 lands at x 960, y 521.
  const double x = 960 + 45 * ((slot - 1) % 3);
  const double y = 604 - 83 * ((slot - 1) / 3);
  glColor4f(1, 1, 1, 1);
  drawPictureQuad(NotePictures[static_cast<size_t>(note - 2)], x, y, x + PictureSize, y + PictureSize, -12, true);
}

void drawNoteSelectionPicture() {
  glColor4f(1, 1, 1, 1);
  drawPictureQuad(NotePictures[LargePicture], 650, 340, 650 + 512, 340 + 512, -12, true);
}

void drawNoteSelectionButtons() { drawScreenButtons(AllInput); }

void getNoteSelectionButtonAction() {
  // Released actions are taken before the code is read.
  takeReleasedAction(AllInput);
  const int32_t code = NoteSelectionPendingAction;
  if (code == 3 || code == 4) clearFocus();
  // The page's own codes run only when the shared handler does not take the code.
  if (runSharedAction(AllInput, NoteSelectionHooks, NoteSelectionAnimationTick)) {
    if (code == 2 || code == 3 || code == 4) PromptLine.clear();
    return;
  }
  switch (code) {
    case ActionGo:
      stopAllVoices();
      // Lesson 3 is written to the user store and read back, so UserCurrentLesson shows what the
      // store holds.
      setUserCurrentLesson(CurrentUserId, 3);
      UserCurrentLesson = getUserCurrentLesson(CurrentUserId);
      SelectedLesson = 0;
      leavePage(ScreenLessonChoice);
      break;
    case ActionExit: leavePage(ScreenExitProgram); break;
    case ActionOpenVoiceList: openVoiceList(); break;
    case ActionOverview:
      SelectedLesson = 0;
      leavePage(ScreenLessonChoice);
      break;
    default: break;
  }
  // Cleared so the action runs only once.
  NoteSelectionPendingAction = 0;
}

void drawNoteSelectionScreen() {
  // Entering frame: grid restart, screen entry and focus on Go. Phase 1 is kept only for lesson 2
  // or while ShowOptionScreens is set; otherwise the lesson is entered before anything is drawn.
  if (NoteSelectionPhase == 0) {
    restartFrameGrid();
    enterScreen();
    setFocus(&NoteSelectionGoButton);
    if (ShowOptionScreens || SelectedLesson == 2) {
      NoteSelectionPhase = 1;
    } else {
      enterLessonExercise();
    }
    return;
  }
  // Actions run before drawing, so the frame already shows their effect.
  if (NoteSelectionPendingAction != 0 || NoteSelectionReleasedAction != 0) getNoteSelectionButtonAction();
  beginScreenDrawing();
  // The picture index: the tick within the animation period, divided by the ticks each picture
  // lasts.
  drawLoopAnimation(NoteSelectionAnimationTick % AnimationTickPeriod / AnimationTicksPerPicture);
  drawPage();
  drawNoteSelectionButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Choose the options with which you want to do the exercise and click \"Go\"");
  showScreenFrame();
  stepVoiceSequence();
  ++NoteSelectionAnimationTick;
}

void handleNoteSelectionKey(unsigned char key, int, int) {
  if (!screenTakesKey(AllInput, key) || NoteSelectionPhase != 1) return;
  // While a number field is being edited, only keys that pass takesFieldKey reach it.
  if (EditingActive && (EditFieldNo == 1 || EditFieldNo == 2)) {
    if (takesFieldKey(key)) applyFieldKey(key);
    return;
  }
  // Any other edit in progress swallows the key.
  if (EditingActive) return;
  AlertFollowUp = 0;
  if (key == KeyReturn && NoteSelectionGoButton.Focus) {
    // Go is only queued here; it runs on the next drawn frame.
    NoteSelectionPendingAction = ActionGo;
  } else if (key == KeyReturn) {
    setAlert("Click \"Go\"", "to start exercise", "or \"Quit\" to return");
  } else {
    setAlert("Click \"Go\" or hit <Return>", "to start exercise", "or \"Quit\" to return");
  }
}

void handleNoteSelectionSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey() || NoteSelectionPhase != 1) return;
  // Only the left and right arrows are used, and only inside a number field.
  if (EditingActive && (EditFieldNo == 1 || EditFieldNo == 2) && (key == SpecialKeyLeft || key == SpecialKeyRight)) {
    applyFieldArrowKey(key);
  }
}

void handleNoteSelectionMouse(int button, int state, int x, int y) {
  // Clicks go through the three buttons alone; the toggles and extra widgets take no clicks here.
  if (NoteSelectionPhase == 1) handleScreenMouse(ClickInput, button, state, x, y);
}

void handleNoteSelectionMotion(int x, int y) {
  // Motion uses the tool-tip list, so hovering can show tips without any action.
  if (NoteSelectionPhase == 1) handleScreenMotion(HoverInput, x, y);
}

void handleNoteSelectionPassiveMotion(int x, int y) {
  if (NoteSelectionPhase == 1) handleScreenPassiveMotion(HoverInput, x, y);
}
