// The target generator: zone runs per level and mask, the draws over them, the block of ten and
// the stops of an empty mask.

#include "veskon/target_generator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "frame/toolkit/random_numbers.h"
#include "support/fatal_stop_catcher.h"

namespace {

// Every cell a routine can give, from enough draws that each cell of a run of up to 28 shows.
template <typename Draw>
std::set<int32_t> cellsOf(Draw&& draw, int32_t draws = 4000) {
  std::set<int32_t> cells;
  for (int32_t i = 0; i < draws; ++i) cells.insert(draw());
  return cells;
}

std::set<int32_t> range(int32_t first, int32_t last) {
  std::set<int32_t> cells;
  for (int32_t c = first; c <= last; ++c) cells.insert(c);
  return cells;
}

struct ZoneCase {
  int32_t level;
  int32_t zone;
  int32_t mask;
  int32_t first;
  int32_t last;
};

// Rows of the zone table, with and without the closing C, at every level.
const ZoneCase ZoneCases[] = {
    {1, 0, 15, 2, 2},      {1, 1, 15, 2, 2},       {1, 1, 8, 3, 3},        {1, 5, 2, 5, 5},
    {1, 7, 15, 6, 6},      {2, 1, 15, 8, 8},       {2, 1, 8, 8, 9},        {2, 3, 5, 10, 11},
    {2, 6, 5, 13, 13},     {2, 7, 5, 14, 15},      {3, 1, 8, 18, 20},      {3, 1, 12, 18, 19},
    {3, 3, 6, 22, 23},     {3, 5, 6, 26, 28},      {4, 0, 15, 33, 35},     {4, 3, 4, 42, 45},
    {4, 7, 15, 54, 57},    {5, 0, 8, 58, 63},      {5, 1, 8, 64, 70},      {5, 6, 15, 94, 99},
    {6, 1, 15, 119, 130},  {6, 5, 2, 167, 179},    {6, 7, 15, 191, 203},   {7, 0, 15, 204, 221},
    {7, 1, 8, 222, 242},   {7, 7, 1, 330, 350},    {8, 0, 15, 351, 374},   {8, 3, 4, 423, 450},
    {8, 7, 15, 519, 546},  {9, 0, 15, 548, 565},   {9, 5, 2, 638, 658},    {10, 3, 15, 749, 766},
    {11, 7, 15, 968, 988}, {12, 6, 1, 1097, 1114}, {12, 7, 1, 1115, 1135}, {12, 1, 8, 1007, 1027},
};

}  // namespace

TEST(TargetGenerator, ZoneRunsFollowTheTableAtEveryLevel) {
  for (const ZoneCase& c : ZoneCases) {
    const CellRun run = zoneCellRun(c.level, c.zone, c.mask);
    EXPECT_EQ(run.first, c.first) << "level " << c.level << " zone " << c.zone << " mask " << c.mask;
    EXPECT_EQ(run.first + run.count - 1, c.last) << "level " << c.level << " zone " << c.zone << " mask " << c.mask;
  }
}

TEST(TargetGenerator, ZonesOfAllOctavesCoverEachLevelOnceButTheTopCellOfLevel8) {
  // With the mask's octaves all selected, each cell of the level belongs to exactly one zone;
  // with each octave alone, its closing C joins the upper zone.
  const int32_t firsts[13] = {0, 2, 7, 16, 33, 58, 107, 204, 351, 548, 695, 842, 989};
  const int32_t lasts[13] = {0, 6, 15, 32, 57, 106, 203, 350, 546, 694, 841, 988, 1135};
  for (int32_t level = 2; level <= 12; ++level) {
    std::map<int32_t, int32_t> owners;
    for (int32_t zone = 0; zone < 8; ++zone) {
      const CellRun run = zoneCellRun(level, zone, 15);
      for (int32_t c = run.first; c < run.first + run.count; ++c) ++owners[c];
    }
    EXPECT_EQ(owners.begin()->first, firsts[level]) << level;
    EXPECT_EQ(owners.rbegin()->first, lasts[level]) << level;
    EXPECT_EQ(static_cast<int32_t>(owners.size()), lasts[level] - firsts[level] + 1) << level;
    for (const auto& [cell, count] : owners) EXPECT_EQ(count, 1) << "level " << level << " cell " << cell;
  }
}

TEST(TargetGenerator, ZoneDrawGivesEachSelectedZoneEvenly) {
  seedRandom(12345);
  const struct {
    int32_t mask;
    std::set<int32_t> zones;
  } cases[] = {{9, {0, 1, 6, 7}}, {3, {4, 5, 6, 7}}, {15, {0, 1, 2, 3, 4, 5, 6, 7}}, {4, {2, 3}}};
  for (const auto& c : cases) {
    std::map<int32_t, int32_t> counts;
    for (int32_t i = 0; i < 8000; ++i) ++counts[pickHalfOctaveZone(c.mask)];
    std::set<int32_t> drawn;
    for (const auto& [zone, count] : counts) {
      drawn.insert(zone);
      EXPECT_NEAR(count, 8000.0 / static_cast<double>(c.zones.size()),
                  8000.0 / static_cast<double>(c.zones.size()) * 0.1)
          << "mask " << c.mask;
    }
    EXPECT_EQ(drawn, c.zones) << "mask " << c.mask;
  }
  EXPECT_EQ(pickHalfOctaveZone(0), NoZone);
}

TEST(TargetGenerator, ZoneTargetDrawsStayInTheirZoneOrFallIntoASelectedOne) {
  seedRandom(777);
  // Mask 6 at level 3: zone 3 gives only 22 or 23 (C4 belongs to zone 4), zone 5 gives 26..28.
  EXPECT_EQ(cellsOf([] { return pickZoneTargetCell(3, 3, 6); }), (std::set<int32_t> {22, 23}));
  EXPECT_EQ(cellsOf([] { return pickZoneTargetCell(5, 3, 6); }), (std::set<int32_t> {26, 27, 28}));
  // Mask 15 at level 1: 2, 2, 3, 3, 4, 4, 5, 6.
  const int32_t level1[8] = {2, 2, 3, 3, 4, 4, 5, 6};
  for (int32_t zone = 0; zone < 8; ++zone) EXPECT_EQ(pickZoneTargetCell(zone, 1, 15), level1[zone]);
  // Mask 8 at level 5: the zones outside octave 2 fall into 58..70, both halves about equally.
  int32_t lower = 0;
  int32_t upper = 0;
  for (int32_t i = 0; i < 4000; ++i) {
    const int32_t cell = pickZoneTargetCell(4, 5, 8);
    ASSERT_GE(cell, 58);
    ASSERT_LE(cell, 70);
    (cell <= 63 ? lower : upper)++;
  }
  EXPECT_NEAR(lower, 2000, 200);
  EXPECT_NEAR(upper, 2000, 200);
  // A free target at level 3 with mask 2: 24, 25 (zone 4) or 26..28 (zone 5 with C5).
  EXPECT_EQ(cellsOf([] { return pickTargetCell(3, 2); }), (std::set<int32_t> {24, 25, 26, 27, 28}));
  // Level 8: zone 7 never gives cell 547.
  EXPECT_EQ(cellsOf([] { return pickZoneTargetCell(7, 8, 15); }), range(519, 546));
  // The fine levels: level 7's zones moved into their own runs.
  EXPECT_EQ(cellsOf([] { return pickZoneTargetCell(7, 12, 1); }), range(1115, 1135));
  EXPECT_EQ(cellsOf([] { return pickZoneTargetCell(6, 12, 1); }), range(1097, 1114));
  EXPECT_EQ(cellsOf([] { return pickTargetCell(10, 3); }), range(767, 841));
}

TEST(TargetGenerator, BlockHoldsTheEightZoneTargetsShuffledAndTheTwoFreeOnesInTheLowestEmptySlots) {
  seedRandom(4242);
  std::set<int32_t> slotsOfFirstZone;
  for (int32_t round = 0; round < 300; ++round) {
    BlockSlots targets {};
    BlockSlots order {};
    drawBlockTargets(5, 15, targets, order);
    for (int32_t zone = 0; zone < 8; ++zone) {
      const CellRun run = zoneCellRun(5, zone, 15);
      EXPECT_GE(targets[static_cast<size_t>(zone + 1)], run.first);
      EXPECT_LT(targets[static_cast<size_t>(zone + 1)], run.first + run.count);
    }
    // The order holds the ten targets, each once.
    std::multiset<int32_t> asked(order.begin() + 1, order.end());
    std::multiset<int32_t> drawn(targets.begin() + 1, targets.end());
    ASSERT_EQ(asked, drawn);
    // Where a free target repeats a zone target, the slots cannot be told apart by value.
    if (std::set<int32_t>(targets.begin() + 1, targets.end()).size() < 10) continue;
    // Find where each zone target went; the two slots left hold targets 9 and 10, lower slot first.
    std::array<bool, 11> taken {};
    BlockSlots remaining = targets;
    for (size_t i = 1; i <= 8; ++i) {
      for (size_t s = 1; s <= 10; ++s) {
        if (!taken[s] && order[s] == remaining[i]) {
          // Zone targets are distinct cells at level 5 with all octaves (disjoint zones).
          taken[s] = true;
          if (i == 1) slotsOfFirstZone.insert(static_cast<int32_t>(s));
          break;
        }
      }
    }
    std::vector<size_t> free;
    for (size_t s = 1; s <= 10; ++s)
      if (!taken[s]) free.push_back(s);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(order[free[0]], targets[9]);
    EXPECT_EQ(order[free[1]], targets[10]);
  }
  // The first zone's target lands in every slot over the rounds.
  EXPECT_EQ(slotsOfFirstZone, range(1, 10));
}

TEST(TargetGenerator, EmptyMaskStopsWithTheNumberOfTheOperationAndLevel) {
  const struct {
    int32_t zone;  // -1: pickTargetCell
    int32_t level;
    int32_t stop;
  } cases[] = {{-1, 1, 18524}, {-1, 8, 18531}, {-1, 10, 18530}, {0, 1, 18532}, {0, 8, 18539},
               {7, 1, 18588},  {7, 8, 18595},  {0, 10, 18538},  {3, 12, 18562}};
  for (const auto& c : cases) {
    const FatalStop stop = catchFatalStop([&] {
      if (c.zone < 0)
        pickTargetCell(c.level, 0);
      else
        pickZoneTargetCell(c.zone, c.level, 0);
    });
    EXPECT_EQ(stop.stopNumber, c.stop) << "zone " << c.zone << " level " << c.level;
    EXPECT_EQ(stop.errorHint, 0);
  }
}
