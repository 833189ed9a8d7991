#pragma once
// The arcs of ties and slurs and the bar lines of the performance view.
//
// An arc is the 73 x 30 arc picture stretched from the first to the last note of the tie or slur
// that a note starts (also the outer one of two nested slurs),
// 20 pixels high just below the heads, tilted when the notes differ in height; it shows picture
// 41 before its first note is sung, 42 while the melody is inside it and 43 after it. Bar lines
// cross both staves 3 pixels left of the note they stand before (a double bar adds a second pair
// 4 pixels further left), coloured by phase; the end record's closing bar line comes into view
// with the end of the tune. Bar lines before notes played before the page began go with them.

#include <cstdint>

#include "tunes/view_drawing.h"

// The arc picture of an arc from note a to note b for cursor k.
int32_t arcPicture(int32_t a, int32_t b, int32_t k);

void tieArcsList(int32_t k, ViewDrawList& list);
void barLinesList(int32_t k, ViewDrawList& list);

// The drawing routines; the composer passes NextMelodyNote.
void drawTieArcs(int32_t melodyNote);
void drawBarLines(int32_t melodyNote);
