/*
 * Picks the reference tone of a note from five fixed rows (A4, C2..C5) or from the previous
 * target's note. Any input the tables cannot serve stops the program with 18741. RowCells gives
 * each row's cell for levels 1..12, and referenceRowNoteCell gives the row's note on the level-5
 * layout. chooseReference combines them with equalTemperedNoteCell, which walks from a cell to its
 * note by the sign of the label's cents text.
 */
#include "veskon/reference_choice.h"

#include <array>
#include <string>

#include "frame/fatal_stop.h"
#include "frame/sound/staff_notation.h"
#include "grid/grid_levels.h"
#include "grid/pitch_cell_label.h"
#include "lessons/lesson_choice_screen.h"

namespace {

constexpr int32_t ReferenceStop = 18741;

// clang-format off
constexpr std::array<std::array<int32_t, 13>, 5> RowCells {{
    {0, 4, 11, 27, 45, 91, 173, 304, 485, 648, 795, 942, 1089},  // A4 (C4 at levels 1, 2, 4)
    {0, 2,  7, 16, 33, 58, 107, 205, 353, 549, 696, 843,  990},  // C2
    {0, 3,  9, 20, 39, 70, 131, 241, 401, 585, 732, 879, 1026},  // C3
    {0, 4, 11, 24, 45, 82, 155, 277, 449, 621, 768, 915, 1062},  // C4
    {0, 5, 13, 28, 51, 94, 179, 313, 497, 657, 804, 951, 1098},  // C5
}};
// clang-format on

constexpr int32_t FirstLevel5Cell = 58;  // C2 on the semitone layout

}  // namespace

int32_t referenceRowCell(int32_t row, int32_t level) {
  if (!isGridLevel(level) || row < 0 || row > 4) stopProgram(0, ReferenceStop);
  return RowCells[static_cast<size_t>(row)][static_cast<size_t>(level)];
}

int32_t referenceRowNoteCell(int32_t row, int32_t level) {
  if (!isGridLevel(level) || row < 0 || row > 4) stopProgram(0, ReferenceStop);
  // Level-5 cells are semitones from 58 = C2; for example, row C4 gives 58 + 12 x 2 = 82. A4 is
  // 91, and 82 is C4, which row A4 stands for at levels 1, 2 and 4.
  if (row == RowA4) return level == 1 || level == 2 || level == 4 ? 82 : 91;
  return 58 + 12 * (row - RowC2);
}

int32_t fixedNoteRow(int32_t fixedNote) {
  switch (fixedNote) {
    case 3: return RowC2;
    case 15: return RowC3;
    case 27: return RowC4;
    case 39: return RowC5;
    default: return -1;
  }
}

int32_t equalTemperedNoteCell(const GridOwner& owner, int32_t cell) {
  std::string name;
  std::string cents;
  pitchCellLabel(owner, cell, name, cents);
  if (cents.empty()) return cell;
  const std::string_view sign = std::string_view(cents).substr(0, 3);
  if (sign != " + " && sign != " - ") stopProgram(0, ReferenceStop);
  // A " + " label lies above its note, so the walk goes down; " - " goes up. For example, a +25
  // cell at level 8 reaches its note one cell below.
  const int32_t step = sign == " + " ? -1 : 1;
  // A note owns up to four cells (level 8: -50, -25, the note, +25 cents): walk to the note.
  for (int32_t moved = 1; moved <= 3; ++moved) {
    const int32_t candidate = cell + step * moved;
    pitchCellLabel(owner, candidate, name, cents);
    if (cents.empty()) return candidate;
  }
  stopProgram(0, ReferenceStop);
}

ReferenceChoice chooseReference(const GridOwner& owner, bool blockStart, bool equalTempered, int32_t fixedNote,
                                int32_t level, int32_t previousTarget) {
  if (!isGridLevel(level)) stopProgram(0, ReferenceStop);
  const int32_t fixedRow = fixedNoteRow(fixedNote);
  if (blockStart) {
    int32_t row = RowA4;
    if (equalTempered && fixedRow >= 0)
      row = fixedRow;
    else if (equalTempered && fixedNote != NoFixedNote)
      return ReferenceChoice {false, previousTarget, 0, -1};
    return ReferenceChoice {true, referenceRowCell(row, level), referenceRowNoteCell(row, level), -1};
  }
  if (fixedRow >= 0) {
    return ReferenceChoice {true, referenceRowCell(fixedRow, level), referenceRowNoteCell(fixedRow, level), -1};
  }
  if (fixedNote != NoFixedNote) return ReferenceChoice {false, previousTarget, 0, -1};
  const int32_t cell = equalTemperedNoteCell(owner, previousTarget);
  std::string name;
  std::string cents;
  pitchCellLabel(owner, cell, name, cents);
  if (name.empty()) stopProgram(0, ReferenceStop);
  const int32_t index = parseNoteName(name);
  if (index < 3 || index > 51) stopProgram(0, ReferenceStop);
  // Note index 3 is C2 (matching fixedNoteRow), so the index maps onto level-5 cells from 58; for
  // example, index 27 gives 58 + 24 = 82 = C4.
  return ReferenceChoice {true, cell, FirstLevel5Cell + index - 3, index};
}
