/*
 * Builds the text of a timeline statistics file from the fields of StatisticsFile, in order: the
 * header lines, the optional snapshot blocks, then for each day its five lines and its blocks, and
 * last the check line. Each line goes through the `line` lambda, which appends LineEnd. All text
 * is written into one TextWriter buffer and taken out once at the end.
 */
#include "support/statistics_file_builder.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace importtest {

namespace {

// The file's text written by pointer into one buffer: a file has about two million lines, and
// appending each number to a std::string took most of the import tests' time under the sanitizers.
class TextWriter {
 public:
  explicit TextWriter(std::size_t capacity) : text_(capacity, '\0'), at_(text_.data()) {}

  void put(std::string_view piece) {
    room(piece.size());
    std::memcpy(at_, piece.data(), piece.size());
    at_ += piece.size();
  }

  void put(char c) {
    room(1);
    *at_++ = c;
  }

  // Eleven bytes is enough for any int32_t in decimal, since -2147483648 has eleven characters, so
  // to_chars cannot run out of room.
  void number(int32_t value) {
    room(11);
    at_ = std::to_chars(at_, at_ + 11, value).ptr;
  }

  // Cuts the buffer to the bytes actually written and moves it out, so the writer must not be used
  // after this.
  std::string take() {
    text_.resize(static_cast<std::size_t>(at_ - text_.data()));
    return std::move(text_);
  }

 private:
  // Grows the buffer to at least twice its size, so long runs of small puts cost few
  // reallocations; at_ is set again afterwards because resize may move the data.
  void room(std::size_t size) {
    const auto used = static_cast<std::size_t>(at_ - text_.data());
    if (used + size <= text_.size()) return;
    text_.resize(std::max(2 * text_.size(), used + size));
    at_ = text_.data() + used;
  }

  std::string text_;
  char* at_;
};

}  // namespace

std::string StatisticsFile::text() const {
  // Thirty million bytes is enough for a full file at once, so room() normally never grows the
  // buffer.
  TextWriter out(30'000'000);
  const auto line = [&](std::string_view content) {
    out.put(content);
    out.put(LineEnd);
  };
  const auto block = [&](int32_t day, int32_t b, const GridCounterBlock& counters) {
    out.number(b);
    out.put(LineEnd);
    for (int32_t c = 1; c <= PitchCellCount; ++c) {
      out.number(c);
      out.put(LineEnd);
      // The override replaces the whole counter line of one cell of one block; day -1 means the
      // snapshot, and the default day of -2 matches no block.
      if (Override.Day == day && Override.Block == b && Override.Cell == c) {
        line(Override.Text);
        continue;
      }
      const CellCounters& cell = counters.CellCounters[c - 1];
      // The four counters are written in this order, each followed by a space, so every counter
      // line ends with a space before LineEnd.
      for (const int16_t counter : {cell.Tested, cell.AnsweredHigher, cell.AnsweredLower, cell.TimedOut}) {
        out.number(counter);
        out.put(' ');
      }
      out.put(LineEnd);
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
  return out.take();
}

}  // namespace importtest
