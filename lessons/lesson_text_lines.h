#pragma once
// Reading the hand-written lesson text files. A LessonTextSource delivers the characters of a
// file or of a text in memory (so tests and fuzz targets feed texts directly), and
// readJoinedLine assembles the lines that the ABC and parts-file parsers work on.
//
// Joined lines: a line holds at most 1000 characters of its own. Of a CR LF line end the line feed
// stays behind and is read as the first character of the next line, where the parsers take it
// for a blank; it does not count against the 1000. A lone CR or LF ends a line without leaving
// anything behind, unless the reader asks for every line end to behave as CR LF. A line whose
// last character is a backslash is joined with the next: the next character read (that line
// feed, or the next line's first character) overwrites the backslash. The line is held in a
// buffer filled with blanks, and the slot after its last character holds a carriage return as
// the line-end mark (also at the end of the file).

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

struct LessonTextSource {
  std::FILE* file = nullptr;  // read when set, else `text`
  std::string_view text;
  size_t position = 0;
  int peeked = -2;  // a character read ahead, -2 none
  bool failed = false;
};

inline LessonTextSource lessonFileSource(std::FILE* file) {
  LessonTextSource source;
  source.file = file;
  return source;
}

inline LessonTextSource lessonTextSource(std::string_view text) {
  LessonTextSource source;
  source.text = text;
  return source;
}

inline constexpr int EndOfText = -1;

// The next character (0..255), or EndOfText at the end or after a read error (which sets failed).
int readSourceChar(LessonTextSource& source);
int peekSourceChar(LessonTextSource& source);

inline constexpr int32_t LessonLineCapacity = 1000;
// The leftover line feed, 1000 characters and the line-end mark.
inline constexpr int32_t LessonLineBufferSize = LessonLineCapacity + 2;

struct LessonLine {
  std::array<char, LessonLineBufferSize> chars {};
  int32_t count = 0;  // characters in the buffer; chars[count] holds the line-end mark

  // The character at a position; positions behind the buffer read as blanks.
  char at(int64_t position) const {
    return position >= 0 && position < LessonLineBufferSize ? chars[static_cast<size_t>(position)] : ' ';
  }
};

enum class JoinedLine { Read, EndOfFile, TooLong, ReadError };

struct JoinedLineReader {
  LessonTextSource source;
  bool everyLineEndLikeCrLf = false;
  bool pendingLineFeed = false;  // the line feed left behind by the last line end
};

JoinedLine readJoinedLine(JoinedLineReader& reader, LessonLine& line);

// Reads one whole line and its line end (CR LF, LF or CR) and keeps its first `keep` characters.
// Returns false after a read error.
bool readWholeLine(LessonTextSource& source, std::string& line, size_t keep);

// An open lesson file, closed when it goes out of scope.
void closeLessonFile(std::FILE* file);
struct LessonFileCloser {
  void operator()(std::FILE* file) const { closeLessonFile(file); }
};
using LessonFile = std::unique_ptr<std::FILE, LessonFileCloser>;
// Opens a lesson file for reading. No name is the fatal stop noNameStop, a file that cannot be
// opened (a missing one) cannotOpenStop, both with hint 0 and naming the file.
LessonFile openLessonFile(const std::string& path, int32_t noNameStop, int32_t cannotOpenStop);
