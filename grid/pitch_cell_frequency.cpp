#include "grid/pitch_cell_frequency.h"

#include <cmath>

#include "grid/cell_pitch.h"
#include "grid/grid_levels.h"
#include "music/notes.h"

namespace {

// 2 raised to cents/1200 in extended precision; the exponent is the extended value nearest to the
// fraction (whole cents: 33 cents is 33/1200 of an octave, not a third of a semitone).
long double centsFactor(int32_t cents) { return powl(2.0L, static_cast<long double>(cents) / 1200.0L); }

double tableFrequency(int32_t cell) {
  if (cell == CellBelowRange || cell == NoCell || cell == CellAboveRange) return 0.0;
  const CellPitch pitch = cellPitch(cell);
  const long double note = NoteFrequencies[pitch.note];
  if (pitch.cents == 0) return NoteFrequencies[pitch.note];
  if (pitch.cents > 0) return static_cast<double>(note * centsFactor(pitch.cents));
  return static_cast<double>(note / centsFactor(-pitch.cents));
}

}  // namespace

double pitchCellFrequency(const GridOwner& owner, int32_t cell) {
  if (static_cast<uint32_t>(cell) > static_cast<uint32_t>(CellAboveRange)) stopGrid(owner, 20);
  const double frequency = tableFrequency(cell);

  // The fine-step shift moves the cells of the fine levels only.
  const int32_t level = levelOfCell(cell);
  if (level < Grid20) return frequency;
  const int32_t step = GridLevelLayouts[level].cents;
  switch (*owner.fineStepShift) {
    case 0:
      if (level == Grid20) stopGrid(owner, 21);
      return static_cast<double>(frequency / centsFactor(2 * step));
    case 1: return static_cast<double>(frequency / centsFactor(step));
    case 3: return static_cast<double>(frequency * centsFactor(step));
    case 4:
      if (level == Grid20) stopGrid(owner, 22);
      return static_cast<double>(frequency * centsFactor(2 * step));
    default: return frequency;
  }
}
