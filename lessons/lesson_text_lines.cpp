/*
 * Reads characters from a file or from text in memory with one character of lookahead, and builds
 * lines from them. readJoinedLine applies backslash joining and the CR LF carry-over into a
 * blank-filled LessonLine. readWholeLine reads one raw line into a string. openLessonFile opens a
 * file under a handle that closes it, or stops the program.
 */
#include "lessons/lesson_text_lines.h"

#include "frame/fatal_stop.h"

int readSourceChar(LessonTextSource& source) {
  // -2 marks an empty lookahead slot; EndOfText can be stored there too, so a peeked end is
  // returned again without reading further.
  if (source.peeked != -2) {
    const int c = source.peeked;
    source.peeked = -2;
    return c;
  }
  if (source.file) {
    const int c = std::getc(source.file);
    if (c == EOF) {
      // A failed read also ends in EOF; the failed flag is what tells an error apart from the end.
      if (std::ferror(source.file)) source.failed = true;
      return EndOfText;
    }
    return c;
  }
  if (source.position >= source.text.size()) return EndOfText;
  // The cast through unsigned char returns bytes 128..255 as positive values, so they never equal
  // EndOfText.
  return static_cast<unsigned char>(source.text[source.position++]);
}

int peekSourceChar(LessonTextSource& source) {
  if (source.peeked == -2) source.peeked = readSourceChar(source);
  return source.peeked;
}

JoinedLine readJoinedLine(JoinedLineReader& reader, LessonLine& line) {
  line.chars.fill(' ');
  line.count = 0;
  // At the end with no line feed pending there is no line, but a pending line feed still produces
  // a one-character line.
  if (!reader.pendingLineFeed && peekSourceChar(reader.source) == EndOfText) {
    return reader.source.failed ? JoinedLine::ReadError : JoinedLine::EndOfFile;
  }
  // The line feed left behind by the line end before takes a slot of its own.
  const int32_t limit = reader.pendingLineFeed ? LessonLineCapacity + 1 : LessonLineCapacity;
  for (;;) {
    int c;
    bool lineEnds = false;
    bool endOfText = false;
    if (reader.pendingLineFeed) {
      // The line feed left behind is an ordinary character of this line.
      reader.pendingLineFeed = false;
      c = '\n';
    } else {
      c = readSourceChar(reader.source);
      if (c == EndOfText) {
        if (reader.source.failed) return JoinedLine::ReadError;
        lineEnds = true;
        endOfText = true;
      } else if (c == '\r') {
        lineEnds = true;
        if (peekSourceChar(reader.source) == '\n') {
          readSourceChar(reader.source);
          reader.pendingLineFeed = true;
        } else {
          reader.pendingLineFeed = reader.everyLineEndLikeCrLf;
        }
      } else if (c == '\n') {
        lineEnds = true;
        reader.pendingLineFeed = reader.everyLineEndLikeCrLf;
      }
    }
    if (!lineEnds) {
      // One character over the limit gives TooLong, with what was read left in the buffer.
      if (line.count >= limit) return JoinedLine::TooLong;
      line.chars[static_cast<size_t>(line.count++)] = static_cast<char>(c);
      continue;
    }
    // "a\" LF "b" LF: the first LF drops count from 2 to 1 and writes the mark at slot 1, then 'b'
    // overwrites that slot, giving "ab" with the mark at slot 2.
    const bool joined = line.count > 0 && line.chars[static_cast<size_t>(line.count - 1)] == '\\';
    if (joined) --line.count;  // the next character read overwrites the backslash
    line.chars[static_cast<size_t>(line.count)] = '\r';
    // A backslash right before the end of text is still removed, but the line is returned because
    // nothing follows.
    if (joined && !endOfText) continue;
    return JoinedLine::Read;
  }
}

bool readWholeLine(LessonTextSource& source, std::string& line, size_t keep) {
  line.clear();
  for (;;) {
    const int c = readSourceChar(source);
    // Reaching the end returns what was read, and true unless a read failed.
    if (c == EndOfText) return !source.failed;
    if (c == '\n') return true;
    if (c == '\r') {
      if (peekSourceChar(source) == '\n') readSourceChar(source);
      return !source.failed;
    }
    // Characters beyond keep are consumed but dropped.
    if (line.size() < keep) line.push_back(static_cast<char>(c));
  }
}

void closeLessonFile(std::FILE* file) { std::fclose(file); }

LessonFile openLessonFile(const std::string& path, int32_t noNameStop, int32_t cannotOpenStop) {
  // An empty path stops the program before fopen is tried.
  if (path.empty()) stopProgramForFile(0, noNameStop, path);
  LessonFile file(std::fopen(path.c_str(), "rb"));
  if (!file) stopProgramForFile(0, cannotOpenStop, path);
  return file;
}
