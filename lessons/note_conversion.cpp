/*
 * Converts the parsed ABC notes and chords into exercise records with millisecond timings.
 * convertAbcNotes has to run first: it sets BeatDurationMs from Tempo, which every later ms
 * conversion uses, copies each note, labels it and builds its pitch band. convertAbcChords then
 * times the chords and beat events and takes the tune's end from the last note. Tuplets are timed
 * through a TupletDurations running total so that their notes add up to the tuplet's whole length,
 * and every result is clamped into 32 bits.
 */
#include "lessons/note_conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/fatal_stop.h"
#include "lessons/lesson_settings.h"
#include "lessons/tune_timing.h"
#include "music/abc_records.h"
#include "music/chord_codes.h"
#include "music/exercise_records.h"
#include "music/note_labels.h"
#include "music/pitch_bands.h"

double BeatDurationMs = 0.0;
double HalfBeatMs = 0.0;
double BeatCurveSlope = 0.0;
int32_t OriginalKeySignature = 0;
int32_t OriginalTempo = 0;
int32_t NotesStartX = 150;
int32_t TimeSignatureX = 90;

namespace {

// Clamping before narrowing keeps an overflowing sum at the int32_t limit instead of letting it
// wrap to the opposite sign.
int32_t heldIn32Bits(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ms of a time in 64ths at the tune's tempo.
int32_t msOf64ths(double time) { return roundedMs(time * BeatDurationMs / 16.0); }

}  // namespace

// Pairs of keys share a start x, and any other key gives 150; key 7 or 14, for example, gives 231,
// which puts TimeSignatureX at 171.
int32_t notesStartXOfKey(int32_t key) {
  switch (key) {
    case 5:
    case 6: return 164;
    case 1:
    case 11: return 177;
    case 4:
    case 8: return 191;
    case 3:
    case 9: return 204;
    case 2:
    case 10: return 218;
    case 7:
    case 14: return 231;
    case 12:
    case 13: return 245;
    default: return 150;
  }
}

int32_t roundedMs(double ms) {
  // nearbyint follows the current rounding mode, which by default sends halves to even (2.5
  // becomes 2); NaN gives 0 and out-of-range values saturate.
  const double rounded = std::nearbyint(ms);
  if (std::isnan(rounded)) return 0;
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

int32_t durationMsOf(int32_t length, int32_t tupletRole, int32_t tupletSize, TupletDurations& tuplet) {
  // Lengths count 16 units per beat: at Tempo 120 (500 ms per beat), length 8 gives d = 250.
  const double d = length * BeatDurationMs / 16.0;
  int64_t ms = 0;
  switch (tupletRole) {
    // Role 1 opens a tuplet: it records the size and resets the running totals, then is timed like
    // a middle note.
    case 1:
      CurrentTupletSize = tupletSize;
      tuplet = TupletDurations {};
      [[fallthrough]];
    // Each opening or middle note takes 2 d / p, rounded, where p is the tuplet's divisor.
    case 2: ms = roundedMs(d * 2.0 / tupletDivisor(CurrentTupletSize)); break;
    case 3: {
      // The whole tuplet lasts 2 / p of its written lengths, taken at their mean so that equal
      // notes give exactly 2 d.
      const int32_t p = tupletDivisor(CurrentTupletSize);
      const double meanLength = static_cast<double>(tuplet.lengths + length) / p;
      // The closing note takes the tuplet's total minus what earlier notes took, so rounding error
      // lands on it: three notes of length 8 with p = 3 at 500 ms per beat give 167, 167 and 500 −
      // 334 = 166.
      ms = static_cast<int64_t>(roundedMs(2.0 * (meanLength * BeatDurationMs / 16.0))) - tuplet.ms;
      break;
    }
    default: ms = roundedMs(d); break;
  }
  // Any note with a positive length lasts at least 1 ms, even when the closing remainder comes out
  // at zero or less.
  ms = std::max<int64_t>(ms, length > 0 ? 1 : 0);
  // The closing note is not added to the totals, and the next opening note resets them.
  if (tupletRole == 1 || tupletRole == 2) {
    tuplet.lengths += length;
    tuplet.ms += ms;
  }
  return heldIn32Bits(ms);
}

void convertAbcNotes() {
  // Stop 7277 is raised before Tempo is used as a divisor.
  if (Tempo <= 0) stopProgram(0, 7277);
  ExerciseNoteCount = AbcNoteCount;
  // Tempo 120 gives BeatDurationMs 500 and HalfBeatMs 250.
  BeatDurationMs = 60.0 / Tempo * 1000.0;
  HalfBeatMs = BeatDurationMs / 2.0;
  BeatCurveSlope = MeterDenominator / 4.0 * 30.0 / HalfBeatMs;
  OriginalKeySignature = KeySignature;
  OriginalTempo = Tempo;

  TupletDurations tuplet;
  // The bound is inclusive, so ExerciseNoteCount + 1 records are converted.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    const AbcNote& from = AbcNotes[static_cast<size_t>(i)];
    ExerciseNote& note = ExerciseNotes[static_cast<size_t>(i)];
    // Scoring fields are reset so that no results survive from an earlier run.
    note.PlayedAt = -1;
    note.OnsetPeakSample = 0;
    note.OnsetPeakLevel = 0;
    note.BodyPeakLevel = 0;
    note.ScoredOrigin = 0;
    note.IntervalMark = 0;
    note.MovedDown = 0;
    note.StartTime = from.StartTime;
    note.StartTimeMs = msOf64ths(from.StartTime);
    note.FirstBeatEvent = from.FirstBeatEvent;
    note.BarKind = from.BarKind;
    note.BarSpaceTotal = from.BarSpaceTotal;
    note.Letter = from.Letter;
    note.CountLabel = from.CountLabel;
    note.Length = from.Length;
    note.DurationMs = durationMsOf(from.Length, from.TupletRole, from.TupletSize, tuplet);
    note.PitchPosition = from.PitchPosition;
    note.Pitch = from.Pitch;
    note.StaffPosition = from.StaffPosition;
    note.LedgerLines = from.LedgerLines;
    note.LedgerBase = from.LedgerBase;
    note.Syllable = from.Syllable;
    note.ChordSymbol = from.ChordSymbol;
    note.ChordCode = from.ChordCode;
    note.Accidental = from.Accidental;
    note.Decoration = from.Decoration;
    note.ArcRole = from.ArcRole;
    note.TieMark = from.TieMark;
    note.ArcBalance = from.ArcBalance;
    note.Arcs[0] = from.Arcs[0];
    note.Arcs[1] = from.Arcs[1];
    note.BeamRole = from.BeamRole;
    note.BeamFirst = from.BeamFirst;
    note.BeamLast = from.BeamLast;
    note.BeamTop = from.BeamTop;
    note.TupletSize = from.TupletSize;
    note.TupletRole = from.TupletRole;
    note.BandHigh = from.BandHigh;
    note.BandLow = from.BandLow;
    note.Label.clear();
    // The flat spelling is chosen when StaffPosition exceeds PitchPosition, the same test
    // setChordFromNotePitch uses.
    noteLabel(note.StaffPosition > note.PitchPosition, note.Pitch, i, note.Label);
  }
  // Every band is finished before a band can reach to the next note's.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) pitchBandOf(i);
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) widenPitchBandToNextNote(i);

  NotesStartX = notesStartXOfKey(KeySignature);
  TimeSignatureX = NotesStartX - 60;
}

void convertAbcChords() {
  StartTimeClock clock;
  TupletDurations tuplet;
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) {
    const AbcNote& from = AbcChords[static_cast<size_t>(i)];
    ExerciseNote& chord = ExerciseChords[static_cast<size_t>(i)];
    chord.PlayedAt = -1;
    chord.OnsetPeakSample = 0;
    chord.OnsetPeakLevel = 0;
    chord.ScoredOrigin = 0;
    // The previous length is read from the chord record already converted in this loop.
    const int32_t previousLength = i > 0 ? ExerciseChords[static_cast<size_t>(i) - 1].Length : 0;
    chord.StartTime = nextStartTime(clock, i, previousLength, from.TupletRole, from.TupletSize);
    if (i == 0) {
      chord.StartTimeMs = 0;
    } else if (from.TupletRole == 2 || from.TupletRole == 3) {
      const ExerciseNote& previous = ExerciseChords[static_cast<size_t>(i) - 1];
      chord.StartTimeMs = heldIn32Bits(static_cast<int64_t>(previous.StartTimeMs) + previous.DurationMs);
    } else {
      chord.StartTimeMs = msOf64ths(chord.StartTime);
    }
    chord.DurationMs = durationMsOf(from.Length, from.TupletRole, from.TupletSize, tuplet);
    chord.Length = from.Length;
    chord.ChordSymbol = from.ChordSymbol;
    chord.ChordCode = from.ChordCode;
    chord.Decoration = from.Decoration;
    chord.BarSpaceTotal = from.BarSpaceTotal;
    chord.TupletSize = from.TupletSize;
    chord.TupletRole = from.TupletRole;
  }
  // The entry at index ExerciseChordCount takes the last note's start time, so the chords end with
  // the tune.
  ExerciseNote& end = ExerciseChords[static_cast<size_t>(ExerciseChordCount)];
  end.StartTime = ExerciseNotes[static_cast<size_t>(ExerciseNoteCount)].StartTime;
  end.StartTimeMs = msOf64ths(end.StartTime);
  // The last real chord is given 999999 ms, so it sounds on to the end.
  if (ExerciseChordCount >= 1) ExerciseChords[static_cast<size_t>(ExerciseChordCount) - 1].DurationMs = 999999;

  // Every slot in the table gets Played -1, but only the first BeatEventCount are timed; each gap
  // is written when the next event is timed, so the last event's GapMs is left as it was.
  for (int32_t i = 0; i < BeatEventTableSize; ++i) {
    BeatEvent& event = BeatEvents[static_cast<size_t>(i)];
    event.Played = -1;
    if (i >= BeatEventCount) continue;
    event.TimeMs = msOf64ths(event.Time);
    if (i > 0) {
      BeatEvent& previous = BeatEvents[static_cast<size_t>(i) - 1];
      previous.GapMs = heldIn32Bits(static_cast<int64_t>(event.TimeMs) - previous.TimeMs);
    }
  }
}

void setChordFromNotePitch(int32_t n) {
  // Indices outside the note table are ignored.
  if (n < 0 || n >= ExerciseNoteTableSize) return;
  const ExerciseNote& note = ExerciseNotes[static_cast<size_t>(n)];
  // The double modulo keeps negative pitches in range: pitch 3 gives 0 (C), and pitch -10 gives
  // 11.
  const int32_t pitchClass = ((note.Pitch + 9) % 12 + 12) % 12;  // 0 = C
  // Codes step by 5 per pitch class: pitch class 0 gives 160 and pitch class 11 gives 215.
  const int32_t majorChord = 160 + 5 * pitchClass;
  const bool flat = note.StaffPosition > note.PitchPosition;
  ExerciseNote& chord = ExerciseChords[static_cast<size_t>(n)];
  chord.ChordSymbol = flat ? chordNameFlat(majorChord) : chordNameSharp(majorChord);
  chord.ChordCode = chordCodeOf(chord.ChordSymbol);
}
