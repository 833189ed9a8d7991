// The performance view's time axis and page scroll.

#include "tunes/view_time_axis.h"

#include <gtest/gtest.h>
#include <string>

#include "engine_test_support.h"
#include "tune_fixture.h"

namespace {

class ViewTimeAxisTest : public tunestest::EngineTest {
 protected:
  // The scale must be set before the scroll periods, which are derived from it (a zero scale gives
  // zero periods).
  void SetUp() override {
    EngineTest::SetUp();
    prepareTune(FourNotesTune);
    BeatDurationMs = 2000;
    ExerciseTimeFactor = 1.0;
    setViewScale();
    setScrollPeriods();
    resetViewPage();
  }
};

TEST_F(ViewTimeAxisTest, TheScaleOfABeatOfTwoSeconds) {
  // With these values a scroll period of 19608 ms spans 700 pixels, and the scroll's duration is a
  // fifth of it, 3922 ms.
  EXPECT_FLOAT_EQ(TimeScale, 0.0357f);
  EXPECT_EQ(ViewTimeSpan, 35854);
  EXPECT_EQ(ScrollPeriod, 19608);
  EXPECT_EQ(ScrollDuration, 3922);
  NotesStartX = 150;
  ViewLeftTime = 500;
  // timeAxisX adds the bar space to the time and measures from the left edge: 1000 + 307 - 500 =
  // 807 ms at the scale, plus 150.
  EXPECT_DOUBLE_EQ(timeAxisX(1000, 307), 150 + 807 * static_cast<double>(0.0357f));
}

TEST_F(ViewTimeAxisTest, APageScrollsAfterSevenHundredPixelsOfTime) {
  for (int32_t i = 0; i < ExerciseNoteCount; ++i) ExerciseNotes[static_cast<size_t>(i)].PlayedAt = 1000 * i;
  // Scrolling begins exactly when the clock reaches the period: 19607 is one millisecond short.
  AudioClock = 19607;
  checkViewScroll(0);
  EXPECT_FALSE(Scrolling);
  AudioClock = 19608;
  checkViewScroll(0);
  ASSERT_TRUE(Scrolling);
  EXPECT_EQ(ScrollStartTime, 19608);

  // The bar grows to a full page over a fifth of the period ...
  updateScrollAt(19608 + 1961);
  EXPECT_EQ(ScrollOffset, 9804);
  EXPECT_TRUE(ScrollStarting);
  ScrollIndicator bar = scrollIndicator();
  EXPECT_TRUE(bar.Shown);
  EXPECT_DOUBLE_EQ(bar.Right, NotesStartX + 9804 * static_cast<double>(TimeScale));
  EXPECT_EQ(PageStartTime, 0);
  updateScrollAt(19608 + 3923);
  EXPECT_FALSE(ScrollStarting);

  // ... then the view slides on by the page over the next fifth while the bar shrinks.
  updateReplayScroll(19608 + 3922 + 1961);
  EXPECT_EQ(ScrollOffset, 9804);
  EXPECT_EQ(PageStartTime, 19608 - 9804);
  EXPECT_EQ(FirstPageNote, ExerciseNoteCount);  // every note was played before the page's start
  EXPECT_EQ(ViewLeftTime, PageStartTime + ExerciseNotes[static_cast<size_t>(ExerciseNoteCount)].BarSpaceTotal);
  // Past two fifths the scroll is over and the bar is hidden.
  updateReplayScroll(19608 + 2 * 3922 + 1);
  EXPECT_FALSE(Scrolling);
  EXPECT_FALSE(scrollIndicator().Shown);

  // The next page scrolls a period after this page's start.
  startReplayScroll(PageStartTime + 19607);
  EXPECT_FALSE(Scrolling);
  startReplayScroll(PageStartTime + 19608);
  EXPECT_TRUE(Scrolling);
}

TEST_F(ViewTimeAxisTest, WithoutAScaleThePageNeverScrollsByDivision) {
  // With a zero scale the periods are zero, and no check or update at 10, 20 or 30 ms starts a
  // scroll.
  TimeScale = 0.0f;
  setScrollPeriods();
  EXPECT_EQ(ScrollPeriod, 0);
  EXPECT_EQ(ScrollDuration, 0);
  checkScrollAt(10);
  updateScrollAt(20);
  updateScrollAt(30);
  EXPECT_FALSE(Scrolling);
}

TEST_F(ViewTimeAxisTest, ANewPageClearsTheWholePageStateAndKeepsTheScale) {
// The state macro lists each page field with its type and scope; every field is set to 1, and
// after the reset only those of scope "Scale" may still hold 1.
#define ZELVARO_LEAVE_VIEW_PAGE_STATE(type, name, scope) name = static_cast<type>(1);
  ZELVARO_VIEW_PAGE_STATE(ZELVARO_LEAVE_VIEW_PAGE_STATE)
#undef ZELVARO_LEAVE_VIEW_PAGE_STATE
  PageStartTime = ViewLeftTime = 1;
  Scrolling = true;
  resetViewPage();
#define ZELVARO_EXPECT_VIEW_PAGE_STATE(type, name, scope) \
  EXPECT_EQ(name, static_cast<type>(std::string(#scope) == "Scale" ? 1 : 0)) << #name;
  ZELVARO_VIEW_PAGE_STATE(ZELVARO_EXPECT_VIEW_PAGE_STATE)
#undef ZELVARO_EXPECT_VIEW_PAGE_STATE
  EXPECT_EQ(PageStartTime, 0);
  EXPECT_EQ(ViewLeftTime, 0);
  EXPECT_FALSE(Scrolling);
}

}  // namespace
