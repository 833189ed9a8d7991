#pragma once
// Note indices and staff positions. A staff position counts 10 per natural-note step upward from
// A1 = 20 (B1 30, C2 40, C4 180, A4 230, C6 320, B7 450); a black key lies 5 above its lower
// natural neighbour (A#1 25, C#4 185). Naturals are even multiples of 5, black keys odd ones.
// The tone player, the staff, the lesson preparation and the tune engine all convert through
// these two routines.

#include <cstdint>

// The staff position of note index n (0 = A1, 3 = C2, 36 = A4). Pure computation; any n.
int32_t staffPositionOf(int32_t note);

// The note index of staff position p: the inverse of staffPositionOf for every position it
// produces; an odd multiple of 5 above E or B (a flat spelled 5 above) gives F or C.
int32_t semitoneOfStaffPosition(int32_t position);

// The height of a sung frequency on the staff scale of the pitch track: 10 per natural-note step
// with A1 (55 Hz) at 0, so that an equal-tempered natural note lies at its staff position - 20
// (A4 210, C6 300) and a black key halfway between its neighbours. Between two naturals the height
// grows with the logarithm of the frequency. 0 below 55 Hz and from 1318.5102 Hz (E6) on.
float staffHeightOfFrequency(double frequency);
