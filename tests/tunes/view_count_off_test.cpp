// The count-off animation.

#include "tunes/view_count_off.h"

#include <gtest/gtest.h>

#include "support/draw_list_reading.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"

namespace {

TEST(ViewCountOff, PicturesRunForthAndBackWithinEachBeat) {
  std::vector<int32_t> sequence;
  // Each beat has 24 animation frames: slots 162 to 173 going up, then the same twelve coming back
  // down.
  for (int32_t frame = 0; frame < 24; ++frame) sequence.push_back(countOffPicture(frame));
  EXPECT_EQ(sequence, (std::vector<int32_t> {162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173,
                                             173, 172, 171, 170, 169, 168, 167, 166, 165, 164, 163, 162}));
  // Frames before 0 or from 24 on have no picture.
  for (int32_t frame : {-1, 24, 1000}) EXPECT_EQ(countOffPicture(frame), -1) << frame;
}

TEST(ViewCountOff, TheConductorStandsLeftOfTheTimeAxis) {
  prepareViewTune(FourNotesTune);
  const std::vector<PlacedPicture> placed = pictures(computed([](ViewDrawList& list) { countOffFrameList(11, list); }));
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].slot, 173);
  // The picture is 190 wide, ends at NotesStartX and spans y 90 to 300.
  EXPECT_EQ(placed[0].left, static_cast<float>(NotesStartX - 190));
  EXPECT_EQ(placed[0].right, static_cast<float>(NotesStartX));
  EXPECT_EQ(placed[0].bottom, 90.0f);
  EXPECT_EQ(placed[0].top, 300.0f);
  EXPECT_EQ(placed[0].z, -6.0f);
  // A frame outside a beat draws no picture at all.
  EXPECT_EQ(computed([](ViewDrawList& list) { countOffFrameList(24, list); }).commandCount, 0);
}

TEST(ViewCountOff, AnimationFrameOfTheTimeIntoTheBeat) {
  prepareViewTune(FourNotesTune);  // 1000 ms a beat
  struct Case {
    double elapsed;
    int32_t frame;
  };
  const Case cases[] = {{0, 0},    {41, 0},     {42, 1},     {500, 12}, {958, 22},
                        {959, 23}, {999.4, 23}, {999.6, 23}, {1000, 0}, {2042, 1}};
  // At 1000 ms a beat, the frame is the time into the beat times 24/1000, rounded down. 41 gives
  // 0.984, so frame 0. 999.6 gives 23.99, still 23. 2042 wraps to 42 ms into its beat, so frame 1.
  for (const Case& c : cases) EXPECT_EQ(countOffFrameAt(c.elapsed), c.frame) << c.elapsed;
}

}  // namespace
