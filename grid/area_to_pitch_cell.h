#pragma once
// The conversion of an answer area of the distance strip into the pitch cell that it designates,
// relative to a reference cell, and the octave shift that moves such an answer by the whole octaves
// the strip cannot show.

#include <cstdint>

#include "grid/grid_owner.h"

// The cell that `area` designates relative to `reference` at `level`: 0 when it lies below the
// level's range, 1136 above. `targetArea` receives the area at which the owner's target cell lies
// as seen from the reference, brought within one octave (a whole number of octaves ends on the
// outermost area, never the centre). At levels 9..12 the owner's fine-step shift receives the fine
// steps by which the answer lies beyond the returned cell (0..4, 2 = none); it is left alone when
// the result is 0 or 1136. NotInDistance designates no cell and gives 0 at every level.
// Stops (numbers from stopBase): a level outside 1..12 +234; at levels 6..12 a reference or target
// cell that cannot be placed within its note (cells below the level's range) +101/+102 (level 6),
// +116/+117 (7), +135/+136 (8), +158/+159 (9), +177/+178 (10), +196/+197 (11), +215/+216 (12).
int32_t areaToPitchCell(const GridOwner& owner, int32_t level, int32_t reference, int32_t area, int32_t& targetArea);

// The answered cell moved by the whole octaves by which the target lies more than one octave from
// the reference; the target itself when the answer equals it; 0 and 1136 pass unchanged, and a
// result outside the level's range becomes 0 or 1136. `area` is not used. A level outside 1..12
// stops with stopBase + 235.
int32_t shiftCellByOctaves(const GridOwner& owner, int32_t level, int32_t area, int32_t answered, int32_t reference,
                           int32_t target);
