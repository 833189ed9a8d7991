#pragma once
// The written staff position of a tune note after a pitch change: its spelling (sharp or flat)
// and ledger lines. Staff positions count 10 per natural-note step upward from A1 = 20 (C4 180),
// a black key 5 above its lower natural (frame/sound/staff_positions.h converts note indices).

#include <cstdint>

// Black keys are spelled as flats of the natural above (set by the lesson preparation from the
// tune's key); otherwise as sharps of the natural below.
extern bool FlatSpelling;

// Ledger lines of a note written at position p: 180 (middle C) one line with base 160; 300 and
// above base 280 with two lines from 320, else one; 40 and below two lines with base 20; 41..60
// one line with base 40. Other positions get no line and leave `base` as it was. The lines lie
// at base + 20 and base + 40.
void ledgerLinesOf(int32_t p, int32_t& lines, int32_t& base);

// Stores into ExerciseNotes[i] the written StaffPosition and Accidental of the sounding staff
// position p (a black key moved 5 up with '_' under FlatSpelling, else 5 down with '^'; a
// natural, and any negative position, unchanged with ' '), and its LedgerLines and LedgerBase.
// An index outside the table changes nothing.
void setNoteStaffPosition(int32_t i, int32_t p);
