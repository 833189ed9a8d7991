#pragma once
// What the timeline statistics file's writer (the export of the timeline statistics screen) and
// its reader (the statistics import of the user selection screen) must agree on: the fixed lines
// and the check line.
//
// The file is text of CR LF lines. Line 1 is "ZVQStats v1.2 " and the export date; line 2 an
// opaque line of printable characters; line 3 the user's name; then lines 4..6 "0", the export
// form's answers (lines 7..12), "Snapshot VeskonCoach" and the 16 counter blocks of the user
// record (version 2 only), "timeline stats", the 100 days, and last the check line.
//
// The check line lets a reader see whether the file was changed. Eight check sums, one for each
// character position 1..8, add up the character codes at that position of line 2 and of every
// date line of the timeline that has at least eight characters, in file order. Each sum becomes
// one printable character (checkCharacter). The check line is the characters of sums 1..4, one
// character that the reader does not compare, and the characters of sums 5..8.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view StatisticsHeaderStart = "ZVQStats v1.2 ";
inline constexpr std::string_view StatisticsHeaderMark = "ZVQSt";  // what a reader tests
inline constexpr int32_t StatisticsVersionPosition = 12;           // 0-based: the "2" of "v1.2"
inline constexpr std::string_view SnapshotMarkerLine = "Snapshot VeskonCoach";
inline constexpr std::string_view TimeLineMarkerLine = "timeline stats";
inline constexpr int32_t CheckSumCount = 8;
inline constexpr int32_t CheckLineLength = 9;
inline constexpr int32_t UncomparedCheckPosition = 4;  // 0-based: the fifth character

// The eight running sums, all 0 at the start of the file.
struct StatisticsCheckSums {
  std::array<uint32_t, CheckSumCount> Sums {};
};

// Adds the first eight characters of a line to the sums; a line of fewer than eight characters
// adds nothing. Both sides call it for line 2 and for every date line, in file order.
void addToCheckSums(StatisticsCheckSums& sums, std::string_view line);

// The printable character ('!'..'~') that a sum becomes.
char checkCharacter(uint32_t sum);

// The check line the writer ends the file with; `uncompared` is the fifth character (the writer
// draws it at random; it must be printable).
std::string checkLineText(const StatisticsCheckSums& sums, char uncompared);

// The reader's test of the check line: 31 when it is shorter than eight characters, 29 when
// characters 1..4 differ from the sums' characters 1..4, 30 when characters 6..9 differ from
// characters 5..8, else 0.
int32_t checkLineResult(const StatisticsCheckSums& sums, std::string_view line);
