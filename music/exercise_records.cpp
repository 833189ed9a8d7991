/*
 * Defines the exercise tables and counters that the header declares, all empty or zero at start;
 * the exercise type starts as Pitch and the time factor at 1.0.
 */
#include "music/exercise_records.h"

ExercisePartTable ExerciseParts {};
ExerciseType CurrentExerciseType = ExerciseType::Pitch;
double ExerciseTimeFactor = 1.0;

int32_t CurrentPartStart = 0;
int32_t CurrentPartEnd = 0;
int32_t CurrentPartMode = 0;
int32_t CurrentPartValue = 0;
int32_t CurrentPartRandomPitch = 0;

ExerciseNoteTable ExerciseNotes {};
int32_t ExerciseNoteCount = 0;
ExerciseNoteTable OriginalExerciseNotes {};
ExerciseNoteTable ExerciseChords {};
int32_t ExerciseChordCount = 0;
ExerciseNoteTable OriginalExerciseChords {};
BeatEventTable OriginalBeatEvents {};
