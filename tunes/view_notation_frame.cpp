/*
 * Builds the draw lists for the fixed parts of the grand staff: the staff lines, both clefs, the
 * key signature and the time signature. Two lookups turn a key number or a meter into a picture
 * index, using the constant tables below. Each signature builder places its picture twice, once on
 * each staff. Each draw routine hands its builder to drawComputedList; the signature builders read
 * KeySignature, MeterNumerator, MeterDenominator and TimeSignatureX each time they are called.
 */
#include "tunes/view_notation_frame.h"

#include <array>

#include "lessons/note_conversion.h"
#include "music/abc_records.h"

namespace {

constexpr Rgba StaffLineColour {0.0f, 0.0f, 0.0f, 0.4f};

// Keys 1..14; keys 13 and 14 take pictures 16 and 15.
constexpr std::array<KeySignaturePlace, 15> KeyPlaces {{
    {-1, 0},
    {3, 487},
    {4, 467},
    {5, 490},
    {6, 470},
    {7, 470},
    {8, 490},
    {9, 470},
    {10, 490},
    {11, 470},
    {12, 490},
    {13, 470},
    {14, 490},
    {16, 470},
    {15, 490},
}};

// Numerators 2, 3, 4, 5, 6, 7, 8, 9, 12 by denominator 2, 4, 8; -1 where a meter has no picture.
constexpr std::array<int32_t, 9> MeterNumerators {2, 3, 4, 5, 6, 7, 8, 9, 12};
// Row is the denominator (2, 4, 8) and column is the numerator's place in MeterNumerators; e.g.
// 6/8 is row 2, column 4, picture 32.
constexpr std::array<std::array<int32_t, 9>, 3> MeterPictures {{
    {17, 18, 19, 19, 20, 19, 19, 21, 22},
    {23, 24, 25, 36, 26, -1, 37, 27, 28},
    {29, 30, 31, 31, 32, -1, -1, 33, 34},
}};
// Any denominator other than 2, 4 or 8 gets this picture whatever the numerator, while an unlisted
// numerator over 2, 4 or 8 gets none.
constexpr int32_t OtherDenominatorPicture = 35;

}  // namespace

KeySignaturePlace keySignaturePlace(int32_t key) {
  // Key 0 sits at index 0, whose picture -1 tells keySignatureList to draw nothing; out-of-range
  // keys give the same answer instead of indexing the table.
  if (key < 0 || key >= static_cast<int32_t>(KeyPlaces.size())) return {-1, 0};
  return KeyPlaces[static_cast<size_t>(key)];
}

int32_t timeSignaturePicture(int32_t numerator, int32_t denominator) {
  size_t row = 0;
  switch (denominator) {
    case 2: row = 0; break;
    case 4: row = 1; break;
    case 8: row = 2; break;
    default: return OtherDenominatorPicture;
  }
  // Linear search for the numerator; e.g. 7/4 finds column 5 and returns the -1 stored there,
  // while 10/4 finds no column and also returns -1.
  for (size_t column = 0; column < MeterNumerators.size(); ++column) {
    if (MeterNumerators[column] == numerator) return MeterPictures[row][column];
  }
  return -1;
}

void viewStaffLinesList(ViewDrawList& list) {
  list.begin(GridCommandKind::Lines, -11.0f);
  for (int32_t first : {480, 360}) {
    for (int32_t k = 0; k < 5; ++k) {
      const auto y = static_cast<float>(first + 20 * k);
      // Each line is a vertex pair: the left end at x 1 and depth -11, the right end at
      // ViewStaffRight and depth -12.
      list.addAt(1.0f, y, -11.0f, StaffLineColour);
      list.addAt(static_cast<float>(ViewStaffRight), y, -12.0f, StaffLineColour);
    }
  }
}

void viewClefsList(ViewDrawList& list) {
  addNotationPicture(list, 0, 20, 445, 90, 90.0 * 144.0 / 86.0, -11.0f);
  addNotationPicture(list, 1, 29, 377.5, 70, 70, -11.0f);
}

void keySignatureList(int32_t key, ViewDrawList& list) {
  const KeySignaturePlace place = keySignaturePlace(key);
  if (place.picture < 0) return;
  addNotationPicture(list, place.picture, 100, place.y, 95, 115, -11.0f);
  // The bass staff's copy, 140 below the treble one; e.g. key 1 lands at y 487 and 347.
  addNotationPicture(list, place.picture, 100, place.y - 140, 95, 115, -11.0f);
}

void timeSignatureList(int32_t numerator, int32_t denominator, int32_t x, ViewDrawList& list) {
  const int32_t picture = timeSignaturePicture(numerator, denominator);
  // -1 marks a meter with no picture, so no signature is drawn on either staff.
  if (picture < 0) return;
  addNotationPicture(list, picture, x, 450, 60, 140, -11.0f);
  addNotationPicture(list, picture, x, 330, 60, 140, -11.0f);
}

void drawViewStaffLines() { drawComputedList(viewStaffLinesList); }
void drawViewClefs() { drawComputedList(viewClefsList); }
void drawKeySignature() {
  // The captureless lambda adapts keySignatureList to the one-argument builder that
  // drawComputedList takes, reading KeySignature at each call.
  drawComputedList([](ViewDrawList& list) { keySignatureList(KeySignature, list); });
}
void drawTimeSignature() {
  drawComputedList(
      [](ViewDrawList& list) { timeSignatureList(MeterNumerator, MeterDenominator, TimeSignatureX, list); });
}
