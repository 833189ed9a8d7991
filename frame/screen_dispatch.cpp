#include "frame/screen_dispatch.h"

#include <GL/gl.h>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/startup_screen.h"
#include "frame/terminate_screen.h"
#include "frame/trace.h"
#include "intro/introduction_screen.h"
#include "lessons/exercise_screen.h"
#include "lessons/lesson_info_screen.h"
#include "lessons/lesson_loading.h"
#include "lessons/lesson_overview_screen.h"
#include "lessons/lesson_sample_screen.h"
#include "lessons/note_selection_screen.h"
#include "test/day_statistics_screen.h"
#include "test/exercise_overview_screen.h"
#include "test/timeline_statistics_screen.h"
#include "test/veskon_test_screen.h"
#include "tunes/replay_options_screen.h"
#include "tunes/replay_screen.h"
#include "users/about_screen.h"
#include "users/first_use_screen.h"
#include "users/lesson_choice_screen.h"
#include "users/user_selection_screen.h"

bool DrawInProgress = false;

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

#define SCREEN_ROUTINES(X)                                                                      \
  ScreenRoutines {                                                                              \
    draw##X##Screen, handle##X##Key, handle##X##SpecialKey, handle##X##Mouse, handle##X##Motion, \
        handle##X##PassiveMotion                                                                \
  }

constexpr ScreenRoutines NoRoutines {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

constexpr std::array<ScreenRoutines, ScreenCount> buildScreenTable() {
  std::array<ScreenRoutines, ScreenCount> table {};
  table.fill(NoRoutines);
  table[ScreenStartup] = SCREEN_ROUTINES(Startup);
  table[ScreenTerminate] = SCREEN_ROUTINES(Terminate);
  table[ScreenFirstUse] = SCREEN_ROUTINES(FirstUse);
  table[ScreenUserSelection] = SCREEN_ROUTINES(UserSelection);
  table[ScreenAbout] = SCREEN_ROUTINES(About);
  table[ScreenLessonChoice] = SCREEN_ROUTINES(LessonChoice);
  table[ScreenLessonChoice].draw = drawLessonChoiceFrame;
  table[ScreenIntroduction] = SCREEN_ROUTINES(Introduction);
  table[ScreenLessonLoading] = ScreenRoutines {prepareLesson, nullptr, nullptr, nullptr, nullptr, nullptr};
  table[ScreenNoteSelection] = SCREEN_ROUTINES(NoteSelection);
  table[ScreenLessonOverview] = SCREEN_ROUTINES(LessonOverview);
  table[ScreenLessonInfo] = SCREEN_ROUTINES(LessonInfo);
  table[ScreenLessonSample] = SCREEN_ROUTINES(LessonSample);
  table[ScreenExercise] = SCREEN_ROUTINES(Exercise);
  table[ScreenVeskonTest] = SCREEN_ROUTINES(VeskonTest);
  table[ScreenTimeLineStatistics] = SCREEN_ROUTINES(TimeLineStatistics);
  table[ScreenDayStatistics] = SCREEN_ROUTINES(DayStatistics);
  table[ScreenExerciseOverview] = SCREEN_ROUTINES(ExerciseOverview);
  table[ScreenReplayOptions] = SCREEN_ROUTINES(ReplayOptions);
  table[ScreenReplay] = SCREEN_ROUTINES(Replay);
  table[ScreenExitProgram] = ScreenRoutines {drawExitProgram, nullptr, nullptr, nullptr, nullptr, nullptr};
  return table;
}

#undef SCREEN_ROUTINES

}  // namespace

const std::array<ScreenRoutines, ScreenCount> ScreenTable = buildScreenTable();

const ScreenRoutines& screenRoutines(int32_t screen) {
  if (screen < 0 || screen >= ScreenCount) return NoRoutines;
  return ScreenTable[static_cast<size_t>(screen)];
}

void displayCurrentScreen() {
  if (DrawInProgress) return;
  DrawInProgress = true;
  glClear(GL_DEPTH_BUFFER_BIT);
  traceScreenState();
  const ScreenRoutines& routines = screenRoutines(CurrentScreen);
  if (routines.draw) routines.draw();
  traceScreenState();
  DrawInProgress = false;
}

void handleKeyboard(unsigned char key, int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).key) routine(key, x, y);
}

void handleSpecialKey(int key, int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).specialKey) routine(key, x, y);
}

void handleMouse(int button, int state, int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).mouse) routine(button, state, x, y);
}

void handleMotion(int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).motion) routine(x, y);
}

void handlePassiveMotion(int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).passiveMotion) routine(x, y);
}

void handleEntry(int) {}
