#pragma once
// The evaluation of an ended exercise, run once on the first frame of the result screen: the
// performance is folded into the current user's record (per-pitch statistics for the sung pitch
// exercises, per-duration statistics for rhythm exercises), the users file is saved, and the
// exercise's score becomes the user's score of the lesson. After a Veskon Test no statistics are
// collected; the users file is saved and VeskonTestScore recorded.

#include <array>
#include <cstdint>
#include <span>

#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "tunes/frame_scoring.h"
#include "users/user_records.h"

// The score values of the exercise types: those the tune engine's scoring writes
// (tunes/frame_scoring.h: PitchHitScore for types 0, 4, 5, 6, OnBeatScore type 1, LoudnessScore
// type 2, NoteOkScore type 3, recorded ten times over), and those of the types 9..22
// (ExerciseTypeScores, type t at t - 9), which nothing writes yet. 0 at start.
extern std::array<int32_t, 14> ExerciseTypeScores;

// What the tune engine hands over about a performance: per analysis frame its time on the clock
// of the notes' PlayedAt, the pitch detected in it (Hz) and its place against the current note's
// band (1 below, 2 inside, 3 above); the melody cursor (the next note to be played); and whether
// the exercise waited for each note to be hit. Empty at start.
struct RecordedPerformance {
  std::span<const int32_t> FrameTimeMs;
  std::span<const double> FramePitch;
  std::span<const int32_t> FrameBandStatus;
  int32_t NextMelodyNote = 0;
  bool WaitTillHit = false;
};
extern RecordedPerformance LastPerformance;

// The value recorded as the lesson score of an exercise type; false for the types that record
// none (7, 8, unknown types, 19..21 while the note selection's ShowExtraOptions is set, and the
// Veskon Test types 23 and 24 after a run that completed no block: VeskonTestLevel 0).
bool lessonScoreValue(int32_t exerciseType, int32_t& score);

// Adds the pitch statistics of a performance to a user's NoteStatistics: for each frame (at most
// `frames`, and no more than the performance's tables hold) the note it falls into, and the
// frame's band status and pitch against that note.
void addPitchStatistics(UserRecord& user, std::span<const ExerciseNote> notes, const RecordedPerformance& performance,
                        int32_t frames);

// Adds the rhythm statistics of the notes before the melody cursor to a user's
// DurationStatistics: each note's length class and how far the next note's sung onset lay from
// its written onset. beatAccuracy is in units of 10 ms.
void addRhythmStatistics(UserRecord& user, std::span<const ExerciseNote> notes, int32_t nextMelodyNote,
                         int32_t beatAccuracy);

// The whole evaluation: help lines, statistics by CurrentExerciseType into the user of
// CurrentUserRow, saveUsersFile, and updateScore of the lesson score.
void evaluateExercise();
