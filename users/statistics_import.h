#pragma once
// The statistics import: a timeline statistics file (the export of the timeline statistics
// screen, see users/statistics_file_format.h) read into one user slot. It replaces the slot's
// 100 timeline days and, for a version-2 file, the 16 counter blocks of its user record; nothing
// else of the slot changes. The file is read into a staging copy first and taken over only when
// every test passed, so a rejected file leaves the slot as it was. The import works in memory:
// the caller saves the users file after a success.

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "users/user_records.h"

// Result codes. Codes 4 and 26 are not used.
enum StatisticsImportResult : int32_t {
  ImportSucceeded = 0,
  ImportHeaderLength = 1,       // line 1 is shorter than 22 or longer than 50 characters
  ImportNotStatisticsFile = 2,  // line 1 does not begin with "ZVQSt"
  ImportSecondLineLength = 3,   // line 2 is shorter than 30 or longer than 80 characters
  ImportUserMismatch = 5,       // line 3 is not the slot's user name
  ImportSnapshotMarker = 24,    // version 2: the snapshot marker line does not begin with "S"
  ImportTimeLineMarker = 25,    // the timeline marker line does not begin with "t"
  ImportMonthName = 27,         // a day's month is none of "Jan" .. "Dec"
  ImportMonthHyphen = 28,       // no "-" after a day's month
  ImportCheckFirstHalf = 29,    // check characters 1 to 4 do not match
  ImportCheckSecondHalf = 30,   // check characters 5 to 8 do not match
  ImportCheckLineShort = 31,    // the check line is shorter than 8 characters
  ImportReservedNotZero = 32,   // line 5 or line 6 is not 0
  ImportMalformedLine = 33,     // a line does not hold the number or date its place asks for
  ImportValueOutOfRange = 34,   // a day's octave mask is outside 0..15 or its grid level outside 0..13
  ImportFileTooLarge = 35,      // larger than any statistics file can be (refused before reading)
  ImportCannotOpen = 36,        // the file cannot be opened for reading
};

// A line is read up to this many characters; the rest of a longer line is skipped.
inline constexpr int64_t StatisticsLineCapacity = 255;

// The largest statistics file there can be: the export's lines, each as long as its kind of line
// can be, ended by CR LF. A number line holds at most 11 characters (a 32-bit integer such as
// "-2147483648"), a counter line four such numbers each followed by a blank (48), and every other
// line (the head, the markers, a date, a maximum answer time, a block's flag, the check line) at
// most the 255 characters a line is read up to:
//   number line 11 + 2 = 13, counter line 48 + 2 = 50, other line 255 + 2 = 257 bytes;
//   a counter block: its number, 1135 cells of a number line and a counter line, its flag:
//     13 + 1135 x (13 + 50) + 257 = 71,775 bytes;
//   blocks: 16 of the snapshot + 100 days x 16 = 1,616, that is 115,988,400 bytes;
//   the head (12 lines), the two markers and the check line: 15 x 257 = 3,855 bytes;
//   a day's own lines: date and maximum answer time 2 x 257, best score, octave mask and grid
//     level 3 x 13: 553 bytes, 55,300 for the 100 days;
//   in all 115,988,400 + 3,855 + 55,300 = 116,047,555 bytes.
// A larger file is refused at once, without reading it.
inline constexpr int64_t StatisticsNumberLineBytes = 11 + 2;
inline constexpr int64_t StatisticsCounterLineBytes = 4 * (11 + 1) + 2;
inline constexpr int64_t StatisticsTextLineBytes = StatisticsLineCapacity + 2;
inline constexpr int64_t StatisticsCounterBlockBytes =
    StatisticsNumberLineBytes + PitchCellCount * (StatisticsNumberLineBytes + StatisticsCounterLineBytes) +
    StatisticsTextLineBytes;
inline constexpr int64_t StatisticsDayLineBytes = 2 * StatisticsTextLineBytes + 3 * StatisticsNumberLineBytes;
inline constexpr int64_t MaximumStatisticsFileBytes =
    (OctaveMaskCount + TimeLineDayCount * OctaveMaskCount) * StatisticsCounterBlockBytes +
    (12 + 2 + 1) * StatisticsTextLineBytes + TimeLineDayCount * StatisticsDayLineBytes;
static_assert(MaximumStatisticsFileBytes == 116'047'555);

// What a file gives a slot: the counter blocks of the user record (version 2 only) and the days.
struct StatisticsImportData {
  bool SnapshotRead = false;
  std::array<GridCounterBlock, OctaveMaskCount> Snapshot {};
  UserTimeLine Days {};
};

// Reads a statistics file's text. `data` must hold the slot's present blocks and days on entry:
// the reader overwrites the fields the file carries and leaves the reserved bytes as they are.
// `userName` is the slot's user name, which line 3 must equal. Returns a result code; the first
// failing test ends the reading. Never stops the program, whatever the text.
int32_t readTimeLineStatistics(std::istream& in, std::string_view userName, StatisticsImportData& data);

// The readers of single lines.
// A 32-bit signed integer; the line is one number with blanks around it at most.
bool parseStatisticsInteger(std::string_view line, int32_t& value);
// A finite real number in decimal or exponent notation.
bool parseStatisticsReal(std::string_view line, double& value);
// The four counters of a cell, each followed by a blank; each is stored as its low 16 bits.
bool parseCellCounterLine(std::string_view line, CellCounters& cell);
// A date line "9-Sep-09": day of month (one or two digits), "-", the month's three letters, "-",
// two digits of the year 2000 + yy. 0, or 27 (no month), 28 (no "-" after it), 33 (no such date).
int32_t parseStatisticsDateLine(std::string_view line, double& dayNumber);

// Imports the file at `path` into users slot 0..5 (UsersTable and TimeLineTable, memory only).
// On any result but 0 the slot is unchanged.
int32_t importTimeLineStatistics(int32_t slot, const std::string& path);

// The Alert a result is reported with: the first line, and a second line explaining the codes
// that have no message of their own (empty otherwise).
struct ImportResultAlert {
  std::string Line1;
  std::string Line2;
};
ImportResultAlert importResultAlert(int32_t result);
