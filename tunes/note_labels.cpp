#include "tunes/note_labels.h"

#include <array>
#include <string_view>

#include "frame/notes.h"
#include "lessons/abc_records.h"
#include "lessons/exercise_records.h"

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

// The tonic of key index 0..14 in half steps from A, major and minor (C flat major gives 14).
constexpr std::array<int32_t, 15> MajorTonics {3, 5, 4, 7, 6, 8, 10, 9, 0, 11, 2, 1, 4, 14, 9};
constexpr std::array<int32_t, 15> MinorTonics {0, 2, 1, 4, 3, 5, 7, 6, 9, 8, 11, 10, 1, 11, 6};

// The name of note index n (0..74) spelled for key index 0..14: sharps in the sharp keys, flats
// in the flat keys, and the keys of six and seven accidentals writing B as Cb, E as Fb, F as E#
// and C as B#.
std::string noteNameInKey(int32_t key, int32_t n) {
  if (n < 0 || n >= NoteCount) return {};
  const std::string_view sharpName = NoteNames[static_cast<size_t>(n)];
  const char letter = sharpName[0];
  const bool black = sharpName.size() == 3;
  const bool flatKey = key == 2 || key == 4 || key == 5 || key == 7 || key == 9 || key == 11 || key == 13;
  const char octave = sharpName.back();
  if (black && flatKey) {
    const char above = letter == 'G' ? 'A' : static_cast<char>(letter + 1);
    return std::string {above, 'b', octave};
  }
  if ((key == 7 || key == 13) && letter == 'B') return std::string {'C', 'b', octave};
  if (key == 13 && letter == 'E') return std::string {'F', 'b', octave};
  if ((key == 12 || key == 14) && letter == 'F' && !black) return std::string {'E', '#', octave};
  if (key == 12 && letter == 'C' && !black) return std::string {'B', '#', static_cast<char>(octave - 1)};
  return std::string(sharpName);
}

// Half steps of tune note i above the last sung note before it, "+0" when there is none.
std::string halfStepChange(int32_t i) {
  if (i <= 0 || i >= ExerciseNoteTableSize) return "+0";
  int32_t j = i - 1;
  while (ExerciseNotes[static_cast<size_t>(j)].Letter == 'r' && j > 0) --j;
  if (ExerciseNotes[static_cast<size_t>(j)].Letter == 'r') return "+0";
  const int32_t v = ExerciseNotes[static_cast<size_t>(i)].Pitch - ExerciseNotes[static_cast<size_t>(j)].Pitch;
  return v >= 0 ? "+" + std::to_string(v) : std::to_string(v);
}

}  // namespace

void fixedDoSyllable(bool flat, int32_t n, std::string& out) {
  const int32_t c = (n + 9) % 12;
  if (c < 0) return;
  out = (flat ? FlatSyllables : SharpSyllables)[static_cast<size_t>(c)];
}

void noteLabel(bool flat, int32_t n, int32_t i, std::string& out) {
  switch (NoteTextMode) {
    case 0:
      out = "error!";
      break;
    case 1:
      if (KeySignature >= 0 && KeySignature <= 14) out = noteNameInKey(KeySignature, n);
      break;
    case 2:
      fixedDoSyllable(flat, n, out);
      break;
    case 3:
    case 4: {
      if (KeySignature < 0 || KeySignature > 14) break;
      const int32_t tonic = (KeyIsMinor == 1 ? MinorTonics : MajorTonics)[static_cast<size_t>(KeySignature)];
      const int32_t c = n >= 12 ? n % 12 : n;  // the pitch class counted from A
      int32_t d = c - tonic;
      if (d < 0) d += 12;
      if (d < 0) break;
      const TwelveTexts& texts = NoteTextMode == 3 ? (flat ? FlatDegrees : SharpDegrees)
                                                   : (flat ? FlatMovableDo : SharpMovableDo);
      out = texts[static_cast<size_t>(d)];
      break;
    }
    case 5:
      out = halfStepChange(i);
      break;
    default:
      break;
  }
}
