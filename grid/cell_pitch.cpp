/*
 * Maps a cell to its note and cents from its offset k within its level's run. The coarse levels
 * step 12, 6, 3, 2 or 1 half-steps from C2 (index 3). The finer levels give each note 2, 3 or 4
 * cells.
 */
#include "grid/cell_pitch.h"

#include "grid/grid_levels.h"

CellPitch cellPitch(int32_t cell) {
  const int32_t level = levelOfCell(cell);
  const int32_t k = cell - GridLevelLayouts[level].firstCell;
  switch (level) {
    case Grid1200: return {3 + 12 * k, 0};
    case Grid600: return {3 + 6 * k, 0};
    case Grid300: return {3 + 3 * k, 0};
    case Grid200: return {3 + 2 * k, 0};
    case Grid100: return {3 + k, 0};
    case Grid50: return {3 + k / 2, k % 2 == 0 ? 0 : 50};
    case Grid33: {
      static constexpr int32_t offsets[3] = {-33, 0, 33};
      return {3 + k / 3, offsets[k % 3]};
    }
    case Grid25: {
      // The top cell is C6 raised by 50 cents, not C#6 lowered by 50 cents.
      if (k == 196) return {51, 50};
      static constexpr int32_t offsets[4] = {-50, -25, 0, 25};
      return {3 + k / 4, offsets[k % 4]};
    }
    default: {
      const int32_t step = GridLevelLayouts[level].cents;
      // The middle of three cells is the note itself; e.g. k 5 gives note 4 and +step cents.
      return {3 + k / 3, (k % 3 - 1) * step};
    }
  }
}
