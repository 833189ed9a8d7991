// The pitch-cell highlight: colours, marker offsets, the dispatch by grid level and distance-test
// flag, range boxes, and the moment each fatal stop ends the drawing.

#include "grid/pitch_cell_highlight.h"

#include <gtest/gtest.h>

#include "grid/grid_levels.h"
#include "grid/pitch_cell_layouts.h"
#include "grid_test_owners.h"
#include "support/grid_list_text.h"

namespace {

// Writes the level through the owner's gridLevel pointer before drawing, so every call draws at
// the level it names. Each call fills a fresh list, so nothing from an earlier call is left in it.
// The defaults are fill kind 1, outline kind 0, phase 0 and fine-step shift 2.
GridDrawList highlight(GridOwner& owner, int32_t level, int32_t cell, int32_t fill = 1, int32_t outline = 0,
                       int32_t phase = 0, int32_t shift = 2) {
  *owner.gridLevel = level;
  GridDrawList list;
  pitchCellHighlightList(owner, cell, shift, fill, outline, phase, list);
  return list;
}

// Fill kinds 0 to 7 and outline kinds 0 to 4 each map to one fixed colour. The lookups report
// success and fill the colour out-parameter only for those kinds.
TEST(PitchCellHighlightTest, ColourKinds) {
  const Rgba fills[8] = {{0, 0, 0, 0.4f},          {0, 0, 0.8f, 0.4f},       {0.6f, 0.4f, 0, 0.4f},
                         {0.5f, 0.7f, 0.4f, 0.8f}, {0.6f, 0.8f, 0.5f, 0.8f}, {0.6f, 0.8f, 0.5f, 0.4f},
                         {0, 1, 0, 0.4f},          {1, 0, 0, 0.4f}};
  const Rgba outlines[5] = {{0, 0, 0, 0.8f}, {1, 0, 0, 0.8f}, {0, 1, 0, 0.8f}, {0, 0, 1, 0.8f}, {0.8f, 0.8f, 0, 1}};
  Rgba colour {};
  for (int32_t kind = 0; kind < 8; ++kind) {
    ASSERT_TRUE(cellFillColour(kind, colour));
    EXPECT_EQ(colour, fills[kind]) << kind;
  }
  for (int32_t kind = 0; kind < 5; ++kind) {
    ASSERT_TRUE(outlineColour(kind, colour));
    EXPECT_EQ(colour, outlines[kind]) << kind;
  }
  // Kinds past either end are refused. Kind 8 is refused as an outline kind even though it is only
  // one past the fill range, and 5 is past the outline range.
  for (int32_t kind : {-1, 8, 100}) EXPECT_FALSE(cellFillColour(kind, colour));
  for (int32_t kind : {-1, 5, 8}) EXPECT_FALSE(outlineColour(kind, colour));
}

TEST(PitchCellHighlightTest, MarkerPhaseCirclesClockwiseFromTheRight) {
  struct Case {
    int32_t phase;
    int32_t dx;
    int32_t dy;
  };
  // Only the phase modulo 9 counts. For example, 17 % 9 = 8 gives (1, 1), and 1000 = 111 * 9 + 1
  // gives (1, 0). INT32_MIN % 9 is -2, which becomes the remainder 7 and gives (0, 1).
  const Case cases[] = {
      {0, 0, 0},
      {1, 1, 0},
      {2, 1, -1},
      {3, 0, -1},
      {4, -1, -1},
      {5, -1, 0},
      {6, -1, 1},
      {7, 0, 1},
      {8, 1, 1},
      {9, 0, 0},
      {10, 1, 0},
      {17, 1, 1},
      {1000, 1, 0},
      // a negative phase counts from its non-negative remainder
      {-1, 1, 1},
      {-8, 1, 0},
      {-9, 0, 0},
      {-10, 1, 1},
      {INT32_MIN, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    const MarkerOffset offset = markerOffset(c.phase);
    EXPECT_EQ(offset.dx, c.dx);
    EXPECT_EQ(offset.dy, c.dy);
  }
  TestOwners owners;
  // Each marker is the layout's marker point moved by the phase offset. Level 1 cell 3 has markers
  // at 948,52 and 24,204, and phase 3 moves both by (0, -1). Level 7 cell 204 with phase 4 goes
  // from -1,52 to -2,51. The words show that the command order is all quads, then all markers,
  // then all outlines.
  EXPECT_EQ(commandWords(highlight(owners.test, 1, 3, 1, 0, 3)), "Q4 Q4 M948,51 M24,203 L4w4 L4w4");
  EXPECT_EQ(commandWords(highlight(owners.test, 7, 204, 1, 0, 4)), "Q4 M-2,51 L5w4");
  EXPECT_EQ(commandWords(highlight(owners.test, 4, 34, 1, 0, 2)), "Q8 M179,51 L5w4");
}

TEST(PitchCellHighlightTest, ShadedCellsFadeFromTheFillColourToWhite) {
  TestOwners owners;
  // Fill kind 6 is green and outline kind 2 is its opaque green. Level 2 cell 8 is the shaded
  // inner cell 294W-525F-755W, so it draws two quads (eight vertices) that share the fill-coloured
  // x 525.
  const GridDrawList list = highlight(owners.test, 2, 8, 6, 2);
  ASSERT_EQ(commandWords(list), "Q8 M486,52 L5w4");
  const Rgba green {0, 1, 0, 0.4f};
  // Each quad's vertices run bottom-left, bottom-right, top-right, top-left. So the first quad is
  // 294 W, 525 F, 525 F, 294 W, and the second is mirrored around 525.
  const float xs[8] = {294, 525, 525, 294, 525, 755, 755, 525};
  const bool fill[8] = {false, true, true, false, true, false, false, true};
  for (int32_t i = 0; i < 8; ++i) {
    const GridVertex& vertex = list.vertex(list.commands[0], i);
    EXPECT_EQ(vertex.x, xs[i]) << i;
    EXPECT_EQ(vertex.colour, fill[i] ? green : HighlightWhite) << i;
  }
  const Rgba outlineGreen {0, 1, 0, 0.8f};
  EXPECT_EQ(list.vertex(list.commands[2], 0).colour, outlineGreen);
  // Command 1 is the marker, so commands 0 and 2 are the quad and the outline. Both carry the
  // depth -6.
  EXPECT_EQ(list.commands[0].z, -6.0f);
  EXPECT_EQ(list.commands[2].z, -6.0f);
}

TEST(PitchCellHighlightTest, RangeBoxesIgnoreLevelAndKinds) {
  TestOwners owners;
  for (int32_t level : {0, 1, 8, 13}) {
    // Cell 0 draws one box left of the board, from x 4 to 24, at any level. Its fill kind 8,
    // outline kind 9 and phase -3 are all out of range, yet none of them stops the drawing. The
    // box is red with alpha 0.4, which is the colour of fill kind 7.
    const GridDrawList below = highlight(owners.test, level, 0, 8, 9, -3);
    ASSERT_EQ(commandWords(below), "Q4");
    EXPECT_EQ(below.vertices[0].x, 4);
    EXPECT_EQ(below.vertices[0].y, 52);
    EXPECT_EQ(below.vertices[2].x, 24);
    EXPECT_EQ(below.vertices[2].y, 203);
    EXPECT_EQ(below.vertices[0].colour, (Rgba {1, 0, 0, 0.4f}));
    // Cell 1136 draws one box right of the board, from x 1025 to 1045, on the top row (y 508 to
    // 659).
    const GridDrawList above = highlight(owners.test, level, 1136, 8, 9);
    ASSERT_EQ(commandWords(above), "Q4");
    EXPECT_EQ(above.vertices[0].x, 1025);
    EXPECT_EQ(above.vertices[0].y, 508);
    EXPECT_EQ(above.vertices[2].x, 1045);
    EXPECT_EQ(above.vertices[2].y, 659);
  }
  // The timeout overlay is one quad over the whole board: x 24 to 1025 and y 52 to 659.
  GridDrawList overlay;
  timeoutOverlayList(overlay);
  ASSERT_EQ(commandWords(overlay), "Q4");
  EXPECT_EQ(overlay.vertices[0].x, 24);
  EXPECT_EQ(overlay.vertices[0].y, 52);
  EXPECT_EQ(overlay.vertices[2].x, 1025);
  EXPECT_EQ(overlay.vertices[2].y, 659);
}

// The layout the highlight hands a cell to, compared by its vertices.
bool sameVertices(const GridDrawList& a, const GridDrawList& b) {
  // The lists match when their command words and their flat vertex arrays match on x, y and
  // colour. Depth is not compared.
  if (commandWords(a) != commandWords(b) || a.vertexCount != b.vertexCount) return false;
  for (int32_t i = 0; i < a.vertexCount; ++i) {
    if (a.vertices[i].x != b.vertices[i].x || a.vertices[i].y != b.vertices[i].y ||
        !(a.vertices[i].colour == b.vertices[i].colour)) {
      return false;
    }
  }
  return true;
}

TEST(PitchCellHighlightTest, FineLevelsUseTheFineLayoutOnlyInDistanceMode) {
  TestOwners owners;
  struct Case {
    int32_t level;
    bool distanceTest;
    int32_t cell;
    const char* words;
  };
  // Levels 9 and 12 draw the same words in both modes because the fine layout and the rebased
  // level-7 layout agree on those cells. Level 11 tells them apart by the order of the split
  // cell's two parts. A cell outside the level's run draws nothing in either mode.
  const Case cases[] = {
      {9, true, 548, "Q4 M-1,52 L5w4"},   // fine layout, rebased 548
      {9, false, 548, "Q4 M-1,52 L5w4"},  // level-7 layout, rebased 204
      {12, true, 1135, "Q4 M973,508 L5w4"},
      {12, false, 1135, "Q4 M973,508 L5w4"},
      {10, false, 548, ""},  // a level-9 cell at level 10
      {10, true, 548, ""},
      {11, true, 842 + 108, "Q4 M-1,508 L5w4 Q4 M923,356 L5w4"},   // C5 lowered: row 3 first
      {11, false, 842 + 108, "Q4 M923,356 L5w4 Q4 M-1,508 L5w4"},  // the level-7 order: row 2 first
      {9, true, 1, ""},
      {12, false, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " cell " << c.cell << " distance " << c.distanceTest);
    owners.testState.distanceTest = c.distanceTest;
    EXPECT_EQ(commandWords(highlight(owners.test, c.level, c.cell)), c.words);
  }
  // At level 12 the fine layout draws cell 1135 as cell 694 with its shift; the level-7 layout
  // ignores the shift.
  owners.testState.distanceTest = true;
  // With the distance test on, level 12 cell 1135 is drawn as fine cell 694. With shift 4 that
  // cell's quad is 1014 to 1024, so its first vertex is at x 1014.
  const GridDrawList fine = highlight(owners.test, 12, 1135, 1, 0, 0, 4);
  EXPECT_EQ(fine.vertices[0].x, 1014);
  owners.testState.distanceTest = false;
  // With the distance test off, cell 1135 draws exactly like level 7 cell 350, whatever the shift.
  EXPECT_TRUE(sameVertices(highlight(owners.test, 12, 1135, 1, 0, 0, 4), highlight(owners.test, 7, 350)));
  // The fine-step shift changes nothing at levels 1 to 8.
  for (int32_t level = 1; level <= 8; ++level) {
    owners.testState.distanceTest = true;
    // Only the first cell of each level is drawn here, with shifts 0 and 2.
    const int32_t cell = GridLevelLayouts[level].firstCell;
    EXPECT_TRUE(
        sameVertices(highlight(owners.test, level, cell, 3, 1, 0, 0), highlight(owners.test, level, cell, 3, 1, 0, 2)));
  }
}

TEST(PitchCellHighlightTest, TheMomentEachFatalStopEndsTheDrawing) {
  struct Case {
    int32_t level;
    int32_t cell;
    int32_t fill;
    int32_t outline;
    const char* words;  // with the test's stop numbers
  };
  // Stop numbers 18510, 18511 and 18512 stand for a bad fill kind, a bad outline kind and a cell
  // outside level 8's run. "Q0" is a quad command that was opened but never got a vertex.
  const Case cases[] = {
      // a bad fill kind: before any vertex where the batch begins with the fill colour ...
      {1, 2, 8, 0, "Q0 S18510"},
      {2, 7, -1, 0, "Q0 S18510"},
      {5, 58, 8, 0, "Q0 S18510"},
      {7, 241, 8, 0, "Q0 S18510"},
      {8, 401, 8, 0, "Q0 S18510"},
      // ... after the first, white vertex where it begins with white
      {1, 3, 8, 0, "Q1 S18510"},
      {2, 8, 8, 0, "Q1 S18510"},
      {3, 17, 8, 0, "Q1 S18510"},
      {4, 39, 8, 0, "Q1 S18510"},
      // a bad outline kind: after the quads and markers of the whole cell at levels 1 to 4 ...
      {1, 2, 1, 5, "Q4 M24,52 S18511"},
      {1, 4, 1, 5, "Q4 Q4 M948,204 M24,356 S18511"},
      {3, 24, 1, -2, "Q4 Q4 M948,204 M24,356 S18511"},
      // ... after the first part's quad and marker at levels 5 to 12
      {5, 70, 1, 5, "Q4 M948,52 S18511"},
      {6, 131, 1, 5, "Q4 M948,52 S18511"},
      {8, 403, 1, 5, "Q4 M987,52 S18511"},
      {9, 585, 1, 5, "Q4 M948,52 S18511"},
      // level 8 stops for a cell outside its run before anything, whatever the kinds
      {8, 1, 1, 0, "S18512"},
      {8, 350, 8, 9, "S18512"},
      {8, 548, 1, 0, "S18512"},
      {8, -5, 1, 0, "S18512"},
      // kinds are looked at only where they are used
      {7, 351, 8, 9, ""},
      {1, 1, 8, 9, ""},
      {0, 58, 8, 9, ""},
      {13, 58, 8, 9, ""},
      {1, 0, 8, 9, "Q4"},
  };
  TestOwners owners;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " cell " << c.cell);
    const GridDrawList test = highlight(owners.test, c.level, c.cell, c.fill, c.outline);
    EXPECT_EQ(commandWords(test), c.words);
    // The introduction owner's stops are the test owner's minus 11500: 18510 becomes 7010. Each
    // word string holds at most one stop, so replacing the first match is enough.
    std::string introductionWords = c.words;
    for (const char* number : {"18510", "18511", "18512"}) {
      const size_t at = introductionWords.find(number);
      if (at != std::string::npos) introductionWords.replace(at, 5, std::to_string(std::stoi(number) - 11500));
    }
    // Apart from the stop numbers, the introduction owner has to cut the drawing off at exactly
    // the same point.
    EXPECT_EQ(commandWords(highlight(owners.introduction, c.level, c.cell, c.fill, c.outline)), introductionWords);
  }
}

TEST(PitchCellHighlightTest, BothOwnersDrawTheSameVertices) {
  TestOwners owners;
  for (int32_t level = 1; level <= 12; ++level) {
    for (int32_t cell : {2, 9, 24, 45, 70, 131, 241, 401, 585, 730, 900, 1100}) {
      for (bool distance : {false, true}) {
        owners.testState.distanceTest = distance;
        owners.introductionState.distanceTest = distance;
        const GridDrawList a = highlight(owners.test, level, cell, 4, 3, 5, 1);
        const GridDrawList b = highlight(owners.introduction, level, cell, 4, 3, 5, 1);
        // Valid kinds 4 and 3 can still stop the drawing, for example for level 8 cells outside
        // its run. Only then are the stop numbers compared; otherwise the vertices must match.
        if (a.stopNumber() != 0) {
          EXPECT_EQ(a.stopNumber(), b.stopNumber() + 11500);
        } else {
          EXPECT_TRUE(sameVertices(a, b)) << level << " " << cell;
        }
      }
    }
  }
}

}  // namespace
