// The beat curve of the performance view.

#include "tunes/beat_curve.h"

#include <gtest/gtest.h>

#include "lessons/note_conversion.h"
#include "support/draw_list_reading.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"

namespace {

BeatEvent& event(int32_t i) { return BeatEvents[static_cast<size_t>(i)]; }

class BeatCurveTest : public testing::Test {
 protected:
  void SetUp() override {
    // Quarter-beat events 250 ms apart: 1 e + a 2 e + a | 1 e + a 2 e + a.
    prepareViewTune("X:1\nM:2/4\nL:1/4\nQ:1/4=60\nK:C\n|C D|E F|]\n");
    ViewLeftTime = ExerciseNotes[0].BarSpaceTotal;
  }
  // Plays the events due up to `clock` on time, and the notes begun by then.
  static void playUntil(int32_t clock) {
    AudioClock = clock;
    for (int32_t i = 0; i < 16; ++i) {
      if (event(i).TimeMs <= clock) event(i).Played = event(i).TimeMs;
    }
    for (int32_t i = 0; i < 4; ++i) {
      if (ExerciseNotes[static_cast<size_t>(i)].StartTimeMs <= clock)
        ExerciseNotes[static_cast<size_t>(i)].PlayedAt = ExerciseNotes[static_cast<size_t>(i)].StartTimeMs;
    }
  }
  static std::string curve() {
    std::string text;
    for (int32_t n = 0; n < BeatCurve.count; ++n) {
      const BeatCurvePoint& p = BeatCurve.points[static_cast<size_t>(n)];
      text += (n ? " " : "") + std::string(p.penUp ? "|" : "") + std::to_string(static_cast<int32_t>(p.time)) + ":" +
              std::to_string(static_cast<int32_t>(p.height));
    }
    return text;
  }
};

TEST_F(BeatCurveTest, TheCountingZigzagsBetweenBeatsHalfBeatsAndQuarters) {
  ASSERT_EQ(std::string(1, event(1).Label) + event(2).Label + event(3).Label, "e+a");
  ASSERT_EQ(event(1).GapMs, 250);
  ASSERT_DOUBLE_EQ(BeatCurveSlope, 0.06);
  playUntil(1100);
  updateBeatCurve();
  // From the page's left edge at the beat's 30, through e 15, + 0, a 15, the beat 30, and on with
  // the clock down the slope: 30 - 100 ms x 0.06.
  EXPECT_EQ(curve(), "307:30 557:15 807:0 1057:15 1307:30 1407:24");
}

TEST_F(BeatCurveTest, ABarLineLiftsThePenAndALateEventRunsFlat) {
  playUntil(2100);
  event(5).Played = 1300;  // 50 ms late
  event(6).Played = 1550;
  event(7).Played = 1800;
  updateBeatCurve();
  const std::string text = curve();
  EXPECT_NE(text.find("1557:15 1607:15 1857:0"), std::string::npos) << text;
  // The bar line before event 8 (due 250 ms after event 7): the curve reaches the beat, lifts the
  // pen over the bar's 307 ms and goes on.
  EXPECT_NE(text.find("2357:30 |2664:30 2714:24"), std::string::npos) << text;
  // The strips and the beat markers.
  const ViewDrawList& list = computed(beatCurveList);
  int32_t strips = 0;
  for (int32_t c = 0; c < list.commandCount; ++c) strips += list.commands[c].kind == GridCommandKind::LineStrip;
  EXPECT_EQ(strips, 2);
  const GridCommand& first = list.commands[0];
  EXPECT_FLOAT_EQ(list.vertex(first, 0).x, static_cast<float>(NotesStartX + 3));
  EXPECT_EQ(list.vertex(first, 0).y, 680.0f);
  EXPECT_EQ(list.vertex(first, 0).z, -11.0f);
  EXPECT_EQ(list.vertex(first, 0).colour, (Rgba {0.4f, 0, 1, 0.4f}));
  const std::vector<ListSegment> markers = segments(list);
  for (const ListSegment& marker : markers) {
    EXPECT_EQ(marker.from.y, 680.0f);
    EXPECT_EQ(marker.to.y, 600.0f);
    EXPECT_EQ(marker.from.colour, (Rgba {1, 0.95f, 1, 0.4f}));
  }
  EXPECT_EQ(markers.size(), 4u);  // beats at the page's start, 1000 and 2050 before and after the bar's gap
}

TEST_F(BeatCurveTest, AnOverdueEventHoldsTheOpenEndFlat) {
  playUntil(1000);
  AudioClock = 1500;  // event 5 (due at 1250) not played 200 ms and more after it
  updateBeatCurve();
  EXPECT_EQ(curve(), "307:30 557:15 807:0 1057:15 1307:30 1557:30 1807:30");
}

TEST_F(BeatCurveTest, AMidPageStartInterpolatesAndAGapOfNoLengthIsNotDivided) {
  playUntil(1400);
  PageStartTime = 1100;  // inside the gap after the beat at 1000: 30 - 15 x 0.4
  ViewLeftTime = PageStartTime + 307;
  updateBeatCurve();
  EXPECT_EQ(curve().substr(0, 7), "1407:24");
  for (int32_t gap : {0, -40}) {
    event(4).GapMs = gap;
    updateBeatCurve();
    EXPECT_EQ(curve().substr(0, 7), "1407:15") << gap;  // the level of the "e" after it
  }
}

TEST_F(BeatCurveTest, NothingBeforeTheFirstEventIsPlayed) {
  AudioClock = 0;
  updateBeatCurve();
  EXPECT_EQ(BeatCurve.count, 0);
  EXPECT_EQ(computed(beatCurveList).commandCount, 1);  // an empty marker list
}

}  // namespace
