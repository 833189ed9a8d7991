#pragma once
// The tune of the recording benchmarks: `notes` quarter notes at 60 beats a minute, C D E F G A B c
// over and over in bars of four, one part over the whole tune with a chord track of one rest,
// prepared as a lesson's preparation does.

#include <string>

#include "lessons/abc_reader.h"
#include "lessons/exercise_parts_file.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/exercise_records.h"
#include "music/pitch_bands.h"

inline void prepareTuneOfQuarterNotes(int32_t notes) {
  const char* letters[] = {"C", "D", "E", "F", "G", "A", "B", "c"};
  std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|";
  for (int32_t i = 0; i < notes; ++i) tune += std::string(letters[i % 8]) + (i % 4 == 3 ? "|" : " ");
  tune += "]\n";
  Tempo = 0;
  MeterNumerator = 0;
  MeterDenominator = 0;
  PitchBandCents = 50.0;
  readAbcTuneText(tune, "ABC-Notes.txt", lessonTuneOutputs());
  convertAbcNotes();
  readAbcChordsText("X:1\nL:1/1\n\"C\"z|]\n", "ABC-Chords.txt", AbcChords, ExerciseChordCount);
  convertAbcChords();
  int32_t parts = 0;
  readExercisePartsText("Pitch\n1.0\n0;" + std::to_string(notes - 1) + ";f;3;51;a;27;n.\n", "ExerciseParts.txt", parts,
                        ExerciseTimeFactor);
  prepareExercise(parts, 0);
}
