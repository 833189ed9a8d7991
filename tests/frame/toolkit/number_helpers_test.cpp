// The decimal-text reader, the byte-order swap and the program's random generator.

#include "frame/toolkit/number_helpers.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

#include "frame/toolkit/random_numbers.h"

namespace {

TEST(ParseDecimalTest, ReadsTextsLeniently) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] {
      {"1.5", 1.5},
      {"0.034", 0.034},
      {"-2", 2},       // the sign is dropped
      {"1.x5", 1.05},  // an ignored character still counts as a decimal place
      {"", 0},
      {"12,5", 125},  // the comma is ignored like any other character
      {" 7 ", 7},
      {"1.2.3", 1.203},  // a second point is one more place
      {"250", 250},
      {".5", 0.5},
      {"3.", 3},
      {"0.123456789", 0.123456789},
      {"0.1234567891234", 0.123456789},  // places beyond the ninth add nothing
      {"0.000000009", 0.000000009},      // the ninth place
      {"0.0000000009", 0},               // the tenth
      {"0.0000000001", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(parseDecimal(c.text), c.value, 1e-15);
  }
}

TEST(ParseDecimalTest, ManyDecimalPlacesNeitherOverflowNorChangeTheValue) {
  const std::string text = "2.5" + std::string(200, '9');
  EXPECT_NEAR(parseDecimal(text), 2.599999999, 1e-15);
  // Only the first 255 characters of a text are read.
  EXPECT_NEAR(parseDecimal(std::string(255, ' ') + "9"), 0, 0);
}

TEST(SwapBytes32Test, ReversesTheFourBytes) {
  struct Case {
    uint32_t value, swapped;
  };
  for (const Case c : {Case {0x01020304u, 0x04030201u}, Case {0u, 0u}, Case {0xFF000000u, 0x000000FFu},
                       Case {0x12345678u, 0x78563412u}, Case {0x0000AB00u, 0x00AB0000u}}) {
    EXPECT_EQ(swapBytes32(c.value), c.swapped);
    EXPECT_EQ(swapBytes32(c.swapped), c.value);
  }
}

TEST(RandomBelowTest, FollowsTheGeneratorFromItsSeed) {
  // Reference values: the seed steps s := s x 134775813 + 1 (mod 2^32) and the result is the high
  // 32 bits of n x s, computed independently.
  seedRandom(0);
  const std::array<int32_t, 6> hundred {0, 3, 86, 20, 27, 67};
  for (int32_t expected : hundred) EXPECT_EQ(randomBelow(100), expected);

  // n = 0 yields 0 and still advances the generator.
  seedRandom(0);
  EXPECT_EQ(randomBelow(0), 0);
  EXPECT_EQ(randomBelow(1000), 31);
  EXPECT_EQ(randomBelow(1000), 861);
}

TEST(RandomBelowTest, StaysInRangeAndReachesEveryValue) {
  seedRandom(12345);
  std::array<int, 6> seen {};
  for (int i = 0; i < 600; ++i) {
    EXPECT_EQ(randomBelow(1), 0);
    const int32_t value = randomBelow(6);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 6);
    ++seen[static_cast<size_t>(value)];
  }
  for (int count : seen) EXPECT_GT(count, 50);
}

}  // namespace
