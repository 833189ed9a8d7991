/*
 * Draws the tune's notes and rests on the grand staff in three passes: done, current and upcoming.
 * The picture lookups turn a length in 64ths and a phase into a picture index. The add helpers
 * place pictures, ledger lines, pitch dots and interval covers into a ViewDrawList, at stored
 * positions plus 300. notesList reads CurrentNoteIndex, ExerciseNoteCount and each note's times to
 * choose a phase and an x for every note.
 */
#include "tunes/view_notes.h"

#include <array>

#include "frame/sound/staff_notation.h"
#include "music/tune_engine_state.h"
#include "tunes/view_note_times.h"

namespace {

constexpr Rgba LedgerLineColour {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba PitchDotColour {1.0f, 0.5f, 1.0f, 0.4f};
// Added to every stored staff, ledger and pitch position to give the y that the drawing helpers
// take.
constexpr int32_t SymbolOffset = 300;

struct RestPictureRow {
  int32_t length;
  std::array<int32_t, 3> pictures;  // upcoming, current, done
};
// Searched by exact length; a length not listed, e.g. 2 or 40, falls to OtherRestPictures, which
// repeats the length-8 row.
constexpr std::array<RestPictureRow, 9> RestPictureRows {{
    {4, {89, 90, 91}},
    {6, {92, 92, 92}},
    {8, {95, 96, 97}},
    {12, {98, 99, 100}},
    {16, {101, 102, 103}},
    {24, {104, 105, 106}},
    {32, {107, 108, 109}},
    {48, {110, 111, 112}},
    {64, {113, 114, 115}},
}};
constexpr std::array<int32_t, 3> OtherRestPictures {95, 96, 97};

bool isRest(const ExerciseNote& note) { return note.Letter == 'r'; }

// A note or rest with its ledger lines and, for a note, its pitch dot, at x in a phase.
void addNoteOrRest(ViewDrawList& list, const ExerciseNote& note, double x, int32_t phase) {
  // Ledger lines are added for rests as well as notes; a note with LedgerLines 0 adds none.
  addViewLedgerLines(list, note.LedgerLines, x, note.LedgerBase + SymbolOffset);
  if (isRest(note)) {
    addViewRest(list, note.Length, roundedPixel(x), note.StaffPosition + SymbolOffset, phase);
    return;
  }
  addViewNoteSymbol(list, note.Length, phase, note.BeamRole, x, note.StaffPosition + SymbolOffset);
  // The dot uses PitchPosition, the sounding height, while the symbol above sits on the written
  // StaffPosition.
  addPitchDot(list, roundedPixel(x), note.PitchPosition + SymbolOffset);
}

}  // namespace

int32_t viewNotePicture(int32_t length, int32_t phase, bool beamed) {
  // A phase outside 0..2 returns before notePictureOf is asked.
  if (phase < UpcomingPhase || phase > DonePhase) return -1;
  const int32_t picture = notePictureOf(length, phase, beamed);
  // Slots 65 and 66 hold no picture.
  if (picture == 65 || picture == 66) return picture + 6;
  return picture;
}

int32_t viewRestPicture(int32_t length, int32_t phase) {
  if (phase < UpcomingPhase || phase > DonePhase) return -1;
  for (const RestPictureRow& row : RestPictureRows) {
    // The phase indexes the row directly; the check above keeps it within 0..2.
    if (row.length == length) return row.pictures[static_cast<size_t>(phase)];
  }
  return OtherRestPictures[static_cast<size_t>(phase)];
}

void addViewNoteSymbol(ViewDrawList& list, int32_t length, int32_t phase, int32_t beamRole, double x, double y) {
  addNotationPicture(list, viewNotePicture(length, phase, beamRole != 0), x - 2, y - 34, 50, 67, -10.0f);
}

void addViewRest(ViewDrawList& list, int32_t length, int32_t x, int32_t y, int32_t phase) {
  int32_t bottom = y - 33;
  // Example: y 315 gives (315 - 300) / 5 = 3, which is odd, so a 32 or 64 rest drops from bottom
  // 282 to 272.
  if (length >= 32 && ((y - SymbolOffset) / 5) % 2 != 0) bottom -= 10;
  // Only length 4 exactly drops 12; this never combines with the shift above, since 4 is below 32.
  if (length == 4) bottom -= 12;
  addNotationPicture(list, viewRestPicture(length, phase), x - 2, bottom, 50, 67, -9.0f);
}

void addViewLedgerLines(ViewDrawList& list, int32_t count, double x, double y) {
  // A zero or negative count adds nothing, not even the Lines command.
  if (count <= 0) return;
  list.begin(GridCommandKind::Lines, -11.0f);
  for (int32_t k = 0; k < count; ++k) {
    const auto lineY = static_cast<float>(y + 20.0 * k);
    list.addAt(static_cast<float>(x + 4), lineY, -11.0f, LedgerLineColour);
    list.addAt(static_cast<float>(x + 34), lineY, -12.0f, LedgerLineColour);
  }
}

void addPitchDot(ViewDrawList& list, int32_t x, int32_t y) {
  list.points(-9.0f, 3.0f, true);
  list.add(static_cast<float>(x + 18), static_cast<float>(y - 20), PitchDotColour);
}

void addHiddenNoteCover(ViewDrawList& list, int32_t x) { addNotationPicture(list, 59, x - 2, 365, 50, 199, -9.0f); }

void notesList(ViewDrawList& list) {
  // Done pass: only notes played on this page are drawn, and the index stops at ExerciseNoteCount
  // even when CurrentNoteIndex runs past it.
  for (int32_t i = 0; i < CurrentNoteIndex && i < ExerciseNoteCount; ++i) {
    const ExerciseNote& note = viewNote(i);
    if (!doneVisible(note)) continue;
    // Hidden notes show as notes once they are done.
    addNoteOrRest(list, note, playedX(note), DonePhase);
  }
  // A negative CurrentNoteIndex counts as 0, so note 0 is drawn as current before scoring starts.
  const int32_t c = CurrentNoteIndex > 0 ? CurrentNoteIndex : 0;
  // Nothing is current once c reaches ExerciseNoteCount, e.g. after the last note.
  if (c <= ExerciseNoteCount - 1) {
    const ExerciseNote& note = viewNote(c);
    const double x = clockX(note);
    // A nonzero IntervalMark replaces the symbol, its ledger lines and its dot with the cover
    // until the note is done.
    if (note.IntervalMark != 0) {
      addHiddenNoteCover(list, roundedPixel(x));
    } else {
      addNoteOrRest(list, note, x, note.PlayedAt != -1 ? CurrentPhase : UpcomingPhase);
    }
  }
  for (int32_t i = c + 1; i <= ExerciseNoteCount - 1; ++i) {
    const ExerciseNote& note = viewNote(i);
    // The pass stops at the first note planned beyond the page instead of skipping it, so later
    // notes are not examined.
    if (!upcomingVisible(note)) break;
    const double x = plannedX(note);
    if (note.IntervalMark != 0) {
      addHiddenNoteCover(list, roundedPixel(x));
    } else {
      addNoteOrRest(list, note, x, UpcomingPhase);
    }
  }
}

void drawNotes(int32_t) { drawComputedList(notesList); }
