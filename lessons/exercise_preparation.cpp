/*
 * Prepares a loaded lesson's exercise before it starts. It chooses the note spelling and view
 * scale. Each part that is not fixed and passes partMayBeShuffled then has its notes shuffled,
 * with their start times and beat events rebuilt; natural-pitch and random-pitch parts also get
 * newly drawn pitches. A second pass over all parts applies the move codes and records each part's
 * last sounding pitch, and the interval exercises then mark their notes. Only after these changes
 * are the notes, chords, beat events and tempo copied into the Original tables, so those copies
 * hold the prepared exercise.
 */
#include "lessons/exercise_preparation.h"

#include <algorithm>
#include <cmath>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/random_numbers.h"
#include "lessons/abc_reader.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "lessons/tune_timing.h"
#include "music/note_labels.h"
#include "music/note_spelling.h"
#include "music/note_staff_position.h"
#include "music/notes.h"
#include "music/pitch_bands.h"
#include "music/staff_positions.h"
#include "music/tune_engine_state.h"

float TimeScale = 0.0f;
int32_t ViewTimeSpan = 0;

namespace {

constexpr int32_t StopOnsetEventKind = 7270;
constexpr int32_t StopFurtherEventKind = 7271;
constexpr int32_t HighestNote = 74;
constexpr int32_t PitchOfSilentPart = 36;

ExerciseNote& noteAt(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }
BeatEvent& eventAt(int32_t i) { return BeatEvents[static_cast<size_t>(i)]; }

// Times are in 64ths with BeatDurationMs per 16 of them: 32 64ths at 500 ms give 1000 ms before
// roundedMs rounds.
int32_t msOf64ths(double time) { return roundedMs(time * BeatDurationMs / 16.0); }

// Bar kinds outside the AbcBarSpace table add no space.
int32_t barSpaceOf(int32_t barKind) {
  return barKind >= 0 && barKind < static_cast<int32_t>(AbcBarSpace.size()) ? AbcBarSpace[static_cast<size_t>(barKind)]
                                                                            : 0;
}

// The counting of the beat events, a quarter of the beat unit at a time: a beat (kind 1, labelled
// with its number), "e" (3), "+" (2), "a" (4), and the next beat.
struct CountingState {
  int32_t kind;
  char label;
  int32_t beat;

  // The kinds run 1, 3, 2, 4 and back to 1, and only the return to 1 advances the beat, wrapping
  // at the meter numerator: beat 2 in a meter of 3 becomes 0. A kind outside 1..4 also restarts at
  // a beat.
  void advance() {
    switch (kind) {
      case 1:
        kind = 3;
        label = 'e';
        break;
      case 3:
        kind = 2;
        label = '+';
        break;
      case 2:
        kind = 4;
        label = 'a';
        break;
      default:
        kind = 1;
        beat = MeterNumerator > 0 ? (beat + 1) % MeterNumerator : 0;
        label = beatCountLabel(beat);
        break;
    }
  }
};

// Any of these roles in a note or its chord keeps partMayBeShuffled from allowing the part.
bool hasGroupRole(const ExerciseNote& note) {
  return note.TupletRole != 0 || note.ArcRole != 0 || note.TieMark != 0 || note.BeamRole != 0;
}

// The exercise types whose notes carry pitch syllables and labels.
bool namesPitches() {
  return CurrentExerciseType == ExerciseType::Pitch || CurrentExerciseType == ExerciseType::NoteOk ||
         CurrentExerciseType == ExerciseType::IntervalFirst || CurrentExerciseType == ExerciseType::IntervalLast;
}

// A note's new pitch: its sounding and written staff positions, its band, and for the pitch
// exercises its syllable and label.
void setNotePitch(int32_t j, int32_t pitch) {
  ExerciseNote& note = noteAt(j);
  note.Pitch = pitch;
  note.PitchPosition = staffPositionOf(pitch);
  setNoteStaffPosition(j, note.PitchPosition);
  pitchBandOf(j);
  if (namesPitches()) {
    // The syllable and label are spelled flat when the written StaffPosition, as
    // setNoteStaffPosition leaves it, lies above the sounding PitchPosition.
    const bool flat = note.StaffPosition > note.PitchPosition;
    fixedDoSyllable(flat, pitch, note.Syllable);
    note.Label.clear();
    noteLabel(flat, pitch, j, note.Label);
  }
}

// A black key drawn for a natural-only range moves up one, or down one when it is the top of the
// range.
int32_t drawPitch(int32_t low, int32_t high, bool naturalOnly) {
  int32_t p = low + randomBelow(high - low + 1);
  if (naturalOnly && isBlackKey(p)) p = p < high ? p + 1 : p - 1;
  return p;
}

}  // namespace

// Lesson 4 reads from "lesson1/" (4 - 3); any other number outside 1..4 gives false and leaves
// names untouched.
bool lessonFileNames(int32_t lesson, LessonFileNames& names) {
  std::string folder;
  switch (lesson) {
    case 1: folder = "Introduction/"; break;
    case 2: folder = "Lesson1/"; break;
    case 3: folder = "Lesson2/"; break;
    case 4: folder = "lesson" + std::to_string(lesson - 3) + "/"; break;
    default: return false;
  }
  names.notes = LessonDataFolder + folder + "ABC-Notes.txt";
  names.chords = LessonDataFolder + folder + "ABC-Chords.txt";
  names.parts = LessonDataFolder + folder + "ExerciseParts.txt";
  return true;
}

bool flatSpellingOfKey(int32_t key, int32_t keyIsMinor) {
  // C is written with flats only in A minor.
  return isFlatKey(key) || (key == 0 && keyIsMinor == 1);
}

// Tessitura 1 lowers a range by two octaves and 2 by one, so low 30 becomes 6 or 18; any other
// value keeps it.
int32_t tessituraShift(int32_t tessitura) {
  switch (tessitura) {
    case 1: return -24;
    case 2: return -12;
    default: return 0;
  }
}

// Only codes 1..37, the "u", "d" and "r" codes with k up to 12, can move notes; 0 and the "R"
// codes from 38 on do not.
bool moveCodeMoves(int32_t code) { return code >= 1 && code <= 37; }

// For k = 3: code 8 gives 3 up, 9 gives 3 down, 10 gives 3 in a direction drawn at random; code 1
// (k = 0) gives 0.
int32_t intervalOfMove(int32_t code) {
  if (!moveCodeMoves(code) || code == 1) return 0;
  switch (code % 3) {
    case 2: return (code + 1) / 3;  // 3k - 1: k up
    case 0: return -(code / 3);     // 3k: k down
    default: {                      // 3k + 1: k up or down
      const int32_t k = (code - 1) / 3;
      return randomBelow(2) == 0 ? k : -k;
    }
  }
}

bool partMayBeShuffled(const ExercisePart& part) {
  if (part.Start < 0 || part.End < part.Start || part.End >= ExerciseNoteCount) return false;
  if (part.End - part.Start + 1 > ShuffleCapacity) return false;
  for (int32_t j = part.Start; j <= part.End; ++j) {
    if (hasGroupRole(noteAt(j))) return false;
    // Only chords of the tune count: records past the chord count belong to no chord.
    if (j < ExerciseChordCount && hasGroupRole(ExerciseChords[static_cast<size_t>(j)])) return false;
  }
  return true;
}

// Also reads FirstBeatEvent of the record after the part's last note, which the End <
// ExerciseNoteCount check in partMayBeShuffled keeps within the notes read.
void shufflePart(const ExercisePart& part) {
  static std::array<ExerciseNote, ShuffleCapacity> workList;
  static std::array<int32_t, ShuffleCapacity> workEvents;
  static std::array<int32_t, ShuffleCapacity> placedEvents;
  const int32_t start = part.Start;
  const int32_t n = part.End - part.Start;

  const ExerciseNote& first = noteAt(start);
  const double keptStartTime = first.StartTime;
  const char keptCountLabel = first.CountLabel;
  const int32_t keptBarSpaceTotal = first.BarSpaceTotal;
  const int32_t keptBarKind = first.BarKind;
  const int32_t e = first.FirstBeatEvent;
  // A part whose first note has no valid beat event is left unshuffled.
  if (e < 0 || e >= BeatEventTableSize) return;
  const BeatEvent kept = eventAt(e);

  // Each note's event count is the distance to the next note's first event. Since the shuffle only
  // permutes these counts and the lengths, the events after the part and the next note's start
  // time stay where they were.
  for (int32_t k = 0; k <= n; ++k) {
    workList[static_cast<size_t>(k)] = noteAt(start + k);
    workEvents[static_cast<size_t>(k)] = noteAt(start + k + 1).FirstBeatEvent - noteAt(start + k).FirstBeatEvent;
  }
  // The part's bar line stays at its start: the first note's bar kind is cleared before the draw
  // and restored below on whichever note lands first.
  workList[0].BarKind = 0;
  int32_t remaining = n + 1;
  // Draws without repetition: the chosen entry is removed by shifting the rest down, so each note
  // is placed exactly once.
  for (int32_t k = 0; k <= n; ++k) {
    const int32_t r = randomBelow(remaining);
    noteAt(start + k) = workList[static_cast<size_t>(r)];
    placedEvents[static_cast<size_t>(k)] = workEvents[static_cast<size_t>(r)];
    for (int32_t m = r; m + 1 < remaining; ++m) {
      workList[static_cast<size_t>(m)] = workList[static_cast<size_t>(m) + 1];
      workEvents[static_cast<size_t>(m)] = workEvents[static_cast<size_t>(m) + 1];
    }
    --remaining;
  }

  ExerciseNote& head = noteAt(start);
  head.BarKind = keptBarKind;
  head.StartTime = keptStartTime;
  head.StartTimeMs = msOf64ths(keptStartTime);
  head.FirstBeatEvent = e;
  head.CountLabel = keptCountLabel;
  head.BarSpaceTotal = keptBarSpaceTotal;

  int32_t barSpace = keptBarSpaceTotal;
  int32_t eventBarSpace = kept.BarSpace;
  int32_t cursor = e;
  double time = kept.Time;
  CountingState counting {kept.Kind, kept.Label, kept.BeatNumber};
  // One event per quarter of the beat unit, in 64ths: 4 for a denominator of 4, 2 for 8, 8 for 2;
  // a denominator of 0 counts as 4.
  const double step = std::nearbyint(16.0 / (MeterDenominator > 0 ? MeterDenominator : 4));

  for (int32_t k = 0; k <= n; ++k) {
    const int32_t j = start + k;
    ExerciseNote& note = noteAt(j);
    // Later notes take their start time, bar-space total and first event from the note now before
    // them.
    if (k >= 1) {
      const ExerciseNote& previous = noteAt(j - 1);
      note.StartTime = previous.StartTime + previous.Length;
      note.StartTimeMs = msOf64ths(note.StartTime);
      note.BarSpaceTotal = barSpace;
      note.FirstBeatEvent = cursor;
      barSpace += barSpaceOf(note.BarKind);
      eventBarSpace += barSpaceOf(note.BarKind);
    }
    const int32_t events = placedEvents[static_cast<size_t>(k)];
    for (int32_t m = 0; m < events && cursor < BeatEventTableSize; ++m) {
      // Only the kept event's kind can lie outside 1..4, since advance yields 1..4 afterwards.
      if (counting.kind < 1 || counting.kind > 4) stopProgram(0, m == 0 ? StopOnsetEventKind : StopFurtherEventKind);
      BeatEvent& event = eventAt(cursor);
      event.Note = kept.Note + k;
      const bool onset = m == 0;
      event.SoundingOnset = onset ? 1 : 0;
      event.BarFlag = onset && note.BarKind != 0 ? 1 : 0;
      event.BarSpace = onset && note.BarKind != 0 ? eventBarSpace : 0;
      event.BarSpaceTotal = note.BarSpaceTotal;
      event.InTuplet = 0;
      event.Kind = counting.kind;
      event.Label = counting.label;
      event.BeatNumber = counting.beat;
      event.Time = time;
      event.TimeMs = msOf64ths(time);
      // The gap from the event before, also across note boundaries, so that no gap is left over
      // from the order before the shuffle.
      if (cursor > e) eventAt(cursor - 1).GapMs = event.TimeMs - eventAt(cursor - 1).TimeMs;
      // The note's count label is the label of its onset (the part's first note keeps its own).
      if (onset && k >= 1) note.CountLabel = event.Label;
      ++cursor;
      time += step;
      counting.advance();
    }
  }
}

void drawRandomPitches(const ExercisePart& part, int32_t tessitura) {
  const int32_t shift = tessituraShift(tessitura);
  // The range moved to the tessitura stays among the note indices: a low voice does not get
  // pitches below A1.
  const int32_t low = std::clamp(part.Low + shift, 0, HighestNote);
  const int32_t high = std::clamp(part.High + shift, low, HighestNote);
  const bool naturalOnly = part.Kind == PartNaturalPitches;
  for (int32_t j = part.Start; j <= part.End; ++j) {
    int32_t p = drawPitch(low, high, naturalOnly);
    // Up to three redraws avoid repeating the previous note's pitch, also across the part's start;
    // a one-pitch range is not redrawn.
    if (j > 0 && high != low) {
      for (int32_t retry = 0; retry < 3 && noteAt(j - 1).Pitch == p; ++retry) p = drawPitch(low, high, naturalOnly);
    }
    setNotePitch(j, p);
    // When notes and chords match one to one, each chord follows its note's new pitch.
    if (ExerciseNoteCount == ExerciseChordCount) setChordFromNotePitch(j);
  }
}

// The new pitch is taken from the previous note and held within 0..74; note 0 and rests stay as
// they are.
void moveNoteByInterval(int32_t j, int32_t d) {
  if (j < 1 || j >= ExerciseNoteTableSize) return;
  ExerciseNote& note = noteAt(j);
  if (note.Letter == 'r') return;
  setNotePitch(j, std::clamp(noteAt(j - 1).Pitch + d, 0, HighestNote));
  note.MovedDown = static_cast<uint8_t>(d < 0 ? 1 : 0);
}

void applyPartMove(const ExercisePart& part) {
  if (!moveCodeMoves(part.Move)) return;
  // Notes Start + 1, Start + 3, ... move from their predecessors, which this loop leaves alone, so
  // each pair forms the interval; for a 3k + 1 code each pair draws its own direction.
  for (int32_t j = part.Start + 1; j <= part.End; j += 2) moveNoteByInterval(j, intervalOfMove(part.Move));
}

int32_t lastPitchOfPart(const ExercisePart& part) {
  for (int32_t j = part.End; j >= part.Start; --j) {
    if (noteAt(j).Letter != 'r') return noteAt(j).Pitch;
  }
  // A part of rests only gives pitch 36.
  return PitchOfSilentPart;
}

void setViewScale() {
  // With BeatDurationMs 500 and a time factor of 1, TimeScale is 2100 / 500 × 0.034 = 0.1428 and
  // the span 1280 / 0.1428, about 8964; a beat length of 0 leaves both at 0.
  TimeScale = BeatDurationMs > 0 ? static_cast<float>(2100.0 / BeatDurationMs * 0.034 * ExerciseTimeFactor) : 0.0f;
  ViewTimeSpan = TimeScale > 0 ? static_cast<int32_t>(std::nearbyint(1280.0 / TimeScale)) : 0;
}

void prepareExercise(int32_t partCount, int32_t tessitura) {
  FlatSpelling = flatSpellingOfKey(KeySignature, KeyIsMinor);
  setViewScale();

  // Shuffling precedes the pitch draw, and both precede the moves below, so moves act on the final
  // order and pitches; fixed parts are only moved.
  for (int32_t p = 0; p < partCount; ++p) {
    const ExercisePart& part = ExerciseParts[static_cast<size_t>(p)];
    if (part.Kind == PartFixed || !partMayBeShuffled(part)) continue;
    shufflePart(part);
    if (part.Kind == PartNaturalPitches || part.Kind == PartRandomPitches) drawRandomPitches(part, tessitura);
  }
  for (int32_t p = 0; p < partCount; ++p) {
    ExercisePart& part = ExerciseParts[static_cast<size_t>(p)];
    applyPartMove(part);
    // Moved notes carry their chords along when notes and chords match one to one.
    if (part.Move != 0 && ExerciseNoteCount == ExerciseChordCount) {
      for (int32_t j = part.Start; j <= part.End; ++j) setChordFromNotePitch(j);
    }
    part.LastPitch = lastPitchOfPart(part);
  }

  // IntervalFirst marks every note of a part but its first, IntervalLast every note but its last.
  if (CurrentExerciseType == ExerciseType::IntervalFirst || CurrentExerciseType == ExerciseType::IntervalLast) {
    const bool first = CurrentExerciseType == ExerciseType::IntervalFirst;
    for (int32_t p = 0; p < partCount; ++p) {
      const ExercisePart& part = ExerciseParts[static_cast<size_t>(p)];
      for (int32_t j = part.Start; j <= part.End; ++j) {
        if (j != (first ? part.Start : part.End)) noteAt(j).IntervalMark = 1;
      }
    }
  }

  // The note and chord copies include the end record at index count.
  std::copy_n(ExerciseNotes.begin(), ExerciseNoteCount + 1, OriginalExerciseNotes.begin());
  std::copy_n(ExerciseChords.begin(), ExerciseChordCount + 1, OriginalExerciseChords.begin());
  std::copy_n(BeatEvents.begin(), BeatEventCount, OriginalBeatEvents.begin());
  OriginalTempo = Tempo;
  NotesStartX = notesStartXOfKey(KeySignature);
  TimeSignatureX = NotesStartX - 60;

  FrameAltPitchFlag.fill(0);
  FrameAltPitch.fill(0.0);
  FrameAltHeight.fill(0.0f);
}

// Lesson 1 opens the introduction, lesson 4 the dummy lesson, and every other number the note
// selection.
int32_t screenAfterLessonLoading(int32_t lesson) {
  switch (lesson) {
    case 1: return ScreenIntroduction;
    case 4: return ScreenDummyLesson;
    default: return ScreenNoteSelection;
  }
}
