#include "lessons/lesson_loading.h"

#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "lessons/abc_reader.h"
#include "lessons/exercise_parts_file.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "lessons/note_selection_screen.h"
#include "music/exercise_records.h"
#include "music/pitch_bands.h"

void prepareLesson() {
  LessonFileNames files;
  if (!lessonFileNames(SelectedLesson, files)) {
    // Nothing to prepare: back to where lessons are chosen, with nothing read.
    CurrentScreen = ScreenLessonChoice;
    return;
  }
  PitchBandCents = PitchSensitivity;
  readAbcTune(files.notes, lessonTuneOutputs());
  convertAbcNotes();
  readAbcChords(files.chords, AbcChords, ExerciseChordCount);
  convertAbcChords();
  int32_t partCount = 0;
  readExerciseParts(files.parts, partCount, ExerciseTimeFactor);
  prepareExercise(partCount, CurrentTessitura);

  const int32_t next = screenAfterLessonLoading(SelectedLesson);
  if (next == ScreenNoteSelection) setUpNoteSelectionScreen();
  // The introduction starts in its preparation state at every entry.
  prepareScreenEntry(next);
  CurrentScreen = next;
}
