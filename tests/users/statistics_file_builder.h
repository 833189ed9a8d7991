#pragma once
// Writes timeline statistics files for the import tests, line by line as the export lays them
// out, from fields that a test may spoil one at a time. Written here from the file layout, not
// by the code under test; only the check line's rule is the shared one.

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "users/statistics_file_format.h"
#include "users/statistics_import.h"
#include "users/text_scrambler.h"

namespace importtest {

inline void appendNumber(std::string& out, int32_t value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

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

  std::string text() const {
    std::string out;
    out.reserve(30'000'000);
    const auto line = [&](const std::string& content) {
      out += content;
      out += LineEnd;
    };
    const auto block = [&](int32_t day, int32_t b, const GridCounterBlock& counters) {
      appendNumber(out, b);
      out += LineEnd;
      for (int32_t c = 1; c <= PitchCellCount; ++c) {
        appendNumber(out, c);
        out += LineEnd;
        if (Override.Day == day && Override.Block == b && Override.Cell == c) {
          line(Override.Text);
          continue;
        }
        const CellCounters& cell = counters.CellCounters[c - 1];
        for (const int16_t counter : {cell.Tested, cell.AnsweredHigher, cell.AnsweredLower, cell.TimedOut}) {
          appendNumber(out, counter);
          out += ' ';
        }
        out += LineEnd;
      }
      line(counters.BlockFlag ? "TRUE" : "FALSE");
    };
    line(Header);
    line(Second);
    line(Name);
    for (const std::string& r : Reserved) line(r);
    for (const std::string& f : Form) line(f);
    for (const std::string& r : Report) line(r);
    if (WithSnapshot) {
      line(SnapshotMarker);
      for (int32_t b = 0; b < OctaveMaskCount; ++b) block(-1, b, Data->Snapshot[b]);
    }
    line(TimeLineMarker);
    for (int32_t d = 0; d < TimeLineDayCount; ++d) {
      const TimeLineDay& day = Data->Days[d];
      line(Dates[d]);
      line(std::to_string(day.DayBestScore));
      line(MaxTimes[d]);
      line(Masks[d]);
      line(Levels[d]);
      for (int32_t b = 0; b < OctaveMaskCount; ++b) block(d, b, day.DayCounters[b]);
    }
    line(OwnCheckLine ? CheckLine : computedCheckLine());
    return out;
  }
};

// Reads a text as the import reads a file; `data` starts as given.
inline int32_t readText(const std::string& text, std::string_view userName, StatisticsImportData& data) {
  std::istringstream in(text);
  return readTimeLineStatistics(in, userName, data);
}

}  // namespace importtest
