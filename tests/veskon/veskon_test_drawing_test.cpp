// Whole runs with drawing on, in a window under Xvfb: every state draws without a stop, the
// screenshots of the countdown, an answer and its feedback are kept, and the highlights land where
// the run says.

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/random_numbers.h"
#include "frame/toolkit/screen_pattern.h"
#include "grid/grid_levels.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"
#include "support/veskon_run_harness.h"
#include "veskon/veskon_test_layout.h"
#include "veskon/veskon_test_screen.h"
#include "veskon/veskon_test_state.h"

using namespace runharness;

namespace {

// The last frame the run drew, read from the back buffer before it was shown.
Picture LastFrame;
void keepFrame() { LastFrame = readBackBuffer(); }
Picture readFrontBuffer() { return LastFrame; }

// Every drawn frame is read back while the test lives.
struct KeepFrames {
  KeepFrames() { ScreenFrameDrawn = keepFrame; }
  ~KeepFrames() {
    ScreenFrameDrawn = nullptr;
    VeskonTestDrawing = false;
  }
};

std::string shotPath(const std::string& name) {
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

bool greenDominates(const std::array<int, 3>& p) { return p[1] - p[0] > 40 && p[1] - p[2] > 40; }

// Each run draws the same targets, whichever tests ran before it in the process.
class VeskonDrawing : public ::testing::Test {
 protected:
  void SetUp() override { seedRandom(20240601); }
};

}  // namespace

TEST_F(VeskonDrawing, AStripRunDrawsEveryStateAndKeepsScreenshotsOfCountdownAnswerAndFeedback) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  KeepFrames keep;
  RunHarness harness;
  harness.start(RunOptions {.level = 12, .mask = 15, .strip = true});
  VeskonTestDrawing = true;
  int32_t shots = 0;
  harness.beforeFrame = [&] {
    // The front buffer holds the frame just drawn: the step before StepCounter.
    if (lessonprogress == 3 && StepCounter == 16 && NotesDone == 0) {
      shots += savePng(readFrontBuffer(), shotPath("veskon_countdown.png"));
    }
    if (lessonprogress == 5 && StepCounter == 30) {
      handleVeskonTestPassiveMotion(stripXOfArea(TargetArea), WindowHeight - 160);
    }
    if (lessonprogress == 5 && StepCounter == 33 && NotesDone == 0) {
      shots += savePng(readFrontBuffer(), shotPath("veskon_answer.png"));
    }
    if (lessonprogress == 6 && StepCounter == 211 && NotesDone == 0) {
      shots += savePng(readFrontBuffer(), shotPath("veskon_feedback.png"));
    }
  };
  {
    FatalStopCatcher catcher;
    harness.run([](int32_t note) { return NoteAnswer {note == 0 ? Answer::Wrong : Answer::Correct, 1500}; });
  }
  VeskonTestDrawing = false;
  EXPECT_EQ(CurrentScreen, ScreenExerciseOverview);
  EXPECT_EQ(shots, 3);
}

TEST_F(VeskonDrawing, APointerBetweenTheCellsOfTheLevel8BoardShowsNothingAndDoesNotStop) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  RunHarness harness;
  harness.start(RunOptions {.level = 8, .mask = 15});
  VeskonTestDrawing = true;
  bool seen = false;
  harness.beforeFrame = [&] {
    if (lessonprogress == 5 && StepCounter == 20) {
      handleVeskonTestPassiveMotion(20, WindowHeight - 300);  // inside the band, beside every cell
      seen = true;
    }
  };
  FatalStopCatcher catcher;
  EXPECT_NO_THROW(harness.runUntil([] { return lessonprogress == 6; },
                                   [](int32_t) {
                                     return NoteAnswer {Answer::Timeout, 0};
                                   }));
  VeskonTestDrawing = false;
  EXPECT_TRUE(seen);
  EXPECT_EQ(AnsweredCell, 1);
}

TEST_F(VeskonDrawing, AddModeMarksTheTargetsAreaOnTheStripAtTheFineLevels) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  KeepFrames keep;
  RunHarness harness;
  harness.start(RunOptions {.level = 12, .mask = 15, .identify = true, .add = true});
  VeskonTestDrawing = true;
  int32_t checkedApart = 0;
  int32_t notesSeen = 0;
  harness.beforeFrame = [&] {
    if (lessonprogress != 5 || StepCounter != 5) return;
    ++notesSeen;
    const Picture picture = readFrontBuffer();
    const int32_t y = VeskonTestStripBottom + 20;
    EXPECT_TRUE(greenDominates(picture.at(stripXOfArea(TargetArea), y))) << "target area " << TargetArea;
    if (notesSeen == 1) savePng(picture, shotPath("veskon_add_mode.png"));
    // The area "centre + distance in cells" lies elsewhere at these levels (five areas but three
    // cells per half step) and is not marked.
    int32_t d = TargetCell - ReferenceCell;
    if (d != 0) {
      int32_t within = std::abs(d) % 36;
      if (within == 0) within = 36;
      d = d > 0 ? within : -within;
    }
    const int32_t cellArea = GridLevelLayouts[12].centreArea + d;
    if (std::abs(stripXOfArea(cellArea) - stripXOfArea(TargetArea)) > 30) {
      EXPECT_FALSE(greenDominates(picture.at(stripXOfArea(cellArea), y))) << "area " << cellArea;
      ++checkedApart;
    }
  };
  FatalStopCatcher catcher;
  harness.run([](int32_t) { return NoteAnswer {Answer::Correct, 800}; });
  VeskonTestDrawing = false;
  EXPECT_EQ(notesSeen, 10);
  EXPECT_GT(checkedApart, 0);
}

TEST_F(VeskonDrawing, TheCountdownMarksTheReferencesNoteAtLevel1AndItsOwnCellAtLevel7) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  KeepFrames keep;
  const auto blueDominates = [](const std::array<int, 3>& p) { return p[2] - p[0] > 40 && p[2] - p[1] > 40; };
  std::map<int32_t, int32_t> bluePixels;
  for (const int32_t level : {1, 7}) {
    RunHarness harness;
    harness.start(RunOptions {.level = level, .mask = 15});
    VeskonTestDrawing = true;
    harness.beforeFrame = [&] {
      if (lessonprogress != 3 || StepCounter != 10 || NotesDone != 0 || bluePixels.count(level)) return;
      const Picture picture = readFrontBuffer();
      savePng(picture, shotPath("veskon_reference_level" + std::to_string(level) + ".png"));
      int32_t count = 0;
      for (int y = 53; y <= 658; ++y) {
        for (int x = 25; x <= 1024; ++x) count += blueDominates(picture.at(x, y)) ? 1 : 0;
      }
      bluePixels[level] = count;
    };
    FatalStopCatcher catcher;
    harness.runUntil([&] { return bluePixels.count(level) == 1; },
                     [](int32_t) {
                       return NoteAnswer {Answer::Timeout, 0};
                     });
    VeskonTestDrawing = false;
  }
  ASSERT_EQ(bluePixels.size(), 2u);
  // Level 1: the reference C4 on its semitone column (the board shows C4 twice, about 2 x 11,700
  // pixels), not its level-1 cell of a whole octave row. Level 7: A4's third of a column (about
  // 3,900 pixels), not the whole A4 column.
  EXPECT_GT(bluePixels[1], 5000);
  EXPECT_LT(bluePixels[1], 26000);
  EXPECT_GT(bluePixels[7], 500);
  EXPECT_LT(bluePixels[7], 4500);
}
