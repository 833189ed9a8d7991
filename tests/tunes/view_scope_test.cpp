// The scope of the performance view: its trigger, its trace and the frequency readout.

#include "tunes/view_scope.h"

#include <gtest/gtest.h>

#include "lessons/lesson_settings.h"
#include "music/tune_engine_state.h"
#include "pitch/pitch_detector.h"
#include "pitch/window_statistics.h"
#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"
#include "tunes/frame_tables.h"
#include "tunes/view_drawing.h"

namespace {

TEST(ViewScope, ReadoutKeepsThePointInPlace) {
  struct Case {
    double frequency;
    const char* text;
  };
  const Case cases[] = {{440.0, "f= 440.00"},    {12.05, "f=  12.05"}, {9.5, "f=    9.50"},   {5.37, "f=    0.37"},
                        {1234.567, "f=1234.57"}, {100.0, "f= 100.00"}, {99.994, "f=  99.99"}, {6.0, "f=    0.00"},
                        {0.0, "f=    0.00"},     {10.05, "f=  10.05"}};
  for (const Case& c : cases) EXPECT_EQ(scopeReadout(c.frequency), c.text) << c.frequency;
}

class ViewScopeTest : public testing::Test {
 protected:
  void SetUp() override {
    EventMarkers.fill(0);
    for (size_t i = 0; i < SmoothedWindow.size(); ++i) SmoothedWindow[i] = static_cast<int16_t>(i % 64 * 1024 - 32768);
    ScopeTriggerType = 0;
    ShowScope = 1;
  }
};

TEST_F(ViewScopeTest, TheTraceTriggersOnARisingCrossing) {
  EXPECT_EQ(scopeTraceStart(), 0);  // no crossing: from sample 0
  EventMarkers[40] = RisingCrossingEvent;
  // The initial trigger type 0 moves the start to the first sample from the crossing on that
  // holds no event.
  EXPECT_EQ(scopeTraceStart(), 41);
  EventMarkers.fill(RisingCrossingEvent);
  EventMarkers[1000] = 0;
  EXPECT_EQ(scopeTraceStart(), 0);  // nothing of type 0 below 1000: back to the crossing, type 1
  EXPECT_EQ(ScopeTriggerType, RisingCrossingEvent);
  EventMarkers.fill(0);
  EventMarkers[999] = RisingCrossingEvent;
  EXPECT_EQ(scopeTraceStart(), 999);
}

TEST_F(ViewScopeTest, ATraceFromLateInTheWindowFillsItsOwn301Entries) {
  // The trace starts at 999; its heights go to ScopeTrace[0..300].
  ScopeTriggerType = RisingCrossingEvent;
  EventMarkers[999] = RisingCrossingEvent;
  ScopeTrace.fill(255);
  const ViewDrawList& list = computed(scopeList);
  ASSERT_GE(list.commandCount, 1);
  const GridCommand& trace = list.commands[0];
  ASSERT_EQ(trace.kind, GridCommandKind::LineStrip);
  ASSERT_EQ(trace.count, 301);
  for (int32_t j = 0; j <= 300; ++j) {
    const int32_t expected = SmoothedWindow[static_cast<size_t>(999 + j)] / 1024 + 32;
    ASSERT_EQ(ScopeTrace[static_cast<size_t>(j)], expected) << j;
    EXPECT_EQ(list.vertex(trace, j).x, static_cast<float>(150 + j));
    EXPECT_EQ(list.vertex(trace, j).y, static_cast<float>(expected));
  }
  EXPECT_EQ(list.vertex(trace, 0).z, -9.0f);
  EXPECT_EQ(list.vertex(trace, 0).colour, (Rgba {0.6f, 0.5f, 0.3f, 0.9f}));
  // Heights run 0..63: the smallest and the largest sample.
  SmoothedWindow[999] = -32768;
  SmoothedWindow[1000] = 32767;
  computed(scopeList);
  EXPECT_EQ(ScopeTrace[0], 0);
  EXPECT_EQ(ScopeTrace[1], 63);
}

TEST_F(ViewScopeTest, AxisAndReadoutOfTheCurrentFrame) {
  RecordedFrames = 5;
  FramePitch[5] = 261.63;
  const ViewDrawList& list = computed(scopeList);
  EXPECT_EQ(commandWords(list), "L301w0 P2w0 T");
  const std::vector<ListSegment> axis = segments(list);
  EXPECT_EQ(axis[0].from.x, 150.0f);
  EXPECT_EQ(axis[0].to.x, 454.0f);
  EXPECT_EQ(axis[0].from.y, 32.0f);
  EXPECT_EQ(axis[0].from.z, -11.0f);
  const std::vector<PlacedText> readout = texts(list);
  EXPECT_EQ(readout[0].text, "f= 261.63");
  EXPECT_EQ(readout[0].x, 10.0f);
  EXPECT_EQ(readout[0].y, 364.0f);
  EXPECT_EQ(readout[0].colour, (Rgba {1, 0, 1, 0.4f}));
  RecordedFrames = -1;  // before the first frame
  EXPECT_EQ(texts(computed(scopeList))[0].text, "f=    0.00");
  ShowScope = 0;
  EXPECT_EQ(computed(scopeList).commandCount, 0);
  ShowScope = 1;
}

}  // namespace
