#pragma once
// Pitch bands: the range of sung frequencies that counts as a hit on a tune note.

#include <cstdint>

// Half width of a pitch band in cents (the lesson preparation copies the Pitch Sensitivity
// option into it).
extern double PitchBandCents;

// For a Pitch of 3..62 sets BandHigh of ExerciseNotes[i] to the note's equal-tempered frequency
// times 2^(PitchBandCents / 1200) and BandLow to the frequency divided by that factor; any other
// pitch (rests included by their pitch) leaves both bounds as they are.
void pitchBandOf(int32_t i);

// For a note whose ArcRole is 1 or 2 (an arc goes on to the next note): BandLow(i) :=
// BandLow(i + 1) when note i + 1 is lower, else BandHigh(i) := BandHigh(i + 1). The next note's
// band must already be finished. Other notes are left unchanged.
void widenPitchBandToNextNote(int32_t i);
