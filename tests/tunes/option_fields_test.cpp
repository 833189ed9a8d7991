// The number fields of the replay options: what a typed text becomes.

#include "tunes/option_fields.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The cases fix what parseFieldInteger accepts: one optional sign, then digits only, with leading
// zeros allowed. An empty text, a lone sign, an inner space or a trailing letter is refused. So is
// any value beyond int32_t, whether one past 2147483647 or twenty digits, instead of wrapping.
TEST(OptionFields, IntegersWithASignAndNothingElse) {
  const struct {
    const char* text;
    bool number;
    int32_t value;
  } cases[] = {
      {"12", true, 12},
      {"+20", true, 20},
      {"-12", true, -12},
      {"007", true, 7},
      {"", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"1 2", false, 0},
      {"12a", false, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(parseFieldInteger(c.text, value), c.number) << c.text;
    // Only accepted texts have their value compared, so the test leaves open what a refused parse
    // writes into value.
    if (c.number) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // The 127 digits a field holds.
  int32_t value = 0;
  // A field's longest text, 127 nines, lies far outside int32_t and must be refused like any other
  // out-of-range number.
  EXPECT_FALSE(parseFieldInteger(std::string(127, '9'), value));
}

// Each field function turns text into a Value, the Caption to show and a Reset flag. Empty text
// gives the default without Reset. An in-range number is kept with its caption as typed, so "+20"
// stays "+20". Anything else falls back with Reset set: tempo outside 40..200, such as "39",
// becomes 80. Pitch sensitivity differs: empty gives 10 but a refused text gives 50.
TEST(OptionFields, EachFieldTakesItsRangeAndFallsBackToItsDefault) {
  const struct {
    OptionFieldValue (*field)(std::string_view);
    const char* text;
    int32_t value;
    const char* caption;
    bool reset;
  } cases[] = {
      {tempoFieldValue, "", 80, "80", false},
      {tempoFieldValue, "40", 40, "40", false},
      {tempoFieldValue, "200", 200, "200", false},
      {tempoFieldValue, "39", 80, "80", true},
      {tempoFieldValue, "201", 80, "80", true},
      {tempoFieldValue, "99999999999999", 80, "80", true},
      {transpositionFieldValue, "", 0, "0", false},
      {transpositionFieldValue, "-12", -12, "-12", false},
      {transpositionFieldValue, "+5", 5, "+5", false},
      {transpositionFieldValue, "13", 0, "0", true},
      {transpositionFieldValue, "-", 0, "0", true},
      {pitchSensitivityFieldValue, "", 10, "10", false},
      {pitchSensitivityFieldValue, "500", 500, "500", false},
      {pitchSensitivityFieldValue, "0", 50, "50", true},
      {pitchSensitivityFieldValue, "501", 50, "50", true},
      {beatAccuracyFieldValue, "", 12, "12", false},
      {beatAccuracyFieldValue, "+20", 20, "+20", false},
      {beatAccuracyFieldValue, "-20", -20, "-20", false},
      {beatAccuracyFieldValue, "21", 12, "12", true},
  };
  for (const auto& c : cases) {
    // Holding each field as a function pointer lets this one loop check all four fields alike.
    const OptionFieldValue result = c.field(c.text);
    EXPECT_EQ(result.Value, c.value) << c.text;
    EXPECT_EQ(result.Caption, c.caption) << c.text;
    EXPECT_EQ(result.Reset, c.reset) << c.text;
  }
}

}  // namespace
