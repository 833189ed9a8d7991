#pragma once
// The name of a pitch cell: its note ("C2" .. "C6") and its offset from that note as a cents text
// (" + 50 cents", " - 7 cents", ...; empty when the cell lies on its note).

#include <cstdint>
#include <string>

#include "grid/grid_owner.h"

// Cells 2..1135 get their note name and cents text; cells 0, 1 and 1136 two empty texts. The cents
// text is emptied first, for every value; any value above 1136 (or negative) then stops with
// stopBase + 23 and leaves the name as it was. Reads no grid state.
void pitchCellLabel(const GridOwner& owner, int32_t cell, std::string& name, std::string& centsText);
