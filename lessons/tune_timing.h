#pragma once
// Tune timing: the final pass of the ABC reader over a table of notes. It adds the end record (a
// quarter-note rest after the last note), derives tie marks, refines the beam roles of short
// notes, marks the notes of each tuplet, computes every note's start time and the pickup of an
// incomplete first bar, and for the tune builds the counting grid of beat events: one event at
// every quarter-beat step of the meter plus the inner notes of tuplets, labelled the way a
// musician counts sixteenths ('1', 'e', '+', 'a'; 't' and 'l' in triplets).
//
// Times count 64th notes (a quarter note is 16). A tuplet of p notes takes the time of two of its
// notes: "(3" gives triplets, "(2" leaves the lengths as written.

#include <cstdint>
#include <string>

#include "music/abc_records.h"

// The tuplet size being timed; the note conversion and the tune engine use it the same way.
extern int32_t CurrentTupletSize;

// Completes notes 0..count - 1 and the end record at count; sets pickup. With beats, also builds
// the beat events and sets *beatCount and the notes' FirstBeatEvent and CountLabel. Fatal stops
// (named for fileName): 3508 more beat events than the table holds, 3510 a tuplet mark with fewer
// notes after it than its size, 3511 a meter that cannot be counted.
void completeAbcTune(AbcNoteTable& notes, int32_t count, int32_t meterNumerator, int32_t meterDenominator,
                     int32_t& pickup, BeatEventTable* beats, int32_t* beatCount, const std::string& fileName);

// The divisor of a tuplet of size p: p itself, or 2 (lengths as written) for a size below 1.
int32_t tupletDivisor(int32_t p);

// The running start time (64ths) of a sequence of notes or chords. Each note of a tuplet of p
// lasts 2 / p of its written length, so that the tuplet as a whole takes 2 / p of the written
// lengths of all its notes: the time of two of them when they are equal ("(3" triplets, "(2"
// lengths as written, "(4" four in the time of two), and start times never go back when they are
// not.
struct StartTimeClock {
  double time = 0.0;          // start of the note just timed
  double tupletStart = 0.0;   // start of the current tuplet
  int64_t tupletLengths = 0;  // written lengths of the tuplet's notes timed so far
  bool afterTuplet = false;   // the note just timed ended a tuplet
  int32_t previousRole = 0;   // tuplet role of the note just timed
};

// The start time of the next note (the first when index is 0), given the written length of the
// note before it and its own tuplet role and size. A tuplet's first note (and note 0) sets
// CurrentTupletSize.
double nextStartTime(StartTimeClock& clock, int32_t index, int32_t previousLength, int32_t tupletRole,
                     int32_t tupletSize);

// The counting label of a beat 0.. of the bar: '1' for the first; beats from the tenth on carry
// the last digit of their number ('0' for 10, '1' for 11, '2' for 12), never a sign.
char beatCountLabel(int64_t beatNumber);
