// The demonstration's panels beside the test screen: the title page kinds with their octave
// selections and box flags, the option panels and popup lists, the option list and score formula
// boards, the score page, the statistic summary and the timeline and day pages.

#include <gtest/gtest.h>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/popup_list.h"
#include "grid/cell_statistics_bar.h"
#include "intro/demo_option_panels.h"
#include "intro/demo_score_boards.h"
#include "intro/demo_state.h"
#include "intro/demo_statistics_pages.h"
#include "intro/introduction_pictures.h"
#include "lessons/lesson_choice_screen.h"
#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"

namespace intro {
namespace {

// Every test shares the widgets created once in SetUpTestSuite, and SetUp restores the globals the
// panels read: all four octave selections on, Veskon level 0, tessitura 2, and texture 77 in
// picture slot 4, which TitleKindSix checks as the picture's texture.
class DemoPanelsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { createDemoWidgets(nullptr); }
  void SetUp() override {
    resetDemoState();
    OctaveMask = 15;
    for (uint8_t* selected : {&DemoOctave2Selected, &DemoOctave3Selected, &DemoOctave4Selected, &DemoOctave5Selected}) {
      *selected = 1;
    }
    VeskonTestLevel = 0;
    CurrentTessitura = 2;
    IntroImages53Textures[4] = 77;
  }

  // The shaded octave bands of the large picture: their bottoms relative to the picture.
  std::vector<float> shadedBands() const {
    std::vector<float> bottoms;
    for (int32_t c = 0; c < list.commandCount; ++c) {
      const GridCommand& command = list.commands[c];
      if (command.kind == GridCommandKind::Quads && command.z == -7.0f && list.vertex(command, 0).x == 119.0f) {
        bottoms.push_back(list.vertex(command, 0).y - 180.0f);
      }
    }
    return bottoms;
  }

  // Keeps draw order, so tests can check which widget comes first or at a given index.
  std::vector<const Widget*> widgetsDrawn() const {
    std::vector<const Widget*> widgets;
    for (int32_t c = 0; c < list.commandCount; ++c) {
      if (list.commands[c].kind == GridCommandKind::Widget) widgets.push_back(list.commands[c].widget);
    }
    return widgets;
  }

  GridDrawList list;
};

// Kind 6 clears octave 4's box flag at once, but the first call shades nothing. The second call
// shades 6, 124 and 360, leaving out 242, the band that kind 9 adds together with the octave 4
// flag.
TEST_F(DemoPanelsTest, TitleKindSixSelectsOctaveFourFromTheNextFrameOn) {
  demoTestTitleList(6, list);
  // the picture follows the selection of the frame before: nothing shaded yet
  EXPECT_TRUE(shadedBands().empty());
  EXPECT_EQ(DemoOctave2Box.Flag, 1);
  EXPECT_EQ(DemoOctave3Box.Flag, 1);
  EXPECT_EQ(DemoOctave4Box.Flag, 0);
  EXPECT_EQ(DemoOctave5Box.Flag, 1);
  EXPECT_TRUE(hasText(list, "Zelvaro"));
  EXPECT_EQ(findText(list, "Zelvaro")->x, 110.0f);
  demoTestTitleList(6, list);
  EXPECT_EQ(shadedBands(), (std::vector<float> {6, 124, 360}));
  // the picture: Images53 picture 4 at (110, 180), 1024 x 1024, depth -8, blended
  EXPECT_EQ(list.commands[0].kind, GridCommandKind::Picture);
  EXPECT_EQ(list.commands[0].texture, 77u);
  EXPECT_EQ(list.commands[0].x, 110.0f);
  EXPECT_EQ(list.commands[0].width, 1024.0f);
  EXPECT_EQ(list.commands[0].z, -8.0f);
  EXPECT_TRUE(list.commands[0].blend);
  EXPECT_EQ(list.commands[list.commandCount - 1].kind, GridCommandKind::PopupList);
}

// Each kind runs twice because the shading follows the previous frame's selection. Flags start at
// 9 so that a box a kind leaves alone stays 9, as octaves 2 to 4 do for kinds 1 and 3.
TEST_F(DemoPanelsTest, TitleKinds) {
  struct Case {
    int32_t kind;
    const char* title;
    std::vector<float> shaded;
    std::array<int32_t, 4> flags;
    bool easyTest;
  };
  const Case cases[] = {
      {1, "Veskon Test", {}, {9, 9, 9, 1}, true},         {3, "Veskon Test", {6}, {9, 9, 9, 0}, true},
      {4, "Zelvaro", {6}, {1, 0, 0, 0}, false},           {8, "Zelvaro", {}, {0, 0, 0, 0}, false},
      {9, "Zelvaro", {6, 124, 242}, {1, 1, 1, 0}, false}, {10, "Zelvaro", {6, 124, 242, 360}, {1, 1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    // Octave 5's box is not reset, and its flag is compared only through flags[3].
    for (Widget* box : {&DemoOctave2Box, &DemoOctave3Box, &DemoOctave4Box}) box->Flag = 9;
    demoTestTitleList(c.kind, list);
    demoTestTitleList(c.kind, list);
    EXPECT_TRUE(hasText(list, c.title)) << c.kind;
    EXPECT_EQ(shadedBands(), c.shaded) << c.kind;
    EXPECT_EQ(DemoOctave2Box.Flag, c.flags[0]) << c.kind;
    EXPECT_EQ(DemoOctave5Box.Flag, c.flags[3]) << c.kind;
    EXPECT_EQ(hasText(list, "EasyTest: "), c.easyTest) << c.kind;
  }
  // another kind: the picture and the popup list, no title
  demoTestTitleList(11, list);
  // Kind 11 still draws the picture and popup list but no text, so texts() is empty.
  EXPECT_EQ(texts(list).size(), 0u);
}

// In kind 3 the octave 5 box is the first widget drawn, and every draw of it has emptyCaption set.
// Its Caption stays "5", so the caption is dropped only when drawing.
TEST_F(DemoPanelsTest, EasyTestBoxHasNoCaption) {
  demoTestTitleList(3, list);
  const auto widgets = widgetsDrawn();
  ASSERT_FALSE(widgets.empty());
  EXPECT_EQ(widgets.front(), &DemoOctave5Box);
  for (int32_t c = 0; c < list.commandCount; ++c) {
    if (list.commands[c].widget == &DemoOctave5Box) {
      EXPECT_TRUE(list.commands[c].emptyCaption);
    }
  }
  EXPECT_EQ(DemoOctave5Box.Caption, "5");
}

// With the fixture's defaults the panel draws 11 widgets. Setting the three Demo flags adds Show
// Grid Position and Fixed note, giving 13. The grid position box becomes the third widget and the
// fixed note drop-down the ninth.
TEST_F(DemoPanelsTest, LessonOptionsFollowTheMockUpOptions) {
  demoLessonOptionsList(list);
  EXPECT_TRUE(hasText(list, "Do Distance Test: "));
  EXPECT_FALSE(hasText(list, "Show Grid Position: "));
  EXPECT_FALSE(hasText(list, "Fixed note:"));
  EXPECT_EQ(widgetsDrawn().size(), 11u);
  DemoIdentifyDistance = 1;
  DemoDoDistanceTest = 1;
  DemoEqualTemperedCenter = 1;
  demoLessonOptionsList(list);
  EXPECT_TRUE(hasText(list, "Perform Add Test: "));
  ASSERT_TRUE(hasText(list, "Show Grid Position: "));
  EXPECT_EQ(findText(list, "Show Grid Position: ")->y, 121.0f);
  EXPECT_TRUE(hasText(list, "Fixed note:"));
  const auto widgets = widgetsDrawn();
  ASSERT_EQ(widgets.size(), 13u);
  EXPECT_EQ(widgets[2], &DemoShowGridPositionBox);
  EXPECT_EQ(widgets[8], &DemoFixedNoteDropDown);
  EXPECT_EQ(findText(list, "Select Starting ")->colour, (Rgba {0.1f, 0.5f, 0.1f, 0.4f}));
}

// The argument marks one entry as selected. Level 4 gives Grid100 at index 4 State 1 out of 12
// entries. Level 12 is past the last index, 11, so no entry is marked.
TEST_F(DemoPanelsTest, PopupListsUnderTheDropDowns) {
  fillDemoLevelList(4);
  EXPECT_EQ(PopupListId, 2);
  ASSERT_EQ(PopupEntryCount, 12);
  EXPECT_EQ(PopupFrame.Left, 930);
  EXPECT_EQ(PopupEntries[0].Caption, "Grid1200");
  EXPECT_EQ(PopupEntries[11].Caption, "Grid7");
  // Entries are 22 px apart. The first top is 490 - 22 = 468, and fixed note entry 3 has its
  // bottom at 112 - 4 * 22 = 24.
  EXPECT_EQ(PopupEntries[0].Top, 490 - 22);
  EXPECT_EQ(PopupEntries[4].Caption, "Grid100");
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(PopupEntries[static_cast<size_t>(i)].State, i == 4 ? 1 : 0) << i;
  fillDemoLevelList(12);
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(PopupEntries[static_cast<size_t>(i)].State, 0) << i;
  fillDemoFixedNoteList(3);
  ASSERT_EQ(PopupEntryCount, 5);
  EXPECT_EQ(PopupFrame.Left, 910);
  EXPECT_EQ(PopupEntries[3].Caption, "C4");
  EXPECT_EQ(PopupEntries[3].State, 1);
  EXPECT_EQ(PopupEntries[3].Bottom, 112 - 4 * 22);
}

// The third argument sets how many entries show. 0 gives only the heading over the background
// quad, whose third vertex is at (310, 650). 3 gives the heading and entries 1 to 3, the older
// ones black and the newest red. -1 drops even the heading, leaving only the two non-text
// commands.
TEST_F(DemoPanelsTest, OptionListRevealsEntryByEntry) {
  demoOptionListList(30, 425, 0, list);
  EXPECT_EQ(texts(list).size(), 1u);
  EXPECT_TRUE(hasText(list, "Zelvaro Options:"));
  EXPECT_EQ(list.vertex(list.commands[0], 2).x, 310.0f);
  EXPECT_EQ(list.vertex(list.commands[0], 2).y, 650.0f);
  demoOptionListList(30, 425, 3, list);
  const auto shown = texts(list);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[1].colour, (Rgba {0, 0, 0, 1}));
  EXPECT_EQ(shown[2].colour, (Rgba {0, 0, 0, 1}));
  EXPECT_EQ(shown[3].text, "3. Identify Grid-Distance");
  EXPECT_EQ(shown[3].x, 38.0f);
  EXPECT_EQ(shown[3].y, 515.0f);
  EXPECT_EQ(shown[3].colour, (Rgba {1, 0, 0, 1}));
  EXPECT_EQ(commandWords(list), "Q4 T T T T L5w5");
  demoOptionListList(30, 425, -1, list);
  EXPECT_EQ(commandWords(list), "Q4 L5w5");
}

// All six lines are black. The last command's third vertex lies 400 right and 200 down from the
// origin (30, 50).
TEST_F(DemoPanelsTest, ScoreFormulaInBlack) {
  scoreFormulaList(30, 50, 6, list);
  const auto shown = texts(list);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0].text, "Veskon Score:");
  EXPECT_EQ(shown[4].text, "((6.0 - MaximumResponsTime)+1) *");
  for (const PlacedText& text : shown) EXPECT_EQ(text.colour, (Rgba {0, 0, 0, 1})) << text.text;
  EXPECT_EQ(list.vertex(list.commands[list.commandCount - 1], 2).x, 430.0f);
  EXPECT_EQ(list.vertex(list.commands[list.commandCount - 1], 2).y, 250.0f);
}

// Arguments (1, 7, 4.33) pass at Grid33 with no stop number, and the time is shown to one decimal
// as 4.3.
TEST_F(DemoPanelsTest, ScoreOverview) {
  demoScoreOverviewList(1, 7, 4.33, list);
  ASSERT_EQ(list.stopNumber(), 0);
  EXPECT_TRUE(hasText(list, " 8592"));
  EXPECT_TRUE(findText(list, " 8592")->large);
  EXPECT_TRUE(hasText(list, "Veskon sensitivity passed: Grid33"));
  ASSERT_TRUE(hasText(list, "You passed the Veskon Test for a grid sensitivite of Grid33"));
  ASSERT_TRUE(hasText(list, " Your Maximum Time used: 4.3 sec;"));
  // the time goes on after the verdict on the same line
  EXPECT_EQ(findText(list, " Your Maximum Time used: 4.3 sec;")->x, 30.0f + 9.0f * 59.0f);
  EXPECT_EQ(findText(list, " Your Maximum Time used: 4.3 sec;")->y, 325.0f);
  EXPECT_EQ(findText(list, "You passed the Veskon Test for a grid sensitivite of Grid33")->colour,
            (Rgba {0.1f, 0.5f, 0.1f, 0.4f}));
  EXPECT_TRUE(hasText(list, "medium"));
  // before any Veskon Test completed a block: Exit, New Test and Repeat Test only
  EXPECT_EQ(widgetsDrawn(),
            (std::vector<const Widget*> {&DemoScoreExitButton, &DemoScoreNewTestButton, &DemoScoreRepeatTestButton}));

  // With Veskon level 4 the page draws 7 widgets instead of the three buttons.
  VeskonTestLevel = 4;
  demoScoreOverviewList(2, 3, 3.62, list);
  EXPECT_TRUE(hasText(list, " 384"));
  EXPECT_TRUE(hasText(list, "You passed the Veskon Test for a grid sensitivite of Grid300"));
  EXPECT_TRUE(hasText(list, " Your Maximum Time used: 3.6 sec;"));
  EXPECT_EQ(widgetsDrawn().size(), 7u);

  // A second argument of 0 fails in red at alpha 0.4, 13 shows an unknown sensitivity, and 14
  // makes stopNumber return 7011 instead of 0.
  demoScoreOverviewList(1, 0, 4.33, list);
  EXPECT_EQ(findText(list, "You failed the Veskon Test")->colour, (Rgba {1, 0, 0, 0.4f}));
  demoScoreOverviewList(1, 13, 4.33, list);
  EXPECT_TRUE(hasText(list, "Unknown Grid Sensitivity"));
  demoScoreOverviewList(1, 14, 4.33, list);
  EXPECT_EQ(list.stopNumber(), 7011);
}

// A maximum response time of 4320 prints as 4.32 sec, and the call sets DemoTimePhase to 5. Each
// cell count's bar, built on its own at level 3, must appear inside the page's list.
TEST_F(DemoPanelsTest, StatisticSummaryBarsAtLevelThreeOnly) {
  DemoGridLevel = 3;
  DemoMaximumResponsTime = 4320;
  demoStatisticSummaryList(1, 0, list);
  EXPECT_EQ(DemoTimePhase, 5);
  EXPECT_TRUE(hasText(list, "Veskon Test: 300"));
  EXPECT_TRUE(hasText(list, "Statistic for Sensitivity"));
  EXPECT_TRUE(hasText(list, "Max         =4.32 sec"));
  for (const DemoCellCount& count : DemoCellCounts) {
    GridDrawList bar;
    cellStatisticsBarList(introductionGridOwner(), 3, count.cell, count.tested, count.timedOut, count.higher,
                          count.lower, bar);
    EXPECT_TRUE(containsList(list, bar)) << count.cell;
  }
  // The command count with bars is the baseline. Level 2, level 4, or page 2 at level 3 must each
  // draw fewer commands.
  const int32_t withBars = list.commandCount;
  for (int32_t level : {2, 4}) {
    DemoGridLevel = level;
    demoStatisticSummaryList(1, 0, list);
    EXPECT_LT(list.commandCount, withBars) << level;
  }
  DemoGridLevel = 3;
  demoStatisticSummaryList(2, 0, list);
  EXPECT_LT(list.commandCount, withBars);
}

// The curve is the last line strip of width 3. It has 100 vertices from x 30 to x 1010 at depth
// -5, and the test names its vertex 87 day86.
TEST_F(DemoPanelsTest, TimelinePage) {
  demoDayStatisticsList(1, list);
  const GridCommand* curve = nullptr;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    if (list.commands[c].kind == GridCommandKind::LineStrip && list.commands[c].lineWidth == 3.0f) {
      curve = &list.commands[c];
    }
  }
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->count, 100);
  EXPECT_EQ(list.vertex(*curve, 0).x, 30.0f);
  EXPECT_EQ(list.vertex(*curve, 0).y, 120.0f);
  const GridVertex& day86 = list.vertex(*curve, 87);
  EXPECT_EQ(day86.x, 890.0f);
  EXPECT_NEAR(day86.y, 471.19, 0.005);
  EXPECT_EQ(list.vertex(*curve, 99).x, 1010.0f);
  EXPECT_EQ(curve->z, -5.0f);
  EXPECT_EQ(day86.colour, (Rgba {0.2f, 0.1f, 0.3f, 0.9f}));
  EXPECT_TRUE(hasText(list, "Veskon-Indicator"));
  EXPECT_TRUE(hasText(list, "100"));
  EXPECT_TRUE(hasText(list, "Quit Statistcs ....."));
  EXPECT_EQ(widgetsDrawn().size(), 5u);
  EXPECT_EQ(countCommands(list, GridCommandKind::StatusBar), 1);
}

// Each of the 10 matching bars is built at level 3, so the day page shows level 3 bars even with
// DemoGridLevel at 7. Page 3 draws no commands.
TEST_F(DemoPanelsTest, DayPageShowsLevelThreeWhateverTheDemonstrationsLevel) {
  DemoGridLevel = 7;
  demoDayStatisticsList(2, list);
  EXPECT_TRUE(hasText(list, "Veskon Stats for 15-Mar-2021    GridSensitivity=Grid300    Score=6000"));
  int32_t bars = 0;
  for (const DemoCellCount& count : DemoCellCounts) {
    GridDrawList bar;
    cellStatisticsBarList(introductionGridOwner(), 3, count.cell, count.tested, count.timedOut, count.higher,
                          count.lower, bar);
    bars += containsList(list, bar);
  }
  EXPECT_EQ(bars, 10);
  demoDayStatisticsList(3, list);
  EXPECT_EQ(list.commandCount, 0);
}

}  // namespace
}  // namespace intro
