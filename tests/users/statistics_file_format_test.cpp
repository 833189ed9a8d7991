// The check line shared by the statistics export and import.

#include "users/statistics_file_format.h"

#include <gtest/gtest.h>

// checkCharacter adds the sum modulo 94 to '!', so every result lies between '!' and '~', and a
// sum of 94 starts over at '!'.
TEST(StatisticsCheckLineTest, SumsAreReducedToPrintableCharacters) {
  // '!' + sum mod 94.
  EXPECT_EQ(checkCharacter(0), '!');
  EXPECT_EQ(checkCharacter(93), '~');
  EXPECT_EQ(checkCharacter(94), '!');
  // 101 * 255 is 25755, which is 273 * 94 + 93, so the expected character is '~', the same as for
  // 93.
  EXPECT_EQ(checkCharacter(101 * 255), static_cast<char>('!' + (101 * 255) % 94));
}

TEST(StatisticsCheckLineTest, OnlyTheFirstEightCharactersOfLongEnoughLinesCount) {
  StatisticsCheckSums sums;
  // Each line of eight or more characters adds its character at position i into Sums[i] for i from
  // 0 to 7; shorter lines add nothing.
  addToCheckSums(sums, "1-Jan-00");    // 8 characters: counted
  addToCheckSums(sums, "1-Jan-0");     // 7: not counted
  addToCheckSums(sums, "22-Jan-00x");  // the first 8 of 10 counted
  EXPECT_EQ(sums.Sums[0], static_cast<uint32_t>('1' + '2'));
  EXPECT_EQ(sums.Sums[1], static_cast<uint32_t>('-' + '2'));
  // In "22-Jan-00x" the second '0' and the 'x' sit at positions 8 and 9, past the counted part.
  EXPECT_EQ(sums.Sums[7], static_cast<uint32_t>('0' + '0'));
}

TEST(StatisticsCheckLineTest, TheWrittenLineIsAcceptedAndEachHalfIsTested) {
  StatisticsCheckSums sums;
  addToCheckSums(sums, "Wq3Xk9#Pabcdefghijklmnopqrstuvwxyz");
  addToCheckSums(sums, "14-Mar-21");
  // Indexes 0 to 3 are checked as the first half (result 29) and 5 to 8 as the second (30); index
  // 4 only holds the filler.
  const std::string line = checkLineText(sums, '?');
  ASSERT_EQ(line.size(), 9u);
  EXPECT_EQ(line[4], '?');
  EXPECT_EQ(checkLineResult(sums, line), 0);
  EXPECT_EQ(checkLineResult(sums, line.substr(0, 4) + "Z" + line.substr(5)), 0);
  EXPECT_EQ(checkLineResult(sums, line + "trailing"), 0);
  for (size_t position = 0; position < 9; ++position) {
    if (position == 4) continue;
    std::string spoiled = line;
    spoiled[position] = spoiled[position] == 'A' ? 'B' : 'A';
    EXPECT_EQ(checkLineResult(sums, spoiled), position < 4 ? 29 : 30) << position;
  }
  // Seven characters are too few to check at all (31); eight leave the second half incomplete
  // (30).
  EXPECT_EQ(checkLineResult(sums, line.substr(0, 7)), 31);
  EXPECT_EQ(checkLineResult(sums, line.substr(0, 8)), 30);
}
