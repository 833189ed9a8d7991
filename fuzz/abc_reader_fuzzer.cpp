// The ABC reader on any text: read as a tune and converted, then read as a chord file and
// converted. A fatal stop is the reader's sound answer to a damaged file; anything else the
// sanitizers report is a finding, and so is a tune that runs backwards: a start time, an onset
// or a beat-event time before the one before it, or a note of some length that lasts no time.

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

namespace {

// The tune tables as the tune engine plays them never go back in time.
void checkTuneRunsForward() {
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    const ExerciseNote& note = ExerciseNotes[static_cast<size_t>(i)];
    if (note.DurationMs < (note.Length > 0 ? 1 : 0)) __builtin_trap();
    if (i == 0) continue;
    const ExerciseNote& previous = ExerciseNotes[static_cast<size_t>(i) - 1];
    if (note.StartTime < previous.StartTime || note.StartTimeMs < previous.StartTimeMs) __builtin_trap();
  }
  for (int32_t j = 1; j < BeatEventCount; ++j) {
    if (BeatEvents[static_cast<size_t>(j)].Time < BeatEvents[static_cast<size_t>(j) - 1].Time) __builtin_trap();
  }
}

void checkChordsRunForward() {
  for (int32_t i = 1; i < ExerciseChordCount; ++i) {  // the end record starts where the tune ends
    if (ExerciseChords[static_cast<size_t>(i)].StartTime < ExerciseChords[static_cast<size_t>(i) - 1].StartTime) {
      __builtin_trap();
    }
  }
}

}  // namespace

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
    checkTuneRunsForward();
  } catch (const FuzzStop&) {
  }
  try {
    readAbcChordsText(text, "ABC-Chords.txt", AbcChords, ExerciseChordCount);
    if (tuneRead) {
      convertAbcChords();
      checkChordsRunForward();
      for (int32_t i = 0; i <= ExerciseNoteCount && i <= ExerciseChordCount; ++i) setChordFromNotePitch(i);
    }
  } catch (const FuzzStop&) {
  }
  CurrentTessitura = 0;
  return 0;
}
