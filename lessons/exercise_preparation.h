#pragma once
// Exercise preparation: what the lesson loading screen does to a lesson's tune once its three
// files are read (lessons/lesson_loading.h). It applies the part rules of the parts file: a part
// is shuffled (its notes in a new order, its beat events rebuilt to follow them), gets random
// pitches inside its range moved to the user's tessitura, or has every second note moved by an
// interval from the note before; then the interval marks are set, the prepared tables are copied
// for the tune engine, and the per-frame tables are cleared.
//
// Stops: 7270 / 7271 (hint 0) a beat event met while a shuffled part is re-counted has a kind
// outside 1..4 (7270 for a note's onset event, 7271 for a further event).

#include <array>
#include <cstdint>
#include <string>

#include "music/exercise_records.h"

// The performance view's scale, set by the preparation: pixels per millisecond, and the
// milliseconds shown across 1280 pixels.
extern float TimeScale;
extern int32_t ViewTimeSpan;

// Sets both from BeatDurationMs and ExerciseTimeFactor: 2100 / BeatDurationMs x 0.034 x the factor
// (single precision) and 1280 / TimeScale rounded; 0 while BeatDurationMs is not above 0.
void setViewScale();

// The shuffle's work list holds at most this many notes; a longer part keeps its order.
inline constexpr int32_t ShuffleCapacity = 1001;

// The three lesson files of a lesson 1..4 below LessonDataFolder. False (names untouched) for any
// other lesson.
struct LessonFileNames {
  std::string notes;
  std::string chords;
  std::string parts;
};
bool lessonFileNames(int32_t lesson, LessonFileNames& names);

// Black keys are written as flats in the flat keys (D flat, E flat, F, G flat, A flat, B flat,
// C flat) and in A minor; as sharps otherwise.
bool flatSpellingOfKey(int32_t key, int32_t keyIsMinor);

// Semitones the random-pitch range moves for a tessitura: low -24, medium -12, none or high 0.
int32_t tessituraShift(int32_t tessitura);

// The interval of a part's move code: 1 gives 0; 3k - 1 gives +k; 3k gives -k; 3k + 1 gives +k or
// -k (randomBelow(2), 0 for up) anew for each call; 0 and 38..50 move nothing (0).
int32_t intervalOfMove(int32_t code);
// Whether a move code moves notes at all (1..37).
bool moveCodeMoves(int32_t code);

// Whether the part may be shuffled: no note of it, and no chord of the same index, is part of a
// tuplet, arc, tie or beam, and it fits the work list.
bool partMayBeShuffled(const ExercisePart& part);

// Puts the part's notes into a random order and rebuilds their times, bar spaces and beat events
// from the part's start. The caller checks partMayBeShuffled first.
void shufflePart(const ExercisePart& part);

// Gives every note of a part of kind 2 ("c", natural notes only) or 3 ("r") a random pitch in the
// part's range moved by tessituraShift(tessitura), avoiding (up to three draws) the pitch of the
// note before.
void drawRandomPitches(const ExercisePart& part, int32_t tessitura);

// Moves note j to the pitch of note j - 1 plus d semitones (held within 0..74) with its staff
// position, band, and for the pitch exercise types its syllable and label; MovedDown when d < 0.
// A rest stays as it is.
void moveNoteByInterval(int32_t j, int32_t d);

// The part's move: notes Start + 1, Start + 3, ... moved from the note before each.
void applyPartMove(const ExercisePart& part);

// The pitch of the part's last note that is not a rest, 36 when all are rests.
int32_t lastPitchOfPart(const ExercisePart& part);

// The whole preparation after the lesson's files have been read: flat spelling, view scale, the
// two passes over parts 0..partCount - 1, interval marks, the copies for the tune engine, the
// notes' start position on the staff, and the cleared per-frame tables.
void prepareExercise(int32_t partCount, int32_t tessitura);

// The screen that follows the lesson loading screen for a lesson: 1 the introduction, 4 screen 19,
// any other the note selection screen (which the caller sets up).
int32_t screenAfterLessonLoading(int32_t lesson);
