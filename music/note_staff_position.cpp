/*
 * Turns a sounding staff position into a tune note's written position, accidental and ledger
 * lines. FlatSpelling must be set before the call, because it decides how black keys are written.
 */
#include "music/note_staff_position.h"

#include "music/exercise_records.h"

bool FlatSpelling = false;

void ledgerLinesOf(int32_t p, int32_t& lines, int32_t& base) {
  lines = 0;
  if (p == 180) {
    lines = 1;
    base = 160;
  } else if (p >= 300) {
    base = 280;
    lines = p >= 320 ? 2 : 1;
  } else if (p <= 40) {
    lines = 2;
    base = 20;
  } else if (p <= 60) {
    lines = 1;
    base = 40;
  }
}

void setNoteStaffPosition(int32_t i, int32_t p) {
  if (i < 0 || i >= ExerciseNoteTableSize) return;
  ExerciseNote& note = ExerciseNotes[static_cast<size_t>(i)];
  // A negative position counts as even: its remainder is never 1.
  if (p % 2 == 1) {
    // C#4/Db4 at 185 is written at 190 with '_' as D flat, or at 180 with '^' as C sharp.
    if (FlatSpelling) {
      note.StaffPosition = p + 5;
      note.Accidental = '_';
    } else {
      note.StaffPosition = p - 5;
      note.Accidental = '^';
    }
  } else {
    note.StaffPosition = p;
    note.Accidental = ' ';
  }
  ledgerLinesOf(note.StaffPosition, note.LedgerLines, note.LedgerBase);
}
