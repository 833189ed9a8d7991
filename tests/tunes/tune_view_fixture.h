#pragma once
// Tunes for the tests of the performance view (the four quarters of tune_fixture.h among them): an
// ABC text read, converted and prepared as the lesson loading screen prepares a lesson, the view's
// page at its start with nothing played, and stand-in texture names in the picture tables
// (notation slot s holds 1000 + s, figure slot s 2000 + s; slots 65 and 66 stay empty, as after the
// start-up loading) so that the computed lists show which picture each quad would draw.

#include <string>
#include <string_view>

#include "frame/toolkit/picture_loaders.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_test_support.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"
#include "tune_fixture.h"

inline void useStandInPictures() {
  for (size_t s = 0; s < NotationPictures.size(); ++s) NotationPictures[s] = static_cast<GLuint>(1000 + s);
  NotationPictures[65] = 0;
  NotationPictures[66] = 0;
  for (size_t s = 0; s < Images6Pictures.size(); ++s) Images6Pictures[s] = static_cast<GLuint>(2000 + s);
}

// The view's page at the tune's start: nothing played, the cursors at the first note.
inline void startViewAtTuneStart() {
  PageStartTime = 0;
  ViewLeftTime = 0;
  TuneTimeOrigin = 0;
  CurrentNoteIndex = 0;
  NextMelodyNote = 0;
  NextChord = 0;
  AudioClock = 0;
  Scrolling = false;
}

// Prepares a tune as one fixed part of the given exercise type ("Song", "IntervalFirst" ...), with
// the chord file `chords` (a whole-note C chord when empty) and the labels of a note-text mode.
inline void prepareViewTune(std::string_view tune, std::string_view type = "Song", std::string_view chords = "",
                            int32_t noteTextMode = 0) {
  readTune(tune);
  NoteTextMode = noteTextMode;
  convertAbcNotes();
  readChords(chords.empty() ? std::string_view("M:4/4\nL:1/1\nK:C\n\"C\"C|]\n") : chords);
  convertAbcChords();
  const std::string parts =
      std::string(type) + "\n1.0\n0;" + std::to_string(ExerciseNoteCount - 1) + ";f;27;39;a;27;n.\n";
  int32_t partCount = 0;
  readExercisePartsText(parts, "ExerciseParts.txt", partCount, ExerciseTimeFactor);
  prepareExercise(partCount, 0);
  useStandInPictures();
  startViewAtTuneStart();
}
