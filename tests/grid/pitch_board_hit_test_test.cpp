// The pitch-board hit test: the cell under a position at every level, shared borders, positions
// off the board, and that every cell of every level can be clicked.

#include "grid/pitch_board_hit_test.h"

#include <gtest/gtest.h>
#include <set>

#include "grid/grid_levels.h"
#include "grid/pitch_cell_layouts.h"
#include "grid_test_owners.h"
#include "support/fatal_stop_catcher.h"

namespace {

// Adjacent x or y values straddle a border, showing which cell owns the border pixel: at level 1,
// x 524 gives 2 and 525 gives 3. Positions off the board give 1, for example x 23, y 51, y 660 or
// x 1026 at level 1. Level 8 reaches wider, so x 1035 still gives 403 and only 1036 gives 1. At
// level 6, both x 1006..1024 at y 100 and x 25..43 at y 300 give 131: one cell runs from the end
// of one row into the start of the next.
TEST(PitchBoardHitTest, PositionsAtEveryLevel) {
  struct Case {
    int32_t level;
    int32_t x;
    int32_t y;
    int32_t cell;
  };
  const Case cases[] = {
      {1, 524, 100, 2},   {1, 525, 100, 3},    {1, 24, 203, 2},     {1, 24, 204, 3},      {1, 1025, 659, 6},
      {1, 1026, 659, 1},  {1, 23, 100, 1},     {1, 24, 51, 1},      {1, 500, 660, 1},     {2, 293, 52, 7},
      {2, 294, 52, 8},    {2, 755, 60, 8},     {2, 756, 60, 9},     {2, 24, 300, 9},      {3, 177, 60, 16},
      {3, 178, 60, 17},   {3, 408, 60, 17},    {3, 409, 60, 18},    {3, 1025, 300, 24},   {3, 24, 356, 24},
      {4, 139, 60, 33},   {4, 140, 60, 34},    {4, 293, 60, 34},    {4, 294, 60, 35},     {4, 139, 300, 39},
      {4, 140, 300, 40},  {4, 909, 60, 38},    {4, 910, 60, 39},    {5, 100, 60, 58},     {5, 101, 60, 59},
      {5, 947, 60, 69},   {5, 948, 60, 70},    {5, 30, 300, 70},    {5, 1025, 659, 106},  {6, 81, 60, 107},
      {6, 82, 60, 108},   {6, 120, 60, 108},   {6, 121, 60, 109},   {6, 1006, 100, 131},  {6, 1024, 100, 131},
      {6, 25, 300, 131},  {6, 42, 300, 131},   {6, 43, 300, 131},   {6, 1024, 600, 203},  {6, 967, 100, 130},
      {7, 49, 60, 204},   {7, 50, 60, 205},    {7, 75, 60, 205},    {7, 76, 60, 206},     {7, 100, 60, 206},
      {7, 101, 60, 207},  {7, 1000, 100, 242}, {7, 30, 250, 240},   {7, 1025, 600, 350},  {7, 998, 600, 349},
      {7, 999, 600, 349}, {7, 1000, 600, 350}, {8, 14, 60, 351},    {8, 34, 60, 351},     {8, 35, 60, 352},
      {8, 53, 60, 352},   {8, 54, 60, 353},    {8, 72, 60, 353},    {8, 73, 60, 354},     {8, 90, 60, 354},
      {8, 91, 60, 355},   {8, 1014, 60, 402},  {8, 1015, 60, 403},  {8, 1035, 60, 403},   {8, 20, 250, 399},
      {8, 100, 250, 403}, {8, 1020, 600, 547}, {8, 13, 60, 1},      {8, 1036, 60, 1},     {9, 24, 60, 548},
      {10, 24, 60, 695},  {11, 24, 60, 842},   {9, 1025, 659, 694}, {10, 1025, 659, 841}, {12, 1025, 659, 1135},
      {12, 24, 52, 989},  {12, 30, 250, 1025}, {12, 23, 250, 1},
  };
  TestOwners owners;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.x << "," << c.y);
    // The level comes from the argument, not from the owner's state, so one owner serves every
    // level.
    EXPECT_EQ(pitchCellFromClick(owners.test, c.level, c.x, c.y), c.cell);
  }
}

TEST(PitchBoardHitTest, ALevelOutsideTheGridStops) {
  TestOwners owners;
  for (int32_t level : {0, 13, -1}) {
    // The level is checked whatever the position: both a board position and 0,0 stop with 18509.
    EXPECT_FATAL_STOP(pitchCellFromClick(owners.test, level, 500, 100), 18509);
    EXPECT_FATAL_STOP(pitchCellFromClick(owners.test, level, 0, 0), 18509);
  }
}

// Inside the range in which the test records positions (x 25..1024, at level 8 15..1034; y 53..658)
// every position selects a cell of the level, and every cell of the level is selected.
TEST(PitchBoardHitTest, EveryCellOfEveryLevelIsReachable) {
  TestOwners owners;
  for (int32_t level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    const int32_t left = level == 8 ? 15 : 25;
    const int32_t right = level == 8 ? 1034 : 1024;
    std::set<int32_t> cells;
    // ASSERT_EQ returns from the whole test on the first bad position, so levels after a failing
    // one go unchecked.
    for (int32_t y = 53; y <= 658; ++y) {
      for (int32_t x = left; x <= right; ++x) {
        const int32_t cell = pitchCellFromClick(owners.test, level, x, y);
        // This rules out 1, the off-board result, and any cell of another level inside the scanned
        // range.
        ASSERT_EQ(levelOfCell(cell), level) << x << "," << y;
        cells.insert(cell);
      }
    }
    const GridLevelLayout& layout = GridLevelLayouts[level];
    // Every cell hit already lies in the level, so a set as large as the level's range proves all
    // cells were hit. Level 8, for example, needs 547 - 351 + 1 = 197 distinct cells.
    EXPECT_EQ(static_cast<int32_t>(cells.size()), layout.lastCell - layout.firstCell + 1);
  }
}

// A click in the middle of a cell's highlight selects that cell, in every part of it.
TEST(PitchBoardHitTest, TheMiddleOfEveryHighlightSelectsItsCell) {
  TestOwners owners;
  for (int32_t level = 1; level <= 12; ++level) {
    const GridLevelLayout& run = GridLevelLayouts[level];
    for (int32_t cell = run.firstCell; cell <= run.lastCell; ++cell) {
      // On the board the fine levels are drawn on the level-7 layout.
      const CellLayout layout =
          level >= 9 ? pitchCellLayout(7, cell - 344 - 147 * (level - 9)) : pitchCellLayout(level, cell);
      // A cell with no parts would pass the loop below unchecked, so at least one part is
      // required.
      ASSERT_GE(layout.partCount, 1);
      for (int32_t p = 0; p < layout.partCount; ++p) {
        const CellPart& part = layout.parts[p];
        // The click point is the integer midpoint between vertex 0 and vertex 1, or vertex 5 for
        // eight-vertex parts, and between vertices 0 and 3 vertically.
        const int32_t x = (part.quad[0].x + part.quad[part.quadVertexCount == 8 ? 5 : 1].x) / 2;
        const int32_t y = (part.quad[0].y + part.quad[3].y) / 2;
        EXPECT_EQ(pitchCellFromClick(owners.test, level, x, y), cell) << "level " << level << " part " << p;
      }
    }
  }
}

TEST(PitchBoardHitTest, SlotsPerRow) {
  // Index 0 is unused because level 0 is not a grid level. The count exceeds the row step by 1 up
  // to level 6, by 3 at level 7 and by 5 at level 8.
  const int32_t counts[9] = {0, 2, 3, 5, 7, 13, 25, 39, 53};
  const int32_t steps[9] = {0, 1, 2, 4, 6, 12, 24, 36, 48};
  for (int32_t level = 1; level <= 8; ++level) {
    const HitSlots slots = pitchBoardHitSlots(level);
    EXPECT_EQ(slots.count, counts[level]);
    EXPECT_EQ(slots.rowStep, steps[level]);
    EXPECT_EQ(slots.rowStep, GridLevelLayouts[level].cellsPerOctave);
  }
}

}  // namespace
