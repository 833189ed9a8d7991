#pragma once
// Note and chord conversion: turns the ABC reader's AbcNote records into prepared ExerciseNotes
// with their times in milliseconds at the tune's tempo, pitch bands, labels and written
// positions, and gives the beat events their millisecond times. A time t in 64ths lasts
// t x BeatDurationMs / 16 ms, rounded to the nearest millisecond (halves to even).

#include <cstdint>

extern double BeatDurationMs;  // ms per beat: 60000 / Tempo
extern double HalfBeatMs;
extern double BeatCurveSlope;  // MeterDenominator / 4 x 30 / HalfBeatMs
extern int32_t OriginalKeySignature;
extern int32_t OriginalTempo;
extern int32_t NotesStartX;     // x where the time axis of the staff begins, by key
extern int32_t TimeSignatureX;  // NotesStartX - 60

// NotesStartX of a key index: the room the key signature takes right of the clef.
int32_t notesStartXOfKey(int32_t key);

// Milliseconds of a time: rounded, halves to even, held within the 32-bit range.
int32_t roundedMs(double ms);

// What the durations of the current tuplet have added up to: its notes' written lengths and
// their durations in ms.
struct TupletDurations {
  int64_t lengths = 0;
  int64_t ms = 0;
};

// The duration in ms of a note of `length` 64ths in its tuplet role (the first note of a tuplet
// sets CurrentTupletSize to its size p). Each note of a tuplet lasts 2 / p of its length; the last
// one takes what the rounding of the others left of the whole tuplet, 2 / p of all their lengths
// rounded, so that the tuplet lasts exactly as long as its notes' onsets say (a triplet of
// quarters at 120: 333, 333, 334; a duplet of eighths at 60 in 6/8: 500, 500). A note of a
// positive length lasts at least 1 ms. Called for the notes in their order, with one
// TupletDurations for the sequence.
int32_t durationMsOf(int32_t length, int32_t tupletRole, int32_t tupletSize, TupletDurations& tuplet);

// Fills ExerciseNotes 0..AbcNoteCount (the end record included) from AbcNotes, sets
// ExerciseNoteCount and the tempo globals. Reads Tempo, MeterDenominator, KeySignature,
// PitchBandCents and NoteTextMode. A Tempo not above 0 is fatal stop 7277.
void convertAbcNotes();

// Fills ExerciseChords 0..ExerciseChordCount from AbcChords (onsets, durations, symbols), with the
// end record starting where the tune's end record starts and the last chord lasting 999999 ms,
// and gives the beat events their TimeMs and GapMs. Expects convertAbcNotes to have run. Chords
// are timed in 64ths as notes are; a chord outside a tuplet starts in ms where a note at its time
// starts, and the later chords of a tuplet follow the rounded durations of the chords before them.
void convertAbcChords();

// Sets ChordSymbol and ChordCode of ExerciseChords[n] to the major chord of the pitch of
// ExerciseNotes[n], named with a flat when the note is written as a flat.
void setChordFromNotePitch(int32_t n);
