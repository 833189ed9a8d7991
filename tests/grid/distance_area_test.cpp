// The distance-strip hit test: exact area borders, the owners' bands and the trace lines of the
// fine levels.

#include "grid/distance_area.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "grid/grid_levels.h"
#include "grid_test_owners.h"

namespace {

// Converts a pixel position to strip units, rounded to the nearest whole unit, so that decimal
// borders such as 276.4 compare exactly with the integers areaBorders returns.
int64_t units(double x) { return std::llround(x * StripXUnitsPerPixel); }

// Places the owner's test position at x, y and runs determineDistanceArea for the test owner, or
// for the introduction owner when introduction is set. The position stays in that owner's state
// after the call.
int32_t hit(TestOwners& owners, int32_t level, int32_t x, int32_t y, bool introduction = false) {
  GridOwnerState& state = introduction ? owners.introductionState : owners.testState;
  state.xDistanceTestPosition = x;
  state.yDistanceTestPosition = y;
  // Standard output is captured and discarded because levels 9 to 12 write trace lines on every
  // call.
  testing::internal::CaptureStdout();
  const int32_t area = determineDistanceArea(introduction ? owners.introduction : owners.test, level);
  testing::internal::GetCapturedStdout();
  return area;
}

// The strip runs from x 28 to 1021.6, which is 993.6 pixels or 24 half-steps of 41.4. At level 1
// the middle area spans 12 half-steps (276.4 to 773.2) and each end area spans 6, while finer
// levels cut the same span into narrower areas.
TEST(DistanceAreaTest, BordersOfEveryLevelAreExactDecimals) {
  struct Case {
    int32_t level;
    std::vector<double> first;  // lower borders of the first areas, then the upper border of the last of them
    std::vector<double> last;   // lower borders of the last areas, then 1021.6
  };
  const Case cases[] = {
      {1, {28, 276.4, 773.2, 1021.6}, {773.2, 1021.6}},
      {2, {28, 152.2, 400.6, 649.0, 897.4, 1021.6}, {897.4, 1021.6}},
      {3, {28, 90.1, 214.3, 338.5, 462.7, 586.9, 711.1, 835.3, 959.5, 1021.6}, {959.5, 1021.6}},
      {4, {28, 69.4, 152.2, 235.0, 317.8}, {980.2, 1021.6}},
      {5, {28, 48.7, 90.1, 131.5}, {1000.9, 1021.6}},
      {6, {28, 38.35, 59.05, 79.75}, {1011.25, 1021.6}},
      {7, {28, 34.9138, 48.7, 62.4862, 76.3138, 90.1}, {987.1138, 1000.9, 1014.6862, 1021.6}},
      {8, {28, 33.175, 43.525, 53.875}, {1006.075, 1016.425, 1021.6}},
      {9, {28, 32.14, 40.42, 48.7}, {1009.18, 1017.46, 1021.6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const GridLevelLayout& layout = GridLevelLayouts[c.level];
    // Consecutive values of first are the lower and upper borders of areas firstArea, firstArea +
    // 1 and so on, so the vector has one value more than the areas it checks.
    for (size_t i = 0; i + 1 < c.first.size(); ++i) {
      const AreaBorders borders = areaBorders(layout.firstArea + static_cast<int32_t>(i));
      EXPECT_EQ(borders.lower, units(c.first[i])) << i;
      EXPECT_EQ(borders.upper, units(c.first[i + 1])) << i;
    }
    // The last vector checks count areas ending at lastArea. For level 8, its three values give
    // lastArea − 1 from 1006.075 to 1016.425 and lastArea from there to 1021.6.
    const int32_t count = static_cast<int32_t>(c.last.size()) - 1;
    for (int32_t i = 0; i < count; ++i) {
      const AreaBorders borders = areaBorders(layout.lastArea - count + 1 + i);
      EXPECT_EQ(borders.lower, units(c.last[i])) << i;
      EXPECT_EQ(borders.upper, units(c.last[i + 1])) << i;
    }
    // Each area begins where the one before ends.
    for (int32_t area = layout.firstArea + 1; area <= layout.lastArea; ++area) {
      EXPECT_EQ(areaBorders(area).lower, areaBorders(area - 1).upper) << area;
    }
  }
  // Around the centre of the fine geometry.
  EXPECT_EQ(areaBorders(335).lower, units(520.66));
  // Area 335 is the centre of level 9, and its 8.28 pixels are a fifth of a 41.4-pixel half-step.
  EXPECT_EQ(areaBorders(335).upper, units(528.94));
}

// Lower borders are inclusive, and a whole-pixel x falls in the area whose span holds it. At level
// 1, x 276 is below 276.4 and stays in area 1, while 277 is in area 2. x 1021 is still in the last
// area because the strip ends at 1021.6.
TEST(DistanceAreaTest, PointsOnAndBesideTheBordersOfEveryLevel) {
  TestOwners owners;
  struct Case {
    int32_t level;
    int32_t x;
    int32_t area;
  };
  const Case cases[] = {
      // x 27 is off the strip, 28 the first area, 1021 the last, 1022 off the strip
      {1, 27, 0},
      {1, 28, 1},
      {1, 276, 1},
      {1, 277, 2},
      {1, 773, 2},
      {1, 774, 3},
      {1, 1021, 3},
      {1, 1022, 0},
      {2, 28, 4},
      {2, 152, 4},
      {2, 153, 5},
      {2, 649, 6},
      {2, 650, 7},
      {2, 1021, 8},
      {2, 1022, 0},
      {3, 28, 9},
      {3, 90, 9},
      {3, 91, 10},
      {3, 524, 13},
      {3, 1021, 17},
      {3, 27, 0},
      {4, 28, 18},
      {4, 69, 18},
      {4, 70, 19},
      {4, 235, 20},
      {4, 236, 21},
      {4, 649, 25},
      {4, 1021, 30},
      {5, 28, 31},
      {5, 48, 31},
      {5, 49, 32},
      {5, 504, 42},
      {5, 505, 43},
      {5, 545, 43},
      {5, 546, 44},
      {5, 1021, 55},
      {6, 28, 56},
      {6, 38, 56},
      {6, 39, 57},
      {6, 524, 80},
      {6, 1021, 104},
      {7, 28, 105},
      {7, 34, 105},
      {7, 35, 106},
      {7, 48, 106},
      {7, 49, 107},
      {7, 1014, 176},
      {7, 1015, 177},
      {7, 1021, 177},
      {7, 1022, 0},
      {8, 28, 178},
      {8, 33, 178},
      {8, 34, 179},
      {8, 1016, 273},
      {8, 1017, 274},
      {8, 1021, 274},
      {9, 28, 275},
      {9, 32, 275},
      {9, 33, 276},
      {9, 520, 334},
      {9, 521, 335},
      {9, 528, 335},
      {9, 529, 336},
      {9, 1017, 394},
      {9, 1018, 395},
      {9, 1021, 395},
      {9, 1022, 0},
      {10, 28, 396},
      {10, 524, 456},
      {10, 1021, 516},
      {11, 28, 517},
      {11, 529, 578},
      {11, 1021, 637},
      {12, 27, 0},
      {12, 28, 638},
      {12, 524, 698},
      {12, 1021, 758},
      {12, 1022, 0},
      // a level outside 1..12 finds nothing
      {0, 524, 0},
      {13, 524, 0},
      {-1, 524, 0},
  };
  // As the cases show, levels 10 to 12 split x like level 9, with area numbers moved by 121 per
  // level: x 529 is one past the centre at both level 9 (336) and level 11 (578).
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " x " << c.x);
    // Each case must give the same area for the test owner at y 150 and for the introduction owner
    // at y 300.
    EXPECT_EQ(hit(owners, c.level, c.x, 150), c.area);
    EXPECT_EQ(hit(owners, c.level, c.x, 300, true), c.area);
  }
}

// Scanning every whole x from 28 to 1021 and recording each change must give exactly
// firstArea..lastArea in order. So every area holds at least one whole pixel and none returns
// after it ends; level 9's first area, 28 to 32.14, holds x 28 to 32.
TEST(DistanceAreaTest, EveryAreaOfEveryLevelIsHitFromLeftToRight) {
  TestOwners owners;
  for (int32_t level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    std::vector<int32_t> seen;
    for (int32_t x = 28; x <= 1021; ++x) {
      const int32_t area = hit(owners, level, x, 160);
      if (seen.empty() || seen.back() != area) seen.push_back(area);
    }
    const GridLevelLayout& layout = GridLevelLayouts[level];
    ASSERT_EQ(static_cast<int32_t>(seen.size()), layout.lastArea - layout.firstArea + 1);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], layout.firstArea + static_cast<int32_t>(i));
  }
}

// At every level tried, the test owner answers only for y 131 to 196 and the introduction owner
// only for 283 to 348, the same band 152 greater in y. Outside its band an owner returns area 0.
TEST(DistanceAreaTest, EachOwnerHasItsOwnBand) {
  TestOwners owners;
  struct Case {
    int32_t y;
    bool test;
    bool introduction;
  };
  const Case cases[] = {
      {130, false, false}, {131, true, false}, {160, true, false}, {196, true, false},  {197, false, false},
      {282, false, false}, {283, false, true}, {348, false, true}, {349, false, false}, {0, false, false},
  };
  for (int32_t level : {1, 5, 9, 12}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "level " << level << " y " << c.y);
      EXPECT_EQ(hit(owners, level, 524, c.y) != 0, c.test);
      EXPECT_EQ(hit(owners, level, 524, c.y, true) != 0, c.introduction);
    }
  }
}

TEST(DistanceAreaTest, FineLevelsWriteTraceLinesToStandardOutput) {
  TestOwners owners;
  struct Case {
    int32_t level;
    int32_t x;
    int32_t y;
    int32_t area;
    const char* lines;
  };
  const Case cases[] = {
      {10, 524, 150, 456,
       "Grid20 .. Grid7: XDistanceTestPosition=524 YDistanceTestPosition=150\n"
       "determineDistanceArea 1=Distance20OK\n"
       "determineDistanceArea 2=Distance16OK\n"
       "determineDistanceArea 3=Distance16OK\n"},
      {10, 524, 200, 0,
       "Grid20 .. Grid7: XDistanceTestPosition=524 YDistanceTestPosition=200\n"
       "determineDistanceArea 1=NotInDistance\n"
       "determineDistanceArea 3=NotInDistance\n"},
      {9, 33, 131, 276,
       "Grid20 .. Grid7: XDistanceTestPosition=33 YDistanceTestPosition=131\n"
       "determineDistanceArea 1=Distance20Minus11V\n"
       "determineDistanceArea 2=Distance20Minus11V\n"
       "determineDistanceArea 3=Distance20Minus11V\n"},
      {12, 1021, 196, 758,
       "Grid20 .. Grid7: XDistanceTestPosition=1021 YDistanceTestPosition=196\n"
       "determineDistanceArea 1=Distance20Plus12\n"
       "determineDistanceArea 2=Distance7Plus12\n"
       "determineDistanceArea 3=Distance7Plus12\n"},
      {11, -5, -7, 0,
       "Grid20 .. Grid7: XDistanceTestPosition=-5 YDistanceTestPosition=-7\n"
       "determineDistanceArea 1=NotInDistance\n"
       "determineDistanceArea 3=NotInDistance\n"},
      {8, 524, 150, 226, ""},
      {1, 524, 150, 2, ""},
      {13, 524, 150, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The position is set directly instead of through hit, because hit throws away the captured
    // text this test compares.
    owners.testState.xDistanceTestPosition = c.x;
    owners.testState.yDistanceTestPosition = c.y;
    testing::internal::CaptureStdout();
    const int32_t area = determineDistanceArea(owners.test, c.level);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.lines);
    EXPECT_EQ(area, c.area);
  }
}

}  // namespace
