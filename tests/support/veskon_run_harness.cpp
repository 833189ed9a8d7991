/*
 * Runs the Veskon Test headlessly on a virtual clock. prepareEnvironment installs the clock on
 * every call and sets up sound, folders, the user and the screen only once per process. start puts
 * the run options into the test's globals and resets the run. runUntil then repeats a fixed step:
 * check the condition, call beforeFrame, let answerIfDue click or press a key by the script, and
 * draw one frame. Each frame moves clock_ on by StepMs and records a NoteRecord whenever
 * lessonprogress goes from 5 to 6.
 */
#include "support/veskon_run_harness.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "frame/globals.h"
#include "frame/sound/sound_samples.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "grid/distance_area.h"
#include "grid/grid_levels.h"
#include "grid/pitch_board_hit_test.h"
#include "lessons/lesson_choice_screen.h"
#include "music/exercise_records.h"
#include "platform/clock.h"
#include "users/day_date.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"
#include "veskon/veskon_test_layout.h"
#include "veskon/veskon_test_screen.h"
#include "veskon/veskon_test_state.h"

namespace runharness {

int32_t VirtualNow = 1000;

namespace {

int32_t virtualElapsed() { return VirtualNow; }
uint32_t virtualTicks() { return static_cast<uint32_t>(VirtualNow); }
// Sleeping moves the virtual clock on instead of waiting, so code that sleeps sees the time pass
// at once.
void virtualSleep(int32_t ms) { VirtualNow += ms; }
int32_t harnessToday() { return HarnessToday; }

void openNullSoundOutput() {
  // The variable is set before the device is opened, so that OpenAL picks its null backend; on
  // failure the ASSERT returns from this function and the context is not made current.
  setenv("ALSOFT_DRIVERS", "null", 1);
  ALCdevice* device = alcOpenDevice(nullptr);
  ASSERT_NE(device, nullptr);
  ALCcontext* context = alcCreateContext(device, nullptr);
  ASSERT_NE(context, nullptr);
  alcMakeContextCurrent(context);
  alGetError();
}

}  // namespace

void prepareEnvironment() {
  // Other tests of the process may have put in clocks of their own.
  platform::useClock(platform::ClockRoutines {virtualElapsed, virtualTicks, virtualSleep});
  // Everything after this point runs once per process; the clock above is installed again on every
  // call.
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  WindowWidth = 1124;
  WindowHeight = 765;
  openNullSoundOutput();
  loadSoundSamples(320);
  loadSoundSamples(357);
  SoundsFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/sounds/";
  // The folder name carries the process id, so test processes running side by side do not share a
  // users file. It is removed first, clearing anything left from an earlier run.
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/veskon-run-data-" + std::to_string(getpid()) + "/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder + "ResourceFiles");
  DataFolder = folder;
  PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
  useTodayRoutine(harnessToday);
  createUsersFile("Tester", "secret");
  CurrentUserId = 1;
  CurrentUserRow = 0;
  CurrentUserName = "Tester";
  SelectedLesson = 3;
  ExerciseParts[0] = ExercisePart {};
  ExerciseParts[0].End = 9;
  ExerciseParts[0].EndMark = 9;
  VeskonTestDrawing = false;
  setUpVeskonTestScreen();
  std::atexit([] { std::filesystem::remove_all(DataFolder); });
}

RunHarness::RunHarness() {
  prepareEnvironment();
  installScreenTable(ScreenTable);
}

void RunHarness::start(const RunOptions& options) {
  // Other tests of the process may have put in clocks of their own.
  platform::useClock(platform::ClockRoutines {virtualElapsed, virtualTicks, virtualSleep});
  VeskonTestDrawing = false;
  TestStartingSensitivity = options.level;
  OctaveMask = options.mask;
  TestDistanceTest = options.strip;
  TestIdentifyDistance = options.identify;
  AddTest = options.add;
  TestEqualTempered = options.equalTempered;
  TestFixedNote = options.fixedNote;
  TestShowGridPosition = options.showGridPosition;
  CurrentScreen = ScreenVeskonTest;
  resetVeskonRunState(VeskonRunScope::Screen);
  setAlert("", "", "");
  NextDelay = 46;
  // clock_ is matched to the current virtual time, so a new run continues from where the last one
  // stopped.
  clock_ = VirtualNow;
  notes.clear();
  frames = 0;
  // -1 makes the run's first note number 0 once answerIfDue sees its ResponseStart.
  notesStarted_ = -1;
  answered_ = false;
  lastResponseStart_ = -1;
}

void RunHarness::frame() {
  // clock_ is kept as a double so fractions of a millisecond add up across frames; only its
  // rounded value reaches VirtualNow.
  clock_ += StepMs;
  VirtualNow = static_cast<int32_t>(std::lround(clock_));
  DrawTime = VirtualNow;
  ++frames;
  // Taken before drawing, because drawing the frame is what moves lessonprogress on.
  const int32_t stateBefore = lessonprogress;
  // With drawing, through the display callback as the program draws (it clears the depth buffer).
  if (VeskonTestDrawing) {
    displayCurrentScreen();
  } else {
    drawVeskonTestScreen();
  }
  recordNoteIfEnded(stateBefore);
}

void RunHarness::recordNoteIfEnded(int32_t stateBefore) {
  if (stateBefore == 5 && lessonprogress == 6) {
    notes.push_back(NoteRecord {GridLevel, TargetCell, ReferenceCell, TargetArea, AnsweredCell, TimeoutFlag});
  }
}

bool boardPositionOfCell(int32_t level, int32_t cell, int32_t& x, int32_t& y) {
  const GridOwner& owner = veskonTestGridOwner();
  for (int32_t row = 0; row < 4; ++row) {
    const int32_t rowY = 128 + 152 * row;
    // Scans the four rows at y 128, 280, 432 and 584 from left to right for the first pixel that
    // hits the cell, then takes the middle of the run. For example, a run from 100 to 139 gives x
    // 119.
    for (int32_t px = 25; px <= 1024; ++px) {
      if (pitchCellFromClick(owner, level, px, rowY) == cell) {
        // The middle of the run of pixels that gives the cell.
        int32_t end = px;
        while (end + 1 <= 1024 && pitchCellFromClick(owner, level, end + 1, rowY) == cell) ++end;
        x = (px + end) / 2;
        y = rowY;
        return true;
      }
    }
  }
  return false;
}

int32_t stripXOfArea(int32_t area) {
  const AreaBorders borders = areaBorders(area);
  // The middle of the area's borders in strip units, turned into pixels; integer conversion drops
  // the fraction.
  return static_cast<int32_t>((borders.lower + borders.upper) / 2 / StripXUnitsPerPixel);
}

void clickAt(int32_t x, int32_t y, int button) {
  // The passive motion comes first, so hover state is in place before the press (state 0) and the
  // release (state 1).
  const int32_t top = WindowHeight - y;
  handleVeskonTestPassiveMotion(x, top);
  handleVeskonTestMouse(button, 0, x, top);
  handleVeskonTestMouse(button, 1, x, top);
}

namespace {

// A wrong place: a board cell at least a half step from the target, or a strip area a half step
// and a fine step (levels 9..12), a half step (6..8) or one level step away, inside the level.
void wrongPlace(int32_t& x, int32_t& y) {
  const GridLevelLayout& layout = GridLevelLayouts[static_cast<size_t>(GridLevel)];
  if (TestDistanceTest) {
    // The distance is 6 areas at levels 9 and above, one half step of areas at levels 6 to 8, and
    // 1 area below that. The step goes up unless that would pass lastArea, in which case it goes
    // down.
    const int32_t step = GridLevel >= 9 ? 6 : GridLevel >= 6 ? StripUnitsPerHalfStep / layout.areaStep : 1;
    const int32_t area = TargetArea + step <= layout.lastArea ? TargetArea + step : TargetArea - step;
    x = stripXOfArea(area);
    y = VeskonTestStripBottom + 33;
    return;
  }
  const int32_t step = GridLevel >= 6 ? 3 : 1;
  const int32_t cell = TargetCell + step <= layout.lastCell ? TargetCell + step : TargetCell - step;
  ASSERT_TRUE(boardPositionOfCell(GridLevel, cell, x, y));
}

}  // namespace

void RunHarness::answerIfDue(const Script& script, double nextFrameTime) {
  // Answers are given only while a note waits for its answer, that is lessonprogress 5 with
  // TimePhase 2 or 3.
  if (lessonprogress != 5 || TimePhase < 2 || TimePhase > 3) return;
  // A new ResponseStart means a new note has started, so the note count moves on and the note
  // becomes open for an answer again.
  if (ResponseStart != lastResponseStart_) {
    lastResponseStart_ = ResponseStart;
    ++notesStarted_;
    answered_ = false;
  }
  if (answered_) return;
  const NoteAnswer answer = script(notesStarted_);
  const double due = static_cast<double>(ResponseStart) + answer.afterMs;
  // The answer is given in the step before the first frame that would pass its due time. For
  // example, with ResponseStart 5000 and afterMs 2000 it is due at 7000, and it is clicked once
  // clock_ + StepMs exceeds 7000.
  if (answer.kind == Answer::Timeout || due >= nextFrameTime) return;
  answered_ = true;
  // The click takes place at the scripted time, but never earlier than the clock already stands.
  VirtualNow = static_cast<int32_t>(std::lround(std::max(due, clock_)));
  int32_t x = 0;
  int32_t y = 0;
  switch (answer.kind) {
    case Answer::Correct:
      if (TestDistanceTest) {
        x = stripXOfArea(TargetArea);
        y = VeskonTestStripBottom + 33;
      } else {
        ASSERT_TRUE(boardPositionOfCell(GridLevel, TargetCell, x, y));
      }
      clickAt(x, y);
      break;
    case Answer::Wrong:
      wrongPlace(x, y);
      clickAt(x, y);
      break;
    case Answer::NextArea: {
      const GridLevelLayout& layout = GridLevelLayouts[static_cast<size_t>(GridLevel)];
      clickAt(stripXOfArea(TargetArea < layout.lastArea ? TargetArea + 1 : TargetArea - 1), VeskonTestStripBottom + 33);
      break;
    }
    case Answer::Beside: clickAt(1022, VeskonTestStripBottom + 33); break;
    case Answer::ReturnQuit: handleVeskonTestKey(KeyReturn, 0, 0); break;
    case Answer::ClickQuit: clickAt(990, 37); break;
    case Answer::Timeout: break;
  }
}

int32_t RunHarness::run(const Script& script, int32_t maxFrames) {
  runUntil([] { return CurrentScreen != ScreenVeskonTest; }, script, maxFrames);
  return frames;
}

bool RunHarness::runUntil(const std::function<bool()>& condition, const Script& script, int32_t maxFrames) {
  for (int32_t i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    if (beforeFrame) beforeFrame();
    answerIfDue(script, clock_ + StepMs);
    frame();
  }
  // After maxFrames the condition is checked once more, so a frame that made it hold still counts.
  return condition();
}

}  // namespace runharness
