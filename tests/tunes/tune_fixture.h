#pragma once
// A prepared tune for the engine's tests: the tune, chord and parts texts read and prepared as the
// lesson loading does, with the option globals the engine reads set to known values first. Also
// the synthesized sound of a tune sung at the notes' exact frequencies.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/globals.h"
#include "lessons/abc_reader.h"
#include "lessons/exercise_parts_file.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/exercise_records.h"
#include "music/note_labels.h"
#include "music/notes.h"
#include "music/pitch_bands.h"
#include "music/tune_engine_state.h"
#include "tunes/frame_tables.h"

// C4 D4 E4 F4 in quarters, 4/4 at 60 beats a minute: one note a second, the end record at 4 s.
inline constexpr std::string_view FourNotesTune = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D E F|]\n";

struct TuneOptions {
  double pitchBandCents = 70.0;
  int32_t beatAccuracy = 12;
};

// Reads and prepares the tune with its chords and one part over all its notes (or the given parts
// lines), as lesson 2 would.
inline void prepareTune(std::string_view notes, std::string_view chords = "\"C\"z4|]\n",
                        const std::string& partLines = "", TuneOptions options = {}) {
  Tempo = 0;
  KeySignature = 0;
  KeyIsMinor = 0;
  MeterNumerator = 0;
  MeterDenominator = 0;
  NoteTextMode = 0;
  PitchBandCents = options.pitchBandCents;
  BeatAccuracy = options.beatAccuracy;
  CurrentTessitura = 0;
  readAbcTuneText(notes, "ABC-Notes.txt", lessonTuneOutputs());
  convertAbcNotes();
  readAbcChordsText(chords, "ABC-Chords.txt", AbcChords, ExerciseChordCount);
  convertAbcChords();
  const std::string parts =
      "Pitch\n1.0\n" +
      (partLines.empty() ? "0;" + std::to_string(ExerciseNoteCount - 1) + ";f;3;51;a;27;n.\n" : partLines);
  int32_t partCount = 0;
  readExercisePartsText(parts, "ExerciseParts.txt", partCount, ExerciseTimeFactor);
  prepareExercise(partCount, 0);
}

inline const ExerciseNote& tuneNote(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }

// The note a frame at `timeMs` of tune time is judged against: the last one begun by then.
inline int32_t noteAtTime(int32_t timeMs) {
  int32_t k = 0;
  while (k < ExerciseNoteCount && tuneNote(k + 1).StartTimeMs <= timeMs) ++k;
  return k;
}

// Sine tones at the exact frequencies of the notes, each from its onset to the next one's, with
// an envelope of the time since the onset (seconds); silence from the end record on.
template <typename Envelope>
std::vector<int16_t> sungTune(int32_t samples, Envelope envelope) {
  std::vector<int16_t> out(static_cast<size_t>(samples), 0);
  int32_t note = 0;
  double phase = 0.0;
  for (int32_t n = 0; n < samples; ++n) {
    const double t = n * 1000.0 / CaptureRate;
    while (note < ExerciseNoteCount && tuneNote(note + 1).StartTimeMs <= t) {
      ++note;
      phase = 0.0;
    }
    if (note >= ExerciseNoteCount || tuneNote(note).Letter == 'r') continue;
    const double f = NoteFrequencies[static_cast<size_t>(tuneNote(note).Pitch)];
    const double age = (t - tuneNote(note).StartTimeMs) / 1000.0;
    out[static_cast<size_t>(n)] = static_cast<int16_t>(std::lrint(envelope(age) * std::sin(phase)));
    phase += 2.0 * M_PI * f / CaptureRate;
  }
  return out;
}
