// The timeline statistics screen's day selector and export form, driven through its handlers and
// action routine, and the day statistics screen's reading of a stored day and its page buttons.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/screen_table.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "results/day_statistics_screen.h"
#include "results/timeline_statistics_screen.h"
#include "results_fixture.h"
#include "support/gl_test_window.h"
#include "support/screen_pointer.h"
#include "support/toolkit_state.h"
#include "users/day_date.h"

namespace {

constexpr std::string_view ResetLine = "-- !!! StatsForDayPeriod reset to Default !!!! --";

TEST(DaySelectorTest, StepsAndEntriesOutsideOneToHundredBecomeZero) {
  const struct {
    int32_t day, step, result;
  } steps[] {{1, -1, 0},  {0, -1, 0},         {2, -1, 1},
             {100, 1, 0}, {99, 1, 100},       {0, 1, 1},
             {-5, 1, 0},  {2147483647, 1, 0}, {-2147483647 - 1, -1, 0}};
  for (const auto& s : steps) EXPECT_EQ(statsDayAfterStep(s.day, s.step), s.result) << s.day << " " << s.step;

  const struct {
    const char* text;
    int32_t result;
  } entries[] {{"", 8},    {"+7", 7},  {"7", 7}, {"1", 1},   {"100", 100},       {"0", 0},
               {"101", 0}, {"150", 0}, {"+", 0}, {"++7", 0}, {"99999999999", 0}, {"007", 7}};
  for (const auto& e : entries) EXPECT_EQ(statsDayFromEntry(e.text), e.result) << '"' << e.text << '"';
}

TEST(ExportFormTest, TheFirstMissingAnswerIsReported) {
  ExportFormMarks good;
  good.Male = true;
  good.Age = "31";
  good.ReportTypes[1] = true;
  EXPECT_EQ(exportFormProblem(good), "");
  const struct {
    const char* what;
    void (*spoil)(ExportFormMarks&);
    const char* problem;
  } cases[] {
      {"no gender", [](ExportFormMarks& m) { m.Male = false; }, "Please set your gender"},
      {"no gender and no age",
       [](ExportFormMarks& m) {
         m.Male = false;
         m.Age = "";
       },
       "Please set your gender"},
      {"empty age", [](ExportFormMarks& m) { m.Age = ""; }, "Please set your age"},
      {"age 0", [](ExportFormMarks& m) { m.Age = "00"; }, "Please set your age"},
      {"age beyond 32 bits", [](ExportFormMarks& m) { m.Age = "99999999999"; }, "Please set your age"},
      {"no report type", [](ExportFormMarks& m) { m.ReportTypes[1] = false; }, "Please choose a report type"},
      {"giving up without reason",
       [](ExportFormMarks& m) {
         m.ReportTypes[1] = false;
         m.ReportTypes[3] = true;
       },
       "Please choose a reason for giving up"},
      {"giving up with a reason",
       [](ExportFormMarks& m) {
         m.ReportTypes[3] = true;
         m.Reasons[5] = true;
       },
       ""},
      {"female",
       [](ExportFormMarks& m) {
         m.Male = false;
         m.Female = true;
       },
       ""},
  };
  for (const auto& c : cases) {
    ExportFormMarks marks = good;
    c.spoil(marks);
    EXPECT_EQ(exportFormProblem(marks), c.problem) << c.what;
  }
}

// The boxes of both pages hold their buttons and texts ("quit" 4..22 and "Export" 27..45 above the
// bottom, the texts 7 or 8 and 30 or 31 above it in the 9 x 15 font, 4 pixels below the baseline
// and 11 above), and the title stands above the frame.
TEST(NavigationBoxTest, EachPagesBoxHoldsItsContents) {
  for (const NavigationBoxLayout* layout : {&StatisticsNavigationBox, &ExportFormNavigationBox}) {
    const NavigationBoxLayout& box = *layout;
    SCOPED_TRACE(box.bottom);
    const auto inside = [&](int32_t left, int32_t bottom, int32_t right, int32_t top) {
      return box.left < left && right < box.right && box.bottom < bottom && top < box.top;
    };
    EXPECT_TRUE(inside(880, box.bottom + 27, 950, box.bottom + 45));  // "Export"
    EXPECT_TRUE(inside(660, box.bottom + 4, 709, box.bottom + 22));   // "quit"
    EXPECT_TRUE(inside(box.textX, box.bottom + 7 - 4, box.textX + 9 * 20, box.bottom + 31 + 11));
    EXPECT_GT(box.titleY - 4, box.top);
    EXPECT_LT(box.titleX + 9 * 11, box.right);
  }
  // Page 1: the day selector ("<" 590..610 x 30..48) is inside too.
  EXPECT_LT(StatisticsNavigationBox.left, 590);
  EXPECT_LT(StatisticsNavigationBox.bottom, 30);
}

// Page 1: the status bar writes its prompt, tool-tip and help lines from x 141 in the row of the
// title (y 60): the longest that the page writes ends before the title.
TEST(NavigationBoxTest, OnTheCurvePageTheStatusBarLinesEndBesideTheTitle) {
  const NavigationBoxLayout& box = StatisticsNavigationBox;
  constexpr int32_t StatusTextLeft = StatusBarOriginX + StatusBarTextX;
  const std::string_view rowLines[] = {
      "Please type your age and press <Return>",
      "-- !!! StatsForDayPeriod reset to Default !!!! --",
      "Click \"Next\" or \"Previous\" to view all statistics",
      "Release Button to return to the lessons choice menu",
  };
  for (const std::string_view line : rowLines) {
    EXPECT_LT(StatusTextLeft + 9 * static_cast<int32_t>(line.size()), box.titleX) << line;
  }
}

// Page 2: the box with its title lies between the form and the status bar: above the panel where the
// Alert draws its frame and lines (x 12..985, y 12..94), below the form's frame line (y 192) and
// so below every text of the form.
TEST(NavigationBoxTest, TheExportFormsBoxLiesBetweenTheFormAndTheAlert) {
  const NavigationBoxLayout& box = ExportFormNavigationBox;
  constexpr int32_t AlertTop = StatusBarOriginY + StatusBarPictureHeight;
  constexpr int32_t FormBottom = 192;
  EXPECT_GT(box.bottom, AlertTop);
  EXPECT_LT(box.titleY + 11, FormBottom);
  EXPECT_LT(box.top, FormBottom);
  // The form's lowest text, the last reason at y 220, reaches down to y 216.
  EXPECT_LT(box.titleY + 11, 220 - 4);
}

class StatisticsScreensTest : public resultstest::UserTimeLineTest {
 protected:
  void SetUp() override {
    UserTimeLineTest::SetUp();
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    resetToolkitState();
    StatsForDay = 0;
    DayStatisticsDay = 0;
    setUpTimeLineStatisticsScreen();
    CurrentScreen = ScreenTimeLineStatistics;
    drawTimeLineStatisticsScreen();  // the entry frame: page 1 next
    savedPath_ = getenv("PATH") ? getenv("PATH") : "";
    savedDocuments_ = DocumentsFolder;
    DocumentsFolder = folder_ + "/";
  }

  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    DocumentsFolder = savedDocuments_;
    UserTimeLineTest::TearDown();
  }

  static void act(int32_t action) {
    TimeLineStatisticsPendingAction = action;
    for (int32_t i = 0; i < 5 && TimeLineStatisticsPendingAction != 0; ++i) getTimeLineStatisticsButtonAction();
  }

  static void type(std::string_view keys) {
    for (const char key : keys) handleTimeLineStatisticsKey(static_cast<unsigned char>(key), 0, 0);
    act(TimeLineStatisticsPendingAction);
  }

  // A stand-in zenity first on PATH that prints `answer` and exits with `code`.
  void standInDialog(const std::string& answer, int code) {
    const std::string bin = folder_ + "/bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/zenity") << "#!/bin/sh\n"
                                   << "echo \"$@\" >> " << folder_ << "/bin/calls\n"
                                   << "printf '%s\\n' '" << answer << "'\nexit " << code << "\n";
    chmod((bin + "/zenity").c_str(), 0755);
    setenv("PATH", (bin + ":" + savedPath_).c_str(), 1);
  }

  // Page 2 with a gender, an age and a report type.
  void fillForm() {
    act(33);  // page 1 "Export" opens the form with the age field edited
    ASSERT_EQ(TimeLineStatisticsPhase, 2);
    ASSERT_TRUE(EditingActive);
    type("\b31\r");
    act(34);
    act(38);
    EXPECT_EQ(TimeLineStatisticsAgeField.Caption, "31");
  }

  std::vector<std::string> exportedFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().filename() != "bin") names.push_back(entry.path().filename());
    }
    return names;
  }

  std::string savedPath_;
  std::string savedDocuments_;
};

TEST_F(StatisticsScreensTest, TheDayButtonsAndTheDayFieldSetTheDayOfTheDayStatistics) {
  act(31);  // ">" from 0
  EXPECT_EQ(StatsForDay, 1);
  EXPECT_EQ(AlertLine2, "StatsForDayPeriod set to 1");
  EXPECT_EQ(DayStatisticsDay, 1);
  EXPECT_EQ(TimeLineStatisticsDayField.Caption, "1");
  act(30);  // "<" from 1
  EXPECT_EQ(StatsForDay, 0);
  EXPECT_EQ(AlertLine2, ResetLine);
  EXPECT_EQ(DayStatisticsDay, 0);

  const struct {
    const char* keys;
    int32_t day;
    const char* caption;
    bool reset;
  } entries[] {{"150\r", 0, "150", true},
               {"\r", 8, "", true},
               {"+7\r", 7, "+7", false},
               {"7+x\r", 7, "7", false},
               {"100\t", 100, "100", false}};
  for (const auto& e : entries) {
    TimeLineStatisticsDayField.Caption.clear();
    act(50);
    ASSERT_TRUE(EditingActive);
    type(e.keys);
    EXPECT_FALSE(EditingActive) << e.keys;
    EXPECT_EQ(StatsForDay, e.day) << e.keys;
    EXPECT_EQ(DayStatisticsDay, e.day) << e.keys;
    EXPECT_EQ(TimeLineStatisticsDayField.Caption, e.caption) << e.keys;
    EXPECT_EQ(AlertLine2 == ResetLine, e.reset) << e.keys;
    EXPECT_EQ(FocusedWidget, &TimeLineStatisticsIncrementWidget) << e.keys;
  }
  // ">" at 100 resets.
  act(31);
  EXPECT_EQ(StatsForDay, 0);
  EXPECT_EQ(AlertLine2, ResetLine);

  act(32);  // "Show"
  EXPECT_EQ(CurrentScreen, ScreenDayStatistics);
  EXPECT_EQ(TimeLineStatisticsPhase, 0);
}

TEST_F(StatisticsScreensTest, ExportWritesTheChosenFileAndCancelWritesNothing) {
  fillForm();
  standInDialog("", 1);
  act(33);
  EXPECT_EQ(AlertLine1, "Export canceled");
  EXPECT_EQ(TimeLineStatisticsPhase, 1);
  EXPECT_TRUE(exportedFiles().empty());

  setAlert("", "", "");
  fillForm();
  standInDialog(folder_ + "/mine.txt", 0);
  act(33);
  EXPECT_EQ(AlertLine1, "File exported successfully to " + folder_ + "/mine.txt");
  EXPECT_EQ(TimeLineStatisticsPhase, 1);
  EXPECT_EQ(exportedFiles(), std::vector<std::string> {"mine.txt"});
  const std::string text = resultstest::readFile(folder_ + "/mine.txt");
  EXPECT_EQ(text.rfind("ZVQStats v1.2 15-Mar-23\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nAnna\r\n0\r\n0\r\n0\r\nMale\r\n31\r\nNone\r\n0\r\n2\r\n0\r\nSnapshot VeskonCoach\r\n"),
            std::string::npos);
  // The dialog was asked for a text file named ZVQStats.txt in the documents folder.
  const std::string calls = resultstest::readFile(folder_ + "/bin/calls");
  EXPECT_NE(calls.find("ZVQStats.txt"), std::string::npos);
  EXPECT_NE(calls.find("Save TimeLineStatistics-File as"), std::string::npos);
}

TEST_F(StatisticsScreensTest, AFailedExportIsToldAndTheFormStays) {
  fillForm();
  standInDialog("/sys/ZVQStats.txt", 0);
  act(33);
  EXPECT_EQ(AlertLine1, "Export failed");
  EXPECT_FALSE(AlertLine2.empty());
  EXPECT_EQ(TimeLineStatisticsPhase, 2);
  EXPECT_FALSE(std::filesystem::exists("/sys/ZVQStats.txt"));
}

TEST_F(StatisticsScreensTest, TheFormRefusesMissingAnswersAndKeepsOptionsExclusive) {
  act(33);
  type("\r");  // the age stays "0"
  act(33);
  EXPECT_EQ(AlertLine1, "Please set your gender");
  EXPECT_EQ(TimeLineStatisticsPhase, 2);
  setAlert("", "", "");
  act(34);
  act(34);  // Male twice leaves Female marked
  EXPECT_EQ(TimeLineStatisticsMaleWidget.Flag, 1);
  EXPECT_EQ(TimeLineStatisticsFemaleWidget.Flag, 0);
  act(33);
  EXPECT_EQ(AlertLine1, "Please set your age");
  setAlert("", "", "");
  act(40);  // "Giving Up"
  act(40);  // a marked box stays marked
  act(37);
  EXPECT_EQ(TimeLineStatisticsReportTypeWidgets[0].Flag, 0);
  EXPECT_EQ(TimeLineStatisticsReportTypeWidgets[3].Flag, 1);
}

// "Export" and "quit" go with the box of the page shown: on the form they stand above the status
// bar, and a click where they stand on page 1 does nothing there.
TEST_F(StatisticsScreensTest, TheNavigationButtonsStandInTheBoxOfThePageShown) {
  const auto click = [](int x, int y) {
    handleTimeLineStatisticsMouse(0, 0, x, WindowHeight - y);
    handleTimeLineStatisticsMouse(0, 1, x, WindowHeight - y);
  };
  const auto standIn = [](const Widget& widget, const NavigationBoxLayout& box) {
    return box.left < widget.Left && widget.Right < box.right && box.bottom < widget.Bottom && widget.Top < box.top;
  };
  drawTimeLineStatisticsScreen();
  EXPECT_TRUE(standIn(TimeLineStatisticsExportWidget, StatisticsNavigationBox));
  EXPECT_TRUE(standIn(TimeLineStatisticsQuitWidget, StatisticsNavigationBox));
  click(915, 39);                  // page 1 "Export"
  drawTimeLineStatisticsScreen();  // opens the form, still showing page 1
  ASSERT_EQ(TimeLineStatisticsPhase, 2);
  type("\r");  // the age entry ends
  drawTimeLineStatisticsScreen();
  EXPECT_TRUE(standIn(TimeLineStatisticsExportWidget, ExportFormNavigationBox));
  EXPECT_TRUE(standIn(TimeLineStatisticsQuitWidget, ExportFormNavigationBox));
  EXPECT_EQ(TimeLineStatisticsExportWidget.Bottom, 130);
  EXPECT_EQ(TimeLineStatisticsQuitWidget.Bottom, 107);

  click(915, 39);  // where page 1 had it: nothing
  drawTimeLineStatisticsScreen();
  EXPECT_EQ(AlertLine1, "");
  click(915, 139);  // the form's "Export" without a gender
  drawTimeLineStatisticsScreen();
  EXPECT_EQ(AlertLine1, "Please set your gender");
  click(500, 500);  // dismisses the Alert
  click(684, 116);  // the form's "quit"
  drawTimeLineStatisticsScreen();
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);

  // Back on the screen the buttons stand in page 1's box from the entry frame on.
  CurrentScreen = ScreenTimeLineStatistics;
  drawTimeLineStatisticsScreen();
  EXPECT_EQ(TimeLineStatisticsPhase, 1);
  EXPECT_TRUE(standIn(TimeLineStatisticsExportWidget, StatisticsNavigationBox));
  EXPECT_TRUE(standIn(TimeLineStatisticsQuitWidget, StatisticsNavigationBox));
}

// ---- the day statistics screen's day -----------------------------------------------------------

class DayStatisticsTest : public resultstest::UserTimeLineTest {};

TEST_F(DayStatisticsTest, ADayOutsideTheTimelineOrWithForeignValuesShowsNoCells) {
  TimeLineDay& day = TimeLineTable[0][0];
  day.DayDate = dayNumberOf({2024, 2, 9});
  day.DayBestScore = 777;
  day.DayMaxAnswerTime = 2500;
  day.DayOctaveMask = 6;
  day.DayGridLevel = 7;
  day.DayCounters[6].CellCounters[203] = {4, 1, 0, 0};  // cell 204, the first of level 7
  day.DayCounters[6].CellCounters[349] = {2, 0, 0, 2};  // cell 350, the last
  day.DayCounters[6].CellCounters[350] = {9, 0, 0, 0};  // cell 351 belongs to level 8
  DayStatisticsRecord record = readDayStatistics(1, 0);
  EXPECT_EQ(record.DateText, "9-Feb-24");
  EXPECT_EQ(record.Score, 777);
  EXPECT_EQ(record.MaxResponseTimeMs, 2500);
  EXPECT_EQ(record.FirstCell, 204);
  EXPECT_EQ(record.LastCell, 350);
  EXPECT_EQ(testedCellCount(record), 2);

  // Days 100 and -1 are no days of the timeline; a stored level or mask out of range (an imported
  // or damaged file) shows no cells rather than reading past the tables.
  const struct {
    const char* what;
    int32_t day;
    int32_t level;
    int32_t mask;
  } cases[] {{"day 100", 100, 7, 6}, {"day -1", -1, 7, 6},  {"level 14", 0, 14, 6}, {"level -3", 0, -3, 6},
             {"mask 16", 0, 7, 16},  {"mask -1", 0, 7, -1}, {"level 0", 0, 0, 6},   {"level 13", 0, 13, 6}};
  for (const auto& c : cases) {
    day.DayGridLevel = c.level;
    day.DayOctaveMask = c.mask;
    record = readDayStatistics(1, c.day);
    EXPECT_EQ(testedCellCount(record), 0) << c.what;
    EXPECT_GE(record.GridLevel, 0) << c.what;
    EXPECT_LT(record.GridLevel, GridLevelCount) << c.what;
    EXPECT_GE(record.OctaveMask, 0) << c.what;
    EXPECT_LT(record.OctaveMask, OctaveMaskCount) << c.what;
  }
  record = readDayStatistics(1, 100);
  EXPECT_EQ(record.DateText, "5-May-00");
  EXPECT_EQ(record.Score, 0);
}

TEST(DayNumberTest, DayNIsTheNthStoredDayAndTheDefaultShowsTheFirst) {
  const struct {
    int32_t day;
    int32_t record;
  } cases[] {{1, 0}, {2, 1}, {8, 7}, {100, 99}, {0, 0}, {-5, 0}, {101, 99}};
  for (const auto& c : cases) EXPECT_EQ(dayRecordIndex(c.day), c.record) << c.day;
}

// The day statistics screen drawn in a window, entered with a day number as screen 20 hands it
// over; its page buttons clicked where they stand.
class DayStatisticsScreenTest : public resultstest::UserTimeLineTest {
 protected:
  void SetUp() override {
    UserTimeLineTest::SetUp();
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    if (!std::filesystem::exists(PictureDataFolder + "images.prod/Images53")) GTEST_SKIP() << "no generated pictures";
    resetToolkitState();
    installScreenTable(ScreenTable);
    setUpDayStatisticsScreen();
  }

  // Training days 0..count-1 with the scores 100, 200, ...
  static void storeDays(int32_t count) {
    for (int32_t d = 0; d < count; ++d) {
      TimeLineDay& day = TimeLineTable[0][static_cast<size_t>(d)];
      day.DayDate = dayNumberOf({2024, 3, 1}) + d;
      day.DayBestScore = 100 * (d + 1);
      day.DayOctaveMask = 6;
      day.DayGridLevel = 7;
    }
  }

  static void enter(int32_t day) {
    DayStatisticsDay = day;
    CurrentScreen = ScreenDayStatistics;
    showLoadedDay();
  }

  static void showLoadedDay() {
    for (int32_t frame = 0; frame < 12 && DayStatisticsPhase == 0; ++frame) displayCurrentScreen();
    ASSERT_EQ(DayStatisticsPhase, 1);
    displayCurrentScreen();
  }

  // A left click where a page button stands (Previous Page at x 160..300, Next Page at 310..450).
  static void clickPage(bool next) {
    const int x = next ? 380 : 230;
    tablePassiveMotion<ScreenDayStatistics>(x, glutY(35));
    tableMouse<ScreenDayStatistics>(0, 0, x, glutY(35));
    tableMouse<ScreenDayStatistics>(0, 1, x, glutY(35));
    displayCurrentScreen();
    showLoadedDay();
  }

  static int32_t shownScore() { return shownDayStatistics().Score; }
};

TEST_F(DayStatisticsScreenTest, WithOneTrainingDayDayOneShowsItAndThePageButtonsDoNothing) {
  storeDays(1);
  for (const int32_t day : {1, 0}) {
    SCOPED_TRACE(day);
    enter(day);
    EXPECT_EQ(shownScore(), 100);
    EXPECT_EQ(shownDayStatistics().DateText, "1-Mar-24");
    // Neither page button is shown, and where they stand a click changes nothing.
    for (const bool next : {true, false}) {
      clickPage(next);
      EXPECT_EQ(DayStatisticsDay, day);
      EXPECT_EQ(shownScore(), 100);
    }
    DayStatisticsPendingAction = 27;  // Quit
    displayCurrentScreen();
  }
}

TEST_F(DayStatisticsScreenTest, ThePageButtonsStepThroughTheStoredDaysAndStopAtTheLast) {
  storeDays(3);
  enter(1);
  EXPECT_EQ(shownScore(), 100);
  clickPage(false);  // no day before the first
  EXPECT_EQ(DayStatisticsDay, 1);
  clickPage(true);
  EXPECT_EQ(DayStatisticsDay, 2);
  EXPECT_EQ(shownScore(), 200);
  clickPage(true);
  EXPECT_EQ(DayStatisticsDay, 3);
  EXPECT_EQ(shownScore(), 300);
  // The last stored day: "Next Page" is hidden and does not lead to an empty day.
  clickPage(true);
  EXPECT_EQ(DayStatisticsDay, 3);
  EXPECT_EQ(shownScore(), 300);
  clickPage(false);
  EXPECT_EQ(DayStatisticsDay, 2);
  EXPECT_EQ(shownScore(), 200);
  // From the default day 0 (the first day shown), "Next Page" shows the second.
  DayStatisticsPendingAction = 27;
  displayCurrentScreen();
  enter(0);
  EXPECT_EQ(shownScore(), 100);
  clickPage(true);
  EXPECT_EQ(DayStatisticsDay, 2);
  EXPECT_EQ(shownScore(), 200);
}

}  // namespace
