/*
 * Builds the text shown under a tune note, chosen by NoteTextMode: fixed-do syllables by pitch
 * class, scale degrees and movable-do syllables counted from the key's tonic, or the half-step
 * change from the previous sung note.
 */
#include "music/note_labels.h"

#include <array>
#include <string_view>

#include "music/abc_records.h"
#include "music/exercise_records.h"
#include "music/note_spelling.h"

int32_t NoteTextMode = 0;

namespace {

using TwelveTexts = std::array<std::string_view, 12>;

// By pitch class from C.
constexpr TwelveTexts FlatSyllables {"Do", "Ra", "Re", "Me", "Mi", "Fa", "Se", "So", "Le", "La", "Te", "Ti"};
constexpr TwelveTexts SharpSyllables {"Do", "Di", "Re", "Ri", "Mi", "Fa", "Fi", "So", "Si", "La", "Li", "Ti"};

// By half steps above the tonic.
constexpr TwelveTexts FlatDegrees {"^1", "^b2", "^2", "^b3", "^3", "^4", "^b5", "^5", "^b6", "^6", "^b7", "^7"};
constexpr TwelveTexts SharpDegrees {"^1", "^#1", "^2", "^#2", "^3", "^4", "^#4", "^5", "^#5", "^6", "^#6", "^7"};
constexpr TwelveTexts FlatMovableDo {"(Do)", "(Ra)", "(Re)", "(Me)", "(Mi)", "(Fa)",
                                     "(Se)", "(So)", "(Le)", "(La)", "(Te)", "(Ti)"};
constexpr TwelveTexts SharpMovableDo {"(Do)", "(Di)", "(Re)", "(Ri)", "(Mi)", "(Fa)",
                                      "(Fi)", "(So)", "(Si)", "(La)", "(Li)", "(Ti)"};

// Half steps of tune note i above the last sung note before it, "+0" when there is none.
std::string halfStepChange(int32_t i) {
  if (i <= 0 || i >= ExerciseNoteTableSize) return "+0";
  int32_t j = i - 1;
  while (ExerciseNotes[static_cast<size_t>(j)].Letter == 'r' && j > 0) --j;
  if (ExerciseNotes[static_cast<size_t>(j)].Letter == 'r') return "+0";
  const int32_t v = ExerciseNotes[static_cast<size_t>(i)].Pitch - ExerciseNotes[static_cast<size_t>(j)].Pitch;
  // std::to_string writes only the minus sign, so a rise gets its "+" here: pitches 27 then 31
  // give "+4", and 31 then 27 give "-4".
  return v >= 0 ? "+" + std::to_string(v) : std::to_string(v);
}

}  // namespace

void fixedDoSyllable(bool flat, int32_t n, std::string& out) {
  // Note indices count from A, so adding 9 counts from C: n = 3 (C2) gives 0, "Do", and n = 36
  // (A4) gives 9, "La".
  const int32_t c = (n + 9) % 12;
  if (c < 0) return;
  out = (flat ? FlatSyllables : SharpSyllables)[static_cast<size_t>(c)];
}

void noteLabel(bool flat, int32_t n, int32_t i, std::string& out) {
  switch (NoteTextMode) {
    case 0: out = "error!"; break;
    case 1: noteNameInKey(KeySignature, n, out); break;
    case 2: fixedDoSyllable(flat, n, out); break;
    case 3:
    case 4: {
      if (KeySignature < 0 || KeySignature > 14) break;
      const int32_t tonic = keyTonicOffset(KeyIsMinor == 1, KeySignature);
      const int32_t c = n >= 12 ? n % 12 : n;  // the pitch class counted from A
      // Half steps above the tonic, wrapped once: in C major (tonic 3 from A), n = 36 (A4) gives 0
      // - 3 + 12 = 9, so "^6" or "(La)".
      int32_t d = c - tonic;
      if (d < 0) d += 12;
      if (d < 0) break;
      const TwelveTexts& texts =
          NoteTextMode == 3 ? (flat ? FlatDegrees : SharpDegrees) : (flat ? FlatMovableDo : SharpMovableDo);
      out = texts[static_cast<size_t>(d)];
      break;
    }
    case 5: out = halfStepChange(i); break;
    default: break;
  }
}
