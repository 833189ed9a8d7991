/*
 * Recomputes the millisecond timing of notes, chords and beat events from their saved originals
 * whenever the tempo changes. setTempo derives the beat length and related scales, updates the
 * view, and then calls applyTempo.
 */
#include "tunes/tempo_change.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/abc_records.h"
#include "music/exercise_records.h"
#include "tunes/view_time_axis.h"

namespace {

constexpr int32_t LastChordDurationMs = 999999;

// With BeatDurationMs 500, a time of 32 gives 32 × 500 / 16 = 1000 ms.
int32_t msOf64ths(double time) { return roundedMs(time * BeatDurationMs / 16.0); }

// Clamps the sum to the int32 range instead of letting it wrap.
int32_t sum32(int64_t a, int64_t b) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void retime(ExerciseNote& note, TupletDurations& tuplet) {
  note.StartTimeMs = msOf64ths(note.StartTime);
  // Only tuplet roles 0..3 get a new duration; others keep the saved one.
  if (note.TupletRole >= 0 && note.TupletRole <= 3) {
    note.DurationMs = durationMsOf(note.Length, note.TupletRole, note.TupletSize, tuplet);
  }
}

}  // namespace

void applyTempo() {
  TupletDurations tuplet;
  // The loop includes the entry at ExerciseNoteCount. Notes take back only their times, while
  // chords and beat events are copied whole.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    ExerciseNote& note = ExerciseNotes[static_cast<size_t>(i)];
    const ExerciseNote& saved = OriginalExerciseNotes[static_cast<size_t>(i)];
    note.StartTimeMs = saved.StartTimeMs;
    note.DurationMs = saved.DurationMs;
    note.StartTime = saved.StartTime;
    retime(note, tuplet);
  }

  tuplet = TupletDurations {};
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) {
    ExerciseNote& chord = ExerciseChords[static_cast<size_t>(i)];
    chord = OriginalExerciseChords[static_cast<size_t>(i)];
    retime(chord, tuplet);
    // Chords of roles 2 and 3 start exactly where the previous chord ends.
    if (i > 0 && (chord.TupletRole == 2 || chord.TupletRole == 3)) {
      const ExerciseNote& previous = ExerciseChords[static_cast<size_t>(i) - 1];
      chord.StartTimeMs = sum32(previous.StartTimeMs, previous.DurationMs);
    }
  }
  ExerciseNote& end = ExerciseChords[static_cast<size_t>(ExerciseChordCount)];
  // The entry after the last chord is placed at the time of the notes' final entry.
  end.StartTime = ExerciseNotes[static_cast<size_t>(ExerciseNoteCount)].StartTime;
  end.StartTimeMs = msOf64ths(end.StartTime);
  if (ExerciseChordCount > 0)
    ExerciseChords[static_cast<size_t>(ExerciseChordCount) - 1].DurationMs = LastChordDurationMs;

  for (int32_t k = 0; k < BeatEventCount; ++k) {
    BeatEvent& event = BeatEvents[static_cast<size_t>(k)];
    event = OriginalBeatEvents[static_cast<size_t>(k)];
    event.TimeMs = msOf64ths(event.Time);
    if (k > 0) {
      BeatEvent& previous = BeatEvents[static_cast<size_t>(k) - 1];
      // Each event's gap is the time until the next event; the last event's gap is left as copied.
      previous.GapMs = sum32(event.TimeMs, -static_cast<int64_t>(previous.TimeMs));
    }
  }
}

void setTempo(int32_t tempo) {
  // A tempo of zero or less is ignored, and everything keeps its old timing.
  if (tempo <= 0) return;
  Tempo = tempo;
  // At tempo 120: BeatDurationMs is 500 and HalfBeatMs is 250. With denominator 4, the slope is 30
  // / 250 = 0.12.
  BeatDurationMs = 60.0 / tempo * 1000.0;
  HalfBeatMs = BeatDurationMs / 2.0;
  BeatCurveSlope = MeterDenominator / 4.0 * 30.0 / HalfBeatMs;
  setViewScale();
  setScrollPeriods();
  applyTempo();
}
