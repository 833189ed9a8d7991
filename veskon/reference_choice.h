#pragma once
// The reference tone of the Veskon Test: the note heard before the first target of a block (and,
// with equal-tempered references, before every target).
//
// At a block start the reference is A4 (C4 at levels 1, 2 and 4, whose grids have no A), or with
// equal-tempered references and a fixed note that note (C2, C3, C4 or C5). Inside a block, with a
// fixed note, that note again; without one, the note of the previous target: the cell of its note
// name with no cents offset.

#include <cstdint>

#include "grid/grid_owner.h"

enum ReferenceRow : int32_t { RowA4 = 0, RowC2 = 1, RowC3 = 2, RowC4 = 3, RowC5 = 4 };

// The cell of a row at a level 1..12, and the row's note as a level-5 cell (58 = C2 .. 106 = C6).
// A level outside 1..12 stops with 18741.
int32_t referenceRowCell(int32_t row, int32_t level);
int32_t referenceRowNoteCell(int32_t row, int32_t level);

// The row of a fixed note 3, 15, 27, 39, or -1 for any other value.
int32_t fixedNoteRow(int32_t fixedNote);

// The cell of the note that a cell lies on or next to (its label's note name with no cents text);
// the cell itself when it has none. Stops 18741 when the label's cents text is neither empty nor
// begins with " + " or " - ", or no such cell lies within three cells.
int32_t equalTemperedNoteCell(const GridOwner& owner, int32_t cell);

struct ReferenceChoice {
  bool changed;       // false: the reference stays as it was (an unknown fixed note)
  int32_t cell;       // the reference's cell (held in TargetCell by the run)
  int32_t noteCell;   // ReferenceNoteCell
  int32_t noteIndex;  // ReferenceNoteIndex, only for an equal-tempered neighbour; else -1
};

// The reference for a note at `level`, `previousTarget` being the last target (TargetCell).
// Stops 18741: a level outside 1..12, an unreadable neighbour label, a note outside C2..C6.
ReferenceChoice chooseReference(const GridOwner& owner, bool blockStart, bool equalTempered, int32_t fixedNote,
                                int32_t level, int32_t previousTarget);
