#pragma once
// Writes timeline statistics files for the import tests, line by line as the export lays them
// out, from fields that a test may spoil one at a time. Written here from the file layout, not
// by the code under test; only the check line's rule is the shared one.

#include <array>
#include <cstdint>
#include <memory>
#include <istream>
#include <streambuf>
#include <string>

#include "users/statistics_file_format.h"
#include "users/statistics_import.h"
#include "users/text_scrambler.h"

namespace importtest {

struct CounterOverride {
  int32_t Day = -2;  // -1 the snapshot, 0..99 a day; -2 none
  int32_t Block = 0;
  int32_t Cell = 1;  // 1..1135
  std::string Text;  // the whole counter line
};

struct StatisticsFile {
  std::string Header = "ZVQStats v1.2 9-Sep-09";
  std::string Second = encodeText(std::string(35, ' '));
  std::string Name = "Anna";
  std::array<std::string, 3> Reserved {"0", "0", "0"};
  std::array<std::string, 4> Form {"Female", "31", "Voice", "12"};
  std::array<std::string, 2> Report {"1", "0"};
  bool WithSnapshot = true;  // a version-1.1 file has neither the marker nor the blocks
  std::string SnapshotMarker = std::string(SnapshotMarkerLine);
  std::string TimeLineMarker = std::string(TimeLineMarkerLine);
  // The values the file carries (the snapshot and the days' blocks and numbers).
  std::unique_ptr<StatisticsImportData> Data = std::make_unique<StatisticsImportData>();
  std::array<std::string, TimeLineDayCount> Dates;
  std::array<std::string, TimeLineDayCount> MaxTimes;  // the real number as text
  std::array<std::string, TimeLineDayCount> Masks;
  std::array<std::string, TimeLineDayCount> Levels;
  CounterOverride Override;
  bool OwnCheckLine = false;  // CheckLine holds the line to write; else it is computed
  std::string CheckLine;
  std::string LineEnd = "\r\n";

  StatisticsFile() {
    for (int32_t d = 0; d < TimeLineDayCount; ++d) {
      Dates[d] = "5-May-00";
      MaxTimes[d] = " 0.00000000000000E+000";
      Masks[d] = "0";
      Levels[d] = "0";
    }
  }

  // The check line that the export would write for line 2 and the date lines.
  std::string computedCheckLine() const {
    StatisticsCheckSums sums;
    addToCheckSums(sums, Second);
    for (const std::string& date : Dates) addToCheckSums(sums, date);
    return checkLineText(sums, 'x');
  }

  // The whole file. Written in the test support library, which keeps the build's optimization:
  // the import tests write tens of files of 30 MB.
  std::string text() const;
};

// A stream that reads a text where it lies (an istringstream would first copy its 30 MB).
class TextReadBuffer : public std::streambuf {
 public:
  explicit TextReadBuffer(const std::string& text) {
    char* const begin = const_cast<char*>(text.data());  // only ever read
    setg(begin, begin, begin + text.size());
  }
};

// Reads a text as the import reads a file; `data` starts as given.
inline int32_t readText(const std::string& text, std::string_view userName, StatisticsImportData& data) {
  TextReadBuffer buffer(text);
  std::istream in(&buffer);
  return readTimeLineStatistics(in, userName, data);
}

}  // namespace importtest
