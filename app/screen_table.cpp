#include "app/screen_table.h"

#include "app/startup_screen.h"
#include "app/terminate_screen.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/screen_pattern.h"
#include "intro/introduction_screen.h"
#include "lessons/exercise_screen.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/lesson_info_screen.h"
#include "lessons/lesson_loading.h"
#include "lessons/lesson_overview_screen.h"
#include "lessons/lesson_sample_screen.h"
#include "lessons/note_selection_screen.h"
#include "results/day_statistics_screen.h"
#include "results/result_screen.h"
#include "results/timeline_statistics_screen.h"
#include "tunes/replay_options_screen.h"
#include "tunes/replay_screen.h"
#include "users/about_screen.h"
#include "users/first_use_screen.h"
#include "users/user_selection_screen.h"
#include "veskon/veskon_test_screen.h"

namespace {

// Screen 6 starts every frame with the introduction as the selected lesson.
void drawLessonChoiceFrame() {
  SelectedLesson = 1;
  drawLessonChoiceScreen();
}

// Screen 25 ends the program in order.
void drawExitProgram() {
  closeLog();
  stopProgram(0, 0);
}

// The input and draw routines of a screen module named X; no set-up at the end of loading.
#define SCREEN_ROUTINES(X)                                                                                         \
  ScreenRoutines {                                                                                                 \
    nullptr, nullptr, draw##X##Screen, handle##X##Key, handle##X##SpecialKey, handle##X##Mouse, handle##X##Motion, \
        handle##X##PassiveMotion                                                                                   \
  }

// The toolkit's handling of a screen's controls, for screens whose mouse and motion input is only
// that.
constexpr SharedPointerHandlers SharedHandling {handleScreenMouse, handleScreenMotion, handleScreenPassiveMotion};

// The draw and key routines of a screen module named X; its mouse and motion events go to the
// shared handling of its controls `input` while `takesInput()` holds.
#define SCREEN_CONTROLS(X, input, takesInput)                                                                      \
  ScreenRoutines {                                                                                                 \
    nullptr, nullptr, draw##X##Screen, handle##X##Key, handle##X##SpecialKey, nullptr, nullptr, nullptr, &(input), \
        takesInput, &SharedHandling                                                                                \
  }

constexpr ScreenRoutines NoRoutines {};

// A screen drawn by one routine that takes no input.
constexpr ScreenRoutines drawOnly(void (*draw)()) {
  ScreenRoutines routines {};
  routines.draw = draw;
  return routines;
}

// The same routines with a set-up run at the end of loading.
constexpr ScreenRoutines withSetUp(ScreenRoutines routines, void (*setUp)()) {
  routines.setUp = setUp;
  return routines;
}

constexpr ScreenRoutineTable buildScreenTable() {
  ScreenRoutineTable table {};
  table.fill(NoRoutines);
  // The start-up and terminate screens are set up by the main program, the first-use screen by a
  // loading step, the lesson choice, note selection and replay options screens when they are
  // entered.
  table[ScreenStartup] = SCREEN_CONTROLS(Startup, StartupInput, startupTakesInput);
  table[ScreenTerminate] = SCREEN_CONTROLS(Terminate, TerminateInput, terminateTakesInput);
  table[ScreenFirstUse] = SCREEN_ROUTINES(FirstUse);
  table[ScreenUserSelection] =
      withSetUp(SCREEN_CONTROLS(UserSelection, UserSelectionInput, userSelectionTakesInput), setUpUserSelectionScreen);
  table[ScreenAbout] = withSetUp(SCREEN_CONTROLS(About, AboutInput, aboutTakesInput), setUpAboutScreen);
  table[ScreenLessonChoice] = SCREEN_CONTROLS(LessonChoice, LessonChoiceInput, lessonChoiceTakesInput);
  table[ScreenLessonChoice].draw = drawLessonChoiceFrame;
  table[ScreenLessonChoice].enter = enterLessonChoice;  // a user was started
  table[ScreenIntroduction] = withSetUp(
      SCREEN_CONTROLS(Introduction, intro::IntroductionInput, intro::introductionTakesInput), setUpIntroductionScreen);
  table[ScreenIntroduction].enter = intro::enterIntroduction;  // the lesson loading screen starts it
  table[ScreenLessonLoading] = drawOnly(prepareLesson);
  table[ScreenNoteSelection] = SCREEN_ROUTINES(NoteSelection);
  table[ScreenLessonOverview] = withSetUp(
      SCREEN_CONTROLS(LessonOverview, LessonOverviewInput, lessonOverviewTakesInput), setUpLessonOverviewScreen);
  table[ScreenLessonInfo] =
      withSetUp(SCREEN_CONTROLS(LessonInfo, LessonInfoInput, lessonInfoTakesInput), setUpLessonInfoScreen);
  table[ScreenLessonSample] =
      withSetUp(SCREEN_CONTROLS(LessonSample, LessonSampleInput, lessonSampleTakesInput), setUpLessonSampleScreen);
  table[ScreenExercise] = withSetUp(SCREEN_CONTROLS(Exercise, ExerciseInput, exerciseTakesInput), setUpExerciseScreen);
  table[ScreenVeskonTest] = withSetUp(SCREEN_ROUTINES(VeskonTest), setUpVeskonTestScreen);
  table[ScreenTimeLineStatistics] = withSetUp(SCREEN_ROUTINES(TimeLineStatistics), setUpTimeLineStatisticsScreen);
  table[ScreenDayStatistics] =
      withSetUp(SCREEN_CONTROLS(DayStatistics, DayStatisticsInput, dayStatisticsTakesInput), setUpDayStatisticsScreen);
  table[ScreenExerciseOverview] =
      withSetUp(SCREEN_CONTROLS(ExerciseOverview, ExerciseOverviewInput, exerciseOverviewTakesInput),
                setUpExerciseOverviewScreen);
  table[ScreenReplayOptions] = SCREEN_CONTROLS(ReplayOptions, ReplayOptionsInput, replayOptionsTakesInput);
  table[ScreenReplay] = withSetUp(SCREEN_CONTROLS(Replay, ReplayInput, replayTakesInput), setUpReplayScreen);
  table[ScreenExitProgram] = drawOnly(drawExitProgram);
  return table;
}

#undef SCREEN_ROUTINES
#undef SCREEN_CONTROLS

}  // namespace

const ScreenRoutineTable ScreenTable = buildScreenTable();

void setUpScreensAfterLoading() {
  for (const ScreenRoutines& routines : ScreenTable) {
    if (routines.setUp) routines.setUp();
  }
}
