// The start-up screen's decisions: which screen follows for a users file, the progress shown per
// loading step, which archive picture each loading step reads into which texture entry, and the
// frame clock at the hand-over to the next screen.

#include "app/startup_screen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "frame/frame_timer.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/picture_loaders.h"
#include "frame/toolkit/picture_sets.h"
#include "platform/clock.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"

namespace {

constexpr int64_t RecordBytes = 149528;

TEST(StartupScreenTest, TheUsersFileDecidesTheNextScreen) {
  struct Case {
    int64_t bytes;
    int32_t screen;
  } cases[] = {
      {-1, 2},                      // missing or unreadable
      {0, 2},                       // empty
      {19 * RecordBytes, 2},        // 19 records: not loaded
      {20 * RecordBytes - 1, 2},    // 19 whole records and a partial one
      {20 * RecordBytes, 3},        // exactly 20 records
      {20 * RecordBytes + 100, 3},  // 20 records and a partial record count as 20
      {21 * RecordBytes, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(screenAfterStartup(c.bytes), c.screen);
  }
}

TEST(StartupScreenTest, ProgressLinesAndBarFollowTheSteps) {
  struct Case {
    int32_t step;
    int32_t lines;
  } cases[] = {{0, 0},   {1, 1},   {85, 1},  {86, 2},  {185, 2}, {186, 3}, {302, 3},
               {303, 4}, {318, 4}, {319, 5}, {357, 5}, {358, 6}, {359, 6}};
  for (const Case& c : cases) EXPECT_EQ(progressLinesOfStep(c.step), c.lines) << c.step;
  EXPECT_DOUBLE_EQ(progressBarEnd(0), 345.0);
  EXPECT_NEAR(progressBarEnd(359), 594.31, 0.01);
}

TEST(StartupScreenTest, TheLoopAnimationShowsOnePictureEveryFiveSteps) {
  // Over the 360 loading frames the animation shows pictures 0..37 and then 0..33 again.
  EXPECT_EQ(loopAnimationPictureIndex(0 / 5), 0);
  EXPECT_EQ(loopAnimationPictureIndex(189 / 5), 37);
  EXPECT_EQ(loopAnimationPictureIndex(190 / 5), 0);
  EXPECT_EQ(loopAnimationPictureIndex(359 / 5), 33);
}

TEST(StartupPicturesTest, Images6StepsReadTheArchiveInOrderIntoTheirEntries) {
  // Steps 5..85 read pictures 0..80, 87..167 read 81..161, 168..171 read nothing, 172..184 read
  // 162..174; picture 162 goes to entry 174 and the twelve 190 x 211 pictures to 162..173.
  int32_t expected = 0;
  for (int32_t step = 4; step <= 185; ++step) {
    const int32_t picture = images6PictureOfStep(step);
    const bool reads = (step >= 5 && step <= 85) || (step >= 87 && step <= 167) || (step >= 172 && step <= 184);
    ASSERT_EQ(picture >= 0, reads) << step;
    if (reads) {
      EXPECT_EQ(picture, expected++) << step;
    }
  }
  EXPECT_EQ(expected, 175);
  EXPECT_EQ(archivePicture(PictureSetId::Images6, 162).entry, 174);
  const ArchivePicture& tall = archivePicture(PictureSetId::Images6, 163);
  EXPECT_EQ(tall.entry, 162);
  EXPECT_EQ(tall.height, 211);
}

TEST(StartupPicturesTest, Images7EntriesOfTheLastAndThe91stPicture) {
  EXPECT_EQ(archivePicture(PictureSetId::Images7, 113).entry, 88);  // the last picture
  EXPECT_EQ(archivePicture(PictureSetId::Images7, 90).entry, 38);   // the 91st
}

TEST(StartupPicturesTest, AStepOutsideAPartsRangeIsAFatalStop) {
  EXPECT_FATAL_STOP(loadPicturesPart1(3), 5539);
  EXPECT_FATAL_STOP(loadPicturesPart1(86), 5539);
  EXPECT_FATAL_STOP(loadPicturesPart2(186), 5540);
  EXPECT_FATAL_STOP(loadPicturesPart3(303), 5541);
  EXPECT_FATAL_STOP(loadPicturesPart4(320), 5542);
}

// The frame timer on a virtual clock, drawing the real screens.
int32_t ClockNow = 0;
std::vector<uint32_t> Delays;
int32_t virtualElapsed() { return ClockNow; }
uint32_t virtualTicks() { return static_cast<uint32_t>(ClockNow); }
void virtualSleep(int32_t ms) { ClockNow += ms; }
int32_t noSamples() { return 0; }
void recordDelay(uint32_t delay, int) { Delays.push_back(delay); }
bool windowThere() { return true; }

TEST(StartupHandOverTest, TheLastLoadingFrameTheHandOverAndTheNextScreenFollowAtOnce) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  // The screens set up after loading read their pictures.
  PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
  if (!std::filesystem::exists(PictureDataFolder + "images.prod/Images36")) GTEST_SKIP() << "no generated pictures";
  platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
  useFrameTimerHooks({noSamples, displayCurrentScreen, recordDelay, windowThere});
  installScreenTable(ScreenTable);
  // 3.5 s after the start, 360 loading frames drawn on the held clock, the last step due.
  ClockNow = 3500;
  FrameCounter = 360;
  FrameClockStart = -20000;
  CurrentScreen = ScreenStartup;
  StartupPhase = 1;
  StartupStep = StartupLastStep;
  StartupNextScreen = ScreenUserSelection;
  Delays.clear();
  std::vector<int32_t> screens;
  for (int32_t frame = 0; frame < 4; ++frame) {
    runFrameTimer(0);
    ClockNow += static_cast<int32_t>(Delays.back()) + 5;  // each frame takes 5 ms to draw
    screens.push_back(CurrentScreen);
  }
  platform::useRealClock();
  useRealFrameTimerHooks();
  // The last loading frame, the hand-over, the user selection's entry and its first drawn frame
  // come one after the other, none waiting for a frame grid left behind by the loading.
  EXPECT_EQ(screens,
            (std::vector<int32_t> {ScreenStartup, ScreenUserSelection, ScreenUserSelection, ScreenUserSelection}));
  ASSERT_EQ(Delays.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_LE(Delays[i], 5u) << "frame " << i;
}

}  // namespace
