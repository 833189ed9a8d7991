// The result screen, the timeline curve, the export form and the day statistics drawn in a window
// under Xvfb from a user with 30 training days: what they draw is read back from the window, and
// each picture is kept as a PNG file under the build folder (screenshots/) to be looked at.

#include <GL/gl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "app/screen_table.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "lessons/lesson_choice_screen.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "results/day_statistics_screen.h"
#include "results/result_screen.h"
#include "results/timeline_statistics_screen.h"
#include "results_fixture.h"
#include "support/gl_test_window.h"
#include "support/toolkit_state.h"
#include "users/day_date.h"
#include "veskon/veskon_test_state.h"

namespace {

// What the last drawn frame showed, read before its buffers were swapped.
Picture LastFrame;
void keepFrame() { LastFrame = readBackBuffer(); }
Picture shownFrame() { return LastFrame; }

void keep(const Picture& picture, const char* name) {
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(savePng(picture, folder + "/" + name));
}

// Pixels in a rectangle whose colour passes the test.
template <typename Test>
int32_t countPixels(const Picture& picture, int x0, int y0, int x1, int y1, Test&& test) {
  int32_t count = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const auto p = picture.at(x, y);
      if (test(p[0], p[1], p[2])) ++count;
    }
  }
  return count;
}

class StatisticsScreenshots : public resultstest::UserTimeLineTest {
 protected:
  void TearDown() override {
    ScreenFrameDrawn = nullptr;
    UserTimeLineTest::TearDown();
  }

  void SetUp() override {
    UserTimeLineTest::SetUp();
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    if (!std::filesystem::exists(PictureDataFolder + "images.prod/Images53")) GTEST_SKIP() << "no generated pictures";
    resetToolkitState();
    installScreenTable(ScreenTable);
    ScreenFrameDrawn = keepFrame;
    CurrentTessitura = 2;
    // Thirty days whose best score climbs, the first one at level 7 over octaves 3 and 4.
    for (int32_t d = 0; d < 30; ++d) {
      TimeLineDay& day = TimeLineTable[0][static_cast<size_t>(d)];
      day.DayDate = dayNumberOf({2024, 3, 1}) + d;
      day.DayBestScore = 2000 + 800 * d;
      day.DayMaxAnswerTime = 2500;
      day.DayOctaveMask = 6;
      day.DayGridLevel = 7;
    }
    GridCounterBlock& block = TimeLineTable[0][0].DayCounters[6];
    for (int32_t c = 240; c <= 320; c += 3) {
      block.CellCounters[static_cast<size_t>(c - 1)] = {10, static_cast<int16_t>(c % 4), static_cast<int16_t>(c % 3),
                                                        static_cast<int16_t>(c % 2)};
    }
  }
};

TEST_F(StatisticsScreenshots, TimelineCurveAndExportForm) {
  StatsForDay = 0;
  setUpTimeLineStatisticsScreen();
  CurrentScreen = ScreenTimeLineStatistics;
  displayCurrentScreen();
  displayCurrentScreen();
  const Picture curve = shownFrame();
  keep(curve, "timeline_curve.png");
  // The curve (dark violet, 3 pixels wide) climbs from (30, 120) to day 29 at x 320.
  const auto violet = [](int r, int g, int b) { return r < 90 && g < 60 && b > r && b < 140 && b > 50; };
  const double y10 = 120 + 600.0 * (2000 + 800 * 10) / 30240.0;
  EXPECT_GT(countPixels(curve, 127, static_cast<int>(y10) - 4, 133, static_cast<int>(y10) + 4, violet), 0);
  EXPECT_EQ(countPixels(curve, 340, 125, 1020, 700, violet), 0);

  TimeLineStatisticsPendingAction = 33;  // "Export": page 2
  displayCurrentScreen();
  displayCurrentScreen();
  keep(shownFrame(), "timeline_export_form.png");
  EXPECT_EQ(TimeLineStatisticsPhase, 2);
}

TEST_F(StatisticsScreenshots, StatusBarLinesBesideTheNavigationBoxes) {
  StatsForDay = 100;
  setUpTimeLineStatisticsScreen();
  CurrentScreen = ScreenTimeLineStatistics;
  displayCurrentScreen();
  TimeLineStatisticsPendingAction = 31;  // ">" past day 100: the reset line
  displayCurrentScreen();
  keep(shownFrame(), "timeline_curve_reset_line.png");
  TimeLineStatisticsPendingAction = 33;  // "Export": this frame still shows page 1, with the age prompt
  displayCurrentScreen();
  keep(shownFrame(), "timeline_curve_age_prompt.png");
  ASSERT_EQ(TimeLineStatisticsPhase, 2);
  displayCurrentScreen();
  TimeLineStatisticsPendingAction = 33;  // the form's "Export" without a gender: an Alert
  displayCurrentScreen();
  displayCurrentScreen();
  EXPECT_EQ(AlertLine1, "Please set your gender");
  keep(shownFrame(), "timeline_export_form_alert.png");

  // A long Alert stays in the status bar, below the form's navigation box: the box's frame is whole
  // and no red of the Alert's frame reaches into the band between the status bar and the form.
  setAlert("Export failed: Permission denied", "/home/maria/Documents/statistics/ZVQStats.txt", "");
  displayCurrentScreen();
  const Picture alerted = shownFrame();
  keep(alerted, "timeline_export_form_long_alert.png");
  const auto green = [](int r, int g, int b) { return g > r + 30 && g > b + 30; };
  const auto red = [](int r, int g, int b) { return r > g + 60 && r > b + 60; };
  const NavigationBoxLayout& box = ExportFormNavigationBox;
  const int32_t width = box.right - box.left - 1;
  // (A line at y lands on the pixel row y - 1 or y.)
  EXPECT_GE(countPixels(alerted, box.left + 1, box.top - 1, box.right - 1, box.top, green), width);
  EXPECT_GE(countPixels(alerted, box.left + 1, box.bottom - 1, box.right - 1, box.bottom, green), width);
  EXPECT_EQ(countPixels(alerted, 0, 96, 1123, 190, red), 0);
  // The Alert's frame is drawn, below the box.
  EXPECT_GT(countPixels(alerted, 140, 92, 980, 94, red), 800);
}

TEST_F(StatisticsScreenshots, DayStatisticsBarsAndAnEmptyDay) {
  setUpDayStatisticsScreen();
  CurrentScreen = ScreenDayStatistics;
  DayStatisticsDay = 0;
  MelodyNotePlaying = 5;  // a tune's sounding samples are forgotten by the first step
  ChordPlaying = 170;
  for (int32_t frame = 0; frame < 12 && DayStatisticsPhase == 0; ++frame) displayCurrentScreen();
  ASSERT_EQ(DayStatisticsPhase, 1);
  EXPECT_EQ(MelodyNotePlaying, 0);
  EXPECT_EQ(ChordPlaying, 0);
  EXPECT_EQ(UsedDayCount, 30);
  displayCurrentScreen();
  const Picture day = shownFrame();
  keep(day, "day_statistics.png");
  // Green shares of the bars lie on the rows of octaves 3 and 4 (level 7 cells 240..320).
  const auto green = [](int r, int g, int b) { return g > r + 40 && g > b + 40; };
  EXPECT_GT(countPixels(day, 24, 204, 1025, 507, green), 200);
  EXPECT_EQ(OctaveMask, 6);

  // Day 100 (reachable from the day selector) is no day of the timeline: an empty day is shown.
  DayStatisticsPendingAction = 27;  // Quit, then in again at index 100
  displayCurrentScreen();
  EXPECT_EQ(CurrentScreen, ScreenTimeLineStatistics);
  DayStatisticsDay = 100;
  CurrentScreen = ScreenDayStatistics;
  for (int32_t frame = 0; frame < 12 && DayStatisticsPhase == 0; ++frame) displayCurrentScreen();
  displayCurrentScreen();
  const Picture empty = shownFrame();
  keep(empty, "day_statistics_day_100.png");
  EXPECT_EQ(countPixels(empty, 24, 52, 1025, 659, green), 0);
}

TEST_F(StatisticsScreenshots, ResultScreen) {
  setUpExerciseOverviewScreen();
  CurrentScreen = ScreenExerciseOverview;
  CurrentExerciseType = ExerciseType::VeskonTest;
  SelectedLesson = 3;
  PassedGridLevel = 7;
  MaxTimeUsed = 2.4;
  VeskonTestScore = 12345;
  ExerciseOverviewPhase = 1;  // the evaluation frame is tested with the data files elsewhere
  displayCurrentScreen();
  const Picture passed = shownFrame();
  keep(passed, "result_screen.png");
  const auto green = [](int r, int g, int b) { return g > r + 30 && g > b + 30; };
  const auto red = [](int r, int g, int b) { return r > g + 60 && r > b + 60; };
  EXPECT_GT(countPixels(passed, 25, 280, 912, 348, green), 50);
  EXPECT_EQ(countPixels(passed, 25, 280, 912, 348, red), 0);
  PassedGridLevel = 0;
  displayCurrentScreen();
  const Picture failed = shownFrame();
  keep(failed, "result_screen_failed.png");
  EXPECT_GT(countPixels(failed, 25, 280, 912, 348, red), 50);
}

}  // namespace
