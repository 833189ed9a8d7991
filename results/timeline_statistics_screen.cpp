/*
 * Runs the timeline statistics screen in three phases. Phase 0 is one set-up frame that draws
 * nothing. Phase 1 is the curve page, where the user picks a day for the day statistics screen.
 * Phase 2 is the export form. Each frame, drawTimeLineStatisticsScreen first runs any pending or
 * released action through getTimeLineStatisticsButtonAction, then draws the page of the current
 * phase. Mouse and key events go through the ScreenInput that pageInput picks by phase. Both
 * inputs share one pending/released pair of action variables. The export form is checked by
 * exportFormProblem, then a save dialog and writeTimeLineStatisticsFile run. A widget's Flag of 0
 * means marked.
 */
#include "results/timeline_statistics_screen.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <span>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget_drawing.h"
#include "frame/trace.h"
#include "platform/file_dialogs.h"
#include "results/day_statistics_screen.h"
#include "results/timeline_statistics_export.h"
#include "users/statistics_import.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"

// 0: the next frame sets up and enters. 1: curve page. 2: export form. Any other value makes
// drawing and mouse handling do nothing.
int32_t TimeLineStatisticsPhase = 0;
int32_t TimeLineStatisticsAnimationTick = 0;
int32_t TimeLineStatisticsFont = 2;
int32_t TimeLineStatisticsPendingAction = 0;
int32_t TimeLineStatisticsReleasedAction = 0;
// Reset to 1 on each entry to the screen. The page actions move it only within the bounds tested
// in the switch.
int32_t TimeLineStatisticsPage = 1;
// 1..100 after a valid choice, or 0 after a step or entry out of range. takeDayNumber copies it to
// DayStatisticsDay.
int32_t StatsForDay = 0;
// Index into InstrumentNames. takeInstrument only stores indexes 0..7, so exportFromForm indexes
// the table without a check.
int32_t ExperienceInstrument = 0;

// The order of entries in the drop-down. The chosen name is written as-is into the export file.
const std::array<std::string_view, 8> InstrumentNames {"None",         "Voice", "Keyboard",   "plucked String",
                                                       "bowed String", "Wind",  "Percussion", "Other"};

Widget TimeLineStatisticsPreviousPageWidget;
Widget TimeLineStatisticsNextPageWidget;
Widget TimeLineStatisticsDayField;
Widget TimeLineStatisticsDecrementWidget;
Widget TimeLineStatisticsIncrementWidget;
Widget TimeLineStatisticsShowWidget;
Widget TimeLineStatisticsExportWidget;
Widget TimeLineStatisticsMaleWidget;
Widget TimeLineStatisticsFemaleWidget;
Widget TimeLineStatisticsAgeField;
Widget TimeLineStatisticsInstrumentWidget;
Widget TimeLineStatisticsYearsField;
// Used as one-of-four choices through markOnly. markedNumber turns the marked box into ReportType
// 1..4.
std::array<Widget, 4> TimeLineStatisticsReportTypeWidgets;
// Used as one-of-six choices. markedNumber gives Reason 1..6, or 0 when none is marked.
std::array<Widget, 6> TimeLineStatisticsReasonWidgets;
Widget TimeLineStatisticsQuitWidget;

namespace {

// Action codes of the screen.
constexpr int32_t ActionOpenInstrumentList = 22;
constexpr int32_t ActionPreviousPage = 23;
constexpr int32_t ActionNextPage = 24;
constexpr int32_t ActionQuit = 25;
constexpr int32_t ActionDecrement = 30;
constexpr int32_t ActionIncrement = 31;
constexpr int32_t ActionShow = 32;
constexpr int32_t ActionExport = 33;
constexpr int32_t ActionMale = 34;
constexpr int32_t ActionFemale = 35;
constexpr int32_t FirstReportTypeAction = 37;  // box i raises 36 + i
constexpr int32_t FirstReasonAction = 41;      // box i raises 40 + i
constexpr int32_t ActionDayField = 50;
constexpr int32_t ActionAgeField = 51;
constexpr int32_t ActionYearsField = 52;

// Numbers given to createWidget for the text fields. EditFieldNo is compared with them to tell
// which field is being edited.
constexpr int32_t DayFieldNo = 1;
constexpr int32_t AgeFieldNo = 2;
constexpr int32_t YearsFieldNo = 3;
constexpr int32_t InstrumentListId = 1;
constexpr int32_t HighestDay = 100;
// statsDayFromEntry returns this for an empty entry. entryDone still shows the reset line for it.
constexpr int32_t EmptyEntryDay = 8;
// The freeglut codes of the up and down arrow keys, used to end or switch a field entry.
constexpr int SpecialKeyUp = 101;
constexpr int SpecialKeyDown = 103;

constexpr std::string_view DayResetLine = "-- !!! StatsForDayPeriod reset to Default !!!! --";
// A day's score of 30240 reaches y 720, the top of the axis: 120 + 600 × 1. A score of 15120 lands
// at y 420.
constexpr double CurveFullScore = 30240.0;

constexpr std::array<std::string_view, 4> ReportTypeTexts {
    "Intermediate: Any report before 100 trainingdays", "Final: First 100 trainingdays",
    "Addidional: Additional trainingdays after submitting final", "Giving Up: Select Reason"};
constexpr std::array<std::string_view, 6> ReasonTexts {"No Progress observed",
                                                       "Singing/Humming problems (range, muscle mechanics)",
                                                       "Stuck at a level (level seems unachievable, must always return",
                                                       "Necessaray effort seems to be to high for gaining AP",
                                                       "Not enough time available / other priorities",
                                                       "Other (if possible explain in mail)"};

bool curvePageShowsPrevious() { return TimeLineStatisticsPage > 1; }
bool curvePageShowsNext() { return TimeLineStatisticsPage < 1; }

// The two page buttons must stay first: drawCurvePage draws them only on condition and draws the
// rest from index 2 on.
const ScreenControl CurvePageControls[] {
    {&TimeLineStatisticsPreviousPageWidget,
     {.leftRelease = ActionPreviousPage},
     "Release Button to get to the previous statistics page",
     "Click to get to the previous statistics page"},
    {&TimeLineStatisticsNextPageWidget,
     {.leftRelease = ActionNextPage},
     "Release Button to get to the next statistics page",
     "Click to get to the next statistics page"},
    {&TimeLineStatisticsDayField, {.leftRelease = ActionDayField}, "", "Click to set a new StatsForDay No"},
    {&TimeLineStatisticsDecrementWidget,
     {.leftRelease = ActionDecrement},
     "Release Button to Decrement the StatsForDay No",
     "Decrement StatsForDay No by one"},
    {&TimeLineStatisticsIncrementWidget,
     {.leftRelease = ActionIncrement},
     "Release Button to Increment the StatsForDay No",
     "Increment StatsForDay No by one"},
    {&TimeLineStatisticsShowWidget,
     {.leftRelease = ActionShow},
     "Release Button to show selected StatsForDay No",
     "Show selected StatsForDay No"},
    {&TimeLineStatisticsExportWidget,
     {.leftRelease = ActionExport},
     "Release Button to export statistics",
     "Export Statistics"},
    {&TimeLineStatisticsQuitWidget,
     {.leftRelease = ActionQuit},
     "Release Button to return to the lessons choice menu",
     "Click to return to the lessons choice menu"},
};

// Box i (0..3) raises 37 + i on release. The default branch of the action switch maps this back to
// box i.
ScreenControl reportControl(int32_t i) {
  return {&TimeLineStatisticsReportTypeWidgets[static_cast<size_t>(i)],
          {.leftRelease = FirstReportTypeAction + i},
          "Release Button to choose this report type",
          "Click to choose this report type"};
}

ScreenControl reasonControl(int32_t i) {
  return {&TimeLineStatisticsReasonWidgets[static_cast<size_t>(i)],
          {.leftRelease = FirstReasonAction + i},
          "Release Button to choose this reason for giving up",
          "Click to choose this reason for giving up"};
}

// Export and quit stay last because drawExportForm draws every other control first and these two
// after. The instrument opener acts on press (22), not release, so the list opens as the button
// goes down.
const ScreenControl ExportFormControls[] {
    {&TimeLineStatisticsMaleWidget,
     {.leftRelease = ActionMale},
     "Release Button to set your gender to male",
     "Click to set your gender to male"},
    {&TimeLineStatisticsFemaleWidget,
     {.leftRelease = ActionFemale},
     "Release Button to set your gender to female",
     "Click to set your gender to female"},
    {&TimeLineStatisticsAgeField,
     {.leftRelease = ActionAgeField},
     "Release Button to set your age",
     "Click to set your age"},
    {&TimeLineStatisticsInstrumentWidget,
     {.leftPress = ActionOpenInstrumentList},
     "Release Button to select the field of your longest musical experience ",
     "Click to select the field of your longest musical experience"},
    {&TimeLineStatisticsYearsField,
     {.leftRelease = ActionYearsField},
     "Release Button to set the number of years of experience",
     "Click to set the number of years of experience"},
    reportControl(0),
    reportControl(1),
    reportControl(2),
    reportControl(3),
    reasonControl(0),
    reasonControl(1),
    reasonControl(2),
    reasonControl(3),
    reasonControl(4),
    reasonControl(5),
    {&TimeLineStatisticsExportWidget,
     {.leftRelease = ActionExport},
     "Release Button to export and save your progress statistics",
     "Click to export and save your progress statistics"},
    {&TimeLineStatisticsQuitWidget,
     {.leftRelease = ActionQuit},
     "Release Button to return to the lessons choice menu",
     "Click to return to the lessons choice menu"},
};

// Both pages share the same two action variables, so an action set on one page is still pending if
// the phase changes before it runs.
const ScreenInput CurvePageInput {&TimeLineStatisticsPendingAction, &TimeLineStatisticsReleasedAction,
                                  CurvePageControls};
const ScreenInput ExportFormInput {&TimeLineStatisticsPendingAction, &TimeLineStatisticsReleasedAction,
                                   ExportFormControls};

// Phase 2 takes the export form controls. Phases 0 and 1 take the curve page controls.
const ScreenInput& pageInput() { return TimeLineStatisticsPhase == 2 ? ExportFormInput : CurvePageInput; }

// The marked state is inverted in Flag: 0 is marked, 1 is unmarked.
bool marked(const Widget& widget) { return widget.Flag == 0; }
void setMarked(Widget& widget, bool mark) { widget.Flag = mark ? 0 : 1; }

void showHelpLine(std::string_view line) { setAlert("", line, ""); }

// A new day number from "<", ">" or the day field (reset: it was refused or left empty): the
// help line, DayStatisticsDay.
void takeDayNumber(int32_t day, bool reset) {
  StatsForDay = day;
  showHelpLine(reset ? std::string(DayResetLine) : "StatsForDayPeriod set to " + std::to_string(day));
  DayStatisticsDay = StatsForDay;
}

// A step out of 1..100 gives day 0 and the reset line. From day 1, "<" gives 0, and from 0, ">"
// gives 1. The field caption is updated afterwards to show the stored day.
void stepDay(int32_t step) {
  clearFocus();
  const int32_t day = statsDayAfterStep(StatsForDay, step);
  takeDayNumber(day, day == 0);
  TimeLineStatisticsDayField.Caption = std::to_string(StatsForDay);
}

// Starts editing a field with the text "0" and the caret after it; the field's text from before
// is what Escape restores.
void editFieldFromZero(Widget& field, std::string_view prompt) {
  beginFieldEntry(field, 0);
  // The whole edit buffer is zeroed before the single '0' is put in, so no text from an earlier
  // entry follows it.
  EditBuffer.fill(0);
  EditBuffer[0] = '0';
  EditLength = 1;
  EditCaret = 1;
  field.Caption = "0";
  setFocus(&field);
  ToolTipLine.clear();
  setAlert("", "", "");
  PromptLine = prompt;
  // Leaves the shared code 6 pending for the running entry. entryDone is this screen's part of
  // that code.
  TimeLineStatisticsPendingAction = 6;
}

void closeInstrumentList() {
  // Flag 1 marks the opener as closed again; openInstrumentList sets 2 while the list is open.
  TimeLineStatisticsInstrumentWidget.Flag = 1;
  closePopupListAfterChoice();
}

void takeInstrument(int32_t index) {
  // An index outside the table, such as a hit index with nothing highlighted, keeps the previous
  // instrument.
  if (index < 0 || index >= static_cast<int32_t>(InstrumentNames.size())) return;
  ExperienceInstrument = index;
  TimeLineStatisticsInstrumentWidget.Caption = std::string(InstrumentNames[static_cast<size_t>(index)]);
}

// Return while the drop-down has the focus: the highlighted entry, then the years.
void takeHighlightedInstrument() {
  // The highlighted entry counts only while the list is still open. The list is closed and the
  // years entry starts either way.
  if (PopupOpen) takeInstrument(PopupHitIndex);
  closeInstrumentList();
  TimeLineStatisticsInstrumentWidget.Focus = false;
  editFieldFromZero(TimeLineStatisticsYearsField, "Please enter your number of years of experience");
}

void openInstrumentList() {
  TimeLineStatisticsInstrumentWidget.Flag = 2;
  // Pending is cleared so the press action 22 is not run again on the next frame.
  TimeLineStatisticsInstrumentWidget.State = WidgetIdle;
  openPopupList(InstrumentListId, TimeLineStatisticsInstrumentWidget, InstrumentNames,
                "Choose your Instrument from the menu");
  setFocus(&TimeLineStatisticsInstrumentWidget);
  TimeLineStatisticsPendingAction = 0;
}

// Gathers the form's state for exportFormProblem. The age is passed as the field's caption text
// and parsed there.
ExportFormMarks currentMarks() {
  ExportFormMarks marks;
  marks.Male = marked(TimeLineStatisticsMaleWidget);
  marks.Female = marked(TimeLineStatisticsFemaleWidget);
  marks.Age = TimeLineStatisticsAgeField.Caption;
  for (size_t i = 0; i < marks.ReportTypes.size(); ++i)
    marks.ReportTypes[i] = marked(TimeLineStatisticsReportTypeWidgets[i]);
  for (size_t i = 0; i < marks.Reasons.size(); ++i) marks.Reasons[i] = marked(TimeLineStatisticsReasonWidgets[i]);
  return marks;
}

// Returns the 1-based number of the first marked box, or 0 when none is marked. For example, the
// third report box gives 3.
template <size_t N>
int32_t markedNumber(const std::array<Widget, N>& boxes) {
  for (size_t i = 0; i < N; ++i) {
    if (marked(boxes[i])) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

// A problem found by the check keeps the form open and shows that problem. A cancelled dialog or a
// written file returns to the curve page. A failed write stays on the form.
void exportFromForm() {
  const std::string_view problem = exportFormProblem(currentMarks());
  TimeLineStatisticsPendingAction = 0;
  if (!problem.empty()) {
    setAlert(problem, "", "");
    PromptLine.clear();
    return;
  }
  const std::string path = platform::chooseSaveFile(DocumentsFolder, "ZVQStats.txt", "txt",
                                                    "Save TimeLineStatistics-File as", "Text Files (*.txt)");
  if (path.empty()) {
    setAlert("Export canceled", "", "");
  } else {
    StatisticsExportForm form;
    form.Gender = marked(TimeLineStatisticsMaleWidget) ? "Male" : "Female";
    form.Age = TimeLineStatisticsAgeField.Caption;
    // Always in range, because takeInstrument stores only valid indexes.
    form.Instrument = std::string(InstrumentNames[static_cast<size_t>(ExperienceInstrument)]);
    form.Years = TimeLineStatisticsYearsField.Caption;
    form.ReportType = markedNumber(TimeLineStatisticsReportTypeWidgets);
    form.Reason = markedNumber(TimeLineStatisticsReasonWidgets);
    const StatisticsExportResult result = writeTimeLineStatisticsFile(path, form);
    if (!result.Written) {
      // The form stays, so the user can choose another place.
      setAlert("Export failed", result.Reason, "");
      PromptLine.clear();
      return;
    }
    setAlert("File exported successfully to " + path, "", "");
  }
  // Reached both after a cancelled dialog and after a successful export.
  TimeLineStatisticsPhase = 1;
  PromptLine.clear();
}

// The first Export, on the curve page, opens the form: it clears both gender marks and starts the
// age entry at "0". The report, reason and instrument choices keep their earlier state. An Export
// on the form checks and writes.
void startExport() {
  clearFocus();
  if (TimeLineStatisticsPhase == 1) {
    editFieldFromZero(TimeLineStatisticsAgeField, "Please type your age and press <Return>");
    setMarked(TimeLineStatisticsMaleWidget, false);
    setMarked(TimeLineStatisticsFemaleWidget, false);
    TimeLineStatisticsPhase = 2;
  } else {
    exportFromForm();
  }
}

template <size_t N>
void markOnly(std::array<Widget, N>& boxes, size_t chosen) {
  // Clicking a box that is already marked does nothing, so once a box is marked one box in the
  // group always stays marked.
  if (marked(boxes[chosen])) return;
  for (size_t i = 0; i < N; ++i) setMarked(boxes[i], i == chosen);
}

// The screen's part of the shared code 6 once an entry has ended.
bool entryDone(int32_t fieldNo) {
  // Field number 0 means no numbered field, and only the help lines are shown. The age and years
  // fields need nothing here. The function returns false in every case.
  if (fieldNo == 0) {
    setAlert("", "Click \"Next\" or \"Previous\" to view all statistics",
             "or click \"Quit\" to return to the lesson selection menu");
    AlertFollowUp = 0;
  } else if (fieldNo == DayFieldNo) {
    const std::string& entry = TimeLineStatisticsDayField.Caption;
    const int32_t day = statsDayFromEntry(entry);
    // An empty entry stores day 8 but still shows the reset line. For example, "42" gives 42, and
    // "250" or text that does not parse gives 0.
    takeDayNumber(day, day == 0 || entry.empty());
    PromptLine.clear();
    // Return or Tab moves the focus on to the ">" button. Other ways of ending the entry leave the
    // focus where it was.
    if (LastEditKey == KeyReturn || LastEditKey == KeyTab) setFocus(&TimeLineStatisticsIncrementWidget);
  }
  return false;
}

// A mouse click on an entry takes it and closes the opener's state. Unlike Return
// (takeHighlightedInstrument), it does not go on to the years entry.
void popupEntryChosen() {
  takeInstrument(PopupHitIndex);
  TimeLineStatisticsInstrumentWidget.Flag = 1;
}

const ScreenActionHooks TimeLineHooks {.popupEntryChosen = popupEntryChosen, .entryDone = entryDone};

// The keys a field takes: the editing keys and digits, and "+" first in the day field.
bool fieldTakesKey(unsigned char key) {
  if (key == KeyBackspace || key == KeyTab || key == KeyLineFeed || key == KeyReturn || key == KeyEscape ||
      key == KeyDelete) {
    return true;
  }
  if (key >= '0' && key <= '9') return true;
  // '+' is taken only as the first character of the day field. Every other character is dropped
  // without a message.
  return key == '+' && EditFieldNo == DayFieldNo && EditLength == 0;
}

void drawText(const DrawColour& colour, std::string_view line, double x, double y) {
  drawColouredText(TimeLineStatisticsFont, colour, line, x, y);
}

void drawHeader() {
  drawText(HeadingBlack, "User:", 130, 705);
  drawText(HeadingBlack, CurrentUserName, 190, 705);
  drawText(HeadingBlack, "Tessitura:", 330, 705);
  // The tessitura name is drawn only for an index inside TessituraNames; otherwise only its label
  // appears.
  if (CurrentTessitura >= 0 && CurrentTessitura < static_cast<int32_t>(TessituraNames.size())) {
    drawText(HeadingBlack, TessituraNames[static_cast<size_t>(CurrentTessitura)], 430, 705);
  }
  drawLineStrip(RuleOlive, {{25, 697}, {980, 697}});
}

const NavigationBoxLayout& navigationBoxOf(int32_t page) {
  return page == 2 ? ExportFormNavigationBox : StatisticsNavigationBox;
}

// "Export" and "quit" go with the navigation box of the page shown.
void placeNavigationButtons(int32_t page) {
  const int32_t base = navigationBoxOf(page).bottom;
  Widget& exportButton = TimeLineStatisticsExportWidget;
  exportButton.Bottom = base + 27;
  exportButton.Top = base + 45;
  TimeLineStatisticsQuitWidget.Bottom = base + 4;
  TimeLineStatisticsQuitWidget.Top = base + 22;
}

void drawNavigationBox(const NavigationBoxLayout& box) {
  drawText(BoxGreen, "Navigation:", box.titleX, box.titleY);
  // Five points closing the rectangle back at its top-left corner.
  drawLineStrip(BoxGreen, {{static_cast<double>(box.left), static_cast<double>(box.top)},
                           {static_cast<double>(box.right), static_cast<double>(box.top)},
                           {static_cast<double>(box.right), static_cast<double>(box.bottom)},
                           {static_cast<double>(box.left), static_cast<double>(box.bottom)},
                           {static_cast<double>(box.left), static_cast<double>(box.top)}});
}

void drawCurve(int32_t days) {
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.2f, 0.1f, 0.3f, 0.9f);
  glLineWidth(3.0f);
  glBegin(GL_LINE_STRIP);
  // The line starts at the axes' origin. Day index d then lands at x = 30 + 10d, so 100 days span
  // the 1000 px of the axis, and day index 10 sits under the tick labelled 10.
  glVertex3d(30, 120, -5);
  for (int32_t d = 0; d < days; ++d) {
    int32_t score = 0;
    double maximumTime = 0;
    int32_t mask = 0;
    int32_t level = 0;
    getTimeLineDay(CurrentUserId, d, score, maximumTime, mask, level);
    // CurveFullScore is a double, so the score is divided as a real and not truncated.
    glVertex3d(30 + 10 * d, 120 + 600.0 * (score / CurveFullScore), -5);
  }
  glEnd();
  glLineWidth(1.0f);
}

void drawCurvePage() {
  int32_t days = 0;
  int32_t successfulMoves = 0;
  int32_t missedMoves = 0;
  getTimeLineSummary(CurrentUserId, days, successfulMoves, missedMoves);
  // With no recorded days, only "No Statistics yet" is drawn in place of the axes and curve. The
  // navigation box and buttons are still drawn.
  if (days == 0) {
    drawText(BoxGreen, "No Statistics yet", 30, 725);
  } else {
    drawText(HeadingBlack, "Veskon-Indicator", 30, 725);
    drawLineStrip(HeadingBlack, {{30, 115}, {30, 720}});
    drawLineStrip(HeadingBlack, {{25, 120}, {1030, 120}});
    drawText(HeadingBlack, "0", 30, 100);
    // Ten ticks 100 px apart, labelled 10 to 100 days to match the curve's 10 px per day.
    for (int32_t tick = 1; tick <= 10; ++tick) {
      const double x = 30 + 100 * tick;
      drawLineStrip(HeadingBlack, {{x, 115}, {x, 125}});
      drawText(HeadingBlack, std::to_string(10 * tick), x, 100);
    }
    drawText(HeadingBlack, "day", 1050, 120);
    drawCurve(days);
  }
  const NavigationBoxLayout& box = StatisticsNavigationBox;
  drawNavigationBox(box);
  drawText(HeadingBlack, "Quit Statistcs .....", box.textX, box.bottom + 7);
  drawText(HeadingBlack, "Stats for day ", box.textX, box.bottom + 30);
  drawText(HeadingBlack, "Export ", 815, box.bottom + 30);
  // drawCurvePageButtons: the page buttons only while there is such a page (they are hit-tested
  // all the same).
  if (curvePageShowsPrevious()) drawWidget(TimeLineStatisticsPreviousPageWidget);
  if (curvePageShowsNext()) drawWidget(TimeLineStatisticsNextPageWidget);
  // subspan(2) skips the two page buttons, which were drawn just above only on condition.
  for (const ScreenControl& control : std::span(CurvePageControls).subspan(2)) drawWidget(*control.widget);
}

void drawExportForm() {
  int32_t days = 0;
  int32_t successfulMoves = 0;
  int32_t missedMoves = 0;
  // The summary is read again on every frame, so the counts always show the current store.
  getTimeLineSummary(CurrentUserId, days, successfulMoves, missedMoves);
  drawText(BoxGreen, "Timeline Export:", 30, 677);
  drawLineStrip(BoxGreen, {{25, 670}, {983, 670}, {983, 192}, {25, 192}, {25, 670}});
  drawText(HeadingBlack, "UserName: " + CurrentUserName, 35, 630);
  drawText(HeadingBlack, "Number of training days in statics file: " + std::to_string(days), 35, 610);
  drawText(HeadingBlack, "Total number of successful moves: " + std::to_string(successfulMoves), 35, 590);
  drawText(HeadingBlack, "Total number of missed moves: " + std::to_string(missedMoves), 35, 570);
  drawText(HeadingBlack, "Gender: ", 35, 530);
  drawText(HeadingBlack, "Age: ", 35, 510);
  drawText(HeadingBlack, "Musical experience with: ", 35, 470);
  drawText(HeadingBlack, "No of years: ", 465, 470);
  drawText(HeadingBlack, "Report Type: ", 35, 420);
  for (size_t i = 0; i < ReportTypeTexts.size(); ++i)
    drawText(HeadingBlack, ReportTypeTexts[i], 83, 400 - 20.0 * static_cast<double>(i));
  for (size_t i = 0; i < ReasonTexts.size(); ++i)
    drawText(HeadingBlack, ReasonTexts[i], 113, 320 - 20.0 * static_cast<double>(i));
  const NavigationBoxLayout& box = ExportFormNavigationBox;
  drawNavigationBox(box);
  drawText(HeadingBlack, "Save and export:", box.textX, box.bottom + 31);
  drawText(HeadingBlack, "Cancel .........", box.textX, box.bottom + 8);
  // drawExportFormButtons: the form from "Male" to the last reason box, then "quit" and "Export".
  for (const ScreenControl& control : ExportFormControls) {
    if (control.widget != &TimeLineStatisticsQuitWidget && control.widget != &TimeLineStatisticsExportWidget) {
      drawWidget(*control.widget);
    }
  }
  drawWidget(TimeLineStatisticsQuitWidget);
  drawWidget(TimeLineStatisticsExportWidget);
}

}  // namespace

int32_t statsDayAfterStep(int32_t day, int32_t step) {
  // The sum is taken in 64 bits so an extreme step cannot overflow. For example, day 100 with step
  // +1 gives 101, which is outside the range and returns 0.
  const int64_t next = int64_t {day} + step;
  return next >= 1 && next <= HighestDay ? static_cast<int32_t>(next) : 0;
}

int32_t statsDayFromEntry(std::string_view text) {
  // Empty text gives EmptyEntryDay (8). Text that does not parse, or a number outside 1..100,
  // gives 0.
  if (text.empty()) return EmptyEntryDay;
  int32_t day = 0;
  if (!parseStatisticsInteger(text, day) || day < 1 || day > HighestDay) return 0;
  return day;
}

std::string_view exportFormProblem(const ExportFormMarks& marks) {
  // The checks run in the order the form is filled, and the first problem found is the one shown.
  if (!marks.Male && !marks.Female) return "Please set your gender";
  int32_t age = 0;
  // An empty age, one that does not parse, or 0 are all refused.
  if (marks.Age.empty() || !parseStatisticsInteger(marks.Age, age) || age == 0) return "Please set your age";
  bool reportType = false;
  for (const bool mark : marks.ReportTypes) reportType = reportType || mark;
  if (!reportType) return "Please choose a report type";
  bool reason = false;
  for (const bool mark : marks.Reasons) reason = reason || mark;
  // A reason is required only when the fourth report type, "Giving Up", is marked.
  if (marks.ReportTypes[3] && !reason) return "Please choose a reason for giving up";
  return {};
}

void setUpTimeLineStatisticsScreen() {
  // Each widget's last argument names the widget created just before it. The quit button instead
  // names the next-page button.
  createWidget(0, TimeLineStatisticsPreviousPageWidget, PushButton, 660, 790, 230, 248, WidgetIdle, 1, "PreviousPage",
               nullptr);
  createWidget(0, TimeLineStatisticsNextPageWidget, PushButton, 820, 950, 230, 248, WidgetIdle, 1, "NextPage",
               &TimeLineStatisticsPreviousPageWidget);
  // The caption starts from the current StatsForDay, so a day chosen earlier is still shown after
  // a new set-up.
  createWidget(DayFieldNo, TimeLineStatisticsDayField, TextField, 620, 665, 30, 48, WidgetIdle, 1,
               std::to_string(StatsForDay), &TimeLineStatisticsNextPageWidget);
  createWidget(0, TimeLineStatisticsDecrementWidget, PushButton, 590, 610, 30, 48, WidgetIdle, 1, "<",
               &TimeLineStatisticsDayField);
  createWidget(0, TimeLineStatisticsIncrementWidget, PushButton, 675, 695, 30, 48, WidgetIdle, 1, ">",
               &TimeLineStatisticsDecrementWidget);
  createWidget(0, TimeLineStatisticsShowWidget, PushButton, 710, 760, 30, 48, WidgetIdle, 1, "Show",
               &TimeLineStatisticsIncrementWidget);
  createWidget(0, TimeLineStatisticsExportWidget, PushButton, 880, 950, 30, 48, WidgetIdle, 1, "Export",
               &TimeLineStatisticsShowWidget);
  createWidget(0, TimeLineStatisticsMaleWidget, OptionButton, 105, 170, 526, 544, WidgetIdle, 1, "Male",
               &TimeLineStatisticsExportWidget);
  createWidget(0, TimeLineStatisticsFemaleWidget, OptionButton, 190, 255, 526, 544, WidgetIdle, 1, "Female",
               &TimeLineStatisticsMaleWidget);
  createWidget(AgeFieldNo, TimeLineStatisticsAgeField, TextField, 105, 170, 506, 524, WidgetIdle, 1, "0",
               &TimeLineStatisticsFemaleWidget);
  createWidget(0, TimeLineStatisticsInstrumentWidget, DropDownOpener, 255, 455, 466, 484, WidgetIdle, 1, "None",
               &TimeLineStatisticsAgeField);
  createWidget(YearsFieldNo, TimeLineStatisticsYearsField, TextField, 580, 644, 466, 484, WidgetIdle, 1, "0",
               &TimeLineStatisticsInstrumentWidget);
  Widget* previous = &TimeLineStatisticsYearsField;
  for (int32_t i = 0; i < 4; ++i) {
    Widget& box = TimeLineStatisticsReportTypeWidgets[static_cast<size_t>(i)];
    // Report box i spans y 400 − 20i to 418 − 20i, lining up with the report text rows drawn in
    // drawExportForm.
    createWidget(0, box, CheckBox, 55, 73, 400 - 20 * i, 418 - 20 * i, WidgetIdle, 1, "", previous);
    previous = &box;
  }
  for (int32_t i = 0; i < 6; ++i) {
    Widget& box = TimeLineStatisticsReasonWidgets[static_cast<size_t>(i)];
    // Reason box i spans y 320 − 20i to 338 − 20i, matching the reason text rows.
    createWidget(0, box, CheckBox, 85, 103, 320 - 20 * i, 338 - 20 * i, WidgetIdle, 1, "", previous);
    previous = &box;
  }
  createWidget(0, TimeLineStatisticsQuitWidget, PushButton, 660, 709, 7, 25, WidgetIdle, 1, "quit",
               &TimeLineStatisticsNextPageWidget);
  // Phase 0 makes the next frame run the entry step in drawTimeLineStatisticsScreen.
  TimeLineStatisticsPhase = 0;
  TimeLineStatisticsFont = 2;
}

void getTimeLineStatisticsButtonAction() {
  const ScreenInput& input = pageInput();
  // A released action is taken into pending first. The shared runner gets the next chance, and
  // when it handles the action nothing more happens here.
  takeReleasedAction(input);
  // Code 1, a click on an instrument entry, takes the entry at once (popupEntryChosen).
  if (runSharedAction(input, TimeLineHooks, TimeLineStatisticsAnimationTick)) return;
  int32_t& pending = TimeLineStatisticsPendingAction;
  const int32_t action = pending;
  // Pending is cleared before the switch, so a handler can set a new code for a later frame, as
  // editFieldFromZero does with 6 and startEditingField with its reference.
  pending = 0;
  // Codes 23..46 are the page, quit, day, show, export, gender, report and reason actions. Opening
  // the list (22) and the field actions (50..52) keep the prompt.
  if (action >= ActionPreviousPage && action <= 46) PromptLine.clear();
  switch (action) {
    case ActionOpenInstrumentList: openInstrumentList(); break;
    case ActionPreviousPage:
      if (TimeLineStatisticsPage > 1) --TimeLineStatisticsPage;
      TimeLineStatisticsPreviousPageWidget.State = WidgetIdle;
      break;
    case ActionNextPage:
      if (TimeLineStatisticsPage < 1) ++TimeLineStatisticsPage;
      TimeLineStatisticsNextPageWidget.State = WidgetIdle;
      break;
    // Phase 0 makes the next visit to this screen set itself up again.
    case ActionQuit:
      TimeLineStatisticsQuitWidget.State = WidgetIdle;
      clearFocus();
      TimeLineStatisticsPhase = 0;
      CurrentScreen = ScreenLessonChoice;
      break;
    case ActionDecrement:
      TimeLineStatisticsDecrementWidget.State = WidgetIdle;
      stepDay(-1);
      break;
    case ActionIncrement:
      TimeLineStatisticsIncrementWidget.State = WidgetIdle;
      stepDay(+1);
      break;
    // The day was already copied to DayStatisticsDay when it was chosen, so only the screen
    // changes here.
    case ActionShow:
      TimeLineStatisticsShowWidget.State = WidgetIdle;
      clearFocus();
      TimeLineStatisticsPhase = 0;
      CurrentScreen = ScreenDayStatistics;
      break;
    case ActionExport:
      TimeLineStatisticsExportWidget.State = WidgetIdle;
      startExport();
      break;
    case ActionMale:
    case ActionFemale: {
      Widget& chosen = action == ActionMale ? TimeLineStatisticsMaleWidget : TimeLineStatisticsFemaleWidget;
      Widget& other = action == ActionMale ? TimeLineStatisticsFemaleWidget : TimeLineStatisticsMaleWidget;
      // The other option takes the chosen one's old state. Clicking Male with neither marked marks
      // only Male. Clicking Male when it is already marked moves the mark to Female.
      const bool wasMarked = marked(chosen);
      setMarked(chosen, !wasMarked);
      setMarked(other, wasMarked);
      chosen.State = WidgetIdle;
      break;
    }
    case ActionDayField:
      // pending is passed by reference, so this call can set the next code.
      startEditingField(TimeLineStatisticsDayField, "Enter the new StatsForDayPeriod ", pending);
      break;
    case ActionAgeField: startEditingField(TimeLineStatisticsAgeField, "Type your age", pending); break;
    case ActionYearsField:
      startEditingField(TimeLineStatisticsYearsField, "Type the number of years of experience", pending);
      break;
    default:
      // 37..40 are the report boxes and 41..46 the reason boxes. Any other code is ignored.
      if (action >= FirstReportTypeAction && action < FirstReportTypeAction + 4) {
        const size_t box = static_cast<size_t>(action - FirstReportTypeAction);
        markOnly(TimeLineStatisticsReportTypeWidgets, box);
        TimeLineStatisticsReportTypeWidgets[box].State = WidgetIdle;
      } else if (action >= FirstReasonAction && action < FirstReasonAction + 6) {
        const size_t box = static_cast<size_t>(action - FirstReasonAction);
        markOnly(TimeLineStatisticsReasonWidgets, box);
        TimeLineStatisticsReasonWidgets[box].State = WidgetIdle;
      }
      break;
  }
}

void drawTimeLineStatisticsScreen() {
  const int32_t page = TimeLineStatisticsPhase;
  // The entry frame resets the page, focuses quit and places the buttons for the curve page, then
  // returns without drawing.
  if (page == 0) {
    enterScreen();
    TimeLineStatisticsPage = 1;
    setFocus(&TimeLineStatisticsQuitWidget);
    TimeLineStatisticsPhase = 1;
    placeNavigationButtons(1);
    return;
  }
  if (page != 1 && page != 2) return;
  // Actions run before drawing, so the frame already shows what they changed, including a new
  // phase.
  if (TimeLineStatisticsPendingAction != 0 || TimeLineStatisticsReleasedAction != 0) {
    getTimeLineStatisticsButtonAction();
  }
  // The buttons stand where the page drawn shows them, also for the clicks until the next frame.
  placeNavigationButtons(page);
  beginScreenDrawing();
  // The tick counts in ticks; dividing by AnimationTicksPerPicture picks the picture of the loop.
  drawLoopAnimation(TimeLineStatisticsAnimationTick / AnimationTicksPerPicture);
  drawHeader();
  if (page == 1) {
    drawCurvePage();
  } else {
    drawExportForm();
  }
  drawPopupList();
  drawFieldCaret();
  if (page == 1) {
    drawStatusBar(12, "Recognize Trends");
  } else {
    drawStatusBar(4, "Enter Additional Information");
  }
  showScreenFrame();
  advanceAnimationTick(TimeLineStatisticsAnimationTick);
}

void handleTimeLineStatisticsKey(unsigned char key, int, int) {
  if (!screenTakesKey(pageInput(), key)) return;
  const int32_t phase = TimeLineStatisticsPhase;
  // While a field is being edited, keys go only to a field of the current page; every other key is
  // swallowed.
  if (EditingActive && EditFieldNo != 0) {
    if ((phase == 1 && EditFieldNo == DayFieldNo) ||
        (phase == 2 && (EditFieldNo == AgeFieldNo || EditFieldNo == YearsFieldNo))) {
      if (fieldTakesKey(key)) applyFieldKey(key);
    }
    return;
  }
  if (phase == 1) {
    // On the curve page, only Return on the focused quit button acts.
    if (key == KeyReturn && FocusedWidget == &TimeLineStatisticsQuitWidget)
      TimeLineStatisticsPendingAction = ActionQuit;
    return;
  }
  if (phase != 2) return;
  const bool onInstrument = FocusedWidget == &TimeLineStatisticsInstrumentWidget;
  if (key == KeyReturn) {
    if (FocusedWidget == &TimeLineStatisticsQuitWidget) {
      TimeLineStatisticsPendingAction = ActionQuit;
    } else if (FocusedWidget == &TimeLineStatisticsExportWidget) {
      TimeLineStatisticsPendingAction = ActionExport;
    } else if (onInstrument) {
      takeHighlightedInstrument();
    }
  } else if (key == KeyEscape && onInstrument) {
    closeInstrumentList();
    clearFocus();
    TimeLineStatisticsPendingAction = 0;
  } else {
    // Any other key on the form only shows these help lines.
    setAlert("Set your gender and age", "and click \"Export\"", "or \"Quit\" to return");
    AlertFollowUp = 0;
  }
}

void handleTimeLineStatisticsSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey()) return;
  // Arrow keys act only while the age or years field of the form is being edited.
  if (TimeLineStatisticsPhase != 2 || !EditingActive) return;
  const bool onAge = EditFieldNo == AgeFieldNo;
  if (!onAge && EditFieldNo != YearsFieldNo) return;
  if (key == SpecialKeyLeft || key == SpecialKeyRight) {
    applyFieldArrowKey(key);
    return;
  }
  if (key != SpecialKeyUp && key != SpecialKeyDown) return;
  Widget& field = *EditedWidget;
  // The edited text is stored in the caption before editing stops, so it is kept whichever way the
  // entry ends.
  field.Caption = editedText();
  field.State = WidgetIdle;
  EditDone = true;
  stopFieldEditing();
  EditedWidget = nullptr;
  // Up from age or Down from years ends the entry and focuses Export. Down from age moves to
  // years, and Up from years moves to age.
  const bool endEntry = onAge ? key == SpecialKeyUp : key == SpecialKeyDown;
  if (endEntry) {
    setFocus(&TimeLineStatisticsExportWidget);
    PromptLine.clear();
    TimeLineStatisticsPendingAction = 0;
    return;
  }
  Widget& other = onAge ? TimeLineStatisticsYearsField : TimeLineStatisticsAgeField;
  beginFieldEntry(other, FieldTextCapacity);
  setFocus(&other);
  PromptLine = onAge ? "Type your number of experience" : "Type your age";
  TimeLineStatisticsPendingAction = 6;
}

void handleTimeLineStatisticsMouse(int button, int state, int x, int y) {
  // Mouse events in phase 0 are ignored, so the set-up frame cannot be clicked.
  if (TimeLineStatisticsPhase == 1 || TimeLineStatisticsPhase == 2) handleScreenMouse(pageInput(), button, state, x, y);
}

void handleTimeLineStatisticsMotion(int x, int y) {
  // Like the button handler, dragging counts only while a page is shown.
  if (TimeLineStatisticsPhase == 1 || TimeLineStatisticsPhase == 2) handleScreenMotion(pageInput(), x, y);
}

void handleTimeLineStatisticsPassiveMotion(int x, int y) {
  // Hovering also counts only on a shown page, so the set-up frame gets no tool tips.
  if (TimeLineStatisticsPhase == 1 || TimeLineStatisticsPhase == 2) handleScreenPassiveMotion(pageInput(), x, y);
}
