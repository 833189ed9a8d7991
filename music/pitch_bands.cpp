/*
 * pitchBandOf gives each tune note a band of PitchBandCents around its frequency.
 * widenPitchBandToNextNote then stretches an arc note toward the next note's band, so both notes
 * need their bands first.
 */
#include "music/pitch_bands.h"

#include <cmath>

#include "music/exercise_records.h"
#include "music/notes.h"

double PitchBandCents = 0.0;

void pitchBandOf(int32_t i) {
  if (i < 0 || i >= ExerciseNoteTableSize) return;
  ExerciseNote& note = ExerciseNotes[static_cast<size_t>(i)];
  if (note.Pitch < 3 || note.Pitch > 62) return;
  // With 100 cents the factor is 2^(1/12), so A4 at 440 Hz gets a band of 415.3..466.2 Hz.
  const double factor = std::pow(2.0, PitchBandCents / 1200.0);
  const double frequency = NoteFrequencies[static_cast<size_t>(note.Pitch)];
  note.BandHigh = frequency * factor;
  note.BandLow = frequency / factor;
}

void widenPitchBandToNextNote(int32_t i) {
  if (i < 0 || i + 1 >= ExerciseNoteTableSize) return;
  ExerciseNote& note = ExerciseNotes[static_cast<size_t>(i)];
  const ExerciseNote& next = ExerciseNotes[static_cast<size_t>(i) + 1];
  if (note.ArcRole != 1 && note.ArcRole != 2) return;
  if (next.Pitch < note.Pitch) {
    note.BandLow = next.BandLow;
  } else {
    note.BandHigh = next.BandHigh;
  }
}
