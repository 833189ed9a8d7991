/*
 * Builds the timeline statistics file of the current user and puts it on the disk in one piece.
 * writeTimeLineStatisticsFile finds the user's slot and opens a file replacement. It has
 * writeContent fill a StatisticsFileSink line by line, then finishes the replacement with the
 * sink's final flush result. The sink gathers CR LF lines in a buffer of about 1 MiB and hands it
 * to WriteRoutine whenever it nears full. The first write error is kept and ends all later
 * writing. Check sums are collected over the installation line and every date line, and they end
 * the file as its check line.
 */
#include "results/timeline_statistics_export.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "frame/globals.h"
#include "frame/toolkit/random_numbers.h"
#include "platform/file_replacement.h"
#include "users/day_date.h"
#include "users/statistics_file_format.h"
#include "users/text_scrambler.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"

namespace {

constexpr int32_t ReservedFieldLength = 35;
constexpr size_t BufferCapacity = 1 << 20;
// 1,048,576 − 4096 = 1,044,480 bytes. A flush starts once the buffer reaches this after a line is
// appended, so the buffer stays within the reserved capacity as long as every line is under 4096
// bytes.
constexpr size_t FlushThreshold = BufferCapacity - 4096;  // no single line is longer than this
constexpr std::string_view LineEnd = "\r\n";

long realWrite(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }

// Every flush writes through this pointer; useExportWriteRoutine swaps it.
ExportWriteRoutine WriteRoutine = realWrite;

// The file's text, gathered in a buffer and handed to the disk in large pieces. The first error
// ends the writing; later lines are dropped.
class StatisticsFileSink {
 public:
  // Reserving the whole capacity at once keeps the appends in line() from reallocating while the
  // file of over three million lines is built.
  explicit StatisticsFileSink(int fd) : fd_(fd) { buffer_.reserve(BufferCapacity); }

  void line(std::string_view text) {
    buffer_ += text;
    buffer_ += LineEnd;
    // After an error, flush() skips the write loop but still clears the buffer, so later lines are
    // dropped instead of piling up.
    if (buffer_.size() >= FlushThreshold) flush();
  }

  void number(int64_t value) {
    char digits[24];
    // An int64_t takes at most 20 characters with its sign, so 24 always fits and to_chars cannot
    // fail here.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    line(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
  }

  // The four counters of a cell, each followed by a blank.
  void counters(const CellCounters& cell) {
    // Four int16_t values take at most 6 characters each ("-32768"), plus a blank each: 28
    // characters, within 32.
    char text[32];
    char* end = text;
    for (const int16_t value : {cell.Tested, cell.AnsweredHigher, cell.AnsweredLower, cell.TimedOut}) {
      end = std::to_chars(end, text + sizeof text, value).ptr;
      *end++ = ' ';
    }
    line(std::string_view(text, static_cast<size_t>(end - text)));
  }

  void block(int32_t index, const GridCounterBlock& block) {
    number(index);
    // Cells are numbered from 1 in the file but stored from index 0, so cell c reads
    // CellCounters[c - 1].
    for (int32_t c = 1; c <= PitchCellCount; ++c) {
      number(c);
      counters(block.CellCounters[static_cast<size_t>(c - 1)]);
    }
    line(block.BlockFlag != 0 ? "TRUE" : "FALSE");
  }

  // Hands the rest of the buffer to the disk; returns 0 or the first error's errno.
  int flush() {
    size_t done = 0;
    // A short write continues from `done`, and EINTR retries the same piece. A write of zero bytes
    // counts as ENOSPC so the loop cannot spin forever. Any other error ends the loop and is kept
    // in error_.
    while (error_ == 0 && done < buffer_.size()) {
      const long written = WriteRoutine(fd_, buffer_.data() + done, buffer_.size() - done);
      if (written < 0) {
        if (errno != EINTR) error_ = errno;
      } else if (written == 0) {
        error_ = ENOSPC;
      } else {
        done += static_cast<size_t>(written);
      }
    }
    buffer_.clear();
    return error_;
  }

 private:
  int fd_;
  std::string buffer_;
  int error_ = 0;
};

// The order of lines must match the layout the statistics import reads back. Only the installation
// line and the date lines feed the check sums.
void writeContent(StatisticsFileSink& sink, int32_t slot, const StatisticsExportForm& form) {
  const UserRecord& user = UsersTable[static_cast<size_t>(slot)];
  StatisticsCheckSums sums;

  sink.line(std::string(StatisticsHeaderStart) + dayDateText(todayDayNumber()));
  const std::string installation = encodeText(std::string(ReservedFieldLength, ' '));
  addToCheckSums(sums, installation);
  sink.line(installation);
  sink.line(CurrentUserName);
  for (int32_t i = 0; i < 3; ++i) sink.line("0");
  sink.line(form.Gender);
  sink.line(form.Age);
  sink.line(form.Instrument);
  sink.line(form.Years);
  sink.number(form.ReportType);
  sink.number(form.Reason);

  sink.line(SnapshotMarkerLine);
  for (int32_t b = 0; b < OctaveMaskCount; ++b) sink.block(b, user.GridCounters[static_cast<size_t>(b)]);

  sink.line(TimeLineMarkerLine);
  const UserTimeLine& days = TimeLineTable[static_cast<size_t>(slot)];
  for (int32_t d = 0; d < TimeLineDayCount; ++d) {
    const TimeLineDay& day = days[static_cast<size_t>(d)];
    const std::string date = getDayDateText(CurrentUserId, d);
    addToCheckSums(sums, date);
    sink.line(date);
    sink.number(day.DayBestScore);
    sink.line(statisticsRealText(day.DayMaxAnswerTime));
    sink.number(day.DayOctaveMask);
    sink.number(day.DayGridLevel);
    for (int32_t b = 0; b < OctaveMaskCount; ++b) sink.block(b, day.DayCounters[static_cast<size_t>(b)]);
  }

  // '!' through '~' gives 94 printable characters. One is picked at random and passed to
  // checkLineText along with the sums.
  constexpr int32_t PrintableCount = '~' - '!' + 1;
  const char uncompared = static_cast<char>('!' + randomBelow(PrintableCount));
  sink.line(checkLineText(sums, uncompared));
}

StatisticsExportResult failure(int error) { return {false, std::strerror(error)}; }

}  // namespace

// A null routine restores realWrite, so the pointer is never null.
void useExportWriteRoutine(ExportWriteRoutine routine) { WriteRoutine = routine ? routine : realWrite; }

std::string statisticsRealText(double value) {
  // NaN and infinities would not give the "d.ddd…E±xx" shape that the parsing below relies on.
  if (!std::isfinite(value)) value = 0.0;
  char text[40];
  // "d.ddddddddddddddE+xx" with at least two exponent digits; the file wants three.
  std::snprintf(text, sizeof text, "%.14E", std::fabs(value));
  const std::string_view formatted(text);
  const size_t e = formatted.find('E');
  int exponent = 0;
  // The exponent digits start two characters after 'E', past its sign. For 2345 the text is
  // "2.34500000000000E+03", e is 16 and exponent becomes 3.
  std::from_chars(formatted.data() + e + 2, formatted.data() + formatted.size(), exponent);
  char result[40];
  // The exponent's sign is copied from the formatted text and its digits are padded to three: "
  // 2.34500000000000E+003". -0.0 gets a blank, not "-".
  std::snprintf(result, sizeof result, "%c%.*sE%c%03d", std::signbit(value) && value != 0.0 ? '-' : ' ',
                static_cast<int>(e), text, formatted[e + 1], exponent);
  return result;
}

StatisticsExportResult writeTimeLineStatisticsFile(const std::string& path, const StatisticsExportForm& form) {
  const int32_t slot = findUserSlot(CurrentUserId);
  if (slot < 0) return {false, "no user is started"};
  platform::FileReplacement replacement;
  if (const int error = platform::beginFileReplacement(path, replacement); error != 0) return failure(error);

  StatisticsFileSink sink(replacement.fd);
  writeContent(sink, slot, form);
  // sink.flush() runs first, as an argument, so every buffered byte is handed over before the
  // replacement is finished. Its errno goes along with it.
  if (const int error = platform::finishFileReplacement(replacement, sink.flush()); error != 0) return failure(error);
  return {true, {}};
}
