#pragma once
// What the number fields of the replay options make of the text typed into them. A field holds an
// optional sign and digits; an empty field stands for the field's empty value, and anything that
// is not such a number, or a number outside the field's range (more digits than 32 bits hold
// included), resets the field to its default.
//
//   field              range        empty   default
//   Tempo              40..200      80      80
//   Transposition      -12..12      0       0
//   Pitch Sensitivity  1..500       10      50
//   Beat Accuracy      -20..20      12      12

#include <cstdint>
#include <string>
#include <string_view>

// Reads an optional '+' or '-' and one or more decimal digits, nothing else; false for anything
// else and for a value beyond 32 bits.
bool parseFieldInteger(std::string_view text, int32_t& value);

struct OptionFieldValue {
  int32_t Value = 0;
  std::string Caption;  // what the field shows afterwards
  bool Reset = false;   // the text was no number of the range: the default took its place
};

OptionFieldValue tempoFieldValue(std::string_view caption);
OptionFieldValue transpositionFieldValue(std::string_view caption);
OptionFieldValue pitchSensitivityFieldValue(std::string_view caption);
OptionFieldValue beatAccuracyFieldValue(std::string_view caption);
