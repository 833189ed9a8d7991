// Damaged lesson files: each fault of a hand-written tune or parts file ends in a clean fatal stop
// that names the file, never in a write outside a table, a hang or a division by zero. Notes that
// fall outside the 75 note indices are held at the ends of the range.

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "frame/fatal_stop.h"
#include "frame/toolkit/random_numbers.h"
#include "lesson_test_support.h"
#include "support/fatal_stop_catcher.h"
#include "support/test_process.h"

namespace {

struct FileFault {
  const char* file;
  int32_t stopNumber;
};

// Each fixture file stops the reader with its number, hint 0 and the file's path.
template <size_t Count, typename Reader>
void expectStops(const FileFault (&faults)[Count], Reader read) {
  for (const FileFault& fault : faults) {
    SCOPED_TRACE(fault.file);
    const std::string path = lessonFixture(fault.file);
    const FatalStop stop = read(path);
    EXPECT_EQ(stop.stopNumber, fault.stopNumber);
    EXPECT_EQ(stop.errorHint, 0);
    EXPECT_EQ(stop.text, path);
  }
}

// Reads a tune file as the first lesson of a run: no tempo and no meter before it.
FatalStop tuneStop(const std::string& path) {
  resetTuneInputs();
  return catchFatalStop([&] { readAbcTune(path, lessonTuneOutputs()); });
}

TEST(LessonFileFaults, DamagedTuneFilesStopWithTheirNumberAndTheFileName) {
  const FileFault faults[] = {
      {"abc-line-too-long.txt", 3505},          // 1001 characters
      {"abc-line-joined-too-long.txt", 3505},   // three lines joined by backslashes
      {"abc-too-many-notes.txt", 3506},         // 5011 notes
      {"abc-lyrics-past-table.txt", 3507},      // syllables beyond record 5010
      {"abc-too-many-beat-events.txt", 3508},   // twenty notes of 1024 events
      {"abc-slur-end-first.txt", 3509},         // ')' before the first note
      {"abc-tuplet-at-end.txt", 3510},          // "(3" with one note after it
      {"abc-meter-denominator-32.txt", 3511},   // a grid step of 0
      {"abc-meter-numerator-0.txt", 3511},      // no beat number
      {"abc-no-meter.txt", 3511},               // no "M:" in the first lesson
      {"abc-unit-length-zero.txt", 3512},       // "L:1/0"
      {"abc-unit-length-empty.txt", 3512},      // "L:"
      {"abc-no-tempo.txt", 3513},               // no "Q:" in the first lesson
      {"abc-tempo-zero.txt", 3513},             // "Q:1/4=0"
      {"abc-tempo-note-value-zero.txt", 3513},  // "Q:1/0=120"
      {"abc-note-too-long.txt", 3514},          // 2000 whole notes
      {"abc-empty.txt", 3504},
      {"abc-headers-only.txt", 3504},
      {"no-such-file.txt", 3503},
      {"sample-lesson", 3503},  // a folder: it opens but cannot be read
  };
  expectStops(faults, tuneStop);
  EXPECT_EQ(tuneStop("").stopNumber, 3502);
  // A chord file's meter only has to give a bar length.
  const std::string chords = lessonFixture("abc-chords-meter-zero.txt");
  const FatalStop stop = catchFatalStop([&] { readAbcChords(chords, AbcChords, ExerciseChordCount); });
  EXPECT_EQ(stop.stopNumber, 3511);
  EXPECT_EQ(stop.text, chords);
  EXPECT_FALSE(ReadingAbcChords);
}

TEST(LessonFileFaults, TheLimitsThemselvesAreAccepted) {
  // 1000 characters on a line, whatever the line ends; a part line of 1000 characters.
  for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
    const std::string end = lineEnd;
    const std::string tune = "M:4/4" + end + "L:1/8" + end + "Q:1/4=120" + end + std::string(1000, 'C') + end;
    readTune(tune);
    EXPECT_EQ(AbcNoteCount, 1000);
    EXPECT_EQ(catchFatalStop([&] { readTune(tune + std::string(1001, 'D') + end); }).stopNumber, 3505);
    const std::string blanks(984, ' ');
    const std::string parts =
        "Song" + end + "1" + end + "0;3;f;0;0;a;0;n." + blanks + end + "4;5;f;0;0;a;0;n." + blanks + end;
    ExerciseNoteCount = 10;
    int32_t partCount = 0;
    readExercisePartsText(parts, "ExerciseParts.txt", partCount, ExerciseTimeFactor);
    EXPECT_EQ(partCount, 2);
    const std::string tooLong = parts + "6;7;f;0;0;a;0;n. " + blanks;
    const FatalStop stop =
        catchFatalStop([&] { readExercisePartsText(tooLong, "ExerciseParts.txt", partCount, ExerciseTimeFactor); });
    EXPECT_EQ(stop.stopNumber, 7274);
  }
  // 5010 notes.
  std::string tune = "M:4/4\nL:1/8\nQ:1/4=120\n";
  for (int32_t line = 0; line < 10; ++line) tune += std::string(501, 'C') + "\n";
  readTune(tune);
  EXPECT_EQ(AbcNoteCount, 5010);
  // 20,043 beat events: whole notes count 16 each; 64th notes one each, and the end record then
  // starts behind the grid and counts one.
  tune = "M:4/4\nQ:1/4=120\nL:1/1\n";
  for (int32_t line = 0; line < 4; ++line) tune += std::string(313, 'C') + "\n";
  tune += "L:1/64\n" + std::string(10, 'C');
  readTune(tune);
  EXPECT_EQ(BeatEventCount, 1252 * 16 + 10 + 1);
  EXPECT_EQ(BeatEventCount, BeatEventTableSize - 1);
  EXPECT_EQ(catchFatalStop([&] { readTune(tune + "C"); }).stopNumber, 3508);
}

FatalStop partsStop(const std::string& path, int32_t noteCount = 100) {
  ExerciseNoteCount = noteCount;
  int32_t partCount = 0;
  return catchFatalStop([&] { readExerciseParts(path, partCount, ExerciseTimeFactor); });
}

TEST(LessonFileFaults, DamagedPartsFilesStopWithTheirNumberAndTheFileName) {
  const FileFault faults[] = {
      {"parts-line-too-long.txt", 7274},           // 1006 characters
      {"parts-line-joined-too-long.txt", 7274},    // three lines joined
      {"parts-no-part-line.txt", 7275},            // the list ends at line 3
      {"parts-natural-range-empty.txt", 7276},     // kind "c" on C sharp 4 alone
      {"parts-natural-range-reversed.txt", 7276},  // kind "c" on an empty range
      {"parts-time-factor-zero.txt", 7273},
      {"parts-time-factor-missing.txt", 7273},
      {"no-such-file.txt", 7252},
      {"sample-lesson", 7253},  // a folder: it opens but cannot be read
  };
  expectStops(faults, [](const std::string& path) { return partsStop(path); });
  EXPECT_EQ(partsStop("").stopNumber, 7251);
}

TEST(LessonFileFaults, RandomPitchesOfAReversedRangeStayWithinTheNoteIndices) {
  for (uint32_t seed = 1; seed < 400; ++seed) {
    seedRandom(seed * 2654435761u);
    ExerciseNoteCount = 100;
    int32_t partCount = 0;
    readExerciseParts(lessonFixture("parts-pitch-range-reversed.txt"), partCount, ExerciseTimeFactor);
    ASSERT_EQ(partCount, 2);
    for (int32_t part = 0; part < 2; ++part) {
      EXPECT_GE(exercisePart(part).RandomPitch, 0) << seed;
      EXPECT_LE(exercisePart(part).RandomPitch, 74) << seed;
    }
  }
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class LessonFileStopLog : public ::testing::Test {
 protected:
  void SetUp() override {
    logPath_ = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(testProcessId()) + "_debug.txt";
    std::remove(logPath_.c_str());
  }
  void TearDown() override { std::remove(logPath_.c_str()); }
  std::string logPath_;
};

TEST_F(LessonFileStopLog, TheLogLineNamesTheFileAndTheExitCodeIsTheStopNumberModulo250) {
  const std::string tune = lessonFixture("abc-line-too-long.txt");
  EXPECT_EXIT(
      {
        if (openLog(logPath_) != 0) std::_Exit(99);
        resetTuneInputs();
        readAbcTune(tune, lessonTuneOutputs());
      },
      ::testing::ExitedWithCode(3505 % 250), "");
  EXPECT_EQ(readFile(logPath_), "Calvenor: strange situation detected stopNumber=3505 errorHint=0 " + tune + "\r\n");

  const std::string parts = lessonFixture("parts-no-part-line.txt");
  EXPECT_EXIT(
      {
        if (openLog(logPath_) != 0) std::_Exit(99);
        int32_t partCount = 0;
        readExerciseParts(parts, partCount, ExerciseTimeFactor);
      },
      ::testing::ExitedWithCode(7275 % 250), "");
  EXPECT_EQ(readFile(logPath_), "Calvenor: strange situation detected stopNumber=7275 errorHint=0 " + parts + "\r\n");
}

}  // namespace
