// Written positions, spelling and ledger lines of a tune note after a pitch change.

#include "music/note_staff_position.h"

#include <gtest/gtest.h>

#include "music/exercise_records.h"

namespace {

struct SpellingCase {
  int32_t position;
  bool flat;
  int32_t written;
  char accidental;
  int32_t ledgerLines;
  int32_t ledgerBase;  // 999: unchanged
};

TEST(NoteStaffPosition, BlackKeysAreSpelledByTheKeyAndLedgerLinesFollowTheWrittenPosition) {
  const SpellingCase cases[] = {
      {185, true, 190, '_', 0, 999},   // D flat 4: no ledger line, base kept
      {185, false, 180, '^', 1, 160},  // C sharp 4 on middle C's ledger line
      {180, true, 180, ' ', 1, 160},   // middle C
      {320, false, 320, ' ', 2, 280},  // C6: lines at 300 and 320
      {300, false, 300, ' ', 1, 280},  // A5
      {295, true, 300, '_', 1, 280},   // A flat 5
      {295, false, 290, '^', 0, 999},  // G sharp 5
      {20, false, 20, ' ', 2, 20},     // A1: lines at 40 and 60
      {45, false, 40, '^', 2, 20},     // C sharp 2 written on C2
      {45, true, 50, '_', 1, 40},      // D flat 2
      {60, false, 60, ' ', 1, 40},     // E2
      {70, false, 70, ' ', 0, 999},    // F2
      {170, false, 170, ' ', 0, 999},  // B3
      {-15, true, -15, ' ', 2, 20},    // a negative odd position counts as even
  };
  for (const SpellingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << (c.flat ? " flat" : " sharp"));
    FlatSpelling = c.flat;
    ExerciseNotes[7].LedgerBase = 999;
    ExerciseNotes[7].LedgerLines = 5;
    setNoteStaffPosition(7, c.position);
    EXPECT_EQ(ExerciseNotes[7].StaffPosition, c.written);
    EXPECT_EQ(ExerciseNotes[7].Accidental, c.accidental);
    EXPECT_EQ(ExerciseNotes[7].LedgerLines, c.ledgerLines);
    EXPECT_EQ(ExerciseNotes[7].LedgerBase, c.ledgerBase);
  }
  FlatSpelling = false;
}

}  // namespace
