/*
 * Shows the current user's stored test statistics for one day per page, as a loading phase
 * followed by a display phase. Each frame, drawDayStatisticsScreen calls drawLoadingFrame in phase
 * 0, which runs runLoadStep and draws a progress bar until step 40 reads the day and sets phase 1.
 * After that it calls drawDayStatistics, which draws ShownDay's header and per-cell bars. Buttons
 * and keys set DayStatisticsPendingAction, which GetStatisticsButtonAction handles on the next
 * frame: page turns change DayStatisticsDay and go back to step 40 of phase 0, and Quit leaves for
 * the time-line statistics screen.
 */
#include "results/day_statistics_screen.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>

#include "frame/frame_step_counter.h"
#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget_drawing.h"
#include "frame/trace.h"
#include "grid/cell_statistics_bar.h"
#include "grid/grid_levels.h"
#include "grid/grid_owner.h"
#include "grid/marker_pictures.h"
#include "lessons/lesson_choice_screen.h"
#include "music/tune_engine_state.h"
#include "platform/clock.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"
#include "veskon/screen_panels.h"

// The page number, where day n is record n - 1; dayRecordIndex clamps 0 to the first record and
// values past the end to the last.
int32_t DayStatisticsDay = 0;
// 0 while loading, 1 once ShownDay has been read and the statistics are drawn.
int32_t DayStatisticsPhase = 0;
// In phase 0 this picks the load step and the progress bar's fill; in phase 1 it only cycles
// through 0..189.
int32_t DayStatisticsStep = 0;
bool DayStatisticsStepSet = false;
int32_t DayStatisticsPendingAction = 0;
int32_t DayStatisticsReleasedAction = 0;
int32_t DayStatisticsFont = 2;
// The number of days with stored records, filled at load step 1; Next shows only while a later
// record exists.
int32_t UsedDayCount = 0;
Widget DayStatisticsPreviousWidget;
Widget DayStatisticsNextWidget;
Widget DayStatisticsQuitWidget;

namespace {

// The action numbers that the controls raise on left release; GetStatisticsButtonAction switches
// on them.
constexpr int32_t ActionPreviousPage = 23;
constexpr int32_t ActionNextPage = 24;
constexpr int32_t ActionQuit = 27;
constexpr int32_t DayStatisticsStopBase = 9500;
constexpr int32_t DayStatisticsBarStop = 9512;
constexpr int32_t StepsPerLoop = 190;

// The day shown, read at load step 40.
DayStatisticsRecord ShownDay;
int32_t DayGridLevel = 0;  // the grid level the statistics bars are drawn for

// The page buttons exist only while there is such a day among the used ones; a hidden button is
// neither drawn nor hit.
bool showsPrevious() { return dayRecordIndex(DayStatisticsDay) > 0; }
// With 3 used days, day 3 (record 2) hides Next because 3 < 3 fails; day 0 or 1 (record 0) hides
// Previous.
bool showsNext() { return dayRecordIndex(DayStatisticsDay) + 1 < UsedDayCount; }

// Quit has no visibility test and is always shown.
const ScreenControl DayControls[] {
    {&DayStatisticsPreviousWidget,
     {.leftRelease = ActionPreviousPage},
     "Release Button to get to the previous statistics page",
     "Click to get to the previous statistics page",
     showsPrevious},
    {&DayStatisticsNextWidget,
     {.leftRelease = ActionNextPage},
     "Release Button to get to the next statistics page",
     "Click to get to the next statistics page",
     showsNext},
    {&DayStatisticsQuitWidget,
     {.leftRelease = ActionQuit},
     "Release Button to return to the lessons choice menu",
     "Click to return to the lessons choice menu"},
};
}  // namespace

const ScreenInput DayStatisticsInput {&DayStatisticsPendingAction, &DayStatisticsReleasedAction, DayControls};

namespace {

// The screen as an owner of the grid painters: its grid level, stop numbers from 9500 (the bars'
// own stop 9512) and the test's Images53 pictures.
const GridOwner& dayStatisticsGridOwner() {
  // Built once on first use; because the owner points at DayGridLevel, the bars follow the level
  // read for each new page without a rebuild.
  static GridOwnerState state;
  static const GridOwner owner = [] {
    GridOwner o = makeGridOwner(state, false);
    o.gridLevel = &DayGridLevel;
    o.stopBase = DayStatisticsStopBase;
    o.statisticsBarStop = DayStatisticsBarStop;
    o.images53Textures = Images53Textures.data();
    return o;
  }();
  return owner;
}

void readShownDay() {
  // dayRecordIndex turns the page number into the record index that readDayStatistics expects.
  ShownDay = readDayStatistics(CurrentUserId, dayRecordIndex(DayStatisticsDay));
  DayGridLevel = ShownDay.GridLevel;
  if (TraceEnabled) {
    traceLine("daystats", "day=%d date=%s level=%d score=%d cells=%d", DayStatisticsDay, ShownDay.DateText.c_str(),
              ShownDay.GridLevel, ShownDay.Score, testedCellCount(ShownDay));
  }
}

void runLoadStep() {
  // Steps without a case do nothing; steps 3 and 21 jump ahead, so the steps between them are not
  // visited.
  switch (DayStatisticsStep) {
    case 0:
      MelodyNotePlaying = 0;
      ChordPlaying = 0;
      restartFrameGrid();
      RecordedFrames = 0;
      ToolTipLine.clear();
      PromptLine.clear();
      setAlert("", "Please wait - loading animation images", "");
      break;
    case 1: {
      int32_t successfulMoves = 0;
      int32_t missedMoves = 0;
      // Only UsedDayCount is kept; the move counts are discarded.
      getTimeLineSummary(CurrentUserId, UsedDayCount, successfulMoves, missedMoves);
      break;
    }
    case 3:
      loadImages53();
      setDayStatisticsStep(20);
      break;
    case 20: setAlert("", "Please wait - loading animation images", "Please wait - loading animation sounds"); break;
    case 21: setDayStatisticsStep(40); break;
    case 40:
      readShownDay();
      // The frame clock restarts when the statistics first appear, after the loading time.
      FrameClockStart = platform::elapsedMs();
      setAlert("", "", "");
      DayStatisticsPhase = 1;
      setFocus(&DayStatisticsQuitWidget);
      break;
    default: break;
  }
}

// Draws one frame of phase 0 and runs the current load step partway through the drawing. Step 40
// sets phase 1, so the following frame draws the statistics.
void drawLoadingFrame() {
  enterScreen();
  setFocus(&DayStatisticsQuitWidget);
  // Pending input is handled from step 1 onward; at step 0 it waits.
  if ((DayStatisticsPendingAction != 0 || DayStatisticsReleasedAction != 0) && DayStatisticsStep != 0) {
    GetStatisticsButtonAction();
  }
  beginScreenDrawing();
  // Below step 20 the picture changes every AnimationTicksPerPicture steps; from step 20 on, the
  // step itself is passed.
  drawLoopAnimation(DayStatisticsStep < 20 ? DayStatisticsStep / AnimationTicksPerPicture : DayStatisticsStep);
  setColour(HeadingBlack);
  drawLargeText(DayStatisticsFont, "Veskon Test ", 30, 690);
  runLoadStep();
  drawColouredText(DayStatisticsFont, BoxGreen, "Navigation:", 470, 53);
  drawLineStrip(BoxGreen, {{465, 46}, {1067, 46}, {1067, -2}, {465, -2}, {465, 46}});
  setColour(HeadingBlack);
  drawPopupList();
  drawNarrowStatusBar(1, "Please wait: Initializing");
  // The progress bar: its background, and the fill as far as the step has come.
  glDisable(GL_TEXTURE_2D);
  // The bar is 250 wide and full at step 29, where it reaches 715; step 20 gives 465 + 172.4 =
  // 637.4.
  const double fillRight = 465 + DayStatisticsStep * 250.0 / 29.0;
  glBegin(GL_QUADS);
  glColor4f(0.5f, 0.0f, 0.3f, 0.9f);
  glVertex3d(465, 100, -9);
  glVertex3d(715, 100, -9);
  glVertex3d(715, 120, -9);
  glVertex3d(465, 120, -9);
  glColor4f(1.0f, 0.0f, 0.3f, 0.9f);
  glVertex3d(465, 100, -6);
  glVertex3d(fillRight, 100, -6);
  glVertex3d(fillRight, 120, -6);
  glVertex3d(465, 120, -6);
  glEnd();
  showScreenFrame();
  advanceDayStatisticsStep();
}

// Draws one frame of phase 1 from ShownDay alone; its counters are read through ShownDay.Counters.
void drawDayStatistics() {
  const GridOwner& owner = dayStatisticsGridOwner();
  drawColouredText(DayStatisticsFont, HeadingBlack, "User:", 130, 755);
  drawColouredText(DayStatisticsFont, HeadingBlack, CurrentUserName, 190, 755);
  drawColouredText(DayStatisticsFont, HeadingBlack, "Tessitura:", 330, 755);
  // An out-of-range tessitura leaves the name blank rather than reading past TessituraNames.
  if (CurrentTessitura >= 0 && CurrentTessitura < static_cast<int32_t>(TessituraNames.size())) {
    drawColouredText(DayStatisticsFont, HeadingBlack, TessituraNames[static_cast<size_t>(CurrentTessitura)], 430, 755);
  }
  drawLineStrip(RuleOlive, {{25, 747}, {2097, 747}});
  setColour(HeadingBlack);
  drawLargeText(DayStatisticsFont,
                "Veskon Stats for " + ShownDay.DateText +
                    "    GridSensitivity=" + std::string(GridLevelNames[static_cast<size_t>(ShownDay.GridLevel)]) +
                    "    Score=" + std::to_string(ShownDay.Score),
                30, 690);
  char seconds[64];
  // The longest response is stored in milliseconds, so 2340 shows as 2.34.
  std::snprintf(seconds, sizeof seconds, "%.2f", ShownDay.MaxResponseTimeMs / 1000.0);
  drawLargeText(DayStatisticsFont, std::string("Max         =") + seconds + " sec", 710, 17);
  drawSmallMarker(owner, 760, 4);

  setColour(HeadingBlack);
  OctaveMask = ShownDay.OctaveMask;
  // A day without counters, or without any tested cell at its level, shows the message instead of
  // an empty grid.
  if (testedCellCount(ShownDay) == 0) {
    drawColouredText(DayStatisticsFont, HeadingBlack, "No Stats for this day", 35, 400);
  } else {
    // One octave picture under all bars (drawn again per cell it would cover nothing more).
    drawOctavePicture(owner, 20, 50, 1, ShownDay.OctaveMask);
    for (int32_t c = ShownDay.FirstCell; c <= ShownDay.LastCell; ++c) {
      // Cells are numbered from 1, while their counters are stored from index 0.
      const CellCounters& cell = ShownDay.Counters->CellCounters[static_cast<size_t>(c - 1)];
      if (cell.Tested > 0) {
        drawCellStatisticsBar(owner, ShownDay.GridLevel, c, cell.Tested, cell.TimedOut, cell.AnsweredHigher,
                              cell.AnsweredLower);
      }
    }
  }
  drawLineStrip(BoxGreen, {{480, 48}, {697, 48}, {697, 18}, {480, 18}, {480, 48}});
  drawLineStrip(BoxGreen, {{155, 48}, {455, 48}, {455, 18}, {155, 18}, {155, 48}});
  drawColouredText(DayStatisticsFont, HeadingBlack, "Quit Statistcs:", 485, 30);
  drawScreenButtons(DayStatisticsInput);
  drawPopupList();
  drawFieldCaret();
  drawStatusBarOfWidth(13, "", 0);
}

// Previous Page and Next Page: phase 0 at step 40 reads the new day.
void turnPage(Widget& widget) {
  widget.State = WidgetIdle;
  DayStatisticsPhase = 0;
  // Step 40 is the step that reads the day, so a page turn skips reloading the images and only
  // reads the new day.
  setDayStatisticsStep(40);
  PromptLine.clear();
}

}  // namespace

// Clamps to 1..TimeLineDayCount and subtracts one: 0 and 1 both give record 0, and a day past the
// end gives the last record.
int32_t dayRecordIndex(int32_t day) { return std::clamp(day, 1, TimeLineDayCount) - 1; }

const DayStatisticsRecord& shownDayStatistics() { return ShownDay; }

// An out-of-range level becomes NoGridSensitivity and an invalid mask becomes 0. Counters is set
// only when the user has a slot, the day is inside the time line and the stored mask was valid;
// otherwise it keeps its initial value, so callers check it before use.
DayStatisticsRecord readDayStatistics(int32_t userId, int32_t day) {
  DayStatisticsRecord record;
  getTimeLineDay(userId, day, record.Score, record.MaxResponseTimeMs, record.OctaveMask, record.GridLevel);
  record.DateText = getDayDateText(userId, day);
  const int32_t slot = findUserSlot(userId);
  const bool inTimeline = slot >= 0 && day >= 0 && day < TimeLineDayCount;
  // Validity is judged on the stored mask, before it is reset to 0, so an invalid mask never
  // selects counters.
  const bool validMask = record.OctaveMask >= 0 && record.OctaveMask < OctaveMaskCount;
  if (record.GridLevel < 0 || record.GridLevel >= GridLevelCount) record.GridLevel = NoGridSensitivity;
  if (!validMask) record.OctaveMask = 0;
  // The cell range is set only for real grid levels; otherwise FirstCell and LastCell keep their
  // initial values.
  if (isGridLevel(record.GridLevel)) {
    const GridLevelLayout& layout = GridLevelLayouts[static_cast<size_t>(record.GridLevel)];
    record.FirstCell = layout.firstCell;
    record.LastCell = layout.lastCell;
  }
  if (inTimeline && validMask) {
    const TimeLineDay& stored = TimeLineTable[static_cast<size_t>(slot)][static_cast<size_t>(day)];
    // This points into TimeLineTable, so the counters seen are whatever that table holds when they
    // are read.
    record.Counters = &stored.DayCounters[static_cast<size_t>(record.OctaveMask)];
  }
  return record;
}

// Counts the cells in FirstCell..LastCell that have at least one test; gives 0 when there are no
// counters.
int32_t testedCellCount(const DayStatisticsRecord& record) {
  if (!record.Counters) return 0;
  int32_t count = 0;
  for (int32_t c = record.FirstCell; c <= record.LastCell; ++c) {
    if (record.Counters->CellCounters[static_cast<size_t>(c - 1)].Tested > 0) ++count;
  }
  return count;
}

void setDayStatisticsStep(int32_t n) { setFrameStep(DayStatisticsStep, DayStatisticsStepSet, n); }

void advanceDayStatisticsStep() { advanceFrameStep(DayStatisticsStep, DayStatisticsStepSet); }

// Starting at phase 0, step 0 makes the next showing run the whole load.
void setUpDayStatisticsScreen() {
  DayStatisticsPhase = 0;
  DayStatisticsStep = 0;
  createWidget(0, DayStatisticsPreviousWidget, PushButton, 160, 300, 26, 44, WidgetIdle, 1, "Previous Page", nullptr);
  createWidget(0, DayStatisticsNextWidget, PushButton, 310, 450, 26, 44, WidgetIdle, 1, "Next Page",
               &DayStatisticsPreviousWidget);
  createWidget(0, DayStatisticsQuitWidget, PushButton, 630, 679, 26, 44, WidgetIdle, 1, "Quit",
               &DayStatisticsNextWidget);
  DayStatisticsFont = 2;
}

// Called from either phase's frame while an action is pending or released.
void GetStatisticsButtonAction() {
  takeReleasedAction(DayStatisticsInput);
  const ScreenActionHooks hooks {
      .helpText = "Click \"Next\" or \"Previous\" to view all statistics",
  };
  if (DayStatisticsPendingAction == 1) {
    PromptLine.clear();
    return;
  }
  // Actions shared by all screens are tried first; when one is taken, this screen's switch is
  // skipped.
  if (runSharedAction(DayStatisticsInput, hooks, DayStatisticsStep)) return;
  switch (DayStatisticsPendingAction) {
    case ActionPreviousPage:
      // Day n is record n - 1: the previous day is number n - 1, the next one n + 1 (from the
      // default 0, which shows the first day, the next is day 2).
      if (showsPrevious()) {
        DayStatisticsDay = dayRecordIndex(DayStatisticsDay);
        turnPage(DayStatisticsPreviousWidget);
      }
      // The button goes back to idle even when no page was turned.
      DayStatisticsPreviousWidget.State = WidgetIdle;
      break;
    case ActionNextPage:
      if (showsNext()) {
        DayStatisticsDay = dayRecordIndex(DayStatisticsDay) + 2;
        turnPage(DayStatisticsNextWidget);
      }
      DayStatisticsNextWidget.State = WidgetIdle;
      break;
    case ActionQuit:
      DayStatisticsQuitWidget.State = WidgetIdle;
      clearFocus();
      DayStatisticsPhase = 0;
      // Phase 0 at step 0, so the next visit starts with a full load.
      setDayStatisticsStep(0);
      CurrentScreen = ScreenTimeLineStatistics;
      PromptLine.clear();
      break;
    default:
      std::printf("=============== not implemented GetStatisticsButtonAction %d\n", DayStatisticsPendingAction);
      std::fflush(stdout);
      return;
  }
  // Reached only for handled actions; the default case returns and leaves the action pending.
  DayStatisticsPendingAction = 0;
}

void drawDayStatisticsScreen() {
  if (DayStatisticsPhase == 0) {
    drawLoadingFrame();
    return;
  }
  if (DayStatisticsPendingAction != 0 || DayStatisticsReleasedAction != 0) GetStatisticsButtonAction();
  beginScreenDrawing();
  drawDayStatistics();
  showScreenFrame();
  advanceDayStatisticsStep();
  // In phase 1 the step counts 0..189 and then starts over.
  if (DayStatisticsStep >= StepsPerLoop) DayStatisticsStep = 0;
}

void handleDayStatisticsKey(unsigned char key, int, int) {
  if (!screenTakesKey(DayStatisticsInput, key)) return;
  // Keys are ignored while loading and while a text field is being edited.
  if (DayStatisticsPhase != 1 || EditingActive) return;
  if (key == KeyReturn && FocusedWidget == &DayStatisticsQuitWidget) {
    DayStatisticsPendingAction = ActionQuit;
    return;
  }
  setAlert(key == KeyReturn ? "Click \"Quit\"" : "Click \"Quit\" or hit <Return>", "to end exercise", "");
  AlertFollowUp = 0;
}

void handleDayStatisticsSpecialKey(int, int, int) { screenTakesSpecialKey(); }

// The screen takes input only once the day is shown.
bool dayStatisticsTakesInput() { return DayStatisticsPhase == 1; }
