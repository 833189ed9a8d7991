// Answer area to pitch cell, the target's area and the octave shift of an answer.

#include "grid/area_to_pitch_cell.h"

#include <gtest/gtest.h>

#include "grid/grid_levels.h"
#include "grid_test_owners.h"
#include "support/fatal_stop_catcher.h"

namespace {

struct ConversionCase {
  int32_t level;
  int32_t reference;
  int32_t target;
  int32_t area;
  int32_t cell;
  int32_t targetArea;
  int32_t shiftAfter;  // the owner's fine-step shift after the call; it starts at 9
};

TEST(AreaToPitchCellTest, AnswersAndTargetAreas) {
  const ConversionCase cases[] = {
      // level, reference, target, area -> cell, target area, shift (9 = left alone)
      {1, 2, 4, 2, 2, 3, 9},  // two octaves up: the target's area is the outermost, not the centre
      {1, 2, 3, 3, 3, 3, 9},
      {1, 3, 2, 1, 2, 1, 9},
      {1, 6, 6, 3, 1136, 2, 9},
      {2, 7, 11, 6, 7, 8, 9},
      {2, 7, 9, 8, 9, 8, 9},
      {2, 15, 7, 4, 13, 4, 9},
      {3, 16, 30, 13, 16, 15, 9},
      {3, 20, 20, 4, 0, 13, 9},  // level 3 takes no area of level 2
      {4, 33, 57, 30, 39, 30, 9},
      {4, 40, 41, 25, 41, 25, 9},
      {5, 58, 82, 43, 58, 55, 9},
      {5, 58, 82, 55, 70, 55, 9},
      {5, 60, 60, 31, 0, 43, 9},
      {5, 100, 100, 55, 1136, 43, 9},
      {5, 60, 60, 80, 0, 43, 9},  // an area of level 6
      {6, 107, 203, 56, 0, 104, 9},
      {6, 150, 151, 81, 151, 81, 9},
      {6, 150, 150, 200, 1136, 80, 9},
      {6, 190, 190, 0, 0, 80, 9},  // NotInDistance designates no cell
      {7, 205, 241, 177, 241, 177, 9},
      {7, 205, 206, 141, 205, 142, 9},
      {7, 300, 300, 0, 0, 141, 9},
      {7, 205, 205, 140, 204, 141, 9},
      {7, 205, 205, 139, 0, 141, 9},
      {8, 353, 545, 274, 401, 274, 9},
      {8, 547, 547, 227, 1136, 226, 9},
      {8, 351, 352, 227, 352, 227, 9},
      // level 9 from the middle sub-cell of C2
      {9, 549, 549, 335, 549, 335, 2},
      {9, 549, 549, 336, 550, 335, 2},
      {9, 549, 549, 337, 550, 335, 3},
      {9, 549, 549, 338, 551, 335, 1},
      {9, 549, 549, 334, 548, 335, 2},
      {9, 549, 549, 333, 548, 335, 1},
      {9, 549, 549, 332, 0, 335, 9},
      {9, 549, 586, 335, 549, 336, 2},
      {9, 693, 693, 341, 1136, 335, 9},
      {9, 549, 549, 0, 0, 335, 9},
      // level 10: the window leans only when the reference is the outer sub-cell on that side
      {10, 697, 697, 458, 697, 456, 4},
      {10, 696, 696, 458, 697, 456, 3},
      {10, 696, 696, 459, 698, 456, 1},
      {10, 695, 695, 454, 695, 456, 0},
      {10, 698, 698, 454, 698, 456, 0},
      {10, 699, 699, 454, 698, 456, 1},
      {10, 696, 696, 453, 0, 456, 9},
      // level 11 leans toward the answer
      {11, 843, 843, 580, 844, 577, 4},
      {11, 843, 843, 581, 845, 577, 2},
      {11, 846, 846, 574, 845, 577, 0},
      {11, 846, 846, 573, 844, 577, 2},
      // level 12
      {12, 1134, 1134, 702, 1136, 698, 9},
      {12, 990, 990, 638, 0, 698, 9},
      {12, 990, 990, 698, 990, 698, 2},
      {12, 990, 1134, 698, 990, 758, 2},
      {12, 1134, 990, 698, 1134, 638, 2},
  };
  TestOwners owners;
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " reference " << c.reference << " area " << c.area);
    for (GridOwner* owner : {&owners.test, &owners.introduction}) {
      *owner->fineStepShift = 9;
      *owner->targetCell = c.target;
      int32_t targetArea = -1;
      EXPECT_EQ(areaToPitchCell(*owner, c.level, c.reference, c.area, targetArea), c.cell);
      EXPECT_EQ(targetArea, c.targetArea);
      EXPECT_EQ(*owner->fineStepShift, c.shiftAfter);
    }
  }
}

TEST(AreaToPitchCellTest, OctaveShiftOfAnAnswer) {
  struct Case {
    int32_t level;
    int32_t reference;
    int32_t target;
    int32_t answered;
    int32_t result;
  };
  const Case cases[] = {
      {5, 58, 82, 70, 82},  {5, 58, 82, 58, 70},      {5, 58, 70, 70, 70},        {5, 58, 83, 59, 83},
      {1, 2, 6, 3, 6},      {9, 549, 586, 550, 586},  {5, 60, 97, 72, 1136},      {5, 100, 63, 88, 0},
      {5, 100, 63, 0, 0},   {5, 58, 106, 1136, 1136}, {5, 58, 106, 106, 106},     {1, 6, 2, 2, 2},
      {5, 100, 60, 96, 60}, {8, 351, 547, 355, 547},  {12, 989, 1135, 991, 1135}, {12, 1135, 989, 1133, 989},
  };
  TestOwners owners;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " answered " << c.answered);
    for (int32_t area : {0, 43, 758, -5}) {
      EXPECT_EQ(shiftCellByOctaves(owners.test, c.level, area, c.answered, c.reference, c.target), c.result);
      EXPECT_EQ(shiftCellByOctaves(owners.introduction, c.level, area, c.answered, c.reference, c.target), c.result);
    }
  }
}

// For every level and every reference and target of it, the answer at the target's own area,
// moved by octaves, is the target, with no fine-step shift at the fine levels.
TEST(AreaToPitchCellTest, TheTargetsAreaLeadsBackToTheTarget) {
  TestOwners owners;
  for (int32_t level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    const GridLevelLayout& layout = GridLevelLayouts[level];
    for (int32_t reference = layout.firstCell; reference <= layout.lastCell; ++reference) {
      for (int32_t target = layout.firstCell; target <= layout.lastCell; ++target) {
        owners.testState.targetCell = target;
        owners.testState.fineStepShift = 9;
        int32_t targetArea = 0;
        areaToPitchCell(owners.test, level, reference, layout.centreArea, targetArea);
        ASSERT_GE(targetArea, layout.firstArea);
        ASSERT_LE(targetArea, layout.lastArea);
        const int32_t answered = areaToPitchCell(owners.test, level, reference, targetArea, targetArea);
        ASSERT_EQ(shiftCellByOctaves(owners.test, level, targetArea, answered, reference, target), target)
            << "reference " << reference << " target " << target;
        if (level >= Grid20) {
          ASSERT_EQ(owners.testState.fineStepShift, 2);
        }
      }
    }
  }
}

TEST(AreaToPitchCellTest, FatalStopsOfBothOwners) {
  struct Case {
    int32_t level;
    int32_t reference;
    int32_t target;
    int32_t stop;
  };
  const Case cases[] = {
      {0, 58, 58, 18734},
      {13, 58, 58, 18734},
      {-1, 58, 58, 18734},
      // a reference, then a target, that cannot be placed within its note
      {6, 106, 107, 18601},
      {6, 107, 106, 18602},
      {7, 203, 204, 18616},
      {7, 204, 202, 18617},
      {8, 350, 351, 18635},
      {8, 351, 349, 18636},
      {9, 547, 548, 18658},
      {9, 548, 546, 18659},
      {10, 694, 695, 18677},
      {10, 695, 693, 18678},
      {11, 841, 842, 18696},
      {11, 842, 840, 18697},
      {12, 988, 989, 18715},
      {12, 989, 987, 18716},
  };
  TestOwners owners;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " reference " << c.reference);
    owners.testState.targetCell = c.target;
    owners.introductionState.targetCell = c.target;
    owners.testState.fineStepShift = 7;
    int32_t targetArea = -3;
    const int32_t area = isGridLevel(c.level) ? GridLevelLayouts[c.level].centreArea + 1 : 43;
    EXPECT_FATAL_STOP(areaToPitchCell(owners.test, c.level, c.reference, area, targetArea), c.stop);
    EXPECT_FATAL_STOP(areaToPitchCell(owners.introduction, c.level, c.reference, area, targetArea), c.stop - 11500);
    // nothing is written
    EXPECT_EQ(targetArea, -3);
    EXPECT_EQ(owners.testState.fineStepShift, 7);
  }
  // A cell whose remainder within its note is not negative is placed even below the range.
  owners.testState.targetCell = 105;
  int32_t targetArea = 0;
  areaToPitchCell(owners.test, 6, 107, 80, targetArea);
  for (int32_t level : {0, 13, -2}) {
    EXPECT_FATAL_STOP(shiftCellByOctaves(owners.test, level, 0, 58, 58, 58), 18735);
    EXPECT_FATAL_STOP(shiftCellByOctaves(owners.introduction, level, 0, 58, 58, 58), 7235);
  }
}

}  // namespace
