#pragma once
// The nominal pitch of a pitch cell: an equal-tempered note (an index of NoteNames and
// NoteFrequencies, 3 = C2 .. 51 = C6) and a whole number of cents above or below it. The level
// follows from the cell alone; the fine-step shift of the fine levels is not part of it.

#include <cstdint>

struct CellPitch {
  int32_t note;   // note index 3..51
  int32_t cents;  // 0, +-50, +-33, -25, +25, +-20, +-16, +-12, +-7
};

// The pitch of a cell 2..1135. The cell must lie in that range.
CellPitch cellPitch(int32_t cell);
