// The rows, picture and frame that the status bar shows for each combination of Alert lines,
// tool-tip and prompt.

#include "frame/toolkit/status_bar.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "support/toolkit_state.h"

namespace {

using Rows = std::vector<std::pair<std::string, int>>;

// Copies only the first RowCount rows of the layout into (text, y) pairs, so a whole layout can be
// checked with one EXPECT_EQ.
Rows rowsOf(const StatusBarLayout& layout) {
  Rows rows;
  for (int i = 0; i < layout.RowCount; ++i) {
    rows.emplace_back(std::string(layout.Rows[static_cast<size_t>(i)].Text), layout.Rows[static_cast<size_t>(i)].Y);
  }
  return rows;
}

// The dismiss hint as a std::string, so it can stand in Rows beside the literal texts.
const std::string Hint(AlertDismissHint);

struct Lines {
  const char *alert1, *alert2, *alert3, *toolTip, *prompt;
};

// All five lines are set every time, so no case keeps a line from the case before it.
void setLines(const Lines& lines) {
  setAlert(lines.alert1, lines.alert2, lines.alert3);
  ToolTipLine = lines.toolTip;
  PromptLine = lines.prompt;
}

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override { resetToolkitState(); }
};

TEST_F(StatusBarTest, HelpLinesMoveDownOneRowForEachToolTipOrPromptShown) {
  struct Case {
    const char* name;
    Lines lines;
    Rows rows;
  };
  // The status text stays at 68, the first row below it is at 48, and each row after that is 15
  // lower. With tool-tip and prompt, h2 falls to 18 and h3 to 3. An empty second help line still
  // keeps its row: in the third-line-only case, h3 sits at 18 and nothing is at 33.
  const Case cases[] {
      {"status text only", {"", "", "", "", ""}, {{"Status", 68}}},
      {"help lines alone", {"", "h2", "h3", "", ""}, {{"Status", 68}, {"h2", 48}, {"h3", 33}}},
      {"tool-tip", {"", "h2", "h3", "tip", ""}, {{"Status", 68}, {"tip", 48}, {"h2", 33}, {"h3", 18}}},
      {"prompt", {"", "h2", "h3", "", "say"}, {{"Status", 68}, {"say", 48}, {"h2", 33}, {"h3", 18}}},
      {"tool-tip and prompt",
       {"", "h2", "h3", "tip", "say"},
       {{"Status", 68}, {"tip", 48}, {"say", 33}, {"h2", 18}, {"h3", 3}}},
      {"only the third help line", {"", "", "h3", "tip", ""}, {{"Status", 68}, {"tip", 48}, {"h3", 18}}},
      {"tool-tip and prompt, no help", {"", "", "", "tip", "say"}, {{"Status", 68}, {"tip", 48}, {"say", 33}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setLines(c.lines);
    // Picture, text, edge and the last argument stay fixed across the cases, so only the lines
    // vary.
    const StatusBarLayout layout = statusBarLayout(3, "Status", StatusBarRightEdge, false);
    EXPECT_EQ(layout.PictureNo, 3);
    EXPECT_EQ(layout.Frame, StatusFrameBlack);
    EXPECT_EQ(rowsOf(layout), c.rows);
  }
}

TEST_F(StatusBarTest, AnAlertTakesOverTheOrdinaryBar) {
  setLines({"Alert", "second", "third", "tip", "say"});
  const StatusBarLayout layout = statusBarLayout(3, "Status", StatusBarRightEdge, false);
  EXPECT_EQ(layout.PictureNo, 0);
  EXPECT_EQ(layout.Frame, StatusFrameRed);
  // Under an Alert, its lines step down by 15 from 68 and the hint sits at 23. The tool-tip and
  // prompt are left out, the picture becomes 0 and the frame turns red.
  EXPECT_EQ(rowsOf(layout), (Rows {{"Alert", 68}, {"second", 53}, {"third", 38}, {Hint, 23}}));

  // After the dismissal the screen's own picture and text come back.
  setAlert("", "", "");
  const StatusBarLayout after = statusBarLayout(3, "Status", StatusBarRightEdge, false);
  EXPECT_EQ(after.PictureNo, 3);
  EXPECT_EQ(after.Frame, StatusFrameBlack);
  EXPECT_EQ(rowsOf(after), (Rows {{"Status", 68}, {"tip", 48}, {"say", 33}}));
}

TEST_F(StatusBarTest, PictureZeroShowsTheAlertLayoutEvenWithoutAnAlert) {
  setLines({"", "", "", "tip", ""});
  // Picture 0 without an Alert shows only the hint row. Neither the status text nor the tool-tip
  // appears, and the frame stays black.
  const StatusBarLayout layout = statusBarLayout(0, "Sorry, we can not continue", StatusBarRightEdge, false);
  EXPECT_EQ(layout.Frame, StatusFrameBlack);
  EXPECT_EQ(rowsOf(layout), (Rows {{Hint, 23}}));
}

TEST_F(StatusBarTest, TheNarrowBarKeepsItsLayoutUnderAnAlert) {
  setLines({"Alert", "second", "", "tip", ""});
  // With the narrow edge and true, the first Alert line is not shown. Picture 1 and the black
  // frame stay, and the second Alert line sits below the tool-tip at 33.
  const StatusBarLayout layout = statusBarLayout(1, "Test", NarrowStatusBarRightEdge, true);
  EXPECT_EQ(layout.PictureNo, 1);
  EXPECT_EQ(layout.Frame, StatusFrameBlack);
  EXPECT_EQ(layout.RightEdge, 439);
  EXPECT_EQ(rowsOf(layout), (Rows {{"Test", 68}, {"tip", 48}, {"second", 33}}));

  const StatusBarLayout alertLayout = statusBarLayout(0, "Test", NarrowStatusBarRightEdge, true);
  EXPECT_EQ(alertLayout.Frame, StatusFrameBlack);
  EXPECT_EQ(rowsOf(alertLayout), (Rows {{"Alert", 68}, {"second", 53}, {Hint, 23}}));
}

TEST_F(StatusBarTest, RightEdgeZeroDrawsNoFrameUnlessAnAlertIsShown) {
  // A right edge of 0 gives no frame, while 600 gives a black one and is handed back unchanged.
  EXPECT_EQ(statusBarLayout(2, "x", 0, false).Frame, StatusFrameNone);
  EXPECT_EQ(statusBarLayout(2, "x", 600, false).Frame, StatusFrameBlack);
  EXPECT_EQ(statusBarLayout(2, "x", 600, false).RightEdge, 600);
  setAlert("Alert", "", "");
  EXPECT_EQ(statusBarLayout(2, "x", 0, false).Frame, StatusFrameRed);
}

TEST_F(StatusBarTest, SetAlertCutsLinesTo255Characters) {
  // The 300-character first line is cut to 255, and the other two lines are kept as given.
  setAlert(std::string(300, 'a'), "b", "c");
  EXPECT_EQ(AlertLine1.size(), 255u);
  EXPECT_TRUE(alertShown());
  EXPECT_EQ(AlertLine2, "b");
  EXPECT_EQ(AlertLine3, "c");
}

}  // namespace
