// The sung pitch track of the performance view and its loudness envelope.

#include "tunes/view_pitch_track.h"

#include <gtest/gtest.h>

#include "lessons/lesson_settings.h"
#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"
#include "tunes/view_drawing.h"
#include "view_frame_fixture.h"

namespace {

constexpr Rgba InForce {0.25f, 0.25f, 0.25f, 1};
constexpr Rgba HitGreen {0, 0.549f, 0, 1};

class ViewPitchTrackTest : public ViewFrameTest {
 protected:
  void SetUp() override {
    ViewFrameTest::SetUp();
    ShowPitchProgression = 1;
    ShowAmplitudeEnvelope = 0;
  }
  const ViewDrawList& track() {
    return computed([](ViewDrawList& l) { pitchTrackList(InForce, l); });
  }
};

TEST_F(ViewPitchTrackTest, FramesJoinAsLinesFromAFirstPoint) {
  sing(0, 180, 20000, 2);
  sing(1, 182, 20000, 2);
  sing(2, 184, 20000, 1);
  const ViewDrawList& list = track();
  EXPECT_EQ(commandWords(list), "P4w3 D1w3");
  EXPECT_TRUE(list.commands[1].smooth);
  const std::vector<ListSegment> lines = segments(list);
  EXPECT_FLOAT_EQ(lines[0].from.x, frameX(0));
  EXPECT_EQ(lines[0].from.y, 480.0f);
  EXPECT_FLOAT_EQ(lines[0].to.x, frameX(1));
  EXPECT_EQ(lines[0].to.y, 482.0f);
  EXPECT_EQ(lines[0].from.z, -6.0f);
  EXPECT_EQ(lines[0].from.colour, HitGreen);
  EXPECT_EQ(lines[1].from.colour, (Rgba {1, 0, 1, 1}));  // too low
  const std::vector<GridVertex> dots = points(list);
  EXPECT_FLOAT_EQ(dots[0].x, frameX(0));
  EXPECT_EQ(dots[0].y, 480.0f);
  ShowPitchProgression = 0;
  EXPECT_EQ(track().commandCount, 0);
}

TEST_F(ViewPitchTrackTest, ASilentFrameBreaksTheTrackAndTheNextStartsWithAPoint) {
  sing(0, 180, 20000, 2);
  sing(1, 180, 0, 2);  // level 0: nothing
  sing(2, 180, 20000, 2);
  sing(3, 0, 20000, 2);  // no pitch: nothing
  sing(4, 180, 20000, 2);
  EXPECT_EQ(points(track()).size(), 3u);
  EXPECT_EQ(segments(track()).size(), 0u);
}

TEST_F(ViewPitchTrackTest, AJumpOf62PixelsOrMoreGivesTwoPoints) {
  sing(0, 180, 20000, 2);
  sing(1, 242, 20000, 3);
  EXPECT_EQ(points(track()).size(), 2u);
  EXPECT_EQ(points(track())[1].colour, (Rgba {0.8f, 0.8f, 0, 1}));
  sing(1, 241, 20000, 3);
  EXPECT_EQ(points(track()).size(), 1u);
  EXPECT_EQ(segments(track()).size(), 1u);
}

TEST_F(ViewPitchTrackTest, AFrameWithoutAVerdictKeepsTheColourInForce) {
  sing(0, 180, 20000, 0);
  sing(1, 181, 20000, 2);
  sing(2, 182, 20000, 0);
  EXPECT_EQ(points(track())[0].colour, InForce);
  EXPECT_EQ(segments(track())[1].from.colour, HitGreen);  // the colour of frame 1 stays in force
  // With the envelope on, the band's colour was set last.
  ShowAmplitudeEnvelope = 1;
  EXPECT_EQ(points(track())[0].colour, InnerEnvelopeColour);
}

TEST_F(ViewPitchTrackTest, OnlyTheFramesOfThePageUpToTheAnalysisAreDrawn) {
  for (int32_t f = 0; f < 10; ++f) sing(f, 180, 20000, 2);
  PageStartTime = frameTimeOf(3);
  AnalysisTimeMs = frameTimeOf(7);
  // Frames 3..7: frame 3 starts its own segment from frame 2 only when frame 2 was drawn; it was
  // skipped, so frame 3 is a point.
  EXPECT_EQ(points(track()).size(), 1u);
  EXPECT_EQ(segments(track()).size(), 4u);
  RecordedFrames = 5;
  EXPECT_EQ(segments(track()).size(), 2u);
}

TEST_F(ViewPitchTrackTest, EnvelopeBandsAroundLoudFramesNarrowAfterQuietOnes) {
  ShowAmplitudeEnvelope = 1;
  sing(0, 180, 30, 2);
  sing(1, 180, 11, 2);  // louder than 10: both bands, the inner one full from the start
  sing(2, 180, 4, 2);   // after 11: the inner band only
  sing(3, 180, 30, 2);  // after 4: both bands, the inner one starting 4 wide
  const ViewDrawList& list = track();
  EXPECT_EQ(commandWords(list), "Q8 Q12 P2w0 P2w0 P6w1 D1w1");
  const std::vector<std::vector<GridVertex>> bands = quads(list);
  // Frame 1's outer band: 11 either side at both ends, at depth -9.
  EXPECT_EQ(bands[0][0].y, 469.0f);
  EXPECT_EQ(bands[0][3].y, 491.0f);
  EXPECT_EQ(bands[0][0].z, -9.0f);
  EXPECT_EQ(bands[0][0].colour, OuterEnvelopeColour);
  EXPECT_EQ(bands[1][0].y, 469.0f);  // frame 3's
  // The inner bands, depth -8: 10 | 10, 10 | 10, 4 | 10.
  EXPECT_EQ(bands[2][0].y, 470.0f);
  EXPECT_EQ(bands[2][0].z, -8.0f);
  EXPECT_EQ(bands[3][0].y, 470.0f);
  EXPECT_EQ(bands[4][0].y, 476.0f);
  EXPECT_EQ(bands[4][1].y, 470.0f);
  // Frame 0 is a point: an outer line of 22 and an inner one of 20.
  const std::vector<ListSegment> lines = segments(list);
  EXPECT_EQ(lines[0].from.y, 469.0f);
  EXPECT_EQ(lines[0].to.y, 491.0f);
  EXPECT_EQ(lines[1].from.y, 470.0f);
}

TEST_F(ViewPitchTrackTest, ABandNeverStartsWiderThanTenPixels) {
  // Levels count in sample units: a near-silent frame after a loud one does not open its band
  // 30000 pixels wide.
  ShowAmplitudeEnvelope = 1;
  sing(0, 180, 30000, 2);
  sing(1, 182, 4, 2);
  const std::vector<std::vector<GridVertex>> bands = quads(track());
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0][0].y, 470.0f);
  EXPECT_EQ(bands[0][3].y, 490.0f);
  EXPECT_EQ(bands[0][1].y, 472.0f);
}

TEST_F(ViewPitchTrackTest, BandPiecesNarrowerThanAPixelAreJoined) {
  // A page that holds a long recording: frames 0.46 pixels apart. The bands of two frames in a row
  // stay within a pixel and become one quad; the lines stay one per frame.
  ShowAmplitudeEnvelope = 1;
  TimeScale = 0.01f;
  for (int32_t f = 0; f <= 8; ++f) sing(f, 180 + static_cast<float>(f % 2), 20000, 2);
  const std::vector<std::vector<GridVertex>> bands = quads(track());
  ASSERT_EQ(bands.size(), 8u);  // frames 1-2, 3-4, 5-6, 7-8 in the outer band, then in the inner one
  for (size_t b = 0; b < 4; ++b) {
    EXPECT_FLOAT_EQ(bands[b][0].x, frameX(static_cast<int32_t>(2 * b))) << b;
    EXPECT_FLOAT_EQ(bands[b][1].x, frameX(static_cast<int32_t>(2 * b + 2))) << b;
    EXPECT_LT(bands[b][1].x - bands[b][0].x, 1.0f);
  }
  EXPECT_EQ(bands[3][2].y, 491.0f);              // the joined quad ends at the last frame's height + 11
  EXPECT_EQ(segments(track()).size(), 2u + 8u);  // the first frame's point band, then a line per frame
}

TEST_F(ViewPitchTrackTest, AFrameWithTheNextNotesPitchDrawsTwoPieces) {
  sing(0, 180, 20000, 2);
  sing(1, 200, 20000, 2);
  FrameAltPitchFlag[1] = FrameTime[1] - 20;  // the next note's pitch begins 20 ms before the frame's time
  FrameAltHeight[1] = 210;
  ReplayNextNoteBand[1] = 3;
  FrameBarSpace[2] = 307;  // the next note stands after a bar line
  const ViewDrawList& list = track();
  const std::vector<ListSegment> lines = segments(list);
  ASSERT_EQ(lines.size(), 2u);
  const auto x = [](int32_t time, int32_t space) {
    return static_cast<float>(NotesStartX + (time + space) * static_cast<double>(TimeScale));
  };
  EXPECT_FLOAT_EQ(lines[0].from.x, x(FrameTime[0], 0));
  EXPECT_FLOAT_EQ(lines[0].to.x, x(FrameAltPitchFlag[1], 0));
  EXPECT_EQ(lines[0].to.y, 500.0f);
  EXPECT_FLOAT_EQ(lines[1].from.x, x(FrameAltPitchFlag[1], 307));
  EXPECT_FLOAT_EQ(lines[1].to.x, x(FrameTime[1], 307));
  EXPECT_EQ(lines[1].to.y, 510.0f);
  EXPECT_EQ(lines[1].to.colour, (Rgba {0.8f, 0.8f, 0, 1}));
  // The frame after starts from frame 1's time with its own bar space.
  sing(2, 210, 20000, 2);
  EXPECT_FLOAT_EQ(segments(track())[2].from.x, x(FrameTime[1], 307));
}

}  // namespace
