// The ABC reader on any text: read as a tune and converted, then read as a chord file and
// converted. A fatal stop is the reader's sound answer to a damaged file; anything else the
// sanitizers report is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/globals.h"
#include "fuzz_support.h"
#include "lessons/abc_reader.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/exercise_records.h"
#include "music/note_labels.h"
#include "music/pitch_bands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The inputs the reader takes from the program vary with the text, so that every tessitura
  // and label mode is reached, and tunes without "Q:" or "M:" fields are read both after an
  // earlier lesson and as the first one.
  uint32_t mix = 2166136261u;
  for (const unsigned char c : text) mix = (mix ^ c) * 16777619u;
  CurrentTessitura = static_cast<int32_t>(mix % 4);
  NoteTextMode = static_cast<int32_t>((mix >> 2) % 6);
  PitchBandCents = 50.0;
  Tempo = (mix >> 5) % 8 == 0 ? 0 : 96;
  MeterNumerator = (mix >> 8) % 8 == 0 ? 0 : 3;

  FuzzStopGuard guard;
  const std::string name = "ABC-Notes.txt";
  bool tuneRead = false;
  try {
    readAbcTuneText(text, name, lessonTuneOutputs());
    convertAbcNotes();
    tuneRead = true;
  } catch (const FuzzStop&) {
  }
  try {
    readAbcChordsText(text, "ABC-Chords.txt", AbcChords, ExerciseChordCount);
    if (tuneRead) {
      convertAbcChords();
      for (int32_t i = 0; i <= ExerciseNoteCount && i <= ExerciseChordCount; ++i) setChordFromNotePitch(i);
    }
  } catch (const FuzzStop&) {
  }
  CurrentTessitura = 0;
  return 0;
}
