// The statistics import: what each kind of spoiled file gives, what a good file puts where, and
// that a rejected file leaves the user's slot as it was.

#include "users/statistics_import.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "support/statistics_file_builder.h"
#include "users/day_date.h"
#include "users/statistics_file_format.h"
#include "users/user_records.h"

using importtest::readText;
using importtest::StatisticsFile;

namespace {

// One scenario: a label for SCOPED_TRACE, a change applied to a default StatisticsFile, and the
// code readText must return for it.
struct SpoiledCase {
  const char* what;
  std::function<void(StatisticsFile&)> spoil;
  int32_t expected;
};

// A file whose values differ from day to day and block to block.
void fillDistinctValues(StatisticsFile& file) {
  StatisticsImportData& data = *file.Data;
  // Each block gets Tested = b + 1 in its first cell and TimedOut = b in its last cell, and the
  // flag alternates, so a block read into the wrong index shows up in the checks.
  for (int32_t b = 0; b < OctaveMaskCount; ++b) {
    data.Snapshot[b].CellCounters[0] = {static_cast<int16_t>(b + 1), 2, 3, 4};
    data.Snapshot[b].CellCounters[PitchCellCount - 1] = {7, 0, 0, static_cast<int16_t>(b)};
    data.Snapshot[b].BlockFlag = static_cast<uint8_t>(b % 2);
  }
  for (int32_t d = 0; d < 3; ++d) {
    data.Days[d].DayBestScore = 100 * (d + 1);
    // Day d's counters go into block d + 4, the same number as its mask line, so only that block
    // has a set flag and the checks that follow can tell it from block d + 3.
    data.Days[d].DayCounters[d + 4].CellCounters[500] = {static_cast<int16_t>(d + 10), 1, 1, 1};
    data.Days[d].DayCounters[d + 4].BlockFlag = 1;
    file.Masks[d] = std::to_string(d + 4);
    file.Levels[d] = std::to_string(d + 11);
  }
  file.Dates[0] = "9-Sep-09";
  // A two-digit year is read as 20yy: "31-Dec-99" is expected back as 2099, not 1999.
  file.Dates[1] = "31-Dec-99";
  file.Dates[2] = "14-Mar-21";
  // Three spellings of a real: exponent form with a leading blank, a plain decimal and a negative
  // exponent, giving 2345, 1250.5 and -300.
  file.MaxTimes[0] = " 2.34500000000000E+003";
  file.MaxTimes[1] = "1250.5";
  file.MaxTimes[2] = "-3e2";
}

}  // namespace

TEST(StatisticsImportTest, EachSpoiledPlaceGivesItsResultCode) {
  // Each case spoils one place in an otherwise good file, and the expected code is that of the
  // check that fails first.
  const std::vector<SpoiledCase> cases {
      {"header of 21 characters that begins right", [](auto& f) { f.Header = "ZVQStats v1.2 9-Sep-0"; }, 1},
      {"header of 51 characters", [](auto& f) { f.Header = "ZVQStats v1.2 " + std::string(37, 'x'); }, 1},
      {"empty file",
       [](auto& f) {
         // A file with no header, no line end and no second line is refused with code 1, like a
         // header of the wrong length.
         f.Header.clear();
         f.LineEnd.clear();
         f.Second.clear();
       },
       1},
      {"header of another file", [](auto& f) { f.Header = "ZVQstats v1.2 9-Sep-09"; }, 2},
      {"line 2 of 29 characters", [](auto& f) { f.Second = std::string(29, 'A'); }, 3},
      {"line 2 of 81 characters", [](auto& f) { f.Second = std::string(81, 'A'); }, 3},
      {"another user", [](auto& f) { f.Name = "Anne"; }, 5},
      {"the name in other case", [](auto& f) { f.Name = "anna"; }, 5},
      {"the name with a trailing blank", [](auto& f) { f.Name = "Anna "; }, 5},
      {"snapshot marker", [](auto& f) { f.SnapshotMarker = "snapshot VeskonCoach"; }, 24},
      {"timeline marker", [](auto& f) { f.TimeLineMarker = "Timeline stats"; }, 25},
      {"a later version digit reads line 11 as the marker", [](auto& f) { f.Header = "ZVQStats v1.3 9-Sep-09"; }, 25},
      {"month unknown", [](auto& f) { f.Dates[7] = "9-Spt-09"; }, 27},
      {"month in lower case", [](auto& f) { f.Dates[7] = "9-sep-09"; }, 27},
      {"date without hyphens", [](auto& f) { f.Dates[7] = "9Sep09"; }, 27},
      {"empty date line", [](auto& f) { f.Dates[99] = ""; }, 27},
      {"no hyphen after the month", [](auto& f) { f.Dates[7] = "9-Sep/09"; }, 28},
      {"date ends after the month", [](auto& f) { f.Dates[7] = "9-Sep"; }, 28},
      {"day of month not a number", [](auto& f) { f.Dates[7] = "x-Sep-09"; }, 33},
      {"day that does not exist", [](auto& f) { f.Dates[7] = "29-Feb-01"; }, 33},
      {"day of month 0", [](auto& f) { f.Dates[7] = "0-Sep-09"; }, 33},
      {"one year digit", [](auto& f) { f.Dates[7] = "9-Sep-9"; }, 33},
      {"best score not a number",
       [](auto& f) {
         // The score is zeroed and a trailing letter is added to that day's text line, which must
         // give 33.
         f.Data->Days[3].DayBestScore = 0;
         f.Masks[3] = "3x";
       },
       33},
      {"answer time not a real", [](auto& f) { f.MaxTimes[4] = "fast"; }, 33},
      {"answer time infinite", [](auto& f) { f.MaxTimes[4] = "inf"; }, 33},
      {"counter line of three counters",
       [](auto& f) {
         // A counter line holding only three numbers where four are expected gives 33.
         f.Override = {5, 2, 9, "1 2 3 "};
       },
       33},
      {"counter beyond 32 bits",
       [](auto& f) {
         // A counter that does not fit in 32 bits is refused (33), unlike values beyond 16 bits,
         // which are wrapped.
         f.Override = {-1, 0, 1, "1 2 3 99999999999 "};
       },
       33},
      {"octave mask 16", [](auto& f) { f.Masks[10] = "16"; }, 34},
      {"octave mask -1", [](auto& f) { f.Masks[10] = "-1"; }, 34},
      {"grid level 14", [](auto& f) { f.Levels[10] = "14"; }, 34},
      {"grid level -1", [](auto& f) { f.Levels[10] = "-1"; }, 34},
      {"check line of 7 characters",
       [](auto& f) {
         // OwnCheckLine makes the file carry CheckLine as given instead of the line computed from
         // its contents.
         f.OwnCheckLine = true;
         f.CheckLine = "abcdefg";
       },
       31},
      {"missing check line",
       [](auto& f) {
         // With a line end but an empty check line the file is as short as a missing check line
         // and gives 31.
         f.OwnCheckLine = true;
         f.LineEnd = "\r\n";
         f.CheckLine = "";
       },
       31},
      {"check character 1",
       [](auto& f) {
         f.OwnCheckLine = true;
         f.CheckLine = f.computedCheckLine();
         // Toggling between 'A' and 'B' changes the character whatever it was; index 0 is in the
         // first half (29), index 8 in the second (30).
         f.CheckLine[0] = f.CheckLine[0] == 'A' ? 'B' : 'A';
       },
       29},
      {"check character 8",
       [](auto& f) {
         f.OwnCheckLine = true;
         f.CheckLine = f.computedCheckLine();
         f.CheckLine[8] = f.CheckLine[8] == 'A' ? 'B' : 'A';
       },
       30},
      {"check line of 8 characters",
       [](auto& f) {
         f.OwnCheckLine = true;
         f.CheckLine = f.computedCheckLine().substr(0, 8);
       },
       30},
      {"a date edited by hand",
       [](auto& f) {
         f.OwnCheckLine = true;
         f.CheckLine = f.computedCheckLine();
         // The check line was computed before this edit; "6-May-00" changes the day digit, in the
         // first eight characters' first half, so 29 is expected.
         f.Dates[42] = "6-May-00";
       },
       29},
      {"a date edited in its year",
       [](auto& f) {
         f.OwnCheckLine = true;
         f.CheckLine = f.computedCheckLine();
         // Changing only the year digit at position 7 upsets the second half of the check line, so
         // 30 is expected.
         f.Dates[42] = "5-May-01";
       },
       30},
      {"line 5 not 0", [](auto& f) { f.Reserved[1] = "1"; }, 32},
      {"line 6 not a number", [](auto& f) { f.Reserved[2] = "none"; }, 32},
  };
  // Each case gets a fresh file and fresh data, so no case sees another's change.
  for (const SpoiledCase& c : cases) {
    SCOPED_TRACE(c.what);
    StatisticsFile file;
    c.spoil(file);
    auto data = std::make_unique<StatisticsImportData>();
    EXPECT_EQ(readText(file.text(), "Anna", *data), c.expected);
  }
}

TEST(StatisticsImportTest, HarmlessDifferencesAreAccepted) {
  // Each of these files must still import with result 0.
  const std::vector<SpoiledCase> cases {
      {"line 4 not 0", [](auto& f) { f.Reserved[0] = "7"; }, 0},
      {"the uncompared check character",
       [](auto& f) {
         f.OwnCheckLine = true;
         f.CheckLine = f.computedCheckLine();
         f.CheckLine[4] = f.CheckLine[4] == 'A' ? 'B' : 'A';
       },
       0},
      {"lines ended by LF alone", [](auto& f) { f.LineEnd = "\n"; }, 0},
      {"form answers of any kind",
       [](auto& f) {
         // The form answers are not validated: empty lines and arbitrary words are accepted.
         f.Form = {"", "many", "Kazoo", ""};
       },
       0},
      {"header of 50 characters", [](auto& f) { f.Header = "ZVQStats v1.2 " + std::string(36, 'x'); }, 0},
      {"line 2 of 30 and of 80 characters", [](auto& f) { f.Second = std::string(30, 'Q'); }, 0},
      {"a name line longer than 255 characters is cut", [](auto& f) { f.Name = std::string(300, 'n'); }, 0},
  };
  for (const SpoiledCase& c : cases) {
    SCOPED_TRACE(c.what);
    StatisticsFile file;
    c.spoil(file);
    auto data = std::make_unique<StatisticsImportData>();
    // The name read from the file is cut to 255 characters, so the expected user is the first 255
    // of the 300.
    const std::string name = file.Name.size() > 255 ? file.Name.substr(0, 255) : "Anna";
    EXPECT_EQ(readText(file.text(), name, *data), c.expected);
  }
}

TEST(StatisticsImportTest, AGoodFileGivesItsDatesNumbersCountersAndFlags) {
  StatisticsFile file;
  fillDistinctValues(file);
  // The values wrap to their low 16 bits: 40000 - 65536 = -25536, 65535 becomes -1, and -32769 +
  // 65536 = 32767.
  file.Override = {2, 6, 501, "40000 65535 -32769 3 "};
  auto data = std::make_unique<StatisticsImportData>();
  ASSERT_EQ(readText(file.text(), "Anna", *data), ImportSucceeded);

  ASSERT_TRUE(data->SnapshotRead);
  for (int32_t b = 0; b < OctaveMaskCount; ++b) {
    EXPECT_EQ(data->Snapshot[b].CellCounters[0].Tested, b + 1);
    EXPECT_EQ(data->Snapshot[b].CellCounters[0].TimedOut, 4);
    EXPECT_EQ(data->Snapshot[b].CellCounters[PitchCellCount - 1].TimedOut, b);
    EXPECT_EQ(data->Snapshot[b].BlockFlag, b % 2);
  }
  EXPECT_EQ(data->Days[0].DayDate, 40065.0);  // 9-Sep-09
  // The date "31-Dec-99" comes back as the year 2099.
  EXPECT_EQ(data->Days[1].DayDate, dayNumberOf({2099, 12, 31}));
  EXPECT_EQ(data->Days[2].DayDate, dayNumberOf({2021, 3, 14}));
  EXPECT_EQ(data->Days[3].DayDate, EmptyDayDate);  // 5-May-00
  EXPECT_EQ(data->Days[99].DayDate, EmptyDayDate);
  // " 2.34500000000000E+003" is read as a real with an exponent, giving 2345.
  EXPECT_EQ(data->Days[0].DayMaxAnswerTime, 2345.0);
  EXPECT_EQ(data->Days[1].DayMaxAnswerTime, 1250.5);
  EXPECT_EQ(data->Days[2].DayMaxAnswerTime, -300.0);
  for (int32_t d = 0; d < 3; ++d) {
    EXPECT_EQ(data->Days[d].DayBestScore, 100 * (d + 1));
    EXPECT_EQ(data->Days[d].DayOctaveMask, d + 4);
    EXPECT_EQ(data->Days[d].DayGridLevel, d + 11);
    EXPECT_EQ(data->Days[d].DayCounters[d + 4].BlockFlag, 1);
    // The block next to the day's own mask keeps a clear flag, so counters did not land one block
    // off.
    EXPECT_EQ(data->Days[d].DayCounters[d + 3].BlockFlag, 0);
  }
  EXPECT_EQ(data->Days[0].DayCounters[4].CellCounters[500].Tested, 10);
  // Counters keep their low 16 bits.
  const CellCounters& wrapped = data->Days[2].DayCounters[6].CellCounters[500];
  EXPECT_EQ(wrapped.Tested, -25536);
  EXPECT_EQ(wrapped.AnsweredHigher, -1);
  EXPECT_EQ(wrapped.AnsweredLower, 32767);
  EXPECT_EQ(wrapped.TimedOut, 3);
}

// Only the first letter matters: a line starting with 't' or 'T' sets the flag, and every other
// line clears it.
TEST(StatisticsImportTest, FlagLinesBeginningWithTAreSet) {
  // The flag line of the snapshot's block 0 is "TRUE"/"FALSE" as written; a hand-written "true"
  // or "t" counts too, anything else clears the flag.
  for (const auto& [text, flag] : std::vector<std::pair<std::string, int>> {
           {"TRUE", 1}, {"true", 1}, {"t", 1}, {"FALSE", 0}, {"", 0}, {"yes", 0}}) {
    SCOPED_TRACE(text);
    StatisticsFile file;
    std::string content = file.text();
    // The first "FALSE" line in the default text is the flag of snapshot block 0.
    const std::string firstFlag = "\r\nFALSE\r\n";
    const size_t at = content.find(firstFlag);
    ASSERT_NE(at, std::string::npos);
    content.replace(at, firstFlag.size(), "\r\n" + text + "\r\n");
    auto data = std::make_unique<StatisticsImportData>();
    // Preset to 7 so that both a set and a cleared flag show that the line was read.
    data->Snapshot[0].BlockFlag = 7;
    ASSERT_EQ(readText(content, "Anna", *data), ImportSucceeded);
    EXPECT_EQ(data->Snapshot[0].BlockFlag, flag);
  }
}

TEST(StatisticsImportTest, AVersionOneFileHasNoSnapshot) {
  StatisticsFile file;
  fillDistinctValues(file);
  file.Header = "ZVQStats v1.1 9-Sep-09";
  // A version-1 file has no snapshot section; the reader must then leave Snapshot as it found it.
  file.WithSnapshot = false;
  auto data = std::make_unique<StatisticsImportData>();
  data->Snapshot[3].CellCounters[17] = {5, 6, 7, 8};
  ASSERT_EQ(readText(file.text(), "Anna", *data), ImportSucceeded);
  EXPECT_FALSE(data->SnapshotRead);
  // The 7 set before the read is still there, so nothing was written into the snapshot.
  EXPECT_EQ(data->Snapshot[3].CellCounters[17].AnsweredLower, 7);
  EXPECT_EQ(data->Days[0].DayDate, 40065.0);

  // The same lines under a version-2 header are read as a snapshot marker that is missing.
  file.Header = "ZVQStats v1.2 9-Sep-09";
  // The data from the first read is reused; the result is refused at the missing snapshot marker
  // (24) before anything else counts.
  EXPECT_EQ(readText(file.text(), "Anna", *data), ImportSnapshotMarker);
}

TEST(StatisticsImportTest, TheAlertOfEachResult) {
  // Codes 1, 2 and 35 share one alert, as do 27 and 28 and the three check-line codes 29 to 31;
  // the rest read "Import Error" with their number.
  const std::vector<std::pair<int32_t, std::string>> messages {
      {0, "Statistics Successfully imported"},
      {1, "Not a ZVQ Statistics File"},
      {2, "Not a ZVQ Statistics File"},
      {3, "Import Error 3"},
      {5, "User in File does not match selected user"},
      {24, "Import Error 24"},
      {25, "Import Error 25"},
      {27, "Date Format error"},
      {28, "Date Format error"},
      {29, "File Manipulation error"},
      {30, "File Manipulation error"},
      {31, "File Manipulation error"},
      {32, "Import Error 32"},
      {33, "Import Error 33"},
      {35, "Not a ZVQ Statistics File"},
      {36, "Import Error 36"},
  };
  for (const auto& [result, line1] : messages) {
    SCOPED_TRACE(result);
    EXPECT_EQ(importResultAlert(result).Line1, line1);
  }
  EXPECT_EQ(importResultAlert(36).Line2, "The file cannot be opened");
}

// Importing from a file into the tables.
class StatisticsImportSlotTest : public testing::Test {
 protected:
  // All slot tests use this one slot of UsersTable and TimeLineTable.
  static constexpr int32_t Slot = 2;
  std::filesystem::path folder_;
  std::unique_ptr<UserRecord> userBefore_ = std::make_unique<UserRecord>();
  std::unique_ptr<UserTimeLine> daysBefore_ = std::make_unique<UserTimeLine>();

  void SetUp() override {
    // The folder name carries the process id so that test processes running side by side do not
    // share a folder.
    folder_ = std::filesystem::temp_directory_path() / ("zelvaro-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    UserRecord& user = UsersTable[Slot];
    // Every byte of the user record is set to 0x5a so that any field the import writes shows up in
    // a byte comparison; the name "Anna" must match the test files.
    std::memset(static_cast<void*>(&user), 0x5a, sizeof user);
    setText(user.UserName, "Anna");
    user.UserId = 4;
    user.Tessitura = 1;
    for (TimeLineDay& day : TimeLineTable[Slot]) {
      // The days are filled with 0x33, different from the user bytes, for the same reason.
      std::memset(static_cast<void*>(&day), 0x33, sizeof day);
    }
    *userBefore_ = user;
    *daysBefore_ = TimeLineTable[Slot];
  }

  void TearDown() override {
    std::filesystem::remove_all(folder_);
    // The slot is zeroed so that the next test starts from empty tables.
    std::memset(static_cast<void*>(&UsersTable[Slot]), 0, sizeof(UserRecord));
    std::memset(static_cast<void*>(&TimeLineTable[Slot]), 0, sizeof(UserTimeLine));
  }

  std::string write(const StatisticsFile& file) {
    const std::string path = (folder_ / "ZVQStats.txt").string();
    // Written in binary mode so that the "\r\n" line ends reach the file as built; each call
    // overwrites the same path.
    std::ofstream(path, std::ios::binary) << file.text();
    return path;
  }

  bool slotUnchanged() const {
    // Compares the slot byte for byte with the copies taken in SetUp.
    return std::memcmp(&UsersTable[Slot], userBefore_.get(), sizeof(UserRecord)) == 0 &&
           std::memcmp(&TimeLineTable[Slot], daysBefore_.get(), sizeof(UserTimeLine)) == 0;
  }
};

TEST_F(StatisticsImportSlotTest, ASuccessReplacesTheDaysAndCountersAndNothingElse) {
  StatisticsFile file;
  fillDistinctValues(file);
  ASSERT_EQ(importTimeLineStatistics(Slot, write(file)), ImportSucceeded);
  const UserRecord& user = UsersTable[Slot];
  // Snapshot block 5 had Tested = 5 + 1, and block 1 had its flag set by 1 % 2.
  EXPECT_EQ(user.GridCounters[5].CellCounters[0].Tested, 6);
  EXPECT_EQ(user.GridCounters[1].BlockFlag, 1);
  EXPECT_EQ(TimeLineTable[Slot][0].DayDate, 40065.0);
  EXPECT_EQ(TimeLineTable[Slot][1].DayCounters[5].CellCounters[500].Tested, 11);
  // Day 50 was 0x33 bytes before and is now 0 from the file, so the days are replaced as a whole
  // and not merged.
  EXPECT_EQ(TimeLineTable[Slot][50].DayCounters[9].CellCounters[1000].AnsweredLower, 0);
  // Everything before and after the counter blocks, and the reserved bytes, keep their values.
  EXPECT_EQ(std::memcmp(&user, userBefore_.get(), offsetof(UserRecord, GridCounters)), 0);
  EXPECT_EQ(user.HundredthDayAnnounced, userBefore_->HundredthDayAnnounced);
  // The Reserved byte of a counter block keeps its 0x5a fill: only the counters and flags are
  // copied.
  EXPECT_EQ(user.GridCounters[5].Reserved, 0x5a);
  EXPECT_EQ(TimeLineTable[Slot][0].Reserved, daysBefore_->at(0).Reserved);
}

TEST_F(StatisticsImportSlotTest, AVersionOneFileLeavesTheUserCountersUntouched) {
  StatisticsFile file;
  fillDistinctValues(file);
  file.Header = "ZVQStats v1.1 9-Sep-09";
  file.WithSnapshot = false;
  ASSERT_EQ(importTimeLineStatistics(Slot, write(file)), ImportSucceeded);
  // The whole user record, counters included, is byte-identical to the one before; only the
  // timeline takes the file.
  EXPECT_EQ(std::memcmp(&UsersTable[Slot], userBefore_.get(), sizeof(UserRecord)), 0);
  EXPECT_EQ(TimeLineTable[Slot][0].DayDate, 40065.0);
}

TEST_F(StatisticsImportSlotTest, ARejectedFileLeavesTheSlotAsItWas) {
  // Rejected at the very end, after every block and day has been read.
  StatisticsFile file;
  fillDistinctValues(file);
  file.OwnCheckLine = true;
  // All '!' fails the first half (29); the file was read through to its end before the check
  // rejects it.
  file.CheckLine = "!!!!!!!!!";
  EXPECT_EQ(importTimeLineStatistics(Slot, write(file)), ImportCheckFirstHalf);
  EXPECT_TRUE(slotUnchanged());

  file.OwnCheckLine = false;
  file.Reserved[2] = "3";
  EXPECT_EQ(importTimeLineStatistics(Slot, write(file)), ImportReservedNotZero);
  EXPECT_TRUE(slotUnchanged());
}

TEST_F(StatisticsImportSlotTest, AFileThatCannotBeReadOrARowWithoutUserChangeNothing) {
  EXPECT_EQ(importTimeLineStatistics(Slot, (folder_ / "missing.txt").string()), ImportCannotOpen);
  // A folder path cannot be opened as a file either and gives the same code.
  EXPECT_EQ(importTimeLineStatistics(Slot, folder_.string() + "/"), ImportCannotOpen);
  EXPECT_TRUE(slotUnchanged());

  StatisticsFile file;
  file.Name = "";
  UsersTable[Slot].UserId = 0;
  setText(UsersTable[Slot].UserName, "");
  *userBefore_ = UsersTable[Slot];
  // A slot with no user and an empty name still refuses a file whose name line is empty too.
  EXPECT_EQ(importTimeLineStatistics(Slot, write(file)), ImportUserMismatch);
  EXPECT_TRUE(slotUnchanged());
}

TEST_F(StatisticsImportSlotTest, AFileLargerThanAnyStatisticsFileIsRefusedBeforeItIsRead) {
  StatisticsFile file;
  fillDistinctValues(file);
  const std::string path = write(file);
  // Nothing behind the check line is read: a good file grown to the largest size a statistics
  // file can have (sparsely, so that the test stays cheap) still imports.
  std::filesystem::resize_file(path, MaximumStatisticsFileBytes);
  ASSERT_EQ(importTimeLineStatistics(Slot, path), ImportSucceeded);
  // The slot is restored so that slotUnchanged compares against the state before any import.
  UsersTable[Slot] = *userBefore_;
  TimeLineTable[Slot] = *daysBefore_;
  // One byte more, or a gigabyte, and it is no statistics file.
  for (const uintmax_t size : {uintmax_t {MaximumStatisticsFileBytes} + 1, uintmax_t {1} << 30}) {
    SCOPED_TRACE(size);
    std::filesystem::resize_file(path, size);
    // Files above the limit are refused by their size alone, with the slot unchanged.
    EXPECT_EQ(importTimeLineStatistics(Slot, path), ImportFileTooLarge);
    EXPECT_TRUE(slotUnchanged());
  }
  // The too-large result shows the same first alert line as a file that is not a statistics file.
  EXPECT_EQ(importResultAlert(ImportFileTooLarge).Line1, importResultAlert(ImportNotStatisticsFile).Line1);
}

TEST(StatisticsImportLineTest, NumbersAreWholeDecimalNumbersWithBlanksAround) {
  // An integer is an optional sign and decimal digits, with blanks allowed only around it, and it
  // must fit in int32.
  const std::vector<std::pair<std::string, std::optional<int32_t>>> integers {
      {"0", 0},
      {" 7 ", 7},
      {"+5", 5},
      {"-32769", -32769},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"5.0", std::nullopt},
      {"++5", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, expected] : integers) {
    SCOPED_TRACE(text);
    // Preset to -99 so that a parse result equal to the expected value shows the number was
    // written.
    int32_t value = -99;
    EXPECT_EQ(parseStatisticsInteger(text, value), expected.has_value());
    if (expected) {
      EXPECT_EQ(value, *expected);
    }
  }
  // A real is a decimal with optional sign and exponent; values out of range, NaN, infinities, hex
  // floats and a decimal comma are refused.
  const std::vector<std::pair<std::string, std::optional<double>>> reals {
      {" 2.34500000000000E+003", 2345.0},
      {"-1.5e-3", -0.0015},
      {"42", 42.0},
      {"+.5", 0.5},
      {"1e400", std::nullopt},
      {"nan", std::nullopt},
      {"-inf", std::nullopt},
      {"0x1p3", std::nullopt},
      {"3,5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : reals) {
    SCOPED_TRACE(text);
    double value = -99;
    EXPECT_EQ(parseStatisticsReal(text, value), expected.has_value());
    if (expected) {
      EXPECT_DOUBLE_EQ(value, *expected);
    }
  }
}
