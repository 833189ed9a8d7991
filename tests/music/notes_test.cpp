// The shared note tables: names with sharps from A1 to B7 and equal-tempered frequencies
// (A4 = 440 Hz) rounded to six significant digits.

#include "music/notes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// EXPECT_EQ against double literals requires the table to hold these exact doubles, not merely
// close ones.
TEST(NotesTest, FrequenciesAreTheValuesTheGridReadsExactlyAsStored) {
  struct Case {
    int index;
    double frequency;
  };
  const Case cases[] = {
      {0, 55.0},     {3, 65.4064},  {4, 69.2957},  {15, 130.813}, {24, 220.0},  {27, 261.626},
      {31, 329.628}, {36, 440.0},   {39, 523.251}, {48, 880.0},   {51, 1046.5}, {52, 1108.73},
      {63, 2093.0},  {64, 2217.46}, {72, 3520.0},  {74, 3951.07},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(NoteFrequencies[c.index], c.frequency);
  }
}

TEST(NotesTest, EveryFrequencyIsTheEqualTemperedPitchRoundedToSixSignificantDigits) {
  for (int i = 0; i < NoteCount; ++i) {
    SCOPED_TRACE(i);
    // The exact pitch is computed in long double so that double error cannot tip the rounding
    // below; index 36 gives exactly 440.
    const long double exact = 440.0L * powl(2.0L, (i - 36) / 12.0L);
    char text[32];
    // %.5Le keeps six significant digits, so 261.6255... becomes 2.61626e+02; strtod turns that
    // text into the double the table must hold.
    std::snprintf(text, sizeof text, "%.5Le", exact);
    EXPECT_EQ(NoteFrequencies[i], std::strtod(text, nullptr));
  }
}

TEST(NotesTest, NamesRunBySemitonesWithSharpsFromA1ToB7) {
  const char* const pitchClasses[12] = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
  for (int i = 0; i < NoteCount; ++i) {
    SCOPED_TRACE(i);
    // The octave number changes at C (index 3 is C2).
    const int octave = (i + 9) / 12 + 1;
    EXPECT_EQ(std::string(NoteNames[i]), std::string(pitchClasses[i % 12]) + std::to_string(octave));
  }
  EXPECT_EQ(NoteNames[3], "C2");
  EXPECT_EQ(NoteNames[27], "C4");
  EXPECT_EQ(NoteNames[36], "A4");
  EXPECT_EQ(NoteNames[51], "C6");
  EXPECT_EQ(NoteNames[74], "B7");
}

}  // namespace
