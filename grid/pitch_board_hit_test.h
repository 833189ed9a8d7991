#pragma once
// The pitch-board hit test: the pitch cell under a pointer position on the board.

#include <array>
#include <cstdint>

#include "grid/grid_owner.h"

struct HitSlot {
  int32_t left;  // x range of the slot, both ends included
  int32_t right;
};

struct HitSlots {
  int32_t count = 0;
  int32_t rowStep = 0;  // cells from one row to the next
  std::array<HitSlot, 53> slots {};
};

// The hit slots of a row at a grid level 1..8 (the fine levels use those of level 7).
HitSlots pitchBoardHitSlots(int32_t level);

// The cell of the level at (x, y), y counted up from the window's bottom (GridClickX, GridClickY),
// or 1 when the position lies in no slot: the row by y (52..203, 204..355, 356..507, 508..659),
// then the leftmost slot of the row that holds x. A level outside 1..12 stops with stopBase + 9.
int32_t pitchCellFromClick(const GridOwner& owner, int32_t level, int32_t x, int32_t y);
