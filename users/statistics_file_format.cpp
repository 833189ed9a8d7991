/*
 * Computes and tests the check line of a statistics file. Writer and reader fold the same lines
 * into StatisticsCheckSums with addToCheckSums. The writer then appends checkLineText's result,
 * and the reader compares the line it finds with checkLineResult.
 */
#include "users/statistics_file_format.h"

namespace {

constexpr uint32_t FirstCheckCharacter = '!';
constexpr uint32_t CheckCharacterRange = '~' - '!' + 1;  // 94 printable characters

}  // namespace

void addToCheckSums(StatisticsCheckSums& sums, std::string_view line) {
  if (line.size() < CheckSumCount) return;
  for (size_t k = 0; k < CheckSumCount; ++k) {
    // The cast makes a byte of 128..255 add that value rather than a negative one.
    sums.Sums[k] += static_cast<unsigned char>(line[k]);
  }
}

// Example: a sum of 200 leaves 200 % 94 = 12, the character twelve places after '!'.
char checkCharacter(uint32_t sum) { return static_cast<char>(FirstCheckCharacter + sum % CheckCharacterRange); }

std::string checkLineText(const StatisticsCheckSums& sums, char uncompared) {
  std::string line;
  for (size_t k = 0; k < CheckSumCount; ++k) {
    // The uncompared character goes in before sum 5's character, so the line is nine characters
    // long.
    if (k == UncomparedCheckPosition) line += uncompared;
    line += checkCharacter(sums.Sums[k]);
  }
  return line;
}

int32_t checkLineResult(const StatisticsCheckSums& sums, std::string_view line) {
  // A line of exactly eight characters passes this test and then fails at position 8 with 30;
  // characters after the ninth are never looked at.
  if (line.size() < CheckSumCount) return 31;
  for (size_t k = 0; k < CheckSumCount; ++k) {
    // Characters 1..4 are at 0..3, characters 5..8 after the uncompared one at 5..8.
    const size_t position = k < UncomparedCheckPosition ? k : k + 1;
    const char expected = checkCharacter(sums.Sums[k]);
    if (position >= line.size() || line[position] != expected) {
      return k < UncomparedCheckPosition ? 29 : 30;
    }
  }
  return 0;
}
