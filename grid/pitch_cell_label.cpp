/*
 * Fills a note name and a signed cents suffix for a pitch cell, using cellPitch and NoteNames.
 * Cells 0, 1 and 1136 get two empty texts.
 */
#include "grid/pitch_cell_label.h"

#include "grid/cell_pitch.h"
#include "grid/grid_levels.h"
#include "music/notes.h"

void pitchCellLabel(const GridOwner& owner, int32_t cell, std::string& name, std::string& centsText) {
  centsText.clear();
  if (cell == CellBelowRange || cell == NoCell || cell == CellAboveRange) {
    name.clear();
    return;
  }
  // Because the three special cells are handled first, only negative values and values above 1136
  // reach stop stopBase + 23.
  if (static_cast<uint32_t>(cell) > static_cast<uint32_t>(CellAboveRange)) stopGrid(owner, 23);
  const CellPitch pitch = cellPitch(cell);
  name = NoteNames[pitch.note];
  if (pitch.cents != 0) {
    // For example, cents -14 gives " - 14 cents", and zero cents leaves the text empty.
    centsText = pitch.cents > 0 ? " + " : " - ";
    centsText += std::to_string(pitch.cents > 0 ? pitch.cents : -pitch.cents);
    centsText += " cents";
  }
}
