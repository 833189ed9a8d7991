// Grid levels, pitch cells and answer areas: the runs of the twelve levels and the names of the
// answer areas.

#include "grid/grid_levels.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Cells start at 2 and areas at 1, and each level's run begins right after the previous one, so
// the runs cover cells 2 to 1135 and areas 1 to 758. The centre area is firstArea + (count − 1) /
// 2, so at level 1 it is 1 + 1 = 2.
TEST(GridLevelsTest, CellAndAreaRunsFollowEachOtherWithoutGaps) {
  int32_t nextCell = 2;
  int32_t nextArea = 1;
  // Index 0 is unused, and levels 9 to 12 each have 147 cells and 121 areas.
  const int32_t cellCounts[13] = {0, 5, 9, 17, 25, 49, 97, 147, 197, 147, 147, 147, 147};
  const int32_t areaCounts[13] = {0, 3, 5, 9, 13, 25, 49, 73, 97, 121, 121, 121, 121};
  for (int32_t level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    const GridLevelLayout& layout = GridLevelLayouts[level];
    EXPECT_EQ(layout.firstCell, nextCell);
    EXPECT_EQ(layout.lastCell - layout.firstCell + 1, cellCounts[level]);
    EXPECT_EQ(layout.firstArea, nextArea);
    EXPECT_EQ(layout.lastArea - layout.firstArea + 1, areaCounts[level]);
    EXPECT_EQ(layout.centreArea, layout.firstArea + (areaCounts[level] - 1) / 2);
    // The first area stands for -12 half-steps and the last for +12.
    EXPECT_EQ(areaDistance(layout.firstArea), -12 * StripUnitsPerHalfStep);
    EXPECT_EQ(areaDistance(layout.lastArea), 12 * StripUnitsPerHalfStep);
    nextCell = layout.lastCell + 1;
    nextArea = layout.lastArea + 1;
  }
  EXPECT_EQ(nextCell, 1136);
  EXPECT_EQ(nextArea, 759);
}

// The level follows from the number alone. 6 is the last cell of level 1 (2 to 6) but an area of
// level 2 (4 to 8). Numbers outside the runs, such as cell 1, area 759 and −1, give 0.
TEST(GridLevelsTest, TheLevelOfACellAndOfAnAreaFollowFromTheValueAlone) {
  struct Case {
    int32_t value;
    int32_t cellLevel;
    int32_t areaLevel;
  };
  const Case cases[] = {
      {0, 0, 0},     {1, 0, 1},    {2, 1, 1},    {6, 1, 2},     {7, 2, 2},    {15, 2, 3},   {16, 3, 3},
      {57, 4, 6},    {58, 5, 6},   {203, 6, 8},  {204, 7, 8},   {274, 7, 8},  {275, 7, 9},  {350, 7, 9},
      {351, 8, 9},   {395, 8, 9},  {396, 8, 10}, {547, 8, 11},  {548, 9, 11}, {694, 9, 12}, {695, 10, 12},
      {758, 10, 12}, {759, 10, 0}, {989, 12, 0}, {1135, 12, 0}, {1136, 0, 0}, {1137, 0, 0}, {-1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(levelOfCell(c.value), c.cellLevel);
    EXPECT_EQ(levelOfArea(c.value), c.areaLevel);
  }
  EXPECT_TRUE(isGridLevel(1));
  EXPECT_TRUE(isGridLevel(12));
  EXPECT_FALSE(isGridLevel(0));
  EXPECT_FALSE(isGridLevel(13));
  EXPECT_FALSE(isGridLevel(-1));
}

// Area 0 is named NotInDistance, and numbers outside 0 to 758 get an empty name.
TEST(GridLevelsTest, AreaNames) {
  struct Case {
    int32_t area;
    const char* name;
  };
  const Case cases[] = {
      {0, "NotInDistance"},
      {1, "Distance1200Minus12"},
      {2, "Distance1200OK"},
      {3, "Distance1200Plus12"},
      {7, "Distance600Plus6"},
      {16, "Distance300Plus9"},
      {20, "Distance200Minus8"},
      {21, "Distance200Minus6"},
      {25, "Distance200Plus2"},
      {42, "Distance100Minus1"},
      {79, "Distance50MinusH"},
      {81, "Distance50PlusH"},
      {82, "Distance50Plus1"},
      {83, "Distance50Plus1H"},
      {106, "Distance33Minus11T"},
      {142, "Distance33PlusO"},
      {143, "Distance33PlusT"},
      {144, "Distance33Plus1"},
      {177, "Distance33Plus12"},
      {225, "Distance25MinusO"},
      {228, "Distance25PlusH"},
      {229, "Distance25PlusT"},
      {276, "Distance20Minus11V"},
      {335, "Distance20OK"},
      {338, "Distance20PlusD"},
      {339, "Distance20PlusV"},
      {340, "Distance20Plus1"},
      {395, "Distance20Plus12"},
      {456, "Distance16OK"},
      {459, "Distance16PlusD"},
      {577, "Distance12OK"},
      {638, "Distance7Minus12"},
      {698, "Distance7OK"},
      {697, "Distance7MinusO"},
      {758, "Distance7Plus12"},
      {759, ""},
      {-1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(distanceAreaName(c.area), c.name);
  }
}

TEST(GridLevelsTest, EveryAreaHasItsOwnNameAndEachCentreIsNamedOK) {
  std::set<std::string> names;
  // The set drops duplicates, so a size of 759 requires 759 different names among the areas looked
  // up.
  for (int32_t area = 0; area < DistanceAreaCount; ++area) names.insert(distanceAreaName(area));
  EXPECT_EQ(names.size(), 759u);
  const int32_t centres[12] = {2, 6, 13, 24, 43, 80, 141, 226, 335, 456, 577, 698};
  for (int32_t level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(GridLevelLayouts[level].centreArea, centres[level - 1]);
    const std::string name = distanceAreaName(centres[level - 1]);
    // Each centre's name is Distance, then the level's cents, then OK: Distance1200OK for area 2
    // and Distance20OK for area 335.
    EXPECT_EQ(name, "Distance" + std::to_string(GridLevelLayouts[level].cents) + "OK");
  }
}

}  // namespace
