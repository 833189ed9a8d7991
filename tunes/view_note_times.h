#pragma once
// Where the notes of the tune lie on the performance view's time axis, and which of them a page
// shows. Every prepared note, chord and beat event carries its onset in tune time
// (StartTimeMs), its bar-space total (BarSpaceTotal) and the AudioClock time at which the
// scheduler played it (PlayedAt, -1 until then):
//   planned time = StartTimeMs + TuneTimeOrigin;
//   clock time   = PlayedAt when it is set, else the planned time;
//   played, planned and clock x = the x of that time with the note's bar space (timeAxisX).
// A note is upcoming-visible while its planned time lies before PageStartTime + ViewTimeSpan and
// done-visible once it was played at or after PageStartTime.
//
// The per-note routines walk a table in three passes around a cursor k: done (0 .. k - 2),
// current (max(0, k - 1)) and upcoming (the rest), each with its own colour or pictures.

#include <cstdint>

#include "music/exercise_records.h"

enum ViewPhase : int32_t { UpcomingPhase = 0, CurrentPhase = 1, DonePhase = 2 };

// Note i of ExerciseNotes (0 .. ExerciseNoteCount, the end record included), or chord i of
// ExerciseChords; an index outside the table gives its first record.
const ExerciseNote& viewNote(int32_t i);
const ExerciseNote& viewChord(int32_t i);

int32_t plannedTime(const ExerciseNote& note);
int32_t clockTime(const ExerciseNote& note);
double playedX(const ExerciseNote& note);
double plannedX(const ExerciseNote& note);
double clockX(const ExerciseNote& note);

bool upcomingVisible(const ExerciseNote& note);
bool doneVisible(const ExerciseNote& note);

// The x that beams, arcs and bar lines give note j for cursor k: the played x of notes the
// scheduler has passed (j < k - 1), the planned x of the others.
double cursorX(int32_t j, int32_t k);
