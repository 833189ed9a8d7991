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

// The duration in ms of a note of `length` 64ths in its tuplet role (the first note of a tuplet
// sets CurrentTupletSize to its size p); the notes of a tuplet of p share the time of two, and
// its last note takes what the rounding of the others left.
int32_t durationMsOf(int32_t length, int32_t tupletRole, int32_t tupletSize);

// Fills ExerciseNotes 0..AbcNoteCount (the end record included) from AbcNotes, sets
// ExerciseNoteCount and the tempo globals. Reads Tempo, MeterDenominator, KeySignature,
// PitchBandCents and NoteTextMode. A Tempo not above 0 is fatal stop 7277.
void convertAbcNotes();

// Fills ExerciseChords 0..ExerciseChordCount from AbcChords (onsets, durations, symbols), with the
// end record starting where the tune's end record starts and the last chord lasting 999999 ms,
// and gives the beat events their TimeMs and GapMs. Expects convertAbcNotes to have run.
void convertAbcChords();

// Sets ChordSymbol and ChordCode of ExerciseChords[n] to the major chord of the pitch of
// ExerciseNotes[n], named with a flat when the note is written as a flat.
void setChordFromNotePitch(int32_t n);
