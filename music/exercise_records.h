#pragma once
// A lesson's exercise: the parts read from "ExerciseParts.txt", the prepared tune notes and
// chords (ExerciseNote) made from the ABC reader's tables, and the copies taken when a lesson
// has been prepared. The Veskon Test, the tune engine, the replay and the performance view read
// these tables; the tune engine writes the scoring fields of the prepared notes.

#include <array>
#include <cstdint>
#include <string>

#include "music/abc_records.h"

// One part of the tune: one line of the parts file.
struct ExercisePart {
  int32_t Start;        // index of the part's first note in ExerciseNotes
  int32_t End;          // index of its last note
  int32_t Kind;         // 0 fixed "f", 1 shuffled "s", 2 random natural pitches "c", 3 random pitches "r", 4 "h"
  int32_t Low;          // lowest note index of random pitches
  int32_t High;         // highest, at most 51
  int32_t Mode;         // 0 "a", 1 "b", 2 "c", 3 "x", 4 "r"
  int32_t Value;        // 0..50
  int32_t RandomPitch;  // drawn in Low..High when the part is read, 0..74
  int32_t LastPitch;    // pitch of the part's last sounding note after the preparation
  int32_t Move;         // interval-move code 0..50
  int32_t EndMark;      // 5, and 9 on the last part
  uint8_t Current;      // 1 for the part being practised
};

// Kinds of ExercisePart.
enum PartKind : int32_t {
  PartFixed = 0,
  PartShuffled = 1,
  PartNaturalPitches = 2,
  PartRandomPitches = 3,
  PartShuffledH = 4,
};

// One prepared tune note or chord.
struct ExerciseNote {
  int32_t PlayedAt;     // AudioClock time at which the note was played, -1 until then
  int32_t StartTimeMs;  // onset in ms from tune time 0
  double StartTime;     // onset in 64ths from tune time 0
  int32_t FirstBeatEvent;
  int32_t OnsetPeakSample;  // scoring fields, written by the tune engine
  int32_t OnsetPeakLevel;
  int32_t BodyPeakSample;
  int32_t BodyPeakLevel;
  int32_t ScoredOrigin;
  int32_t BarKind;
  int32_t BarSpaceTotal;
  char Letter;  // 'r' marks a rest
  int32_t IntervalMark;
  char CountLabel;
  int32_t Length;      // 64ths
  int32_t DurationMs;  // tuplets shortened; 999999 on the last chord
  double BandHigh;     // bounds of a correct sung frequency, Hz
  double BandLow;
  int32_t PitchPosition;  // staff position of the sounding pitch
  int32_t Pitch;          // note index 0..74
  int32_t StaffPosition;  // written staff position
  int32_t LedgerLines;
  int32_t LedgerBase;
  uint8_t MovedDown;
  std::string Syllable;  // texts of at most 255 characters
  std::string Label;
  std::string ChordSymbol;
  int32_t ChordCode;
  char Accidental;  // ' ', '^', '_', '='
  char Decoration;  // 'L' loud, 'T' soft, other normal
  int32_t ArcRole;  // 0 none, 1 arc starts, 2 inside, 3 arc ends
  int32_t TieMark;  // 0 none, 1 tie start, 2 tie middle, 3 tie end
  int32_t ArcBalance;
  std::array<ArcSpan, 3> Arcs;  // levels 0 and 1 from the AbcNote, level 2 stays 0
  int32_t BeamRole;
  int32_t BeamFirst;
  int32_t BeamLast;
  int32_t BeamTop;
  int32_t TupletSize;
  int32_t TupletRole;  // 0 none, 1 first, 2 middle, 3 last
};

// The exercise kinds named by line 1 of the parts file (7 and 8 have no keyword; 25 marks a
// line 1 with no keyword).
enum class ExerciseType : int32_t {
  Pitch = 0,
  Rhythm = 1,
  Loudness = 2,
  NoteOk = 3,
  Song = 4,
  IntervalFirst = 5,
  IntervalLast = 6,
  NameInterval = 9,
  LeftOrRight = 10,
  HowManyNotes = 11,
  WhichNote = 12,
  NoteInChord = 13,
  SingleChordNote = 14,
  EarTraining = 15,
  Triad = 16,
  SeventhChord = 17,
  MoveNotes = 18,
  LearningBox = 19,
  SingleNoteRecognition = 20,
  IntervalRecognition = 21,
  SamePitchExercise = 22,
  AbsolutePitchTest = 23,
  VeskonTest = 24,
  NoExerciseType = 25,
};

inline constexpr int32_t ExercisePartLimit = 1024;  // parts; the end entry follows the last
inline constexpr int32_t ExerciseNoteTableSize = AbcNoteTableSize;

using ExercisePartTable = std::array<ExercisePart, ExercisePartLimit + 1>;
using ExerciseNoteTable = std::array<ExerciseNote, ExerciseNoteTableSize>;

extern ExercisePartTable ExerciseParts;
extern ExerciseType CurrentExerciseType;
// The time factor of the exercise, line 2 of the parts file (1.0 until a lesson file sets it).
extern double ExerciseTimeFactor;

extern int32_t CurrentPartStart;
extern int32_t CurrentPartEnd;
extern int32_t CurrentPartMode;
extern int32_t CurrentPartValue;
extern int32_t CurrentPartRandomPitch;

extern ExerciseNoteTable ExerciseNotes;  // index ExerciseNoteCount holds the end record
extern int32_t ExerciseNoteCount;
extern ExerciseNoteTable OriginalExerciseNotes;
extern ExerciseNoteTable ExerciseChords;
extern int32_t ExerciseChordCount;
extern ExerciseNoteTable OriginalExerciseChords;
extern BeatEventTable OriginalBeatEvents;
