/*
 * Maps chord symbols to numeric codes and back. The codes come from two blocks, each giving every
 * root a run of consecutive codes, one per suffix. The sharp and flat spellings of each code are
 * built once, on first use, into tables indexed by code. Codes outside the two blocks have no
 * name.
 */
#include "music/chord_codes.h"

#include <array>
#include <string>

namespace {

constexpr std::array<std::string_view, 12> SharpRoots {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::array<std::string_view, 12> FlatRoots {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

struct ChordBlock {
  int32_t first;  // code of root 0, kind 0
  int32_t step;   // codes per root
  std::array<std::string_view, 8> suffixes;
  int32_t kinds;
};

constexpr std::array<ChordBlock, 2> ChordBlocks {{
    {160, 5, {"", "m", "7", "X", "m7"}, 5},
    {280, 8, {"dim", "aug", "dim7", "Maj7", "aug7", "+M7", "m7b5", "mM7"}, 8},
}};

struct ChordNames {
  std::array<std::string, 376> sharp;
  std::array<std::string, 376> flat;
};

const ChordNames& chordNames() {
  static const ChordNames names = [] {
    ChordNames built;
    for (const ChordBlock& block : ChordBlocks) {
      for (int32_t root = 0; root < 12; ++root) {
        for (int32_t kind = 0; kind < block.kinds; ++kind) {
          // For example, Am is 160 + 5 × 9 + 1 = 206, and Bbdim is 280 + 8 × 10 = 360. The last
          // code, B mM7, is 375, the tables' last index.
          const int32_t code = block.first + block.step * root + kind;
          built.sharp[code] = std::string(SharpRoots[root]) + std::string(block.suffixes[kind]);
          built.flat[code] = std::string(FlatRoots[root]) + std::string(block.suffixes[kind]);
        }
      }
    }
    return built;
  }();
  return names;
}

// Codes that have a symbol: the two blocks.
bool isChordCode(int32_t code) { return (code >= 160 && code <= 219) || (code >= 280 && code <= 375); }

}  // namespace

int32_t chordCodeOf(std::string_view symbol) {
  const ChordNames& names = chordNames();
  // Returns the first code whose sharp or flat spelling equals the symbol, so C# and Db give the
  // same code. An unknown symbol gives 0.
  for (int32_t code = 160; code <= 375; ++code) {
    if (!isChordCode(code)) continue;
    if (symbol == names.sharp[code] || symbol == names.flat[code]) return code;
  }
  return 0;
}

std::string_view chordNameSharp(int32_t code) {
  if (!isChordCode(code)) return "None";
  // The view refers to the static name table, so it stays valid for the whole run.
  return chordNames().sharp[static_cast<size_t>(code)];
}

std::string_view chordNameFlat(int32_t code) {
  if (!isChordCode(code)) return "None";
  return chordNames().flat[static_cast<size_t>(code)];
}
