// Chord symbols and chord codes.

#include "music/chord_codes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Codes fall in two blocks. The first is 160 + 5 × root + kind, for example Am: A is root 9 from
// C, so 160 + 45 + 1 = 206. The second is 280 + 8 × root + kind, for example C#aug7: 280 + 8 + 4 =
// 292. A sharp root and its flat twin give the same code.
TEST(ChordCodes, SymbolsGiveTheirRootAndKindCodes) {
  const struct {
    const char* symbol;
    int32_t code;
  } cases[] = {
      {"C", 160},
      {"Bm7", 219},
      {"Cdim", 280},
      {"BmM7", 375},
      {"Caug7", 284},
      {"C#aug7", 292},
      {"Daug7", 300},
      {"D#aug7", 308},
      {"Faug7", 324},
      {"F#aug7", 332},
      {"A#X", 213},
      {"BbX", 213},
      {"C#m7", 169},
      {"Ebdim7", 306},
      {"C#", 165},
      {"Db", 165},
      {"Am", 206},
      {"G7", 197},
      {"Gbm7b5", 334},
      {"Ab+M7", 349},
      {"EMaj7", 315},
      // Not chord symbols: no chord, unknown roots, other cases, other suffixes, blanks.
      {"", 0},
      {"H", 0},
      {"Cb", 0},
      {"E#", 0},
      {"cm", 0},
      {"CMAJ7", 0},
      {"Cmaj7", 0},
      {"CM7", 0},
      {"C6", 0},
      {" C", 0},
      {"C ", 0},
      {"Bbb", 0},
  };
  // The symbol is printed in quotes so that a failing empty or blank case stays visible.
  for (const auto& c : cases) EXPECT_EQ(chordCodeOf(c.symbol), c.code) << '"' << c.symbol << '"';
}

TEST(ChordCodes, NamesGiveTheSymbolBackWithSharpOrFlatRoots) {
  EXPECT_EQ(chordNameSharp(165), "C#");
  EXPECT_EQ(chordNameFlat(165), "Db");
  EXPECT_EQ(chordNameSharp(292), "C#aug7");
  EXPECT_EQ(chordNameFlat(292), "Dbaug7");
  EXPECT_EQ(chordNameSharp(213), "A#X");
  EXPECT_EQ(chordNameFlat(213), "BbX");
  // These codes lie below, between and above the two blocks, or are negative; 250 falls in the gap
  // 220..279.
  for (int32_t code : {0, 159, 220, 250, 279, 376, -5}) {
    EXPECT_EQ(chordNameSharp(code), "None") << code;
    EXPECT_EQ(chordNameFlat(code), "None") << code;
  }
  // Every code of the two blocks survives the round trip through both spellings.
  int32_t named = 0;
  // Scanning 0..399 covers both blocks with room on either side, so the count checks that exactly
  // 12 × 5 + 12 × 8 codes have names.
  for (int32_t code = 0; code < 400; ++code) {
    if (chordNameSharp(code) == "None") continue;
    ++named;
    EXPECT_EQ(chordCodeOf(chordNameSharp(code)), code);
    EXPECT_EQ(chordCodeOf(chordNameFlat(code)), code);
  }
  EXPECT_EQ(named, 60 + 96);
}

}  // namespace
