/*
 * Turns prepared exercise notes into tune times and x positions on the view's time axis, and
 * decides whether a note shows on the current page, with bounds-checked access to the note and
 * chord tables.
 */
#include "tunes/view_note_times.h"

#include "lessons/exercise_preparation.h"
#include "music/tune_engine_state.h"
#include "tunes/view_time_axis.h"

namespace {

const ExerciseNote& recordOf(const ExerciseNoteTable& table, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(table.size())) return table[0];
  return table[static_cast<size_t>(i)];
}

}  // namespace

const ExerciseNote& viewNote(int32_t i) { return recordOf(ExerciseNotes, i); }
const ExerciseNote& viewChord(int32_t i) { return recordOf(ExerciseChords, i); }

int32_t plannedTime(const ExerciseNote& note) {
  // The sum is formed in 64 bits, then narrowed back to int32.
  return static_cast<int32_t>(static_cast<int64_t>(note.StartTimeMs) + TuneTimeOrigin);
}

int32_t clockTime(const ExerciseNote& note) { return note.PlayedAt != -1 ? note.PlayedAt : plannedTime(note); }

double playedX(const ExerciseNote& note) { return timeAxisX(note.PlayedAt, note.BarSpaceTotal); }
double plannedX(const ExerciseNote& note) { return timeAxisX(plannedTime(note), note.BarSpaceTotal); }
double clockX(const ExerciseNote& note) { return timeAxisX(clockTime(note), note.BarSpaceTotal); }

bool upcomingVisible(const ExerciseNote& note) {
  // Compared in 64 bits so that PageStartTime + ViewTimeSpan cannot overflow int32.
  return static_cast<int64_t>(plannedTime(note)) < static_cast<int64_t>(PageStartTime) + ViewTimeSpan;
}

bool doneVisible(const ExerciseNote& note) { return note.PlayedAt >= PageStartTime; }

// Example: with cursor k = 5, notes 0..3 use the played x, while note 4 (the current one) and
// every later note use the planned x.
double cursorX(int32_t j, int32_t k) { return j < k - 1 ? playedX(viewNote(j)) : plannedX(viewNote(j)); }
