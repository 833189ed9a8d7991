// Zorbo on the performance view: pose, animation frame and place.

#include "tunes/view_mascot.h"

#include <gtest/gtest.h>

#include "lessons/option_globals_keeper.h"
#include "support/draw_list_reading.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"

namespace {

class ViewMascotTest : public testing::Test {
 protected:
  void SetUp() override {
    prepareViewTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D- D z|E F G A|]\n");
    ShowZorbo = 1;
    RhythmKick = 1;
    TuneTimeOrigin = 500;
    RecordedFrames = 30;
  }
  static MascotPose poseAt(int32_t clock) {
    AudioClock = clock;
    return mascotChoice().pose;
  }
  OptionGlobalsKeeper keeper_;
};

TEST_F(ViewMascotTest, KicksInTheLastFramesBeforeAStruckNote) {
  NextMelodyNote = 1;  // note 1 (D) is due at 1000 + 500
  const int32_t due = 1500;
  EXPECT_EQ(poseAt(due - 186), MascotPose::Sing);   // outside the kick window: note 0 sings
  EXPECT_EQ(poseAt(due - 185), MascotPose::Kick1);  // three frames to go
  EXPECT_EQ(poseAt(due - 100), MascotPose::Kick2);
  EXPECT_EQ(poseAt(due - 50), MascotPose::Kick1);
  EXPECT_EQ(poseAt(due - 10), MascotPose::Sing);
  EXPECT_EQ(poseAt(due + 50), MascotPose::Kick1);  // past the onset by a frame, the note not yet played
}

TEST_F(ViewMascotTest, NoKickBeforeATiedNoteOrARestOrWithoutRhythmKick) {
  NextMelodyNote = 2;  // D tied to the D before
  EXPECT_EQ(poseAt(2500 - 100), MascotPose::Sing);
  NextMelodyNote = 3;  // the rest: the current note D sings on
  EXPECT_EQ(poseAt(3500 - 100), MascotPose::Sing);
  NextMelodyNote = 4;  // after the rest the mascot rests until the kick
  EXPECT_EQ(poseAt(4500 - 300), MascotPose::Rest);
  EXPECT_EQ(poseAt(4500 - 100), MascotPose::Kick2);
  RhythmKick = 0;
  EXPECT_EQ(poseAt(4500 - 100), MascotPose::Rest);
}

TEST_F(ViewMascotTest, OnePictureOfTheLoopPerAnalysisFrame) {
  NextMelodyNote = 1;
  AudioClock = 0;
  for (const auto& [frame, picture] : {std::pair {-1, 0}, {0, 0}, {26, 26}, {27, 0}, {30, 3}, {-28, 0}}) {
    RecordedFrames = frame;
    EXPECT_EQ(mascotPicture(mascotChoice().pose, mascotChoice().frame), picture) << frame;
  }
  EXPECT_EQ(mascotPicture(MascotPose::Kick1, 5), 32);
  EXPECT_EQ(mascotPicture(MascotPose::Kick2, 5), 59);
  EXPECT_EQ(mascotPicture(MascotPose::Rest, 26), 107);
  EXPECT_EQ(mascotPicture(MascotPose::Sing, 27), -1);
}

TEST_F(ViewMascotTest, StandsWithItsRightEdge22PixelsRightOfThePlaybackPosition) {
  NextMelodyNote = 5;
  AudioClock = 4700;
  const ExerciseNote& current = ExerciseNotes[4];
  const std::vector<PlacedPicture> placed = pictures(computed(performanceMascotList));
  ASSERT_EQ(placed.size(), 1u);
  const int32_t offset =
      roundedPixel((current.BarSpaceTotal + AudioClock - ViewLeftTime) * static_cast<double>(TimeScale));
  EXPECT_EQ(placed[0].left, static_cast<float>(NotesStartX - 168 + offset));
  EXPECT_EQ(placed[0].right, static_cast<float>(NotesStartX + 22 + offset));
  EXPECT_EQ(placed[0].bottom, 90.0f);
  EXPECT_EQ(placed[0].top, 300.0f);
  EXPECT_EQ(placed[0].z, -6.0f);
  ShowZorbo = 0;
  EXPECT_EQ(computed(performanceMascotList).commandCount, 0);
}

}  // namespace
