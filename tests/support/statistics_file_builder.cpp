#include "support/statistics_file_builder.h"

#include <charconv>

namespace importtest {

namespace {

void appendNumber(std::string& out, int32_t value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

}  // namespace

std::string StatisticsFile::text() const {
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

}  // namespace importtest
