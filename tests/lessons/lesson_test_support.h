#pragma once
// Reading lesson texts in tests: the tune and chord readers and the parts reader on texts and on
// fixture files, with the globals they depend on set to known values first.

#include <string>
#include <string_view>

#include "frame/globals.h"
#include "lessons/abc_reader.h"
#include "lessons/exercise_parts_file.h"
#include "lessons/lesson_settings.h"
#include "music/exercise_records.h"
#include "music/note_labels.h"
#include "music/pitch_bands.h"

inline std::string lessonFixture(const std::string& name) {
  return std::string(ZELVARO_TEST_SOURCE_DIR) + "/lessons/fixtures/" + name;
}

// The tune's header values and the reader's inputs as before any lesson.
inline void resetTuneInputs() {
  Tempo = 0;
  KeySignature = 0;
  KeyIsMinor = 0;
  MeterNumerator = 0;
  MeterDenominator = 0;
  CurrentTessitura = 0;
  NoteTextMode = 0;
  PitchBandCents = 50.0;
  TuneTitle.clear();
  TuneComposer.clear();
  TuneLyricist.clear();
}

// Reads a tune text into the lesson tables. Texts without a "Q:" or "M:" field get a tempo of 120
// and 4/4 so that they can be counted.
inline void readTune(std::string_view text) {
  resetTuneInputs();
  Tempo = 120;
  MeterNumerator = 4;
  readAbcTuneText(text, "ABC-Notes.txt", lessonTuneOutputs());
}

inline void readChords(std::string_view text) {
  readAbcChordsText(text, "ABC-Chords.txt", AbcChords, ExerciseChordCount);
}

inline const AbcNote& abcNote(int32_t i) { return AbcNotes[static_cast<size_t>(i)]; }
inline const BeatEvent& beatEvent(int32_t i) { return BeatEvents[static_cast<size_t>(i)]; }
inline const ExerciseNote& exerciseNote(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }
inline const ExerciseNote& exerciseChord(int32_t i) { return ExerciseChords[static_cast<size_t>(i)]; }
inline const ExercisePart& exercisePart(int32_t i) { return ExerciseParts[static_cast<size_t>(i)]; }

// One field of the first `count` notes, as a text of values separated by blanks.
template <typename Field>
std::string noteFields(int32_t count, Field field) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(field(abcNote(i)));
  }
  return text;
}
