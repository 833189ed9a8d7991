// The cell statistics bars: the parts of cells of every level, the layer borders from the counts,
// the outline shapes and the one fatal stop with the caller's number.

#include "grid/cell_statistics_bar.h"

#include <gtest/gtest.h>
#include <string>

#include "grid/grid_levels.h"
#include "grid_test_owners.h"
#include "support/grid_list_text.h"

namespace {

// Renders each of the first partCount parts as "left-right ybottom-top eedge mmarkerX,markerY" and
// joins them with " | ". A layout with no parts therefore gives the empty string that the cases
// use for cells which draw nothing. For example, a part spanning 24..524 and 52..203 with edge 1
// and marker 24,52 reads "24-524 y52-203 e1 m24,52".
std::string describe(const BarLayout& layout) {
  std::string text;
  for (int32_t p = 0; p < layout.partCount; ++p) {
    const BarPart& part = layout.parts[p];
    // The separator goes only before the second and later parts, because p is zero for the first.
    text += (p ? " | " : "") + std::to_string(part.left) + "-" + std::to_string(part.right) + " y" +
            std::to_string(part.bottom) + "-" + std::to_string(part.top) + " e" + std::to_string(part.edge) + " m" +
            std::to_string(part.markerX) + "," + std::to_string(part.markerY);
  }
  return text;
}

// A part that reaches x 1025 is often followed by a second part starting at x 24 one row lower (y
// 204-355 after 52-203), so one cell can wrap across two rows. The empty expectations cover a cell
// of another level (351 belongs to level 8, 7 to level 2) and levels outside 1..12.
TEST(CellStatisticsBarTest, PartsOfCellsOfEveryLevel) {
  struct Case {
    int32_t level;
    int32_t cell;
    const char* parts;
  };
  const Case cases[] = {
      {1, 2, "24-524 y52-203 e1 m24,52"},
      {1, 3, "525-1025 y52-203 e0 m948,52 | 24-524 y204-355 e2 m24,204"},
      {1, 6, "525-1025 y508-659 e1 m948,508"},
      {2, 9, "756-1025 y52-203 e0 m948,52 | 24-293 y204-355 e2 m24,204"},
      {2, 8, "294-755 y52-203 e1 m486,52"},
      {2, 15, "756-1025 y508-659 e1 m948,508"},
      {3, 17, "178-408 y52-203 e1 m255,52"},
      {3, 32, "871-1025 y508-659 e0 m948,508"},  // C6 open on the right at level 3
      {4, 33, "24-139 y52-203 e1 m24,52"},
      {4, 39, "910-1025 y52-203 e0 m948,52 | 24-140 y204-355 e2 m24,204"},
      {4, 57, "910-1025 y508-659 e0 m948,508"},
      {5, 70, "948-1025 y52-203 e0 m948,52 | 24-100 y204-355 e2 m24,204"},
      {5, 59, "101-177 y52-203 e1 m101,52"},
      {5, 106, "948-1025 y508-659 e1 m948,508"},
      {6, 130, "928-967 y52-203 e1 m909,52"},
      {6, 131, "967-1025 y52-203 e0 m948,52 | 24-81 y204-355 e2 m24,204"},
      {6, 203, "967-1025 y508-659 e0 m948,508"},
      {7, 240, "948-973 y52-203 e1 m923,52 | 24-49 y204-355 e1 m-1,204"},
      {7, 243, "101-126 y204-355 e1 m76,204"},
      {7, 242, "998-1025 y52-203 e1 m973,52 | 74-100 y204-355 e1 m49,204"},
      {8, 399, "938-958 y52-203 e1 m910,52 | 14-34 y204-355 e1 m-14,204"},
      {8, 447, "938-958 y204-355 e1 m910,204 | 14-34 y356-507 e1 m-14,356"},
      {8, 453, "130-149 y356-507 e1 m101,356"},
      {8, 547, "1015-1035 y508-659 e1 m987,508"},
      {8, 403, "1015-1035 y52-203 e1 m987,52 | 91-111 y204-355 e1 m63,204"},
      {9, 548, "24-49 y52-203 e1 m-1,52"},
      {12, 1135, "998-1025 y508-659 e1 m973,508"},
      {10, 548, ""},  // a level-9 cell at level 10
      {7, 351, ""},
      {1, 7, ""},
      {0, 58, ""},
      {13, 58, ""},
  };
  // SCOPED_TRACE adds the level and cell to any failure message, since nothing else in the loop
  // tells the cases apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " cell " << c.cell);
    EXPECT_EQ(describe(statisticsBarLayout(c.level, c.cell)), c.parts);
  }
  // Every cell of every level has one or two parts.
  for (int32_t level = 1; level <= 12; ++level) {
    // Cells run inclusively from firstCell to lastCell of each level's layout, so this covers all
    // 1134 cells of levels 1 to 12.
    for (int32_t cell = GridLevelLayouts[level].firstCell; cell <= GridLevelLayouts[level].lastCell; ++cell) {
      const int32_t parts = statisticsBarLayout(level, cell).partCount;
      EXPECT_TRUE(parts == 1 || parts == 2) << level << " " << cell;
    }
  }
}

// Each layer is count × 151 / tested high over the row from y 52 to 203. The layers stack upward
// as below (red), correct (green), above (yellow) and timeouts (white), where correct is tested −
// timeouts − above − below. With 4 tested and one of each, every layer is 151 / 4 = 37.75 high,
// giving borders 52, 89.75, 127.5, 165.25 and 203.
TEST(CellStatisticsBarTest, LayersFromTheCounts) {
  TestOwners owners;
  struct Case {
    int32_t tested, timeouts, above, below;
    float borders[5];
  };
  const Case cases[] = {
      {4, 1, 1, 1, {52, 89.75f, 127.5f, 165.25f, 203}},
      {1, 0, 0, 0, {52, 52, 203, 203, 203}},  // one green layer over the whole row
      {2, 0, 0, 2, {52, 203, 203, 203, 203}},
      {3, 3, 0, 0, {52, 52, 52, 52, 203}},
      // counts beyond the tested count are used as computed: the correct share turns negative
      {1, 1, 1, 0, {52, 52, -99, 52, 203}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tested << " " << c.timeouts << " " << c.above << " " << c.below);
    GridDrawList list;
    cellStatisticsBarList(owners.test, 5, 58, c.tested, c.timeouts, c.above, c.below, list);
    // Each call gives four layer quads, then a word carrying the part's marker point 24,52, then a
    // five-vertex line of width 4.
    ASSERT_EQ(commandWords(list), "Q4 Q4 Q4 Q4 M24,52 L5w4");
    // Index m follows the layer order from the bottom, so colours[m] runs from red for below to
    // white for timeouts.
    const Rgba colours[4] = {{1, 0, 0, 0.6f}, {0, 1, 0, 0.6f}, {1, 1, 0, 0.6f}, {1, 1, 1, 0.6f}};
    for (int32_t m = 0; m < 4; ++m) {
      const GridCommand& quad = list.commands[m];
      // Vertices 0 and 1 lie on the layer's lower border and 2 and 3 on its upper one, so a
      // negative share, as in the last case, gives a quad whose upper border is below its lower.
      EXPECT_EQ(list.vertex(quad, 0).y, c.borders[m]);
      EXPECT_EQ(list.vertex(quad, 1).y, c.borders[m]);
      EXPECT_EQ(list.vertex(quad, 2).y, c.borders[m + 1]);
      EXPECT_EQ(list.vertex(quad, 3).y, c.borders[m + 1]);
      // The quads span the part's width, which is x 24 to 100 for cell 58 at level 5.
      EXPECT_EQ(list.vertex(quad, 0).x, 24.0f);
      EXPECT_EQ(list.vertex(quad, 1).x, 100.0f);
      EXPECT_EQ(list.vertex(quad, 0).colour, colours[m]);
      EXPECT_EQ(quad.z, -6.0f);
    }
    // commands[5] is the line after the marker word; it is opaque blue whatever the counts are.
    EXPECT_EQ(list.vertex(list.commands[5], 0).colour, (Rgba {0, 0, 1, 1}));
  }
  // No tested answers: nothing is drawn (no division by zero).
  GridDrawList list;
  cellStatisticsBarList(owners.test, 5, 58, 0, 0, 0, 0, list);
  EXPECT_EQ(list.commandCount, 0);
  // A negative tested count draws nothing as well, and the reused list still holds no commands.
  cellStatisticsBarList(owners.test, 5, 58, -2, 0, 0, 0, list);
  EXPECT_EQ(list.commandCount, 0);
}

// Cell 70 at level 5 wraps into two parts. Each outline is a four-vertex line drawing three sides
// and leaving open the side where the cell continues. The vertices sit just inside the part, so
// 948..1025 by 52..203 becomes x 950 to 1024 and y 54 to 202.
TEST(CellStatisticsBarTest, OutlineShapes) {
  TestOwners owners;
  GridDrawList list;
  cellStatisticsBarList(owners.test, 5, 70, 1, 0, 0, 0, list);
  ASSERT_EQ(commandWords(list), "Q4 Q4 Q4 Q4 M948,52 L4w4 Q4 Q4 Q4 Q4 M24,204 L4w4");
  // open on the right: top, left and bottom sides
  const GridCommand& right = list.commands[5];
  const float openRight[4][2] = {{1024, 202}, {950, 202}, {950, 54}, {1024, 54}};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.vertex(right, i).x, openRight[i][0]);
    EXPECT_EQ(list.vertex(right, i).y, openRight[i][1]);
  }
  // open on the left: bottom, right and top sides
  const GridCommand& left = list.commands[11];
  const float openLeft[4][2] = {{26, 206}, {98, 206}, {98, 354}, {26, 354}};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.vertex(left, i).x, openLeft[i][0]);
    EXPECT_EQ(list.vertex(left, i).y, openLeft[i][1]);
  }
  // At level 7, both parts of cell 240 have edge 1, so both outlines are five-vertex lines. The
  // exact words show that the call leaves only its own commands in the reused list.
  cellStatisticsBarList(owners.test, 7, 240, 2, 1, 0, 0, list);
  EXPECT_EQ(commandWords(list), "Q4 Q4 Q4 Q4 M923,52 L5w4 Q4 Q4 Q4 Q4 M-1,204 L5w4");
}

// Cells that are not of level 8 (350 is level 7, 548 is level 9, and 1, 0 and −7 belong to no
// level) each produce a single stop command. Its number is read from the owner passed in: the copy
// that differs only in statisticsBarStop stops with 9512.
TEST(CellStatisticsBarTest, TheOneFatalStopHasTheCallersNumber) {
  TestOwners owners;
  // This is a copy of the test owner, so changing its field leaves owners.test as it was, which
  // the 18519 expectation confirms.
  GridOwner dayStatistics = owners.test;
  dayStatistics.statisticsBarStop = 9512;
  for (int32_t cell : {350, 548, 1, 0, -7}) {
    SCOPED_TRACE(cell);
    GridDrawList list;
    cellStatisticsBarList(owners.test, 8, cell, 1, 0, 0, 0, list);
    EXPECT_EQ(commandWords(list), "S18519");
    cellStatisticsBarList(owners.introduction, 8, cell, 1, 0, 0, 0, list);
    EXPECT_EQ(commandWords(list), "S7019");
    cellStatisticsBarList(dayStatistics, 8, cell, 1, 0, 0, 0, list);
    EXPECT_EQ(commandWords(list), "S9512");
  }
}

}  // namespace
