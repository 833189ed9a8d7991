/*
 * Rebuilds a prepared tune's notes and chords for the current Transposition, always starting from
 * the saved copies in OriginalExerciseNotes and OriginalExerciseChords. transposeTune first
 * restores every note's position fields. It then picks FlatSpelling from the key and walks the
 * notes, either moving each pitch and recomputing its staff position, band and names, or putting
 * back the saved state. Pitch bands are widened in a separate pass, and the chords are moved last
 * with the same FlatSpelling. Every loop runs from 0 up to and including its count.
 */
#include "tunes/transposition.h"

#include "lessons/note_conversion.h"
#include "music/abc_records.h"
#include "music/chord_codes.h"
#include "music/exercise_records.h"
#include "music/note_labels.h"
#include "music/note_spelling.h"
#include "music/note_staff_position.h"
#include "music/pitch_bands.h"
#include "music/staff_positions.h"

int32_t Transposition = 0;

namespace {

constexpr int32_t FirstChordCode = 160;
// Adding 5 codes per semitone keeps a chord's kind while moving its root; for example, saved code
// 218 up 3 semitones gives (15 + 58) mod 60 + 160 = 173.
constexpr int32_t SampledChordCodes = 60;  // 12 roots x 5 kinds
constexpr int32_t FirstOtherChordCode = 280;
constexpr int32_t OtherChordCodes = 96;  // 12 roots x 8 kinds

ExerciseNote& noteAt(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }
const ExerciseNote& savedNoteAt(int32_t i) { return OriginalExerciseNotes[static_cast<size_t>(i)]; }

// Copies only the position and spelling fields; Syllable and Label are left as they are and
// handled by the caller.
void restorePosition(int32_t i) {
  ExerciseNote& note = noteAt(i);
  const ExerciseNote& saved = savedNoteAt(i);
  note.Letter = saved.Letter;
  note.PitchPosition = saved.PitchPosition;
  note.Pitch = saved.Pitch;
  note.StaffPosition = saved.StaffPosition;
  note.LedgerLines = saved.LedgerLines;
  note.LedgerBase = saved.LedgerBase;
  note.Accidental = saved.Accidental;
}

// The keys whose black keys are written as flats: D flat, E flat, F, G flat, A flat, B flat,
// C flat; C (or A minor) when the tune goes down or is minor.
bool flatSpellingOf(int32_t key) {
  return isFlatKey(key) || (key == 0 && (Transposition < 0 || KeyIsMinor == 1));
}

// The exercise types whose notes carry pitch syllables and labels.
bool namesPitches() {
  return CurrentExerciseType == ExerciseType::Pitch || CurrentExerciseType == ExerciseType::NoteOk ||
         CurrentExerciseType == ExerciseType::IntervalFirst || CurrentExerciseType == ExerciseType::IntervalLast;
}

// Reads FlatSpelling, so it must run after transposeTune has set it for this pass.
void renamePitch(int32_t i) {
  ExerciseNote& note = noteAt(i);
  note.Syllable.clear();
  fixedDoSyllable(FlatSpelling, note.Pitch, note.Syllable);
  note.Label.clear();
  noteLabel(FlatSpelling, note.Pitch, i, note.Label);
}

}  // namespace

// semitones is 0..12 as transposeTune passes it, which keeps the sum non-negative, so % wraps the
// code back into its own block.
int32_t transposedChordCode(int32_t savedCode, int32_t semitones) {
  if (savedCode >= FirstChordCode && savedCode < FirstChordCode + SampledChordCodes) {
    return (5 * semitones + savedCode - FirstChordCode) % SampledChordCodes + FirstChordCode;
  }
  if (savedCode >= FirstOtherChordCode && savedCode < FirstOtherChordCode + OtherChordCodes) {
    return (8 * semitones + savedCode - FirstOtherChordCode) % OtherChordCodes + FirstOtherChordCode;
  }
  return savedCode;
}

void transposeTune() {
  // Restoring first means that rests, which the loop below skips, return to their saved positions
  // after an earlier transposition.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) restorePosition(i);
  // KeySignature is read before the loop overwrites it; after an earlier transposition it is
  // already 0, so the choice then rests on the direction and KeyIsMinor.
  FlatSpelling = flatSpellingOf(KeySignature);
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    ExerciseNote& note = noteAt(i);
    if (Transposition != 0) {
      KeySignature = 0;
      if (note.Letter == 'r') continue;
      // Taken from the saved pitch so that repeated calls do not add up; for example, saved 60
      // with Transposition -2 gives 58 each time.
      note.Pitch = savedNoteAt(i).Pitch + Transposition;
      note.PitchPosition = staffPositionOf(note.Pitch);
      setNoteStaffPosition(i, note.PitchPosition);
      pitchBandOf(i);
      if (namesPitches()) renamePitch(i);
    } else {
      KeySignature = OriginalKeySignature;
      restorePosition(i);
      note.Syllable = savedNoteAt(i).Syllable;
      if (note.Letter == 'r') continue;
      pitchBandOf(i);
      if (namesPitches()) {
        // Spelled as the note is written again.
        note.Label.clear();
        // The comparison takes the place of FlatSpelling, so the label follows how the note was
        // written rather than the key.
        noteLabel(note.StaffPosition > note.PitchPosition, note.Pitch, i, note.Label);
      }
    }
  }
  // Kept in a second pass so that it runs only after pitchBandOf has been called for every note.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) widenPitchBandToNextNote(i);

  // A downward move is taken as the upward one within the octave: -5 becomes 7, -12 becomes 0.
  const int32_t semitones = Transposition < 0 ? Transposition + 12 : Transposition;
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) {
    ExerciseNote& chord = ExerciseChords[static_cast<size_t>(i)];
    const ExerciseNote& saved = OriginalExerciseChords[static_cast<size_t>(i)];
    // Chords with code 0 and the untransposed tune get the saved code and symbol back.
    if (Transposition != 0 && chord.ChordCode != 0) {
      chord.ChordCode = transposedChordCode(saved.ChordCode, semitones);
      chord.ChordSymbol = FlatSpelling ? chordNameFlat(chord.ChordCode) : chordNameSharp(chord.ChordCode);
    } else {
      chord.ChordSymbol = saved.ChordSymbol;
      chord.ChordCode = saved.ChordCode;
    }
  }
}

// Rests are relabelled too; the spelling flag is KeyIsMinor, not FlatSpelling.
void relabelNotes() {
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    ExerciseNote& note = noteAt(i);
    note.Label.clear();
    noteLabel(KeyIsMinor == 1, note.Pitch, i, note.Label);
  }
}
