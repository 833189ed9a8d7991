// The amplitude curve of the performance view.

#include "tunes/view_amplitude_curve.h"

#include <gtest/gtest.h>

#include "lessons/lesson_settings.h"
#include "support/draw_list_reading.h"
#include "tunes/view_drawing.h"
#include "view_frame_fixture.h"

namespace {

class ViewAmplitudeCurveTest : public ViewFrameTest {
 protected:
  // Enables the curve; with ShowAmplitudeProgression at 0 the list holds no commands at all, as
  // the last test checks.
  void SetUp() override {
    ViewFrameTest::SetUp();
    ShowAmplitudeProgression = 1;
  }
  // Gives frame f a level and a loudness verdict, and raises RecordedFrames so the frame counts as
  // recorded.
  static void measure(int32_t f, int32_t level, int32_t mark) {
    FrameLevel[static_cast<size_t>(f)] = level;
    FrameLoudnessMark[static_cast<size_t>(f)] = mark;
    if (f > RecordedFrames) RecordedFrames = f;
  }
};

TEST_F(ViewAmplitudeCurveTest, OneLinePerFrameAsHighAsItsLevelInItsVerdictsColour) {
  measure(0, 32767, 2);
  measure(1, 1023, 1);
  measure(2, 2048, 3);
  measure(3, -3072, 2);
  const std::vector<ListSegment> lines = segments(computed(amplitudeCurveList));
  // One baseline plus one line for each of the four measured frames.
  ASSERT_EQ(lines.size(), 5u);
  // The baseline.
  EXPECT_EQ(lines[0].from.x, 151.0f);
  EXPECT_EQ(lines[0].to.x, 1023.0f);
  EXPECT_EQ(lines[0].from.y, 620.0f);
  EXPECT_EQ(lines[0].from.z, -11.0f);
  EXPECT_EQ(lines[0].from.colour, (Rgba {1, 0.6f, 0, 0.4f}));
  // 32767 gives 31 pixels; 1023 none; a negative level points down.
  EXPECT_FLOAT_EQ(lines[1].from.x, frameX(0) + 1);
  EXPECT_EQ(lines[1].to.y, 651.0f);
  EXPECT_EQ(lines[1].from.colour, (Rgba {1, 0, 1, 0.4f}));
  EXPECT_EQ(lines[2].to.y, 620.0f);
  EXPECT_EQ(lines[2].from.colour, (Rgba {0.6f, 105 / 255.0f, 63 / 255.0f, 0.9f}));
  EXPECT_EQ(lines[3].to.y, 622.0f);
  EXPECT_EQ(lines[3].from.colour, (Rgba {1, 0.6f, 0, 0.4f}));
  EXPECT_EQ(lines[4].to.y, 617.0f);
}

TEST_F(ViewAmplitudeCurveTest, FramesWithoutLevelOrVerdictOrOffThePageAreLeftOut) {
  // Level 0, verdict 0 and verdict 4 are each dropped, so only frame 3 and the baseline remain.
  measure(0, 0, 2);
  measure(1, 5000, 0);
  measure(2, 5000, 4);
  measure(3, 5000, 2);
  EXPECT_EQ(segments(computed(amplitudeCurveList)).size(), 2u);
  PageStartTime = frameTimeOf(4);  // after a page scroll the frame is gone
  EXPECT_EQ(segments(computed(amplitudeCurveList)).size(), 1u);
  PageStartTime = 0;
  AnalysisTimeMs = frameTimeOf(2);  // not yet analysed
  EXPECT_EQ(segments(computed(amplitudeCurveList)).size(), 1u);
}

TEST_F(ViewAmplitudeCurveTest, BeforeTheFirstFrameOnlyTheBaselineAndWithTheOptionOffNothing) {
  measure(0, 5000, 2);
  // Reset after measure(), so frame 0's data is ignored even though it is filled.
  RecordedFrames = -1;
  EXPECT_EQ(segments(computed(amplitudeCurveList)).size(), 1u);
  ShowAmplitudeProgression = 0;
  EXPECT_EQ(computed(amplitudeCurveList).commandCount, 0);
}

}  // namespace
