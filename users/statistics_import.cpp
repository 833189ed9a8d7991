#include "users/statistics_import.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <streambuf>
#include <sys/stat.h>

#include "users/day_date.h"
#include "users/statistics_file_format.h"

namespace {

constexpr size_t LineCapacity = StatisticsLineCapacity;

constexpr size_t HeaderMinimum = 22, HeaderMaximum = 50;
constexpr size_t SecondLineMinimum = 30, SecondLineMaximum = 80;
constexpr int32_t SkippedFormLines = 4;    // lines 7..10: the export form's answers
constexpr int32_t SkippedReportLines = 2;  // lines 11, 12: report type and reason
// The highest octave mask and grid level readDay accepts for a day.
constexpr int32_t MaximumOctaveMask = OctaveMaskCount - 1;
constexpr int32_t MaximumGridLevel = GridLevelCount - 1;

constexpr std::array<std::string_view, 12> MonthNames {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Lines of CR LF (or LF) text from a stream; past the end every line is empty.
class LineReader {
 public:
  // The view next() returns points into line_ and holds only until the next call, which clears it;
  // a stream without a buffer gives only empty lines.
  explicit LineReader(std::istream& in) : buffer_(in.rdbuf()) {}

  std::string_view next() {
    line_.clear();
    if (!buffer_) return line_;
    using Traits = std::streambuf::traits_type;
    for (Traits::int_type c = buffer_->sbumpc(); c != Traits::eof(); c = buffer_->sbumpc()) {
      if (c == '\n') break;
      // One character past the capacity is kept so that a CR ending a long line is still removed.
      // Example: 255 characters and CR keep 256, the CR is popped and 255 remain; 300 characters
      // and CR keep 256 text characters, cut to 255.
      if (line_.size() < LineCapacity + 1) line_ += Traits::to_char_type(c);
    }
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    if (line_.size() > LineCapacity) line_.resize(LineCapacity);
    return line_;
  }

  void skip(int32_t count) {
    for (int32_t i = 0; i < count; ++i) next();
  }

 private:
  std::streambuf* buffer_;
  std::string line_;
};

// Only blanks and tabs are removed, not CR or other space characters.
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Unsigned digits only, with no sign or blanks; the date reader passes at most two digits, so the
// value cannot overflow.
bool parseDigits(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool parseStatisticsInteger(std::string_view text, int32_t& value) {
  text = trimBlanks(text);
  // from_chars takes a leading minus but not a plus, so a plus is dropped first; example: " +42 "
  // gives 42. A value outside the 32-bit range makes from_chars report an error, and the parse
  // fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc {} && end == text.data() + text.size();
}

bool parseStatisticsReal(std::string_view text, double& value) {
  text = trimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // isfinite refuses the infinities and not-a-number that from_chars also reads in general format.
  return error == std::errc {} && end == text.data() + text.size() && std::isfinite(value);
}

bool parseCellCounterLine(std::string_view text, CellCounters& cell) {
  std::array<int32_t, 4> values {};
  // Each counter is the run up to the next blank or tab; an empty run, as when a line has too few
  // counters, fails the parse.
  for (int32_t& value : values) {
    text = trimBlanks(text);
    size_t length = 0;
    while (length < text.size() && text[length] != ' ' && text[length] != '\t') ++length;
    if (!parseStatisticsInteger(text.substr(0, length), value)) return false;
    text.remove_prefix(length);
  }
  // Anything after the fourth counter makes the line malformed.
  if (!trimBlanks(text).empty()) return false;
  // Example: 70000 is stored as 4464 (70000 - 65536); -1 stays -1.
  const auto low16 = [](int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); };
  cell.Tested = low16(values[0]);
  cell.AnsweredHigher = low16(values[1]);
  cell.AnsweredLower = low16(values[2]);
  cell.TimedOut = low16(values[3]);
  return true;
}

int32_t parseStatisticsDateLine(std::string_view line, double& dayNumber) {
  const size_t firstHyphen = line.find('-');
  if (firstHyphen == std::string_view::npos) return ImportMonthName;
  // Three characters after the first hyphen; substr shortens them at the line's end, and then no
  // name matches.
  const std::string_view monthText = line.substr(firstHyphen + 1, 3);
  int32_t month = 0;
  for (size_t m = 0; m < MonthNames.size(); ++m) {
    if (monthText == MonthNames[m]) month = static_cast<int32_t>(m) + 1;
  }
  if (month == 0) return ImportMonthName;
  // Month names are three characters, so the second hyphen must sit four places after the first.
  const size_t secondHyphen = firstHyphen + 4;
  if (secondHyphen >= line.size() || line[secondHyphen] != '-') return ImportMonthHyphen;

  int32_t dayOfMonth = 0, year = 0;
  const std::string_view dayText = line.substr(0, firstHyphen);
  const std::string_view yearText = line.substr(secondHyphen + 1);
  // A day of one or two digits and a year of exactly two; an empty day text fails parseDigits.
  if (dayText.size() > 2 || yearText.size() != 2 || !parseDigits(dayText, dayOfMonth) || !parseDigits(yearText, year)) {
    return ImportMalformedLine;
  }
  const CalendarDate date {2000 + year, month, dayOfMonth};
  const int32_t number = dayNumberOf(date);
  // A date is refused when its day number does not convert back to the same day and month; day 0
  // is refused separately.
  const CalendarDate back = calendarDateOf(number);
  if (dayOfMonth < 1 || back.DayOfMonth != dayOfMonth || back.Month != month) return ImportMalformedLine;
  dayNumber = number;
  return ImportSucceeded;
}

namespace {

// One counter block: the block number (skipped), per cell its number (skipped) and its counters,
// the flag line.
int32_t readCounterBlock(LineReader& lines, GridCounterBlock& block) {
  // The block number line is read and not checked.
  lines.next();
  for (CellCounters& cell : block.CellCounters) {
    // Each cell takes two lines: its number, which is not checked, then its counters.
    lines.next();
    if (!parseCellCounterLine(lines.next(), cell)) return ImportMalformedLine;
  }
  const std::string_view flag = lines.next();
  // Only the first character counts: 't' or 'T' gives 1, anything else gives 0, an empty line
  // included.
  block.BlockFlag = !flag.empty() && (flag.front() == 't' || flag.front() == 'T') ? 1 : 0;
  return ImportSucceeded;
}

// Stops at the first block that fails; earlier blocks are already overwritten, but only in the
// staging copy.
int32_t readCounterBlocks(LineReader& lines, std::array<GridCounterBlock, OctaveMaskCount>& blocks) {
  for (GridCounterBlock& block : blocks) {
    if (const int32_t result = readCounterBlock(lines, block); result != ImportSucceeded) return result;
  }
  return ImportSucceeded;
}

int32_t readDay(LineReader& lines, StatisticsCheckSums& sums, TimeLineDay& day) {
  const std::string_view dateLine = lines.next();
  // The date line is added to the sums before it is parsed, as the writer adds every date line.
  addToCheckSums(sums, dateLine);
  if (const int32_t result = parseStatisticsDateLine(dateLine, day.DayDate); result != ImportSucceeded) {
    return result;
  }
  int32_t octaveMask = 0, gridLevel = 0;
  // The four lines are read in order; at the first that fails, the rest of the day is left unread.
  if (!parseStatisticsInteger(lines.next(), day.DayBestScore) ||
      !parseStatisticsReal(lines.next(), day.DayMaxAnswerTime) || !parseStatisticsInteger(lines.next(), octaveMask) ||
      !parseStatisticsInteger(lines.next(), gridLevel)) {
    return ImportMalformedLine;
  }
  // Both values index tables of the statistics screens and the test.
  if (octaveMask < 0 || octaveMask > MaximumOctaveMask || gridLevel < 0 || gridLevel > MaximumGridLevel) {
    return ImportValueOutOfRange;
  }
  day.DayOctaveMask = octaveMask;
  day.DayGridLevel = gridLevel;
  return readCounterBlocks(lines, day.DayCounters);
}

// A read-only stream buffer over a C file: a read error ends the text like the end of the file
// (the stream library's own file buffer reports read errors by throwing).
class FileReadBuffer : public std::streambuf {
 public:
  // Binary mode lets CR bytes reach LineReader unchanged; isOpen reports a failed open.
  explicit FileReadBuffer(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
  ~FileReadBuffer() override {
    if (file_) std::fclose(file_);
  }
  // Copies are refused because the buffer owns file_ and closes it once.
  FileReadBuffer(const FileReadBuffer&) = delete;
  FileReadBuffer& operator=(const FileReadBuffer&) = delete;
  bool isOpen() const { return file_ != nullptr; }
  // The file's size in bytes, -1 when unknown.
  int64_t size() const {
    struct stat status {};
    // fstat works on the open file, not the path, so the size is that of the file being read.
    return file_ && ::fstat(fileno(file_), &status) == 0 ? static_cast<int64_t>(status.st_size) : -1;
  }

 protected:
  int_type underflow() override {
    // Characters still in the block are handed out before the file is read again.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!file_) return traits_type::eof();
    const size_t count = std::fread(block_.data(), 1, block_.size(), file_);
    // fread gives 0 both at the end of the file and on a read error, so either one ends the text.
    if (count == 0) return traits_type::eof();
    setg(block_.data(), block_.data(), block_.data() + count);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::FILE* file_;
  std::array<char, 65536> block_ {};
};

// Accepts blanks and a sign around the zero, as " 0 " or "-0".
bool isZeroLine(std::string_view line) {
  int32_t value = 0;
  return parseStatisticsInteger(line, value) && value == 0;
}

}  // namespace

int32_t readTimeLineStatistics(std::istream& in, std::string_view userName, StatisticsImportData& data) {
  LineReader lines(in);
  StatisticsCheckSums sums;
  // Cleared first, so a read that fails or carries no snapshot leaves it false.
  data.SnapshotRead = false;

  const std::string header(lines.next());
  if (header.size() < HeaderMinimum || header.size() > HeaderMaximum) return ImportHeaderLength;
  if (!header.starts_with(StatisticsHeaderMark)) return ImportNotStatisticsFile;
  const char version = header[StatisticsVersionPosition];

  const std::string_view second = lines.next();
  if (second.size() < SecondLineMinimum || second.size() > SecondLineMaximum) return ImportSecondLineLength;
  addToCheckSums(sums, second);

  // An exact comparison: no blanks are trimmed, and case counts.
  if (lines.next() != userName) return ImportUserMismatch;
  lines.skip(1);
  const bool line5Zero = isZeroLine(lines.next());
  const bool line6Zero = isZeroLine(lines.next());
  lines.skip(SkippedFormLines);

  if (version == '1' || version == '2') lines.skip(SkippedReportLines);
  if (version == '2') {
    // Only the first character of each marker is tested: 'S' here and 't' below.
    if (!lines.next().starts_with('S')) return ImportSnapshotMarker;
    if (const int32_t result = readCounterBlocks(lines, data.Snapshot); result != ImportSucceeded) {
      return result;
    }
    // Set only after every block was read.
    data.SnapshotRead = true;
  }
  if (!lines.next().starts_with('t')) return ImportTimeLineMarker;
  // Every day of data.Days is read; when a file has fewer days, lines past its end read as empty,
  // and the next date fails with 27.
  for (TimeLineDay& day : data.Days) {
    if (const int32_t result = readDay(lines, sums, day); result != ImportSucceeded) return result;
  }

  // The line after the last day; a mismatch returns 29, 30 or 31.
  if (const int32_t result = checkLineResult(sums, lines.next()); result != ImportSucceeded) return result;
  if (!line5Zero || !line6Zero) return ImportReservedNotZero;
  return ImportSucceeded;
}

int32_t importTimeLineStatistics(int32_t slot, const std::string& path) {
  // A row without a user matches no file.
  if (slot < 0 || slot >= UserRowSlots || UsersTable[static_cast<size_t>(slot)].UserId == 0) {
    return ImportUserMismatch;
  }
  // Only a regular file: a folder would fail while being read, a device or pipe might never end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return ImportCannotOpen;
  FileReadBuffer buffer(path);
  if (!buffer.isOpen()) return ImportCannotOpen;
  // A file larger than any statistics file can be would only keep the window waiting.
  if (buffer.size() > MaximumStatisticsFileBytes) return ImportFileTooLarge;
  std::istream file(&buffer);

  // The staging copy starts as the slot's present content (14.7 MB: kept off the stack).
  static const auto staging = std::make_unique<StatisticsImportData>();
  UserRecord& user = UsersTable[static_cast<size_t>(slot)];
  UserTimeLine& days = TimeLineTable[static_cast<size_t>(slot)];
  // Copied in so that the fields the file does not carry, and the blocks of a file without a
  // snapshot, stay as the slot has them.
  staging->Snapshot = user.GridCounters;
  staging->Days = days;

  const int32_t result = readTimeLineStatistics(file, textOf(user.UserName), *staging);
  if (result != ImportSucceeded) return result;
  // The slot is written only here, after every test has passed.
  if (staging->SnapshotRead) user.GridCounters = staging->Snapshot;
  days = staging->Days;
  return ImportSucceeded;
}

// Codes with a message of their own return an empty second line.
ImportResultAlert importResultAlert(int32_t result) {
  switch (result) {
    case ImportSucceeded: return {"Statistics Successfully imported", ""};
    case ImportHeaderLength:
    case ImportNotStatisticsFile:
    case ImportFileTooLarge: return {"Not a ZVQ Statistics File", ""};
    case ImportUserMismatch: return {"User in File does not match selected user", ""};
    case ImportMonthName:
    case ImportMonthHyphen: return {"Date Format error", ""};
    case ImportCheckFirstHalf:
    case ImportCheckSecondHalf:
    case ImportCheckLineShort: return {"File Manipulation error", ""};
    default: break;
  }
  // Any other code shows as "Import Error" and its number, as "Import Error 3", with the
  // explanation below when there is one and an empty second line otherwise.
  ImportResultAlert alert {"Import Error " + std::to_string(result), ""};
  switch (result) {
    case ImportMalformedLine: alert.Line2 = "A line does not hold the number or date it should"; break;
    case ImportValueOutOfRange: alert.Line2 = "A day holds an octave mask or grid level out of range"; break;
    case ImportCannotOpen: alert.Line2 = "The file cannot be opened"; break;
    default: break;
  }
  return alert;
}
