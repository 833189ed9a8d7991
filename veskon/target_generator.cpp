#include "veskon/target_generator.h"

#include "frame/fatal_stop.h"
#include "frame/toolkit/random_numbers.h"
#include "grid/grid_levels.h"

namespace {

// Levels 9..12 use the zones of level 7 moved by this many cells.
int32_t fineLevelOffset(int32_t level) { return 344 + 147 * (level - 9); }

bool isFineLevel(int32_t level) { return level >= 9 && level <= 12; }

// The cells of one C at levels 2..8 (a note owns three cells at level 7, four at level 8).
int32_t cellsOfOneC(int32_t level) { return level == 7 ? 3 : level == 8 ? 4 : 1; }

// The closing C of upper zone 2k + 1 belongs to it when octave k + 1 is not selected; zone 7
// always takes C6.
bool takesClosingC(int32_t zone, int32_t mask) {
  if (zone == 7) return true;
  return (mask & zoneOctaveBit(zone + 1)) == 0;
}

}  // namespace

CellRun zoneCellRun(int32_t level, int32_t zone, int32_t mask) {
  if (zone < 0 || zone > 7) return CellRun {0, 0};
  if (isFineLevel(level)) {
    CellRun run = zoneCellRun(7, zone, mask);
    run.first += fineLevelOffset(level);
    return run;
  }
  if (level < 1 || level > 8) return CellRun {0, 0};
  const int32_t octave = zone / 2;
  const bool upper = zone % 2 == 1;
  if (level == 1) {
    // Only the five Cs: an upper zone has no cell of its own.
    if (!upper) return CellRun {2 + octave, 1};
    return CellRun {takesClosingC(zone, mask) ? 3 + octave : 2 + octave, 1};
  }
  const GridLevelLayout& layout = GridLevelLayouts[level];
  const int32_t half = layout.cellsPerOctave / 2;
  const int32_t first = layout.firstCell + octave * layout.cellsPerOctave + (upper ? half : 0);
  const int32_t count = half + (upper && takesClosingC(zone, mask) ? cellsOfOneC(level) : 0);
  return CellRun {first, count};
}

int32_t pickHalfOctaveZone(int32_t mask) {
  std::array<int32_t, 8> zones {};
  int32_t count = 0;
  for (int32_t zone = 0; zone < 8; zone += 2) {
    if ((mask & zoneOctaveBit(zone)) == 0) continue;
    zones[static_cast<size_t>(count++)] = zone;
    zones[static_cast<size_t>(count++)] = zone + 1;
  }
  const int32_t k = randomBelow(count);
  return count == 0 ? NoZone : zones[static_cast<size_t>(k)];
}

int32_t pickZoneCell(int32_t level, int32_t zone, int32_t mask) {
  const CellRun run = zoneCellRun(level, zone, mask);
  return run.first + randomBelow(run.count);
}

int32_t pickTargetCell(int32_t level, int32_t mask) {
  if (isFineLevel(level)) return pickTargetCell(7, mask) + fineLevelOffset(level);
  const int32_t zone = pickHalfOctaveZone(mask);
  if (zone == NoZone) stopProgram(0, 18523 + level);
  return pickZoneCell(level, zone, mask);
}

int32_t pickZoneTargetCell(int32_t zone, int32_t level, int32_t mask) {
  if (isFineLevel(level)) return pickZoneTargetCell(zone, 7, mask) + fineLevelOffset(level);
  if ((mask & 15) == 0) stopProgram(0, 18532 + 8 * zone + level - 1);
  if ((mask & zoneOctaveBit(zone)) != 0) return pickZoneCell(level, zone, mask);
  return pickTargetCell(level, mask);
}

void drawBlockTargets(int32_t level, int32_t mask, BlockSlots& targets, BlockSlots& order) {
  if (isGridLevel(level)) {
    for (int32_t zone = 0; zone < 8; ++zone)
      targets[static_cast<size_t>(zone + 1)] = pickZoneTargetCell(zone, level, mask);
    targets[9] = pickTargetCell(level, mask);
    targets[10] = pickTargetCell(level, mask);
  }
  // The value 1 (no cell) marks an empty slot while the block is shuffled; no target is 1.
  for (size_t i = 1; i <= 10; ++i) order[i] = NoCell;
  for (size_t i = 1; i <= 8; ++i) {
    size_t j = 0;
    do {
      j = static_cast<size_t>(randomBelow(10) + 1);
    } while (order[j] != NoCell);
    order[j] = targets[i];
  }
  size_t slot = 1;
  for (size_t i = 9; i <= 10; ++i) {
    while (slot <= 10 && order[slot] != NoCell) ++slot;
    if (slot <= 10) order[slot++] = targets[i];
  }
}
