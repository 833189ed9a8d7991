#include "tunes/view_signs.h"

#include "frame/sound/staff_notation.h"
#include "tunes/view_note_times.h"

namespace {

constexpr int32_t SymbolOffset = 300;

// The three passes of the signs for cursor k: done notes 0 .. k - 2 played on this page at their
// played x, the current note at its clock x unless hidden, the upcoming notes on the page at their
// planned x unless hidden. `add` gets the note, its rounded x, its symbol base and the phase.
// (A note played before the page began has left the page with its head: its sign would stand
// left of the time axis, over the clefs and signatures.)
template <typename Add>
void walkSigns(int32_t k, Add&& add) {
  for (int32_t i = 0; i <= k - 2 && i <= ExerciseNoteCount - 1; ++i) {
    const ExerciseNote& note = viewNote(i);
    if (!doneVisible(note)) continue;
    add(note, roundedPixel(playedX(note)), note.StaffPosition + SymbolOffset, DonePhase);
  }
  const int32_t c = k - 1 > 0 ? k - 1 : 0;
  if (c <= ExerciseNoteCount - 1 && viewNote(c).IntervalMark == 0) {
    const ExerciseNote& note = viewNote(c);
    add(note, roundedPixel(clockX(note)), note.StaffPosition + SymbolOffset,
        note.PlayedAt == -1 ? UpcomingPhase : CurrentPhase);
  }
  for (int32_t i = c + 1; i <= ExerciseNoteCount - 1; ++i) {
    const ExerciseNote& note = viewNote(i);
    if (note.IntervalMark != 0 || !upcomingVisible(note)) continue;
    add(note, roundedPixel(plannedX(note)), note.StaffPosition + SymbolOffset, UpcomingPhase);
  }
}

}  // namespace

int32_t loudnessMarkPicture(char mark, int32_t phase) {
  if (phase < UpcomingPhase || phase > DonePhase) return -1;
  switch (mark) {
    case 'L': return 53 + phase;
    case 'T': return 56 + phase;
    case '.':
    case 'H':
    case 'M': return 44 + phase;
    default: return -1;
  }
}

void accidentalsList(int32_t k, ViewDrawList& list) {
  walkSigns(k, [&list](const ExerciseNote& note, int32_t x, int32_t y, int32_t phase) {
    if (note.Accidental == ' ') return;
    addNotationPicture(list, accidentalPictureOf(note.Accidental, phase), x - 7, y - 33, 20, 28, -10.0f);
  });
}

void loudnessMarksList(int32_t k, ViewDrawList& list) {
  walkSigns(k, [&list](const ExerciseNote& note, int32_t x, int32_t y, int32_t phase) {
    if (note.Decoration == ' ') return;
    addNotationPicture(list, loudnessMarkPicture(note.Decoration, phase), x + 17, y + 25, 20, 30, -10.0f);
  });
}

void drawAccidentals(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { accidentalsList(melodyNote, list); });
}

void drawLoudnessMarks(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { loudnessMarksList(melodyNote, list); });
}
