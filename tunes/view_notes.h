#pragma once
// The notes and rests of the tune on the performance view's grand staff: one note or rest picture
// per note, chosen by its length and its phase (upcoming, being sung, done), its ledger lines, a
// small dot at the exact pitch height, and the cover that hides a note an interval exercise asks
// for. The phases follow CurrentNoteIndex, the note being scored.
//
// Pictures of NotationPictures (50 x 67): notes 61..87, rests 89..115. The unbeamed dotted
// sixteenth has no current and done pictures (slots 65 and 66 are not loaded): it shows the
// dotted eighth of the same phase (71, 72), the nearest picture that is.

#include <cstdint>

#include "tunes/view_drawing.h"

// The note picture of a length in 64ths, a phase 0..2 and beamed or not; -1 for another phase.
int32_t viewNotePicture(int32_t length, int32_t phase, bool beamed);
// The rest picture of a length in 64ths and a phase 0..2; -1 for another phase.
int32_t viewRestPicture(int32_t length, int32_t phase);

// The note picture with its lower-left corner at (x - 2, y - 34), depth -10; y is the symbol base
// (written staff position + 300).
void addViewNoteSymbol(ViewDrawList& list, int32_t length, int32_t phase, int32_t beamRole, double x, double y);
// The rest picture at (x - 2, y - 33), depth -9, moved 10 pixels further down for a half or
// longer rest on an odd multiple of 5 above 300, 12 for a sixteenth rest.
void addViewRest(ViewDrawList& list, int32_t length, int32_t x, int32_t y, int32_t phase);
// count ledger lines from (x + 4, y + 20k) at depth -11 to (x + 34, y + 20k) at depth -12.
void addViewLedgerLines(ViewDrawList& list, int32_t count, double x, double y);
// A smooth 3-pixel point at (x + 18, y - 20), depth -9; y is the sounding position + 300.
void addPitchDot(ViewDrawList& list, int32_t x, int32_t y);
// Picture 59 (50 x 199) at (x - 2, 365), depth -9, over both staves.
void addHiddenNoteCover(ViewDrawList& list, int32_t x);

// The three passes: done notes 0 .. CurrentNoteIndex - 1 played on this page, at their played
// x; the current note at its clock x (current pictures once played, upcoming before); the
// upcoming notes at their planned x up to the first beyond the page.
void notesList(ViewDrawList& list);

// The drawing routine; the melody cursor is not used (the phases follow CurrentNoteIndex).
void drawNotes(int32_t melodyNote);
