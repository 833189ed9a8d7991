// The generated lesson folders hold what the lesson loader reads: a tune with its header fields,
// a chord file with chords, and a parts file whose type, time factor and part ranges fit the tune.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "media/lesson_files.h"
#include "media_test_support.h"

namespace {

// The bytes are kept as they are, CR included, so the CR LF check below still sees them.
std::string readText(const std::string& path) {
  const std::vector<uint8_t> bytes = mediatest::readFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// Splits on LF and drops every CR, so "a\r\nb" and "a\nb" both give {"a", "b"}; a last line
// without a newline is kept, but a trailing newline adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A capital letter and a colon, as in "M:4/4" or "K:G"; a line starting with a lowercase letter
// counts as body.
bool isHeader(const std::string& line) {
  return line.size() >= 2 && line[1] == ':' && line[0] >= 'A' && line[0] <= 'Z';
}

// Notes and rests of the body lines (chord symbols in quotes skipped), and the chord symbols.
int32_t countNotes(const std::string& text, int32_t* chords = nullptr) {
  // Each letter A-G, a-g or z counts once, so accidentals and octave marks add nothing; a symbol
  // is counted at its opening quote. For the body line "\"G\"GAB": 3 notes, 1 symbol.
  int32_t notes = 0, symbols = 0;
  for (const std::string& line : linesOf(text)) {
    if (isHeader(line)) continue;
    bool quoted = false;
    for (char c : line) {
      if (c == '"') {
        quoted = !quoted;
        if (quoted) ++symbols;
      } else if (!quoted && ((c >= 'A' && c <= 'G') || (c >= 'a' && c <= 'g') || c == 'z')) {
        ++notes;
      }
    }
  }
  if (chords) *chords = symbols;
  return notes;
}

// The first line starting with the field letter and a colon wins; a field that is missing and one
// with an empty value both give "".
std::string headerValue(const std::string& text, char field) {
  for (const std::string& line : linesOf(text))
    if (line.size() >= 2 && line[0] == field && line[1] == ':') return line.substr(2);
  return "";
}

TEST(MediaLessons, EveryLessonFolderHoldsAReadableTuneChordsAndParts) {
  const std::vector<std::string> folders = {"Introduction", "Lesson1", "Lesson2", "lesson1"};
  // Each type belongs to the folder at the same index.
  const std::vector<std::string> types = {"VeskonTest", "Pitch", "VeskonTest", "Song"};
  for (size_t i = 0; i < folders.size(); ++i) {
    SCOPED_TRACE(folders[i]);
    const std::string folder = mediatest::installedDataFolder() + "/" + folders[i] + "/";
    const std::string notes = readText(folder + "ABC-Notes.txt");
    const std::string chords = readText(folder + "ABC-Chords.txt");
    const std::string parts = readText(folder + "ExerciseParts.txt");
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes.find("\r\n"), std::string::npos) << "CR LF line ends";
    for (char field : {'M', 'L', 'Q', 'K'}) EXPECT_FALSE(headerValue(notes, field).empty()) << field;
    EXPECT_EQ(headerValue(notes, 'M'), "4/4");
    const int32_t noteCount = countNotes(notes);
    EXPECT_GE(noteCount, 1);
    int32_t chordSymbols = 0;
    EXPECT_GE(countNotes(chords, &chordSymbols), 1);
    EXPECT_GE(chordSymbols, 1);

    // The parts file: the type keyword, a time factor above 0, and parts from 0 to the last note.
    const std::vector<std::string> lines = linesOf(parts);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], types[i]);
    EXPECT_GT(std::stod(lines[1]), 0.0);
    int32_t expectedStart = 0;
    // Parts must chain: the first starts at 0 and each later one starts one past the previous end.
    // With 10 notes, parts 0..4 and 5..9 leave expectedStart at 10, which equals noteCount.
    for (size_t p = 2; p < lines.size(); ++p) {
      std::vector<std::string> fields;
      std::stringstream line(lines[p]);
      std::string field;
      while (std::getline(line, field, ';')) fields.push_back(field);
      ASSERT_EQ(fields.size(), 8u) << lines[p];
      EXPECT_EQ(fields[7].back(), '.');
      EXPECT_EQ(std::stoi(fields[0]), expectedStart);
      const int32_t end = std::stoi(fields[1]);
      EXPECT_LT(end, noteCount) << "the end of a part is a note of the tune";
      EXPECT_LE(std::stoi(fields[4]), 51);
      EXPECT_LE(std::stoi(fields[6]), 50);
      expectedStart = end + 1;
    }
    EXPECT_EQ(expectedStart, noteCount) << "the parts cover the tune";
  }
}

// Note 27 is C and 39 is c, with 12 notes to an octave; each octave below 27 adds a comma, each
// above 39 an apostrophe, and a sharp takes ^, so 52 = 39 + 12 + 1 gives ^c'.
TEST(MediaLessons, AbcNoteNamesFollowTheOctaves) {
  const std::pair<int32_t, const char*> cases[] = {{3, "C,,"}, {15, "C,"}, {27, "C"},  {28, "^C"},  {36, "A"},
                                                   {38, "B"},  {39, "c"},  {51, "c'"}, {52, "^c'"}, {63, "c''"}};
  for (const auto& [note, name] : cases) EXPECT_EQ(abcNoteName(note), name) << note;
}

}  // namespace
