/*
 * Lets the user pick the test options (octaves, starting grid sensitivity, distance or add test,
 * grid position, equal-tempered centre, fixed note) and start the introduction or the test.
 * enterLessonChoice reads the stored options for the current user, and startTest copies them into
 * the Test* values, saves part of them and moves on to lesson loading. In phase 0 the next frame
 * builds the widgets and switches to phase 2. In phase 2 each frame first runs any pending or
 * released action and draws only if that action left the phase at 2. Key, pointer and list
 * handlers only set an action code, which runLessonChoiceAction carries out.
 */
#include "lessons/lesson_choice_screen.h"

#include <GL/gl.h>
#include <span>
#include <string>
#include <string_view>

#include "frame/capture_device.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/picture_loaders.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"
#include "lessons/exercise_screen.h"
#include "lessons/lesson_screen_drawing.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "users/score_store.h"
#include "users/user_records.h"
#include "users/user_store.h"

uint8_t Octave2Selected = 0;
uint8_t Octave3Selected = 0;
uint8_t Octave4Selected = 0;
uint8_t Octave5Selected = 0;
// Bit 8 is octave 2, 4 is octave 3, 2 is octave 4 and 1 is octave 5; startTest overwrites it only
// with a mask that is not zero.
int32_t OctaveMask = 7;
int32_t StartingSensitivity = 1;
uint8_t DistanceTest = 0;
uint8_t IdentifyDistance = 0;
uint8_t AddTest = 0;
uint8_t ShowGridPosition = 0;
uint8_t EqualTemperedCenter = 0;
int32_t FixedNote = NoFixedNote;

// Copies of the screen's options, taken by startTest when the test starts.
int32_t TestStartingSensitivity = 1;
uint8_t TestIdentifyDistance = 0;
uint8_t TestDistanceTest = 0;
uint8_t TestShowGridPosition = 0;
uint8_t TestEqualTempered = 0;
int32_t TestFixedNote = NoFixedNote;

int32_t PassedGridLevel = 0;
double MaxTimeUsed = 0.0;
int32_t UserCurrentLesson = 1;

int32_t LessonChoicePhase = 0;
int32_t LessonChoicePendingAction = 0;
int32_t LessonChoiceReleasedAction = 0;
int32_t LessonChoiceAnimationTick = 0;
int32_t LessonChoiceFont = 2;
// Must stay within 1..16, or enterPhase stops with 6517. LessonListFirst is the first lesson of an
// eight-row page, so page 2 starts at lesson 9.
int32_t LessonListPage = 1;
int32_t LessonListFirst = 1;
std::array<uint8_t, 8> SkipIntroFlags {};

Widget IdentifyDistanceBox, DistanceTestBox, ShowGridPositionBox;
Widget Octave2Box, Octave3Box, Octave4Box, Octave5Box;
Widget EqualTemperedBox, FixedNoteList, StartingSensitivityList;
Widget IntroductionButton, StatisticsButton, StartTestButton, LessonChoiceExitButton, ChangeUserButton;
std::array<Widget, 8> LessonRowButtons;
std::array<Widget, 8> SkipIntroBoxes;
Widget PreviousPageButton, NextPageButton;

// One band per octave 2..5, stacked 118 units apart. A band is shaded over the octave picture
// while its octave is not selected.
const std::array<OctaveBand, 4> OctaveBands {{
    {9, 6, 790, 123},
    {9, 124, 790, 241},
    {9, 242, 790, 359},
    {9, 360, 790, 477},
}};

namespace {

// Row actions run from 10 to 17 for rows 0..7, and octave actions from 45 to 48 for octaves 2..5.
constexpr int32_t ActionFirstLessonRow = 10;
constexpr int32_t ActionStatistics = 26;
constexpr int32_t ActionPreviousPage = 30;
constexpr int32_t ActionNextPage = 31;
constexpr int32_t ActionIntroduction = 36;
constexpr int32_t ActionStartTest = 38;
constexpr int32_t ActionExit = 40;
constexpr int32_t ActionChangeUser = 41;
constexpr int32_t ActionIdentifyDistance = 42;
constexpr int32_t ActionDistanceTest = 43;
constexpr int32_t ActionShowGridPosition = 44;
constexpr int32_t ActionOctave2 = 45;
constexpr int32_t ActionEqualTempered = 49;
constexpr int32_t ActionOpenFixedNoteList = 50;
constexpr int32_t ActionOpenSensitivityList = 51;

constexpr int32_t SensitivityListId = 1;
constexpr int32_t FixedNoteListId = 2;
constexpr int32_t StopBadListPage = 6517;
constexpr int32_t StatusPicture = 4;
constexpr int32_t OctavePicture = 4;
constexpr int32_t IntroductionLesson = 1;
constexpr int32_t VeskonTestLesson = 3;
// GLUT's codes for the up and down arrow keys.
constexpr int32_t SpecialKeyUp = 101;
constexpr int32_t SpecialKeyDown = 103;

// Parallel to FixedNoteValues: "No" maps to NoFixedNote, and each C lies 12 above the one before
// (C2 is 3, C3 is 15).
constexpr std::array<std::string_view, 5> FixedNoteNames {"No", "C2", "C3", "C4", "C5"};
constexpr std::array<int32_t, 5> FixedNoteValues {NoFixedNote, 3, 15, 27, 39};

constexpr DrawColour LabelGreen {0.1f, 0.5f, 0.1f, 0.4f};

// Visibility tests: the grid position box exists only while the distance test is on, and the fixed
// note list only while the equal-tempered centre is on.
bool distanceTestOn() { return DistanceTest != 0; }
bool equalTemperedOn() { return EqualTemperedCenter != 0; }

// The visible widgets in the order of pointer tests; drawn in the order of DrawOrder.
const ScreenControl PointerOrder[] {
    {&StatisticsButton,
     {.leftRelease = ActionStatistics},
     "Release Button to display statistics",
     "Click to display statistics"},
    {&IdentifyDistanceBox,
     {.leftRelease = ActionIdentifyDistance},
     "Release Button for distance-reading/applying exercise",
     "Click Button for distance-reading/applying exercise"},
    {&DistanceTestBox,
     {.leftRelease = ActionDistanceTest},
     "Release Button to force relative answers",
     "Click Button to force relative answers"},
    {&ShowGridPositionBox,
     {.leftRelease = ActionShowGridPosition},
     "Release Button to highlight corresponding grid position",
     "Click Button to highlight corresponding grid position",
     distanceTestOn},
    {&Octave2Box,
     {.leftRelease = ActionOctave2},
     "Release Button to select/clear octave 2",
     "Click Button to select/clear octave 2"},
    {&Octave3Box,
     {.leftRelease = ActionOctave2 + 1},
     "Release Button to select/clear octave 3",
     "Click Button to select/clear octave 3"},
    {&Octave4Box,
     {.leftRelease = ActionOctave2 + 2},
     "Release Button to select/clear octave 4",
     "Click Button to select/clear octave 4"},
    {&Octave5Box,
     {.leftRelease = ActionOctave2 + 3},
     "Release Button to select/clear octave 5",
     "Click Button to select/clear octave 5"},
    {&EqualTemperedBox,
     {.leftRelease = ActionEqualTempered},
     "Release Button to select equal-tempered reference tones",
     "Click Button to select equal-tempered reference tones"},
    {&FixedNoteList,
     {.leftPress = ActionOpenFixedNoteList},
     "Release Button to choose a fixed reference frequency",
     "Click Button to choose a fixed reference frequency",
     equalTemperedOn},
    {&StartingSensitivityList,
     {.leftPress = ActionOpenSensitivityList},
     "Release Button to set Starting Grid Sensitivity",
     "Click to set Starting Grid Sensitivity"},
    {&IntroductionButton,
     {.leftRelease = ActionIntroduction},
     "Release Button to Start the Introduction",
     "Click to start the Introduction"},
    {&StartTestButton,
     {.leftRelease = ActionStartTest},
     "Release Button to Start the Exercise",
     "Click to start the Exercise"},
    {&LessonChoiceExitButton,
     {.leftRelease = ActionExit},
     "Release Button to exit the program",
     "Click to ext program"},
    {&ChangeUserButton,
     {.leftRelease = ActionChangeUser},
     "Release Button to select another User",
     "Click to return to the User selection dialog"},
};
}  // namespace

const ScreenInput LessonChoiceInput {&LessonChoicePendingAction, &LessonChoiceReleasedAction, PointerOrder};

namespace {

// Holds the same widgets as PointerOrder, but Statistics is drawn after Introduction rather than
// tested first.
const ScreenControl DrawOrder[] {
    {&IdentifyDistanceBox},
    {&DistanceTestBox},
    {&ShowGridPositionBox, {}, {}, {}, distanceTestOn},
    {&Octave2Box},
    {&Octave3Box},
    {&Octave4Box},
    {&Octave5Box},
    {&EqualTemperedBox},
    {&FixedNoteList, {}, {}, {}, equalTemperedOn},
    {&StartingSensitivityList},
    {&IntroductionButton},
    {&StatisticsButton},
    {&StartTestButton},
    {&LessonChoiceExitButton},
    {&ChangeUserButton},
};
const ScreenInput LessonChoiceDrawing {&LessonChoicePendingAction, &LessonChoiceReleasedAction, DrawOrder};

Widget* const OctaveBoxes[4] {&Octave2Box, &Octave3Box, &Octave4Box, &Octave5Box};
uint8_t* const OctaveFlags[4] {&Octave2Selected, &Octave3Selected, &Octave4Selected, &Octave5Selected};

// Flag 0 is a ticked box.
int32_t boxFlag(bool ticked) { return ticked ? 0 : 1; }
// Widgets use flag 0 for ticked, so the option bytes are the inverse of the box flags.
bool ticked(const Widget& box) { return box.Flag == 0; }

std::string_view fixedNoteCaption() {
  for (size_t i = 0; i < FixedNoteValues.size(); ++i) {
    // A FixedNote that matches no entry shows as "No".
    if (FixedNoteValues[i] == FixedNote) return FixedNoteNames[i];
  }
  return FixedNoteNames[0];
}

std::string_view sensitivityCaption() {
  // A level outside 1..12 shows as level 1; index 0 of GridLevelNames is never used here.
  const int32_t level = StartingSensitivity >= 1 && StartingSensitivity <= 12 ? StartingSensitivity : 1;
  return GridLevelNames[static_cast<size_t>(level)];
}

// The common start of the "toggle" actions: the widget's flag inverted, idle, no focus, no prompt.
void toggle(Widget& widget) {
  // Each toggling action also clears the pending action, so the action runs only once.
  widget.Flag = widget.Flag == 0 ? 1 : 0;
  widget.State = WidgetIdle;
  clearFocus();
  PromptLine.clear();
  LessonChoicePendingAction = 0;
}

void leaveFor(int32_t screen) {
  // Phase 0 means the next time this screen is shown it builds itself again.
  LessonChoicePhase = 0;
  CurrentScreen = screen;
}

void createWidgets() {
  Widget* previous = nullptr;
  auto add = [&previous](Widget& widget, int32_t kind, int32_t left, int32_t right, int32_t bottom, int32_t top,
                         int32_t flag, std::string_view caption) {
    createWidget(0, widget, kind, left, right, bottom, top, WidgetIdle, flag, std::string(caption), previous);
    previous = &widget;
  };
  // The keyboard lesson list: never drawn, never hit by the pointer.
  for (int32_t r = 0; r < 8; ++r) {
    // Only lessons 1..4 get a title and a stored skip flag; other rows get an empty caption and
    // flag 0. Page 1, for example, fills rows 0..3.
    const int32_t lesson = LessonListFirst + r;
    const bool named = lesson >= 1 && lesson <= 4;
    SkipIntroFlags[static_cast<size_t>(r)] = named ? getSkipIntroFlag(lesson, CurrentUserId) : 0;
    add(LessonRowButtons[static_cast<size_t>(r)], PushButton, 0, 0, 0, 0, 1,
        named ? LessonTitles[static_cast<size_t>(lesson)] : std::string_view {});
    const bool skip = SkipIntroFlags[static_cast<size_t>(r)] != 0;
    // A stored skip is a ticked box captioned "skip"; otherwise the box is unticked and says
    // "Intro".
    add(SkipIntroBoxes[static_cast<size_t>(r)], CheckBox, 0, 0, 0, 0, boxFlag(skip), skip ? "skip" : "Intro");
  }
  add(PreviousPageButton, PushButton, 0, 0, 0, 0, 1, "PreviousPage");
  add(NextPageButton, PushButton, 0, 0, 0, 0, 1, "NextPage");

  add(IdentifyDistanceBox, CheckBox, 310, 330, 135, 153, boxFlag(IdentifyDistance), "");
  // One box serves two options: AddTest while identify-distance is on, DistanceTest otherwise.
  add(DistanceTestBox, CheckBox, 520, 540, 135, 153, boxFlag(IdentifyDistance ? AddTest : DistanceTest), "");
  add(ShowGridPositionBox, CheckBox, 520, 540, 112, 130, boxFlag(ShowGridPosition), "");
  static constexpr std::string_view OctaveCaptions[4] {"2", "3", "4", "5"};
  for (int32_t o = 0; o < 4; ++o) {
    // The boxes sit 30 pixels apart, so octave 4 spans 770..790.
    add(*OctaveBoxes[o], CheckBox, 710 + 30 * o, 730 + 30 * o, 135, 153, boxFlag(*OctaveFlags[o] != 0),
        OctaveCaptions[o]);
  }
  add(EqualTemperedBox, CheckBox, 770, 790, 112, 130, boxFlag(EqualTemperedCenter), "");
  add(FixedNoteList, DropDownOpener, 910, 950, 112, 130, 1, fixedNoteCaption());
  add(StartingSensitivityList, DropDownOpener, 930, 1030, 470, 490, 1, sensitivityCaption());
  add(IntroductionButton, PushButton, 30, 150, 135, 153, 1, "Introduction");
  add(StatisticsButton, PushButton, 30, 225, 110, 128, 1, "Statistics last test");
  add(StartTestButton, PushButton, 835, 985, 135, 153, 1, "Start Test");
  add(LessonChoiceExitButton, PushButton, 870, 919, 48, 66, 1, "Exit");
  add(ChangeUserButton, PushButton, 870, 980, 26, 44, 1, "Change User");
}

void enterPhase() {
  enterScreen();
  restartFrameGrid();
  if (LessonListPage < 1 || LessonListPage > 16) stopProgram(0, StopBadListPage);
  LessonListFirst = (LessonListPage - 1) * 8 + 1;
  createWidgets();
  // Loads Images53, whose picture 4 is the octave picture, and stops sound capture while this
  // screen is open.
  loadImages53();
  stopCapture();
  LessonChoicePhase = 2;
  // Start Test gets the focus, so a bare Return starts the test.
  setFocus(&StartTestButton);
}

// ---- Actions ----

void popupEntryChosen() {
  const int32_t index = PopupHitIndex;
  if (PopupListId == SensitivityListId) {
    // Sensitivity entries 0..11 stand for levels 1..12. A fixed-note index is checked against the
    // five values before use.
    StartingSensitivity = index + 1;
    StartingSensitivityList.Caption = PopupEntries[static_cast<size_t>(index)].Caption;
  } else if (PopupListId == FixedNoteListId && index < static_cast<int32_t>(FixedNoteValues.size())) {
    FixedNote = FixedNoteValues[static_cast<size_t>(index)];
    FixedNoteList.Caption = PopupEntries[static_cast<size_t>(index)].Caption;
  }
}

bool entryDone(int32_t) {
  // Return or Tab after an entry moves the focus back to Start Test; false tells the shared code
  // that nothing else was done.
  if (LastEditKey == KeyReturn || LastEditKey == KeyTab) setFocus(&StartTestButton);
  return false;
}

const ScreenActionHooks LessonChoiceHooks {popupEntryChosen, nullptr, entryDone, {}};

// Codes 3 and 4 with the list open: the list closes and its opener is idle again.
void releaseOpenerOfOpenList() {
  // The focus is cleared even when no list is open.
  clearFocus();
  if (!PopupOpen || EditingActive) return;
  Widget* opener = PopupListId == SensitivityListId ? &StartingSensitivityList
                   : PopupListId == FixedNoteListId ? &FixedNoteList
                                                    : nullptr;
  if (opener) {
    opener->State = WidgetIdle;
    opener->Flag = 1;
  }
}

void openSensitivityList() {
  std::array<std::string_view, 12> levels;
  // Levels 1..12 as list entries 0..11, matching popupEntryChosen's index + 1.
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = GridLevelNames[i + 1];
  openPopupList(SensitivityListId, StartingSensitivityList, levels,
                "Choose your Starting Grid Sensitivity from the menu");
  LessonChoicePendingAction = 0;
}

void openFixedNoteList() {
  openPopupList(FixedNoteListId, FixedNoteList, FixedNoteNames, "");
  LessonChoicePendingAction = 0;
}

void startLesson(int32_t lesson) {
  // Both lesson screens are set up before the lesson loading screen takes over.
  SelectedLesson = lesson;
  startSelectedLesson();
  leaveFor(ScreenLessonLoading);
}

// Return on a row of the keyboard lesson list: the introduction starts as from its button (the
// user's current lesson unchanged); the rows of other lessons do nothing, so that the Veskon Test
// starts only through Start Test, which hands its options over and saves them.
void lessonRowChosen(int32_t row) {
  if (LessonListFirst + row != IntroductionLesson) {
    LessonChoicePendingAction = 0;
    return;
  }
  toggle(LessonRowButtons[static_cast<size_t>(row)]);
  startLesson(IntroductionLesson);
}

void startTest() {
  // Only the button's flag is flipped here; its focus is cleared further down, unless no octave is
  // selected.
  StartTestButton.Flag = StartTestButton.Flag == 0 ? 1 : 0;
  const int32_t mask = octaveMaskOf(Octave2Selected, Octave3Selected, Octave4Selected, Octave5Selected);
  // With no octave ticked nothing is copied or saved, and the screen stays.
  if (mask == 0) {
    setAlert("At least one octave must be selected", "", "");
    LessonChoicePendingAction = 0;
    return;
  }
  OctaveMask = mask;
  TestStartingSensitivity = StartingSensitivity;
  TestIdentifyDistance = IdentifyDistance;
  TestDistanceTest = DistanceTest;
  TestEqualTempered = EqualTemperedCenter;
  TestFixedNote = FixedNote;
  TestShowGridPosition = ShowGridPosition;
  // Only the mask, the sensitivity and the distance-test choice are stored for the user; the other
  // options live only in the Test* copies.
  setUserTestSettings(CurrentUserId, OctaveMask, StartingSensitivity, DistanceTest);
  clearFocus();
  startLesson(VeskonTestLesson);
  PromptLine.clear();
  LessonChoicePendingAction = 0;
}

void runLessonChoiceAction(int32_t code) {
  if (code >= ActionFirstLessonRow && code < ActionFirstLessonRow + 8) {
    // Codes 10..17 become rows 0..7.
    lessonRowChosen(code - ActionFirstLessonRow);
    return;
  }
  if (code >= ActionOctave2 && code < ActionOctave2 + 4) {
    // Codes 45..48 index OctaveBoxes and OctaveFlags, and the byte takes the box's new ticked
    // state.
    Widget& box = *OctaveBoxes[code - ActionOctave2];
    toggle(box);
    *OctaveFlags[code - ActionOctave2] = ticked(box) ? 1 : 0;
    return;
  }
  switch (code) {
    case ActionStatistics:
      toggle(StatisticsButton);
      leaveFor(ScreenTimeLineStatistics);
      break;
    case ActionPreviousPage:
      toggle(PreviousPageButton);
      // The page never goes below 1. Phase 0 rebuilds the row list for the new page on the next
      // frame.
      if (LessonListPage > 1) --LessonListPage;
      LessonChoicePhase = 0;
      break;
    case ActionNextPage:
      toggle(NextPageButton);
      // Phase 0 makes the next frame build the widgets and the lesson list again.
      LessonChoicePhase = 0;
      break;
    case ActionIntroduction:
      toggle(IntroductionButton);
      // Sets the current lesson in memory only; nothing is stored for the user here.
      UserCurrentLesson = IntroductionLesson;
      startLesson(IntroductionLesson);
      break;
    case ActionStartTest: startTest(); break;
    case ActionExit:
      toggle(LessonChoiceExitButton);
      leaveFor(ScreenExitProgram);
      break;
    case ActionChangeUser:
      toggle(ChangeUserButton);
      leaveFor(ScreenUserSelection);
      break;
    case ActionIdentifyDistance:
      toggle(IdentifyDistanceBox);
      IdentifyDistance = ticked(IdentifyDistanceBox) ? 1 : 0;
      // Turning identify-distance off clears AddTest, and the shared box then shows DistanceTest
      // again.
      if (!IdentifyDistance) AddTest = 0;
      DistanceTestBox.Flag = boxFlag(IdentifyDistance ? AddTest : DistanceTest);
      break;
    case ActionDistanceTest:
      toggle(DistanceTestBox);
      (IdentifyDistance ? AddTest : DistanceTest) = static_cast<uint8_t>(ticked(DistanceTestBox) ? 1 : 0);
      break;
    case ActionShowGridPosition:
      toggle(ShowGridPositionBox);
      ShowGridPosition = ticked(ShowGridPositionBox) ? 1 : 0;
      break;
    case ActionEqualTempered:
      toggle(EqualTemperedBox);
      EqualTemperedCenter = ticked(EqualTemperedBox) ? 1 : 0;
      break;
    case ActionOpenFixedNoteList: openFixedNoteList(); break;
    case ActionOpenSensitivityList: openSensitivityList(); break;
    default: LessonChoicePendingAction = 0; break;
  }
}

// ---- Drawing ----

void drawLessonChoiceContent() {
  const int32_t font = LessonChoiceFont;
  drawColouredText(font, HeadingBlack, "User:", 30, 735);
  drawColouredText(font, HeadingBlack, CurrentUserName, 90, 735);
  drawColouredText(font, HeadingBlack, "Tessitura:", 300, 735);
  // A tessitura outside the name table shows no name.
  if (CurrentTessitura >= 0 && CurrentTessitura < static_cast<int32_t>(TessituraNames.size())) {
    drawColouredText(font, HeadingBlack, TessituraNames[static_cast<size_t>(CurrentTessitura)], 400, 735);
  }
  drawLine(RuleOlive, 25, 728, 985, 728, -6);
  drawLessonChoiceOctavePicture(110, 180);
  glColor4f(0.0f, 0.0f, 0.0f, 0.8f);
  drawLargeText(font, "Zelvaro", 110, 680);

  drawColouredText(font, LabelGreen, "Select Starting ", 935, 524);
  drawColouredText(font, LabelGreen, "Grid Sensitivity ", 935, 504);
  drawColouredText(font, LabelGreen, "Identify Dist.: ", 170, 141);
  // This label changes together with the option that DistanceTestBox stands for.
  drawColouredText(font, LabelGreen, IdentifyDistance ? "Perform Add Test: " : "Do Distance Test: ", 350, 141);
  if (DistanceTest) drawColouredText(font, LabelGreen, "Show Grid Position: ", 350, 116);
  drawColouredText(font, LabelGreen, "Select Octaves: ", 565, 141);
  drawColouredText(font, LabelGreen, "Equal-tempered center: ", 565, 116);
  if (EqualTemperedCenter) drawColouredText(font, LabelGreen, "Fixed note:", 810, 116);

  drawOutline(LabelGreen, 685, 20, 983, 68);
  drawColouredText(font, HeadingBlack, "Quit Program .....", 690, 48);
  drawColouredText(font, HeadingBlack, "Change User ......", 690, 26);
}

}  // namespace

int32_t octaveMaskOf(uint8_t octave2, uint8_t octave3, uint8_t octave4, uint8_t octave5) {
  // For example, octaves 2 and 4 ticked give 8 + 2 = 10.
  return (octave2 ? 8 : 0) + (octave3 ? 4 : 0) + (octave4 ? 2 : 0) + (octave5 ? 1 : 0);
}

std::array<bool, 4> shadedOctaveBands() {
  std::array<bool, 4> shaded {};
  // An unselected octave is shaded.
  for (size_t o = 0; o < 4; ++o) shaded[o] = *OctaveFlags[o] == 0;
  return shaded;
}

Widget* nextLessonListFocus(const Widget* focused, int specialKey) {
  // Down from row 7 goes to PreviousPage. Up from row 0 goes to PreviousPage past page 1,
  // otherwise to NextPage. From either page button, down goes to row 0 and up to row 7. Any other
  // focus goes to row 0.
  const bool down = specialKey == SpecialKeyDown;
  for (int32_t r = 0; r < 8; ++r) {
    if (focused != &LessonRowButtons[static_cast<size_t>(r)]) continue;
    if (down) return r < 7 ? &LessonRowButtons[static_cast<size_t>(r) + 1] : &PreviousPageButton;
    if (r > 0) return &LessonRowButtons[static_cast<size_t>(r) - 1];
    return LessonListPage > 1 ? &PreviousPageButton : &NextPageButton;
  }
  if (focused == &PreviousPageButton || focused == &NextPageButton) {
    return down ? &LessonRowButtons[0] : &LessonRowButtons[7];
  }
  return &LessonRowButtons[0];
}

void enterLessonChoice() {
  const int32_t lesson = getUserCurrentLesson(CurrentUserId);
  // Eight lessons per page: lesson 9 gives page 2, and lesson 17 gives page 3.
  LessonListPage = (lesson - 1) / 8 + 1;
  UserCurrentLesson = lesson;
  int32_t mask = 0;
  int32_t sensitivity = 0;
  uint8_t distanceTest = 0;
  getUserTestSettings(CurrentUserId, mask, sensitivity, distanceTest);
  // A stored mask outside 0..15 leaves the octave flags as they were.
  if (mask >= 0 && mask <= 15) {
    Octave2Selected = (mask >> 3) & 1;
    Octave3Selected = (mask >> 2) & 1;
    Octave4Selected = (mask >> 1) & 1;
    Octave5Selected = mask & 1;
  }
  // A damaged users file may hold any level: the test starts at Grid1200 then.
  StartingSensitivity = sensitivity >= 1 && sensitivity <= 12 ? sensitivity : 1;
  DistanceTest = distanceTest != 0 ? 1 : 0;
  // The other options start off on every entry; only the three stored values carry over.
  IdentifyDistance = 0;
  AddTest = 0;
  ShowGridPosition = 0;
  EqualTemperedCenter = 0;
  FixedNote = NoFixedNote;
  PassedGridLevel = 0;
  MaxTimeUsed = 0.0;
  SelectedLesson = 0;
  LessonChoicePhase = 0;
  LessonChoiceFont = 2;
}

void startSelectedLesson() {
  setUpExerciseScreen();
  setUpNoteSelectionScreen();
}

void drawLessonChoiceOctavePicture(int32_t x, int32_t y) {
  glPushMatrix();
  glTranslated(x, y, 0);
  glColor4f(1, 1, 1, 1);
  // The shading quads below are drawn at depth -7, against the picture's -8.
  drawPictureQuad(Images53Textures[OctavePicture], 0, 0, 1024, 1024, -8, true);
  const std::array<bool, 4> shaded = shadedOctaveBands();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 0, 0.4f);
  glBegin(GL_QUADS);
  for (size_t o = 0; o < 4; ++o) {
    if (!shaded[o]) continue;
    const OctaveBand& band = OctaveBands[o];
    glVertex3d(band.Left, band.Bottom, -7);
    glVertex3d(band.Right, band.Bottom, -7);
    glVertex3d(band.Right, band.Top, -7);
    glVertex3d(band.Left, band.Top, -7);
  }
  glEnd();
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glPopMatrix();
}

void drawLessonChoiceButtons() { drawScreenButtons(LessonChoiceDrawing); }

void getLessonChoiceButtonAction() {
  takeReleasedAction(LessonChoiceInput);
  const int32_t code = LessonChoicePendingAction;
  // The list's opener is released against the code taken before the shared handling runs.
  if (code == 3 || code == 4) releaseOpenerOfOpenList();
  // When the shared handling takes the code, the screen's own action is not run.
  if (runSharedAction(LessonChoiceInput, LessonChoiceHooks, LessonChoiceAnimationTick)) return;
  runLessonChoiceAction(code);
}

void drawLessonChoiceScreen() {
  if (LessonChoicePhase == 0) {
    enterPhase();
    return;
  }
  if (LessonChoicePhase != 2) return;
  if (LessonChoicePendingAction != 0 || LessonChoiceReleasedAction != 0) getLessonChoiceButtonAction();
  // An action may have left phase 2 (leaving the screen or changing page), and then this frame
  // draws nothing.
  if (LessonChoicePhase != 2) return;
  beginScreenDrawing();
  drawLessonChoiceContent();
  drawLessonChoiceButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Select notes and set silence-period");
  finishScreenFrame(LessonChoiceAnimationTick);
}

void handleLessonChoiceKey(unsigned char key, int, int) {
  // Keys count only in phase 2, outside text editing, after the shared key handling.
  if (!screenTakesKey(LessonChoiceInput, key) || LessonChoicePhase != 2 || EditingActive) return;
  AlertFollowUp = 0;
  if (key != KeyReturn) {
    setAlert("Click a lesson or hit <Return>", "to start the lesson", "or \"Quit\" to return");
    return;
  }
  // Return raises the action of the focused widget; a focused lesson row raises its row code.
  if (StartTestButton.Focus) {
    LessonChoicePendingAction = ActionStartTest;
  } else if (PreviousPageButton.Focus) {
    LessonChoicePendingAction = ActionPreviousPage;
  } else if (NextPageButton.Focus) {
    LessonChoicePendingAction = ActionNextPage;
  } else {
    for (int32_t r = 0; r < 8; ++r) {
      if (LessonRowButtons[static_cast<size_t>(r)].Focus) {
        LessonChoicePendingAction = ActionFirstLessonRow + r;
        return;
      }
    }
    setAlert("Click a leeson", "to start the lesson", "or \"Quit\" to return");
  }
}

void handleLessonChoiceSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey() || LessonChoicePhase != 2 || EditingActive) return;
  // Only the up and down arrows move the focus, through the lesson rows and page buttons.
  if (key != SpecialKeyUp && key != SpecialKeyDown) return;
  setFocus(nextLessonListFocus(FocusedWidget, key));
  PromptLine.clear();
  LessonChoicePendingAction = 0;
}

// Pointer input reaches the screen only in phase 2.
bool lessonChoiceTakesInput() { return LessonChoicePhase == 2; }
