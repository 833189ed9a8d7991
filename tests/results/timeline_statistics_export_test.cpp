// The timeline statistics file: its exact layout, its reals, what a failing export leaves behind,
// and the round trip through the user selection screen's statistics import.

#include "results/timeline_statistics_export.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "results_fixture.h"
#include "users/day_date.h"
#include "users/statistics_file_format.h"
#include "users/statistics_import.h"
#include "users/text_scrambler.h"

using resultstest::crlfLines;
using resultstest::readFile;

namespace {

const StatisticsExportForm Form {"Female", "31", "plucked String", "", 4, 2};

class StatisticsExportTest : public resultstest::UserTimeLineTest {
 protected:
  // Uninstalling the write routine here keeps failAfterOneMegabyte from leaking into later tests
  // when an assertion ends a test before its own reset.
  void TearDown() override {
    useExportWriteRoutine(nullptr);
    UserTimeLineTest::TearDown();
  }

  // Counters that a sloppy writer would get wrong: negative values, values of several digits,
  // flags, a last cell, blocks of every index; three used days among empty ones.
  static void fillUser(int32_t slot) {
    UserRecord& user = UsersTable[static_cast<size_t>(slot)];
    for (int32_t b = 0; b < OctaveMaskCount; ++b) {
      // Cell 0 of block b holds b + 10, so each block's first cell line differs, e.g. block 15
      // gives "25 -3 12 0 ".
      user.GridCounters[b].CellCounters[0] = {static_cast<int16_t>(b + 10), -3, 12, 0};
      // The last cell holds the int16 extremes, which test the width of each written number and
      // the minus sign.
      user.GridCounters[b].CellCounters[PitchCellCount - 1] = {32767, -32768, 0, static_cast<int16_t>(b)};
      // Blocks 0, 3, 6, 9, 12 and 15 get flag 1 and are written as TRUE.
      user.GridCounters[b].BlockFlag = b % 3 == 0 ? 1 : 0;
    }
    UserTimeLine& days = TimeLineTable[static_cast<size_t>(slot)];
    // The first two dates are consecutive, and the third falls in another year with a one-digit
    // day, written as "1-Jan-23".
    const int32_t dates[3] = {dayNumberOf({2021, 3, 14}), dayNumberOf({2021, 3, 15}), dayNumberOf({2023, 1, 1})};
    for (int32_t d = 0; d < 3; ++d) {
      TimeLineDay& day = days[static_cast<size_t>(d)];
      day.DayDate = dates[d];
      day.DayBestScore = 1000 * (d + 1) - 1;
      // Gives 2345.0, 1250.5 and 2501.0; the layout test checks the first and third as reals.
      day.DayMaxAnswerTime = d == 0 ? 2345.0 : 1250.5 * d;
      day.DayOctaveMask = 5 + d;
      day.DayGridLevel = 10 + d;
      // Day d fills block 5 + d, cell 700, so each used day has one non-empty block at its own
      // place.
      GridCounterBlock& block = day.DayCounters[static_cast<size_t>(5 + d)];
      block.CellCounters[700] = {static_cast<int16_t>(11 + d), 2, -1, 3};
      block.BlockFlag = 1;
    }
  }

  std::string exportPath() const { return folder_ + "/ZVQStats.txt"; }
};

// Each real is 22 characters: a sign or a space, 15 significant digits, then E, an exponent sign
// and three digits. -0.0 loses its sign, NaN and infinity are written as zero, and
// 9.999999999999999 rounds up to 10, which moves the exponent to +001.
TEST(StatisticsRealTextTest, WritesTwentyTwoCharactersOfFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] {
      {2345.0, " 2.34500000000000E+003"},
      {0.0, " 0.00000000000000E+000"},
      {-0.0, " 0.00000000000000E+000"},
      {-300.0, "-3.00000000000000E+002"},
      {0.1, " 1.00000000000000E-001"},
      {1.5e-7, " 1.50000000000000E-007"},
      {1e300, " 1.00000000000000E+300"},
      {123456789012345678.0, " 1.23456789012346E+017"},
      {9.999999999999999, " 1.00000000000000E+001"},
      {std::numeric_limits<double>::quiet_NaN(), " 0.00000000000000E+000"},
      {std::numeric_limits<double>::infinity(), " 0.00000000000000E+000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(statisticsRealText(c.value), c.text) << c.value;
    EXPECT_EQ(statisticsRealText(c.value).size(), 22u);
  }
}

TEST_F(StatisticsExportTest, WritesTheExactLayoutOfTheFile) {
  fillUser(0);
  const StatisticsExportResult result = writeTimeLineStatisticsFile(exportPath(), Form);
  ASSERT_TRUE(result.Written) << result.Reason;
  const std::string text = readFile(exportPath());
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  int32_t bareLineFeeds = 0;
  // bareLineFeeds counts line feeds with no carriage return before them.
  const std::vector<std::string> lines = crlfLines(text, bareLineFeeds);
  EXPECT_EQ(bareLineFeeds, 0);
  // Counts 13 head lines, then 16 blocks of 2272 lines, then "timeline stats", then 100 days of
  // 36357 lines, then the check line: 13 + 36352 + 1 + 3635700 + 1 = 3672067.
  ASSERT_EQ(lines.size(), 3672067u);
  // Line numbers start at 1.
  const auto line = [&](size_t number) { return lines[number - 1]; };

  EXPECT_EQ(line(1), "ZVQStats v1.2 15-Mar-23");
  EXPECT_EQ(line(2).size(), 47u);
  EXPECT_EQ(line(2), encodeText(std::string(35, ' ')));
  const std::vector<std::string> head {
      "Anna", "0", "0", "0", "Female", "31", "plucked String", "", "4", "2", "Snapshot VeskonCoach"};
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(line(3 + i), head[i]) << "line " << 3 + i;

  // The snapshot: block b starts at line 14 + 2272 b.
  for (int32_t b : {0, 1, 15}) {
    const size_t start = 14 + 2272 * static_cast<size_t>(b);
    EXPECT_EQ(line(start), std::to_string(b));
    EXPECT_EQ(line(start + 1), "1");
    EXPECT_EQ(line(start + 2), std::to_string(b + 10) + " -3 12 0 ");
    EXPECT_EQ(line(start + 3), "2");
    EXPECT_EQ(line(start + 4), "0 0 0 0 ");
    // 2269 = 1 + 2 × 1134, the number line of the last cell.
    EXPECT_EQ(line(start + 2269), "1135");
    EXPECT_EQ(line(start + 2270), "32767 -32768 0 " + std::to_string(b) + " ");
    EXPECT_EQ(line(start + 2271), b % 3 == 0 ? "TRUE" : "FALSE");
  }
  EXPECT_EQ(line(36366), "timeline stats");

  // The days: day d starts at line 36,367 + 36,357 d.
  const auto dayLine = [&](size_t d, size_t k) { return line(36367 + 36357 * d + k); };
  const char* dates[3] = {"14-Mar-21", "15-Mar-21", "1-Jan-23"};
  for (size_t d = 0; d < 3; ++d) {
    EXPECT_EQ(dayLine(d, 0), dates[d]);
    EXPECT_EQ(dayLine(d, 1), std::to_string(1000 * (d + 1) - 1));
    EXPECT_EQ(dayLine(d, 3), std::to_string(5 + d));
    EXPECT_EQ(dayLine(d, 4), std::to_string(10 + d));
    // The day's block 5 + d comes after its five head lines.
    const size_t block = 5 + 2272 * (5 + d);
    EXPECT_EQ(dayLine(d, block), std::to_string(5 + d));
    EXPECT_EQ(dayLine(d, block + 1 + 2 * 700), "701");
    EXPECT_EQ(dayLine(d, block + 2 + 2 * 700), std::to_string(11 + d) + " 2 -1 3 ");
    EXPECT_EQ(dayLine(d, block + 2271), "TRUE");
  }
  EXPECT_EQ(dayLine(0, 2), " 2.34500000000000E+003");
  // 1250.5 × 2 = 2501.
  EXPECT_EQ(dayLine(2, 2), " 2.50100000000000E+003");
  // An empty day: 5-May-00, zeros, all blocks zero with FALSE flags.
  for (size_t d : {3u, 99u}) {
    EXPECT_EQ(dayLine(d, 0), "5-May-00");
    EXPECT_EQ(dayLine(d, 1), "0");
    EXPECT_EQ(dayLine(d, 2), " 0.00000000000000E+000");
    EXPECT_EQ(dayLine(d, 3), "0");
    EXPECT_EQ(dayLine(d, 4), "0");
    EXPECT_EQ(dayLine(d, 5 + 2272 * 15), "15");
    EXPECT_EQ(dayLine(d, 5 + 2272 * 15 + 2), "0 0 0 0 ");
    EXPECT_EQ(dayLine(d, 36356), "FALSE");
  }

  // The check line: nine characters, its fifth not compared, the others those of line 2 and the
  // date lines.
  const std::string& check = lines.back();
  ASSERT_EQ(check.size(), 9u);
  StatisticsCheckSums sums;
  addToCheckSums(sums, line(2));
  for (size_t d = 0; d < 100; ++d) addToCheckSums(sums, dayLine(d, 0));
  EXPECT_EQ(checkLineResult(sums, check), 0);
  // The uncompared character only has to be printable ASCII.
  EXPECT_GE(check[4], '!');
  EXPECT_LE(check[4], '~');
}

TEST_F(StatisticsExportTest, ImportIntoAnotherSlotOfTheSameNameGivesTheSameCountersAndDays) {
  fillUser(0);
  // Slot 1 gets the same name and starts with empty days.
  resultstest::putUser(1, 2, "Anna");
  ASSERT_TRUE(writeTimeLineStatisticsFile(exportPath(), Form).Written);

  EXPECT_EQ(importTimeLineStatistics(1, exportPath()), ImportSucceeded);
  // All counters and every one of the TimeLineDayCount days must match byte for byte after the
  // round trip.
  EXPECT_EQ(std::memcmp(&UsersTable[1].GridCounters, &UsersTable[0].GridCounters, sizeof UsersTable[0].GridCounters),
            0);
  for (int32_t d = 0; d < TimeLineDayCount; ++d) {
    const TimeLineDay& original = TimeLineTable[0][static_cast<size_t>(d)];
    const TimeLineDay& imported = TimeLineTable[1][static_cast<size_t>(d)];
    ASSERT_EQ(std::memcmp(&imported, &original, sizeof original), 0) << "day " << d;
  }
}

TEST_F(StatisticsExportTest, AChangedDateLineIsRefusedByTheImport) {
  fillUser(0);
  resultstest::putUser(1, 2, "Anna");
  ASSERT_TRUE(writeTimeLineStatisticsFile(exportPath(), Form).Written);
  std::string text = readFile(exportPath());
  const struct {
    const char* from;
    const char* to;
  } changes[] {{"\r\n14-Mar-21\r\n", "\r\n14-Apr-21\r\n"}, {"\r\n15-Mar-21\r\n", "\r\n16-Mar-21\r\n"}};
  for (const auto& change : changes) {
    // Each change is made on a fresh copy of the exported text, so only one date differs at a
    // time.
    std::string changed = text;
    const size_t at = changed.find(change.from);
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, std::strlen(change.from), change.to);
    // Binary mode keeps the CR LF pairs as they are.
    std::ofstream(exportPath(), std::ios::binary | std::ios::trunc) << changed;
    const int32_t result = importTimeLineStatistics(1, exportPath());
    // A changed date breaks the check sums, and the import may report either half of the check.
    EXPECT_TRUE(result == ImportCheckFirstHalf || result == ImportCheckSecondHalf) << change.to << ": " << result;
    // A refused import leaves slot 1 untouched, so its first day stays empty.
    EXPECT_EQ(TimeLineTable[1][0].DayDate, EmptyDayDate);  // the slot stays as it was
  }
}

TEST_F(StatisticsExportTest, TwoExportsOfOneDayDifferOnlyInTheUncomparedCheckCharacter) {
  fillUser(0);
  ASSERT_TRUE(writeTimeLineStatisticsFile(exportPath(), Form).Written);
  const std::string first = readFile(exportPath());
  ASSERT_TRUE(writeTimeLineStatisticsFile(exportPath(), Form).Written);
  const std::string second = readFile(exportPath());
  ASSERT_EQ(first.size(), second.size());
  // The file ends in the nine-character check line plus CR LF, so for a file of size N that line
  // starts at N - 11 and its fifth character is at N - 7.
  const size_t fifth = first.size() - 2 - 9 + 4;
  EXPECT_EQ(first.substr(0, fifth), second.substr(0, fifth));
  EXPECT_EQ(first.substr(fifth + 1), second.substr(fifth + 1));
}

// A full disk: the writes fail part-way. Nothing is left but what was there before.
long failAfterOneMegabyte(int fd, const void* data, unsigned long size) {
  // The count lives across calls; a call with null data resets it to 0, which the test does before
  // installing the routine.
  static unsigned long written = 0;
  if (data == nullptr) {
    written = 0;
    return 0;
  }
  // Once 1 MiB has been counted, every call fails with ENOSPC. The call that crosses the limit
  // still writes in full, so the file is left part-written.
  if (written >= (1u << 20)) {
    errno = ENOSPC;
    return -1;
  }
  written += size;
  return ::write(fd, data, size);
}

TEST_F(StatisticsExportTest, FailuresLeaveNoPartialFileAndKeepAnEarlierOne) {
  fillUser(0);
  // A full disk, over an earlier export.
  std::ofstream(exportPath(), std::ios::binary) << "earlier export";
  failAfterOneMegabyte(0, nullptr, 0);
  useExportWriteRoutine(failAfterOneMegabyte);
  StatisticsExportResult result = writeTimeLineStatisticsFile(exportPath(), Form);
  EXPECT_FALSE(result.Written);
  // Reason carries the strerror text of the errno that the failing write set.
  EXPECT_EQ(result.Reason, std::strerror(ENOSPC));
  EXPECT_EQ(readFile(exportPath()), "earlier export");
  // Only the earlier file remains, with no temporary file beside it.
  EXPECT_EQ(folderEntries(), std::vector<std::string> {"ZVQStats.txt"});
  useExportWriteRoutine(nullptr);

  // A folder that cannot be written (not even by the administrator), and a path that is a folder.
  result = writeTimeLineStatisticsFile("/sys/ZVQStats.txt", Form);
  EXPECT_FALSE(result.Written);
  EXPECT_FALSE(result.Reason.empty());
  EXPECT_FALSE(std::filesystem::exists("/sys/ZVQStats.txt"));

  std::filesystem::create_directory(folder_ + "/taken");
  // The path names an existing directory, so the export must report EISDIR.
  result = writeTimeLineStatisticsFile(folder_ + "/taken", Form);
  EXPECT_FALSE(result.Written);
  EXPECT_EQ(result.Reason, std::strerror(EISDIR));
  // The two entries are the earlier export and the "taken" folder.
  EXPECT_EQ(folderEntries().size(), 2u);  // the earlier export and the folder, no temporary file
}

TEST_F(StatisticsExportTest, WithoutAStartedUserNothingIsWritten) {
  // Slot 7 has been given no user in this test.
  CurrentUserId = 7;
  const StatisticsExportResult result = writeTimeLineStatisticsFile(exportPath(), Form);
  EXPECT_FALSE(result.Written);
  EXPECT_TRUE(folderEntries().empty());
}

}  // namespace
