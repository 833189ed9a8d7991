#pragma once
// The statistics bar of one pitch cell on the pitch board: how the answers were distributed when
// the cell was the target, as four layers from the row's bottom up, each as high as its share of
// the tested answers: answered lower (red), correct (green), answered higher (yellow) and timed out
// (white), all at alpha 0.6, with the cell marker picture over them and an opaque blue outline.

#include <array>
#include <cstdint>

#include "grid/grid_draw_list.h"
#include "grid/grid_owner.h"

// One part of a cell's bar on one octave row.
struct BarPart {
  int32_t left;
  int32_t right;
  int32_t bottom;
  int32_t top;
  int32_t edge;  // 0 open on the right, 1 closed, 2 open on the left
  int32_t markerX;
  int32_t markerY;
};

struct BarLayout {
  int32_t partCount = 0;
  std::array<BarPart, 2> parts {};
};

// The parts of a cell at a grid level 1..8, the lower row first; none for a cell outside the level.
// The fine levels use the level-7 layout with their cells rebased onto 204..350.
BarLayout statisticsBarLayout(int32_t level, int32_t cell);

struct CellShares {
  double below;
  double correct;
  double above;
  double timeout;
};

// The shares of the tested answers, as computed (not clamped); tested must be positive.
CellShares cellShares(int32_t tested, int32_t timeouts, int32_t above, int32_t below);

// What drawCellStatisticsBar draws, in order. Nothing for a level outside 1..12, a cell outside
// the level's run, or a tested count below 1; at level 8 a cell outside 351..547 is the owner's
// statisticsBarStop, before anything.
void cellStatisticsBarList(const GridOwner& owner, int32_t level, int32_t cell, int32_t tested, int32_t timeouts,
                           int32_t above, int32_t below, GridDrawList& list);

void drawCellStatisticsBar(const GridOwner& owner, int32_t level, int32_t cell, int32_t tested, int32_t timeouts,
                           int32_t above, int32_t below);
