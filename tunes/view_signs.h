#pragma once
// The signs written beside and above the notes of the performance view: the sharp, flat and
// natural signs of the tune (20 x 28, left of the head) and the loudness marks (20 x 30, 45 to 75
// pixels above the head's centre), each in the picture of its phase. Signs of notes an interval
// exercise hides stay hidden until the note is done. A sign or mark without a picture (an
// accidental other than "^", "_", "=", a decoration other than "L", "T", ".", "H", "M") draws
// nothing. Signs of notes played before the page began go with their heads.

#include <cstdint>

#include "tunes/view_drawing.h"

// The picture of a loudness mark in a phase 0..2: "L" 53..55, "T" 56..58, the decorations ".",
// "H" and "M" the sharp pictures 44..46; -1 for any other mark or phase.
int32_t loudnessMarkPicture(char mark, int32_t phase);

void accidentalsList(int32_t k, ViewDrawList& list);
void loudnessMarksList(int32_t k, ViewDrawList& list);

// The drawing routines; the composer passes NextMelodyNote.
void drawAccidentals(int32_t melodyNote);
void drawLoudnessMarks(int32_t melodyNote);
