// The program's screen table: every screen number reaches its own routines, numbers without
// routines are ignored, screen 6 selects the introduction first, screen 25 ends the program, and
// the end of the start-up loading sets up exactly the screens that have a set-up entry.

#include "app/screen_table.h"

#include <gtest/gtest.h>
#include <set>

#include "app/startup_screen.h"
#include "app/terminate_screen.h"
#include "frame/globals.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/lesson_loading.h"
#include "users/first_use_screen.h"
#include "veskon/veskon_test_screen.h"

namespace {

class ScreenTableTest : public ::testing::Test {
 protected:
  void SetUp() override { installScreenTable(ScreenTable); }
};

TEST_F(ScreenTableTest, ScreensWithRoutinesAreExactlyThoseOfTheScreenTable) {
  const std::set<int> withRoutines {0, 1, 2, 3, 4, 6, 8, 11, 12, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25};
  for (int screen = -3; screen < ScreenCount + 3; ++screen) {
    SCOPED_TRACE(screen);
    const ScreenRoutines& routines = screenRoutines(screen);
    EXPECT_EQ(routines.draw != nullptr, withRoutines.count(screen) == 1);
  }
  // Screens 11 and 25 have a draw routine and take no input.
  for (int screen : {11, 25}) {
    const ScreenRoutines& routines = screenRoutines(screen);
    EXPECT_EQ(routines.key, nullptr);
    EXPECT_EQ(routines.mouse, nullptr);
  }
}

TEST_F(ScreenTableTest, EveryScreenHasItsOwnRoutines) {
  std::set<void (*)()> draws;
  std::set<void (*)(int, int, int, int)> mice;
  std::set<const ScreenInput*> controls;
  int screensWithMouse = 0;
  int screensWithControls = 0;
  for (int screen = 0; screen < ScreenCount; ++screen) {
    const ScreenRoutines& routines = screenRoutines(screen);
    if (routines.draw) draws.insert(routines.draw);
    if (routines.mouse) {
      mice.insert(routines.mouse);
      ++screensWithMouse;
    }
    if (routines.input) {
      EXPECT_EQ(routines.mouse, nullptr) << "screen " << screen;  // its own routine would win
      EXPECT_NE(routines.takesInput, nullptr) << "screen " << screen;
      EXPECT_NE(routines.shared, nullptr) << "screen " << screen;
      controls.insert(routines.input);
      ++screensWithControls;
    }
  }
  EXPECT_EQ(draws.size(), 20u);
  EXPECT_EQ(mice.size(), static_cast<size_t>(screensWithMouse));
  EXPECT_EQ(controls.size(), static_cast<size_t>(screensWithControls));
  EXPECT_EQ(screenRoutines(ScreenStartup).input, &StartupInput);
  EXPECT_EQ(screenRoutines(ScreenStartup).takesInput, &startupTakesInput);
  EXPECT_EQ(screenRoutines(ScreenTerminate).draw, &drawTerminateScreen);
  EXPECT_EQ(screenRoutines(ScreenFirstUse).key, &handleFirstUseKey);
  EXPECT_EQ(screenRoutines(ScreenLessonLoading).draw, &prepareLesson);
  EXPECT_EQ(screenRoutines(ScreenVeskonTest).passiveMotion, &handleVeskonTestPassiveMotion);
}

TEST_F(ScreenTableTest, InputOnAScreenWithoutRoutinesChangesNothing) {
  for (int screen : {5, 7, 9, 10, 11, 13, 19, 26, -1}) {
    CurrentScreen = screen;
    handleKeyboard('a', 1, 2);
    handleSpecialKey(100, 1, 2);
    handleMouse(0, 1, 3, 4);
    handleMotion(5, 6);
    handlePassiveMotion(7, 8);
    EXPECT_EQ(CurrentScreen, screen);
  }
  CurrentScreen = 0;
}

TEST_F(ScreenTableTest, ScreenSixSelectsTheIntroductionBeforeDrawing) {
  SelectedLesson = 3;
  LessonChoicePhase = 1;  // a phase that draws nothing and reads no pictures
  screenRoutines(ScreenLessonChoice).draw();
  EXPECT_EQ(SelectedLesson, 1);
  LessonChoicePhase = 0;
}

TEST_F(ScreenTableTest, ScreenTwentyFiveEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(screenRoutines(ScreenExitProgram).draw(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ScreenTableTest, TheScreensSetUpAfterLoadingAreThoseWithWidgetsOfTheirOwn) {
  // The start-up and terminate screens are set up before the first frame, the first-use screen by
  // a loading step, the lesson choice, note selection and replay options screens on entry.
  const std::set<int> setUpAfterLoading {3, 4, 8, 14, 15, 16, 17, 18, 20, 21, 22, 24};
  for (int screen = 0; screen < ScreenCount; ++screen) {
    SCOPED_TRACE(screen);
    EXPECT_EQ(screenRoutines(screen).setUp != nullptr, setUpAfterLoading.count(screen) == 1);
  }
}

}  // namespace
