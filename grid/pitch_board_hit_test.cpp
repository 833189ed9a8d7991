/*
 * Turns a pointer position on the pitch board into a pitch cell. pitchBoardHitSlots lists one
 * row's column x ranges for a level, plus how many cells a row advances. pitchCellFromClick picks
 * the row by y and the first slot holding x, then adds the level's first cell.
 */
#include "grid/pitch_board_hit_test.h"

#include "grid/grid_levels.h"
#include "grid/pitch_cell_layouts.h"

HitSlots pitchBoardHitSlots(int32_t level) {
  HitSlots hit;
  auto slot = [&](int32_t left, int32_t right) { hit.slots[hit.count++] = HitSlot {left, right}; };
  switch (level) {
    case Grid1200:
      slot(24, 524);
      slot(524, 1025);
      break;
    case Grid600:
      slot(24, 293);
      slot(293, 755);
      slot(755, 1025);
      break;
    case Grid300:
      for (int32_t i = 0; i < 5; ++i) {
        // Level 3 has slots 24..177, then 178..408, 409..639 and 640..870 (231 wide each), and
        // finally 871..1025.
        slot(i == 0 ? 24 : 178 + 231 * (i - 1), i == 4 ? 1025 : 177 + 231 * i);
      }
      break;
    case Grid200:
      for (int32_t i = 0; i < 7; ++i) slot(i == 0 ? 24 : 139 + 154 * (i - 1), i == 6 ? 1025 : 139 + 154 * i);
      break;
    case Grid100:
      for (int32_t s = 0; s < 12; ++s) slot(boardColumnX(s), boardColumnX(s) + 76);
      slot(948, 1025);
      break;
    case Grid50: {
      // Borders halfway between the quarter-tone positions, shared by both neighbours.
      auto border = [](int32_t q) {
        if (q == 0) return 24;
        if (q == 25) return 1025;
        const int32_t m = (q - 1) / 2;
        // Odd q lie at 81 + 77m and even q at 120 + 77m. For example, q 1 gives 81, q 2 gives 120
        // and q 3 gives 158.
        return q % 2 == 1 ? 81 + 77 * m : 120 + 77 * m;
      };
      for (int32_t s = 0; s < 25; ++s) slot(border(s), border(s + 1));
      break;
    }
    case Grid33:
      for (int32_t m = 0; m <= 12; ++m) {
        const int32_t x = boardColumnX(m);
        slot(x, x + 25);
        slot(x + 25, x + 51);
        slot(x + 51, m == 12 ? 1025 : x + 76);
      }
      break;
    case Grid25:
      for (int32_t m = 0; m <= 12; ++m) {
        const int32_t x = boardColumnX(m);
        slot(x - 10, x + 10);
        slot(x + 10, x + 29);
        slot(x + 29, x + 48);
        slot(x + 48, x + 66);
      }
      slot(1015, 1035);
      break;
    // Levels 9..12 and values outside 1..8 return count 0 and rowStep 0.
    default: return hit;
  }
  // The last slots of a row and the first of the next give the same cells (C3, C4, C5).
  hit.rowStep = level == Grid33 ? hit.count - 3 : level == Grid25 ? hit.count - 5 : hit.count - 1;
  return hit;
}

int32_t pitchCellFromClick(const GridOwner& owner, int32_t level, int32_t x, int32_t y) {
  if (!isGridLevel(level)) stopGrid(owner, 9);
  const bool fine = level >= Grid20;
  // Levels 9..12 reuse level 7's slots and row step (36), and differ only in their first cell.
  const HitSlots hit = pitchBoardHitSlots(fine ? static_cast<int32_t>(Grid33) : level);
  const int32_t first = GridLevelLayouts[level].firstCell;
  for (int32_t row = 0; row < 4; ++row) {
    if (y < boardRowBottom(row) || y > boardRowTop(row)) continue;
    for (int32_t s = 0; s < hit.count; ++s) {
      // For example, at level 5 a click in row 1, slot 3 gives 58 + 12 + 3 = 73.
      if (x >= hit.slots[s].left && x <= hit.slots[s].right) return first + hit.rowStep * row + s;
    }
    // A y inside a row with x in no slot returns NoCell without trying the remaining rows.
    return NoCell;
  }
  return NoCell;
}
