#include "grid/area_to_pitch_cell.h"

#include "grid/grid_levels.h"

namespace {

// Stop offsets of the two decoding stops of levels 6..12 (reference cell; the target's is one more).
constexpr int32_t DecodeStops[13] = {0, 0, 0, 0, 0, 0, 101, 116, 135, 158, 177, 196, 215};
// The last number of each fine level's block guards the final fine offset.
constexpr int32_t FineOffsetStops[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 176, 195, 214, 233};

// Where a cell lies within its note: the sub-cell (k mod cells per semitone, remainder truncated
// toward zero), which must not be negative.
int32_t subCell(const GridOwner& owner, int32_t level, int32_t cell, int32_t stop) {
  static constexpr int32_t perNote[13] = {0, 0, 0, 0, 0, 0, 2, 3, 4, 3, 3, 3, 3};
  const int32_t sub = (cell - GridLevelLayouts[level].firstCell) % perNote[level];
  if (sub < 0) stopGrid(owner, stop);
  return sub;
}

// The place of a fine-level cell on the strip in area steps: five per note, one per fine step.
int32_t finePosition(int32_t level, int32_t cell) {
  const int32_t k = cell - GridLevelLayouts[level].firstCell;
  return 5 * (k / 3) + k % 3 - 1;
}

}  // namespace

int32_t areaToPitchCell(const GridOwner& owner, int32_t level, int32_t reference, int32_t area, int32_t& targetArea) {
  if (!isGridLevel(level)) stopGrid(owner, 234);
  const GridLevelLayout& layout = GridLevelLayouts[level];
  const int32_t target = *owner.targetCell;
  const bool fine = level >= Grid20;

  int32_t referenceSub = 0;
  if (level >= Grid50) {
    referenceSub = subCell(owner, level, reference, DecodeStops[level]);
    subCell(owner, level, target, DecodeStops[level] + 1);
  }

  // The target's area, within one octave of the centre.
  const int32_t octave = areaOctave(level);
  int32_t distance = fine ? finePosition(level, target) - finePosition(level, reference) : target - reference;
  while (distance > octave) distance -= octave;
  while (distance < -octave) distance += octave;
  targetArea = layout.centreArea + distance;

  if (area == NotInDistance) return CellBelowRange;
  const int32_t n = area - layout.centreArea;

  if (!fine) {
    if (level <= Grid100 && levelOfArea(area) != level) return CellBelowRange;
    const int32_t cell = reference + n;
    if (cell < layout.firstCell) return CellBelowRange;
    if (cell > layout.lastCell) return CellAboveRange;
    return cell;
  }

  if (n == 0) {
    *owner.fineStepShift = 2;
    return reference;
  }
  const int32_t answer = finePosition(level, reference) + n;
  // The window of five fine offsets w .. w + 4 in which the answer is split into note and offset.
  int32_t window = -2;
  if (level == Grid16) {
    if (n > 0 && referenceSub == 2) window = -1;
    if (n < 0 && referenceSub == 0) window = -3;
  } else if (level >= Grid12) {
    window = n > 0 ? -1 : -3;
  }
  const int32_t shifted = answer - window;
  const int32_t note = shifted >= 0 ? shifted / 5 : -((-shifted + 4) / 5);
  if (note < 0) return CellBelowRange;
  if (note > 48) return CellAboveRange;
  const int32_t offset = answer - 5 * note;
  const int32_t subOffset = offset < -1 ? -1 : offset > 1 ? 1 : offset;
  const int32_t shift = 2 + offset - subOffset;
  if (shift < 0 || shift > 4) stopGrid(owner, FineOffsetStops[level]);
  *owner.fineStepShift = shift;
  return layout.firstCell + 3 * note + 1 + subOffset;
}

int32_t shiftCellByOctaves(const GridOwner& owner, int32_t level, int32_t area, int32_t answered, int32_t reference,
                           int32_t target) {
  if (!isGridLevel(level)) stopGrid(owner, 235);
  const GridLevelLayout& layout = GridLevelLayouts[level];
  const int32_t octave = layout.cellsPerOctave;
  int32_t distance = target - reference;
  int32_t octaves = 0;
  if (distance > 0) {
    while (distance > octave) {
      distance -= octave;
      ++octaves;
    }
  } else {
    while (distance < -octave) {
      distance += octave;
      --octaves;
    }
  }
  if (answered == target) return target;
  if (answered == CellAboveRange) return CellAboveRange;
  if (answered == CellBelowRange) return CellBelowRange;
  const int32_t result = answered + octaves * octave;
  if (target > answered) return result > layout.lastCell ? CellAboveRange : result;
  return result < layout.firstCell ? CellBelowRange : result;
}
