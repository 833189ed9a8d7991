#include "lessons/exercise_parts_file.h"

#include <algorithm>
#include <array>

#include "frame/fatal_stop.h"
#include "frame/toolkit/number_helpers.h"
#include "frame/toolkit/random_numbers.h"
#include "lessons/lesson_text_lines.h"
#include "music/exercise_records.h"
#include "music/notes.h"

namespace {

struct ExerciseTypeKeyword {
  std::string_view keyword;
  ExerciseType type;
};

constexpr std::array<ExerciseTypeKeyword, 23> ExerciseTypeKeywords {{
    {"Pitch", ExerciseType::Pitch},
    {"Rhythm", ExerciseType::Rhythm},
    {"Loudness", ExerciseType::Loudness},
    {"NoteOk", ExerciseType::NoteOk},
    {"Song", ExerciseType::Song},
    {"IntervalFirst", ExerciseType::IntervalFirst},
    {"IntervalLast", ExerciseType::IntervalLast},
    {"NameInterval", ExerciseType::NameInterval},
    {"LeftOrRight", ExerciseType::LeftOrRight},
    {"HowManyNotes", ExerciseType::HowManyNotes},
    {"WhichNote", ExerciseType::WhichNote},
    {"NoteInChord", ExerciseType::NoteInChord},
    {"SingleChordNote", ExerciseType::SingleChordNote},
    {"EarTraining", ExerciseType::EarTraining},
    {"Triad", ExerciseType::Triad},
    {"SeventhChord", ExerciseType::SeventhChord},
    {"MoveNotes", ExerciseType::MoveNotes},
    {"LearningBox", ExerciseType::LearningBox},
    {"SingleNoteRecognition", ExerciseType::SingleNoteRecognition},
    {"IntervalRecognition", ExerciseType::IntervalRecognition},
    {"SamePitchExercise", ExerciseType::SamePitchExercise},
    {"AbsolutePitchTest", ExerciseType::AbsolutePitchTest},
    {"VeskonTest", ExerciseType::VeskonTest},
}};

// Lines 1 and 2 are read as texts of at most 255 characters.
constexpr size_t HeaderLineLimit = 255;
// A number of more than nine digits reads as 999,999,999.
constexpr int32_t NumberLimit = 999'999'999;

struct PartLineReading {
  const std::string* fileName;
  LessonLine line {};
  int64_t pos = 0;
  bool syntaxError = false;

  char here() const { return line.at(pos); }
  [[noreturn]] void stop(int32_t stopNumber) const { stopProgramForFile(0, stopNumber, *fileName); }
};

// Moves over spaces, tabs and line feeds, never beyond the last character a line can hold.
void skipPartBlanks(PartLineReading& r) {
  while (r.pos < LessonLineCapacity && (r.here() == ' ' || r.here() == '\t' || r.here() == '\n')) ++r.pos;
}

// The decimal number at the position (0 when there is no digit); moves behind its last digit.
int32_t readPartNumber(PartLineReading& r) {
  int32_t value = 0;
  while (r.here() >= '0' && r.here() <= '9') {
    value = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(value) * 10 + (r.here() - '0'), NumberLimit));
    ++r.pos;
  }
  return value;
}

// A required character after blanks; a wrong one marks the line as wrong and is left in place.
void expect(PartLineReading& r, char c) {
  skipPartBlanks(r);
  if (r.here() == c) {
    ++r.pos;
  } else {
    r.syntaxError = true;
  }
}

// The index of a letter in `letters` after blanks, consuming it; -1 (and the line marked wrong)
// for any other character.
int32_t readLetter(PartLineReading& r, std::string_view letters) {
  skipPartBlanks(r);
  const size_t index = letters.find(r.here());
  ++r.pos;
  if (index == std::string_view::npos) {
    r.syntaxError = true;
    return -1;
  }
  return static_cast<int32_t>(index);
}

// A pitch in Low..High, for kind "c" a natural one, held within the note indices. A range of
// kind "c" with no natural note (an empty one included) cannot be drawn from.
int32_t drawRandomPitch(const PartLineReading& r, const ExercisePart& part) {
  const bool naturalOnly = part.Kind == PartNaturalPitches;
  if (naturalOnly) {
    bool naturalInRange = false;
    for (int32_t note = part.Low; note <= part.High && !naturalInRange; ++note) naturalInRange = !isBlackKey(note);
    if (!naturalInRange) r.stop(7276);
  }
  int64_t pitch;
  do {
    pitch = static_cast<int64_t>(part.Low) + randomBelow(part.High - part.Low + 1);
  } while (naturalOnly && isBlackKey(pitch));
  return static_cast<int32_t>(std::clamp<int64_t>(pitch, 0, NoteCount - 1));
}

// The move code: "n" 0; "u", "d", "r", "R" with k: 1 for k = 0, else 3k - 1, 3k, 3k + 1, 38 + k.
int32_t readMove(PartLineReading& r) {
  skipPartBlanks(r);
  const char letter = r.here();
  ++r.pos;
  if (letter == 'n') return 0;
  const size_t index = std::string_view("udrR").find(letter);
  if (index == std::string_view::npos) {
    r.syntaxError = true;
    return 0;
  }
  skipPartBlanks(r);
  const int32_t k = readPartNumber(r);
  if (k > 12) r.stop(7265 + static_cast<int32_t>(index));
  if (k == 0) return 1;
  switch (letter) {
    case 'u': return 3 * k - 1;
    case 'd': return 3 * k;
    case 'r': return 3 * k + 1;
    default: return 38 + k;
  }
}

// Reads the fields of one part line into `part`, storing each as soon as its checks pass.
void readPartLine(PartLineReading& r, ExercisePart& part, int32_t partsRead, int32_t previousEnd) {
  const int32_t start = readPartNumber(r);
  if (start != 0 && static_cast<int64_t>(start) != static_cast<int64_t>(previousEnd) + 1) r.stop(7258);
  if (start > ExerciseNoteCount) r.stop(7259);
  if (partsRead > ExercisePartLimit - 1) r.stop(7260);
  part.Start = start;
  expect(r, ';');
  skipPartBlanks(r);
  const int32_t end = readPartNumber(r);
  if (end >= ExerciseNoteCount) r.stop(7261);
  part.End = end;
  expect(r, ';');
  const int32_t kind = readLetter(r, "fscrh");
  if (kind >= 0) part.Kind = kind;
  expect(r, ';');
  skipPartBlanks(r);
  part.Low = readPartNumber(r);
  ++r.pos;  // the character after low is passed over untested
  skipPartBlanks(r);
  const int32_t high = readPartNumber(r);
  if (high > 51) r.stop(7263);
  part.High = high;
  expect(r, ';');
  const int32_t mode = readLetter(r, "abcxr");
  if (mode >= 0) part.Mode = mode;
  expect(r, ';');
  skipPartBlanks(r);
  const int32_t value = readPartNumber(r);
  if (value > 50) r.stop(7264);
  part.Value = value;
  expect(r, ';');
  // A line already found wrong is refused at its end; its fields are not drawn from.
  if (!r.syntaxError) part.RandomPitch = drawRandomPitch(r, part);
  part.Move = readMove(r);
  expect(r, '.');
  part.EndMark = 5;
  part.Current = 0;
  if (r.syntaxError) r.stop(7269);
}

bool readParts(LessonTextSource source, const std::string& fileName, int32_t& partCount, double& timeFactor) {
  const auto stop = [&fileName](int32_t stopNumber) { stopProgramForFile(0, stopNumber, fileName); };

  std::string text;
  if (!readWholeLine(source, text, HeaderLineLimit)) stop(7253);
  CurrentExerciseType = ExerciseType::NoExerciseType;
  for (const ExerciseTypeKeyword& entry : ExerciseTypeKeywords) {
    if (text == entry.keyword) CurrentExerciseType = entry.type;
  }
  if (CurrentExerciseType == ExerciseType::NoExerciseType) stop(7254);

  if (!readWholeLine(source, text, HeaderLineLimit)) stop(7255);
  const double factor = parseDecimal(text);
  if (factor == 0.0) stop(7273);
  timeFactor = factor;

  PartLineReading r {&fileName};
  JoinedLineReader lines {source, false};
  int32_t count = 0;
  int32_t previousEnd = -1;
  for (;;) {
    const JoinedLine result = readJoinedLine(lines, r.line);
    if (result == JoinedLine::EndOfFile) break;
    if (result == JoinedLine::ReadError) stop(7257);
    if (result == JoinedLine::TooLong) stop(7274);
    r.pos = 0;
    r.syntaxError = false;
    skipPartBlanks(r);
    const char first = r.here();
    if ((first < '0' || first > '9') && first != ' ' && first != '\t') break;
    ExercisePart& part = ExerciseParts[static_cast<size_t>(std::min(count, ExercisePartLimit))];
    readPartLine(r, part, count, previousEnd);
    previousEnd = part.End;
    ++count;
  }
  if (count == 0) stop(7275);

  partCount = count;
  ExerciseParts[static_cast<size_t>(count) - 1].EndMark = 9;
  ExercisePart& endEntry = ExerciseParts[static_cast<size_t>(count)];
  endEntry.Start = ExerciseParts[static_cast<size_t>(count) - 1].End + 1;
  endEntry.End = endEntry.Start;
  ExercisePart& first = ExerciseParts[0];
  first.Current = 1;
  CurrentPartStart = first.Start;
  CurrentPartEnd = first.End;
  CurrentPartMode = first.Mode;
  return true;
}

}  // namespace

bool readExerciseParts(const std::string& fileName, int32_t& partCount, double& timeFactor) {
  const LessonFile file = openLessonFile(fileName, 7251, 7252);
  return readParts(lessonFileSource(file.get()), fileName, partCount, timeFactor);
}

bool readExercisePartsText(std::string_view text, const std::string& fileName, int32_t& partCount, double& timeFactor) {
  return readParts(lessonTextSource(text), fileName, partCount, timeFactor);
}
