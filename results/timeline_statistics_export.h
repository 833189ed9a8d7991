#pragma once
// The timeline statistics file: everything the program keeps about one user's Veskon training, as
// CR LF text that the user selection screen's statistics import reads back (the fixed lines and the
// check line are shared with it, users/statistics_file_format.h).
//
//   line 1              "ZVQStats v1.2 " and today's date ("14-Mar-21")
//   line 2              encodeText of 35 blanks (a reserved field kept empty), 47 characters
//   line 3              the user's name
//   lines 4..6          "0" each
//   lines 7..12         gender, age, instrument, years, report type 1..4, reason 0..6
//   line 13             "Snapshot VeskonCoach"
//   lines 14..36,365    the 16 counter blocks of the user record
//   line 36,366         "timeline stats"
//   then 100 days of 36,357 lines: date, best score, maximum answer time (real), octave mask,
//                       grid level, the day's 16 counter blocks
//   line 3,672,067      the check line, 9 characters
//
// A counter block is 2272 lines: its index 0..15; for each cell 1..1135 the cell's number and a
// line of its four counters (Tested, AnsweredHigher, AnsweredLower, TimedOut), each followed by a
// blank; "TRUE" or "FALSE" for the block's flag byte.
//
// The file is written under a temporary name in the chosen folder and renamed over the chosen path
// only when every byte is on the disk, so a failure (a folder that cannot be written, a full disk)
// leaves no partial file and keeps a file that was there before.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t StatisticsCounterBlockLines = 2272;
inline constexpr int32_t StatisticsDayLines = 5 + 16 * StatisticsCounterBlockLines;  // 36,357
inline constexpr int32_t StatisticsTimeLineMarkerLineNo = 36366;
inline constexpr int32_t StatisticsFileLineCount = 3672067;

// The answers of the export form, as the file carries them.
struct StatisticsExportForm {
  std::string Gender;      // "Male" or "Female"
  std::string Age;         // as typed
  std::string Instrument;  // one of InstrumentNames
  std::string Years;       // as typed; may be empty
  int32_t ReportType = 1;  // 1..4
  int32_t Reason = 0;      // 0 none, 1..6
};

// What became of an export: Written, or the reason it failed (the system's error text).
struct StatisticsExportResult {
  bool Written = false;
  std::string Reason;
};

// A real in the file's fixed scientific form of 22 characters: a blank or "-", one digit, ".",
// 14 digits, "E", the exponent's sign and three digits (2345 gives " 2.34500000000000E+003").
// A value that is not a finite number is written as 0.
std::string statisticsRealText(double value);

// Writes the file of the current user (CurrentUserId, CurrentUserName) to `path`, replacing a file
// that is there. Never stops the program.
StatisticsExportResult writeTimeLineStatisticsFile(const std::string& path, const StatisticsExportForm& form);

// The call through which the file's bytes reach the disk (write(2) by default); tests replace it
// to fail like a full disk. It returns the bytes written or -1 with errno set.
using ExportWriteRoutine = long (*)(int fd, const void* data, unsigned long size);
void useExportWriteRoutine(ExportWriteRoutine routine);  // null: the real one
