// The result screen's way into the replay: action 25 (F12 in the test build) prepares the replay
// options and opens screen 23, which passes straight on to the replay or, with the option screens
// asked for, shows the options (kept as a PNG under the build folder's screenshots/); Exit (26)
// prepares them as well and ends the program.

#include <GL/freeglut.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "app/screen_table.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "music/exercise_records.h"
#include "results/result_screen.h"
#include "results_fixture.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"
#include "support/toolkit_state.h"
#include "tunes/replay_options_screen.h"
#include "veskon/veskon_test_state.h"

namespace {

Picture LastFrame;
int32_t FramesShown = 0;
void keepFrame() {
  LastFrame = readBackBuffer();
  ++FramesShown;
}

class ResultScreenReplayTest : public resultstest::UserTimeLineTest {
 protected:
  void SetUp() override {
    UserTimeLineTest::SetUp();
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    resetToolkitState();
    installScreenTable(ScreenTable);
    ScreenFrameDrawn = keepFrame;
    FramesShown = 0;
    ShowOptionScreens = 0;
    DirectReplay = 0;
    SelectedLesson = 3;
    CurrentExerciseType = ExerciseType::VeskonTest;
    PassedGridLevel = 5;
    MaxTimeUsed = 2.0;
    setUpExerciseOverviewScreen();
    CurrentScreen = ScreenExerciseOverview;
    ExerciseOverviewPhase = 1;  // the evaluation frame is tested with the data files elsewhere
    ExerciseOverviewPendingAction = 0;
    PitchSensitivity = 5;
    BeatClicks = 3;
  }

  void TearDown() override {
    ScreenFrameDrawn = nullptr;
    ShowOptionScreens = 0;
    DirectReplay = 0;
    UserTimeLineTest::TearDown();
  }
};

TEST_F(ResultScreenReplayTest, TheReplayActionOpensTheOptionsWhichPassOnToTheReplay) {
  setFocus(&ExerciseOverviewNewTestWidget);
  PromptLine = "something";
  ExerciseOverviewPendingAction = 25;
  displayCurrentScreen();
  EXPECT_EQ(CurrentScreen, ScreenReplayOptions);
  EXPECT_EQ(ExerciseOverviewPhase, 0);
  EXPECT_EQ(ExerciseOverviewPendingAction, 0);
  EXPECT_EQ(FocusedWidget, nullptr);
  EXPECT_EQ(PromptLine, "");
  EXPECT_EQ(DirectReplay, 1);
  EXPECT_EQ(ReplayOptionsPhase, 0);
  EXPECT_EQ(PitchSensitivity, 70);  // lesson 3's options
  EXPECT_EQ(BeatClicks, 0);

  const int32_t shownBefore = FramesShown;
  displayCurrentScreen();
  EXPECT_EQ(CurrentScreen, ScreenReplay);
  EXPECT_EQ(FramesShown, shownBefore);  // nothing drawn on the way
  EXPECT_EQ(DirectReplay, 0);
}

TEST_F(ResultScreenReplayTest, WithTheOptionScreensAskedForTheOptionsShow) {
  ShowOptionScreens = 1;
  ExerciseOverviewPendingAction = 25;
  displayCurrentScreen();
  displayCurrentScreen();  // the options' first frame prepares them
  ASSERT_EQ(CurrentScreen, ScreenReplayOptions);
  ASSERT_EQ(ReplayOptionsPhase, 1);
  EXPECT_EQ(FocusedWidget, &replayoptions::ReplayStartButton);
  displayCurrentScreen();
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(savePng(LastFrame, folder + "/replay_options_screen.png"));
  // The green group frames are drawn: the left edge of "Replay Options:" at x 25.
  int32_t green = 0;
  for (int y = 300; y < 470; ++y) {
    for (int x = 24; x <= 26; ++x) {
      const auto p = LastFrame.at(x, y);
      if (p[1] > p[0] + 30 && p[1] > p[2] + 30) ++green;
    }
  }
  EXPECT_GT(green, 150);
}

TEST_F(ResultScreenReplayTest, ExitPreparesTheReplayOptionsAndEndsTheProgram) {
  ExerciseOverviewExitWidget.State = WidgetLeftReleased;
  ExerciseOverviewPendingAction = 26;
  getExerciseOverviewButtonAction();
  EXPECT_EQ(CurrentScreen, ScreenExitProgram);
  EXPECT_EQ(ExerciseOverviewExitWidget.State, WidgetIdle);
  EXPECT_EQ(PitchSensitivity, 70);
  EXPECT_EQ(ReplayOptionsPhase, 0);

  // Only lessons 1..3 have replay options.
  CurrentScreen = ScreenExerciseOverview;
  SelectedLesson = 4;
  ExerciseOverviewPendingAction = 26;
  EXPECT_FATAL_STOP(getExerciseOverviewButtonAction(), 9001);
}

TEST_F(ResultScreenReplayTest, OnlyTheTestBuildsKeyRaisesTheReplay) {
  handleExerciseOverviewSpecialKey(GLUT_KEY_F10, 0, 0);
  EXPECT_EQ(ExerciseOverviewPendingAction, 0);
  handleExerciseOverviewSpecialKey(GLUT_KEY_F12, 0, 0);
#ifdef ZELVARO_REPLAY_KEY
  EXPECT_EQ(ExerciseOverviewPendingAction, 25);
  EXPECT_EQ(ShowOptionScreens, 0);
  ExerciseOverviewPendingAction = 0;
  handleExerciseOverviewSpecialKey(GLUT_KEY_F11, 0, 0);
  EXPECT_EQ(ExerciseOverviewPendingAction, 25);
  getExerciseOverviewButtonAction();
  EXPECT_EQ(ShowOptionScreens, 1);
#else
  EXPECT_EQ(ExerciseOverviewPendingAction, 0);
#endif
  // Not while an Alert is shown.
  ExerciseOverviewPendingAction = 0;
  setAlert("Click \"Quit\"", "", "");
  handleExerciseOverviewSpecialKey(GLUT_KEY_F12, 0, 0);
  EXPECT_EQ(ExerciseOverviewPendingAction, 0);
}

#ifdef ZELVARO_REPLAY_KEY
// F11 shows the options before that one replay: whichever way the options are left, the option
// screens are as they were before (a later Start Test does not stop on the note selection), and
// F12 afterwards passes straight on to the replay again.
TEST_F(ResultScreenReplayTest, FElevenShowsTheOptionsForThatReplayOnly) {
  const struct {
    const char* way;
    int32_t action;
    int32_t screen;
    uint8_t before;
  } ways[] {
      {"Replay", 27, ScreenReplay, 0},
      {"ChangeLesson", 50, ScreenLessonChoice, 0},
      {"RepeatLesson", 51, ScreenLessonLoading, 0},
      {"ChangeLesson, option screens set before", 50, ScreenLessonChoice, 1},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    ShowOptionScreens = w.before;
    SelectedLesson = 3;
    setUpExerciseOverviewScreen();
    CurrentScreen = ScreenExerciseOverview;
    ExerciseOverviewPhase = 1;
    handleExerciseOverviewSpecialKey(GLUT_KEY_F11, 0, 0);
    displayCurrentScreen();  // the replay action
    displayCurrentScreen();  // the options' first frame
    ASSERT_EQ(CurrentScreen, ScreenReplayOptions);
    ASSERT_EQ(ReplayOptionsPhase, 1);
    EXPECT_EQ(ShowOptionScreens, 1);
    ReplayOptionsPendingAction = w.action;
    getReplayOptionsButtonAction();
    EXPECT_EQ(CurrentScreen, w.screen);
    EXPECT_EQ(ShowOptionScreens, w.before);
  }

  // Back from a replay the options show without the option screens, and leaving them keeps those
  // clear; F12 then passes straight on to the replay.
  ShowOptionScreens = 0;
  CurrentScreen = ScreenReplayOptions;
  displayCurrentScreen();
  ASSERT_EQ(ReplayOptionsPhase, 1);
  ReplayOptionsPendingAction = 50;
  getReplayOptionsButtonAction();
  EXPECT_EQ(ShowOptionScreens, 0);
  SelectedLesson = 3;
  setUpExerciseOverviewScreen();
  CurrentScreen = ScreenExerciseOverview;
  ExerciseOverviewPhase = 1;
  handleExerciseOverviewSpecialKey(GLUT_KEY_F12, 0, 0);
  displayCurrentScreen();
  displayCurrentScreen();
  EXPECT_EQ(CurrentScreen, ScreenReplay);
}
#endif

// Action 33 (an Alert dismissed with AlertFollowUp 1, which nothing on the screen sets) starts the
// entry of the SilencePeriod field; a click beside it ends the entry.
TEST_F(ResultScreenReplayTest, TheSilencePeriodEntryOfActionThirtyThree) {
  ExerciseOverviewSilencePeriodField.Caption = "12";
  setAlert("Some alert", "", "");
  AlertFollowUp = 1;
  handleExerciseOverviewKey(KeyReturn, 0, 0);
  EXPECT_EQ(ExerciseOverviewPendingAction, 33);
  getExerciseOverviewButtonAction();
  EXPECT_TRUE(EditingActive);
  EXPECT_EQ(EditFieldNo, 1);
  EXPECT_EQ(EditedWidget, &ExerciseOverviewSilencePeriodField);
  EXPECT_EQ(ExerciseOverviewSilencePeriodField.State, WidgetEdited);
  EXPECT_EQ(FocusedWidget, &ExerciseOverviewSilencePeriodField);
  EXPECT_EQ(PromptLine, "Enter the new SilencePeriod ");
  EXPECT_EQ(ExerciseOverviewPendingAction, 6);
  ExerciseOverviewPendingAction = 4;
  for (int32_t i = 0; i < 3 && ExerciseOverviewPendingAction != 0; ++i) getExerciseOverviewButtonAction();
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(ExerciseOverviewSilencePeriodField.Caption, "12");
  EXPECT_EQ(ExerciseOverviewPendingAction, 0);
  ExerciseOverviewSilencePeriodField = Widget {};
}

}  // namespace
