#pragma once
// The parts of the performance view's grand staff that do not scroll: the two five-line staves,
// the clefs, the key signature and the time signature. The view draws them in this order near the
// start of every frame.
//
// Staff position p (A1 = 20, 10 per natural step) lies at y = p + 280: the bass lines G2..A3 at
// y 360..440, the treble lines E4..F5 at y 480..560, middle C at 460. Depths: -11 the staves,
// clefs and signatures (the staff lines run to -12 at their right end).

#include <cstdint>

#include "tunes/view_drawing.h"

inline constexpr int32_t ViewStaffRight = 1193;  // the staves run past the window's right edge

// The picture of a key signature 1..14 and the y of its lower edge on the treble staff (the bass
// staff's copy lies 140 lower); picture -1 for key 0 and keys outside 1..14.
struct KeySignaturePlace {
  int32_t picture;
  int32_t y;
};
KeySignaturePlace keySignaturePlace(int32_t key);

// The picture of a meter: 17..37 by denominator 2, 4 or 8 and numerator, 35 for any other
// denominator, -1 for a meter that has no picture (numerators outside the table, 7/4, 7/8, 8/8).
int32_t timeSignaturePicture(int32_t numerator, int32_t denominator);

void viewStaffLinesList(ViewDrawList& list);
void viewClefsList(ViewDrawList& list);
void keySignatureList(int32_t key, ViewDrawList& list);
void timeSignatureList(int32_t numerator, int32_t denominator, int32_t x, ViewDrawList& list);

// The drawing routines: the staves; both clefs; the key signature of KeySignature on both staves;
// the time signature of MeterNumerator / MeterDenominator at TimeSignatureX on both staves.
void drawViewStaffLines();
void drawViewClefs();
void drawKeySignature();
void drawTimeSignature();
