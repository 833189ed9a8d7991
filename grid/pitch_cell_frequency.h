#pragma once
// The frequency of the tone that stands for a pitch cell.

#include <cstdint>

#include "grid/grid_owner.h"

// The frequency in Hz of the cell's tone, or 0.0 (no tone) for cells 0, 1 and 1136. The note's
// NoteFrequencies entry is taken as stored and moved by the cell's cents (powers of 2 in extended
// precision); at grid levels 9..12 the owner's fine-step shift then moves it by one or two further
// fine steps (0 and 1 down, 3 and 4 up, 2 and any value outside 0..4 not at all).
// Stops: a cell above 1136 (or negative) stopBase + 20; at level 9 shift 0 stopBase + 21 and
// shift 4 stopBase + 22.
double pitchCellFrequency(const GridOwner& owner, int32_t cell);
