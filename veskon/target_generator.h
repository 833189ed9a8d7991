#pragma once
// The target generator of the Veskon Test: the pitch cells a block of ten notes asks for. The
// four octaves C2..C6 are cut into eight half-octave zones; a block holds one target per zone and
// two free targets, all of them in the octaves of the octave mask. A zone outside the mask is
// served by a random zone of the mask instead.
//
//   octave  pitches         mask bit   lower zone  upper zone
//   2       C2 up to C3     8          0           1
//   3       C3 up to C4     4          2           3
//   4       C4 up to C5     2          4           5
//   5       C5 up to C6     1          6           7
//
// A lower zone holds the notes C..F of its octave, an upper zone F#..B and, when the next octave
// is not selected, the C that closes its octave; zone 7 always holds C6. At levels 7 and 8 a note
// owns its three or four cells together; levels 9..12 use the zones of level 7 moved into their own
// cell runs. The generator keeps no state: each routine reads its arguments and draws with
// randomBelow.
//
// Stops (error hint 0) for an empty mask: pickTargetCell 18523 + level at levels 1..8 and 18530 at
// levels 9..12; pickZoneTargetCell 18532 + 8 zone + level - 1 at levels 1..8, 18538 + 8 zone at
// levels 9..12.

#include <array>
#include <cstdint>

inline constexpr int32_t NoZone = 8;

// A run of consecutive cells: first .. first + count - 1.
struct CellRun {
  int32_t first;
  int32_t count;
};

// The cells of a zone 0..7 at a level 1..12 for the mask (which decides only whether the zones 1,
// 3 and 5 take the closing C). Another level or zone gives an empty run.
CellRun zoneCellRun(int32_t level, int32_t zone, int32_t mask);

// The octave bit of a zone: 8 >> (zone div 2).
inline int32_t zoneOctaveBit(int32_t zone) { return 8 >> (zone / 2); }

// A zone of the selected octaves, each equally likely; NoZone for an empty mask (after a draw of
// randomBelow(0)).
int32_t pickHalfOctaveZone(int32_t mask);

// A cell of the zone's run at a level 1..12, each equally likely.
int32_t pickZoneCell(int32_t level, int32_t zone, int32_t mask);

// A free target: a cell of a random zone of the selection.
int32_t pickTargetCell(int32_t level, int32_t mask);

// The target of one zone: a cell of that zone when its octave is selected, else a free target.
int32_t pickZoneTargetCell(int32_t zone, int32_t level, int32_t mask);

// The targets of a block, slots 1..10 (entry 0 unused).
using BlockSlots = std::array<int32_t, 11>;

// Draws a new block at a level 1..12: targets[1..8] the zone targets of zones 0..7, targets[9]
// and targets[10] free targets; order[] the same targets in the order they are asked: the eight
// zone targets in random slots, then the two free ones in the lowest slots left empty. A level
// outside 1..12 leaves targets as they are (and shuffles them).
void drawBlockTargets(int32_t level, int32_t mask, BlockSlots& targets, BlockSlots& order);
