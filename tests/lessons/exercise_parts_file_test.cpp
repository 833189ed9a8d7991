// The exercise parts file: exercise type, time factor, part lines with their fields, moves and
// continuations, the end of the list, the end entry and the refusals of wrong lines.

#include <gtest/gtest.h>
#include <string>

#include "frame/toolkit/random_numbers.h"
#include "lesson_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// Sets the note count first, because the reader checks each part's end against it: with 100 notes,
// an end of 100 stops with 7261. The count starts at -1 so that a read that never sets it cannot
// pass for any count the reader gives. The time factor is read into the global ExerciseTimeFactor.
int32_t readParts(const std::string& text, int32_t noteCount = 100) {
  ExerciseNoteCount = noteCount;
  int32_t partCount = -1;
  readExercisePartsText(text, "ExerciseParts.txt", partCount, ExerciseTimeFactor);
  return partCount;
}

// Runs the reader under catchFatalStop and returns the number of the stop it raised, or whatever
// the catcher reports when no stop comes.
int32_t stopOf(const std::string& text, int32_t noteCount = 100) {
  return catchFatalStop([&] { readParts(text, noteCount); }).stopNumber;
}

// A type line and a time factor line with CR LF ends; the tests append their part lines after it.
const std::string Header = "Song\r\n1.0\r\n";

TEST(ExercisePartsFile, TwoPartsAnEmptyLineAndTheEndEntry) {
  // A Current flag left over from before. After the read, part 1 has Current 0 and part 0 has 1.
  ExerciseParts[1].Current = 1;
  // Eight notes in two parts, 0..3 and 4..7. The empty line ends the list, so the 9;9 line after
  // it is never read.
  const int32_t count =
      readParts("Song\r\n1.25\r\n0;3;s;0;0;a;0;n.\r\n4;7;f;0;0;c;0;n.\r\n\r\n9;9;f;0;0;a;0;n.\r\n", 8);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(CurrentExerciseType, ExerciseType::Song);
  EXPECT_EQ(ExerciseTimeFactor, 1.25);
  EXPECT_EQ(exercisePart(0).Start, 0);
  EXPECT_EQ(exercisePart(0).End, 3);
  EXPECT_EQ(exercisePart(0).Kind, PartShuffled);
  // EndMark 5 marks a part with another part after it, and 9 marks the last part, as the 1024-part
  // test also shows.
  EXPECT_EQ(exercisePart(0).EndMark, 5);
  EXPECT_EQ(exercisePart(1).Start, 4);
  EXPECT_EQ(exercisePart(1).End, 7);
  EXPECT_EQ(exercisePart(1).EndMark, 9);
  EXPECT_EQ(exercisePart(2).Start, 8);  // the end entry
  EXPECT_EQ(exercisePart(2).End, 8);
  EXPECT_EQ(exercisePart(0).Current, 1);
  EXPECT_EQ(exercisePart(1).Current, 0);
  // The current part's start, end and mode are taken from the first part read.
  EXPECT_EQ(CurrentPartStart, 0);
  EXPECT_EQ(CurrentPartEnd, 3);
  EXPECT_EQ(CurrentPartMode, 0);
}

// Expected fields of one line start;end;kind;low;high;mode;value;move. The kind letters f, s, c, r
// and h give 0 to 4, and the mode letters a, b, c, x and r give 0 to 4.
struct PartCase {
  const char* line;
  int32_t kind;
  int32_t low;
  int32_t high;
  int32_t mode;
  int32_t value;
  int32_t move;
};

// Move codes traced from the cases: n is 0, and any letter with k = 0 is 1. Otherwise uk is 3k -
// 1, dk is 3k, rk is 3k + 1 and Rk is 38 + k, so u12 gives 35, d12 gives 36, r12 gives 37 and R5
// gives 43.
TEST(ExercisePartsFile, PartLinesGiveTheirFieldsAndMoveCodes) {
  const PartCase cases[] = {
      {"0;3;f;0;0;a;0;n.", 0, 0, 0, 0, 0, 0},
      {"0;3;s;27;39;b;10;u1.", 1, 27, 39, 1, 10, 2},
      {"0;3;c;27;39;c;50;d12.", 2, 27, 39, 2, 50, 36},
      {"0;3;r;3;51;x;1;r12.", 3, 3, 51, 3, 1, 37},
      {"0;3;h;0;0;r;0;R12.", 4, 0, 0, 4, 0, 50},
      {"0;3;f;0;0;a;0;R5.", 0, 0, 0, 0, 0, 43},
      {"0;3;f;0;0;a;0;u0.", 0, 0, 0, 0, 0, 1},  // k = 0: the previous pitch again
      {"0;3;f;0;0;a;0;d0.", 0, 0, 0, 0, 0, 1},
      {"0;3;f;0;0;a;0;r0.", 0, 0, 0, 0, 0, 1},
      {"0;3;f;0;0;a;0;R0.", 0, 0, 0, 0, 0, 1},
      {"0;3;f;0;0;a;0;u 3.", 0, 0, 0, 0, 0, 8},                     // a blank between letter and number
      {" 0 ; 3 ; f ; 10; 20 ; b ; 7 ; d 2 .", 0, 10, 20, 1, 7, 6},  // blanks around the fields
      {"0;3;s;0x0;a;0;n.", 1, 0, 0, 0, 0, 0},                       // the character after low is not tested
      {"0;3;f;0;0;a;0;n. anything after the full stop", 0, 0, 0, 0, 0, 0},
      {"\t0;3;f;0;0;a;0;u12.", 0, 0, 0, 0, 0, 35},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case is the only part line, so its part is also the last one and its EndMark is 9.
    // Start and End stay 0 and 3 whatever blanks surround them.
    ASSERT_EQ(readParts(Header + c.line + "\r\n"), 1);
    const ExercisePart& part = exercisePart(0);
    EXPECT_EQ(part.Start, 0);
    EXPECT_EQ(part.End, 3);
    EXPECT_EQ(part.Kind, c.kind);
    EXPECT_EQ(part.Low, c.low);
    EXPECT_EQ(part.High, c.high);
    EXPECT_EQ(part.Mode, c.mode);
    EXPECT_EQ(part.Value, c.value);
    EXPECT_EQ(part.Move, c.move);
    EXPECT_EQ(part.EndMark, 9);
  }
}

TEST(ExercisePartsFile, ContinuationLinesJoinTheNextLine) {
  // With CR LF the line feed takes the backslash's place and reads as a blank.
  EXPECT_EQ(readParts(Header + "0;3;s;0;0;\\\r\na;0;n.\r\n4;5;f;0;0;a;0;\\\r\n\\\r\nr 2.\r\n"), 2);
  EXPECT_EQ(exercisePart(0).Mode, 0);
  // The second part spans three lines, two of them ending in a backslash. Its move r 2 still gives
  // 7 by 3k + 1, so the joined blanks are passed over like the blank in u 3.
  EXPECT_EQ(exercisePart(1).Move, 7);
  // With a bare LF the next line's first character takes its place, so a number may go on.
  EXPECT_EQ(readParts("Song\n1.0\n0;1\\\n2;f;0;0;a;0;n.\n"), 1);
  // Across the bare LF, the digits 1 and 2 join into the end number 12.
  EXPECT_EQ(exercisePart(0).End, 12);
  EXPECT_EQ(stopOf("Song\r\n1.0\r\n0;1\\\r\n2;f;0;0;a;0;n.\r\n"), 7269);  // "1\n2": a blank splits it
}

// Each ending is followed by a line that would stop with 7269 if it were read, so a count of 2
// shows that reading ended before it. With the empty ending, the garbage follows the second line's
// full stop on the same line and is ignored like any text after it. Blanks or a tab before the
// start digit still make a part line, as the case table shows.
TEST(ExercisePartsFile, TheListEndsAtTheFirstLineThatDoesNotBeginWithADigit) {
  const char* endings[] = {"\r\n.\r\n", "\r\nend of parts\r\n", "\r\n\r\n", "\r\n   \r\n", "",
                           "\n\n",      "\r\n%comment\r\n"};
  for (const char* ending : endings) {
    SCOPED_TRACE(testing::PrintToString(ending));
    EXPECT_EQ(readParts(Header + "0;3;f;0;0;a;0;n.\r\n4;5;f;0;0;a;0;n." + ending + "6;7;q;garbage\r\n"), 2);
  }
  EXPECT_EQ(readParts(Header + "0;3;f;0;0;a;0;n."), 1);  // the end of the file without a line end
}

TEST(ExercisePartsFile, AStartOfZeroIsAlwaysAccepted) {
  // A start must be 0 or one past the previous end. Here the third part restarts at 0 after a part
  // that ended at 7, and the fourth follows it at 10. The end entry then starts at 11, one past
  // the last end, not at the note count of 100.
  EXPECT_EQ(readParts(Header + "0;3;f;0;0;a;0;n.\r\n4;7;f;0;0;a;0;n.\r\n0;9;f;0;0;a;0;n.\r\n10;10;f;0;0;a;0;n.\r\n"),
            4);
  EXPECT_EQ(exercisePart(4).Start, 11);
}

// A note count of 1025 keeps every end below it, including the added part's end of 1024. That
// leaves 7260, too many parts, as the only stop for the 1025th line.
TEST(ExercisePartsFile, ExactlyTheLargestNumberOfPartsIsAccepted) {
  std::string text = Header;
  for (int32_t i = 0; i < 1024; ++i) text += std::to_string(i) + ";" + std::to_string(i) + ";f;0;0;a;0;n.\r\n";
  ASSERT_EQ(readParts(text, 1025), 1024);
  EXPECT_EQ(exercisePart(1023).EndMark, 9);
  EXPECT_EQ(exercisePart(1022).EndMark, 5);
  // The end entry still follows the 1024th part, one past its end.
  EXPECT_EQ(exercisePart(1024).Start, 1024);
  text += "1024;1024;f;0;0;a;0;n.\r\n";
  EXPECT_EQ(stopOf(text, 1025), 7260);
}

TEST(ExercisePartsFile, ExerciseTypesAreNamedExactly) {
  // The first and last keywords and those around the two values without one.
  const struct {
    const char* keyword;
    ExerciseType type;
  } cases[] = {
      {"Pitch", ExerciseType::Pitch},
      {"IntervalLast", ExerciseType::IntervalLast},
      {"NameInterval", ExerciseType::NameInterval},
      {"SeventhChord", ExerciseType::SeventhChord},
      {"VeskonTest", ExerciseType::VeskonTest},
  };
  for (const auto& c : cases) {
    // A time factor line of 1 without a point is accepted.
    readParts(std::string(c.keyword) + "\n1\n0;0;f;0;0;a;0;n.\n");
    EXPECT_EQ(static_cast<int32_t>(CurrentExerciseType), static_cast<int32_t>(c.type)) << c.keyword;
  }
  // Keywords are compared exactly: a change of case, a blank before or after, an empty line or
  // extra letters all stop with 7254 and leave the type at NoExerciseType.
  for (const char* wrong : {"pitch", " Pitch", "Pitch ", "", "VeskonTestX"}) {
    EXPECT_EQ(stopOf(std::string(wrong) + "\n1\n0;0;f;0;0;a;0;n.\n"), 7254) << '"' << wrong << '"';
    EXPECT_EQ(CurrentExerciseType, ExerciseType::NoExerciseType);
  }
}

TEST(ExercisePartsFile, TheTimeFactorIsReadLeniently) {
  const struct {
    const char* line;
    double factor;
  } cases[] = {{"1.5x", 1.5}, {"0.75", 0.75}, {"2", 2.0}, {"-2", 2.0}, {"12,5", 125.0}, {"1.x5", 1.05}};
  // Traced from the cases: trailing letters are ignored and the minus sign is dropped. The comma
  // in 12,5 is passed over, so the digits read as 125. After the point a non-digit still takes a
  // decimal place, so 1.x5 reads as 1.05.
  for (const auto& c : cases) {
    readParts(std::string("Song\n") + c.line + "\n0;0;f;0;0;a;0;n.\n");
    EXPECT_DOUBLE_EQ(ExerciseTimeFactor, c.factor) << c.line;
  }
}

TEST(ExercisePartsFile, WrongPartLinesStopWithTheirNumbers) {
  const struct {
    const char* lines;
    int32_t stop;
  } cases[] = {
      {"0;3;f;0;0;a;0;n.\r\n5;7;f;0;0;a;0;n.", 7258},  // neither 0 nor 4
      {"2;3;f;0;0;a;0;n.", 7258},                      // the first part starts at 0
      {"0;100;f;0;0;a;0;n.", 7261},                    // not below the 100 notes
      {"0;3;f;0;52;a;0;n.", 7263},
      {"0;3;f;0;0;a;51;n.", 7264},
      {"0;3;f;0;0;a;0;u13.", 7265},
      {"0;3;f;0;0;a;0;d13.", 7266},
      {"0;3;f;0;0;a;0;r13.", 7267},
      {"0;3;f;0;0;a;0;R13.", 7268},
      {"0;3;f;0;0;a;0;n", 7269},  // no full stop
      {"0;3;q;0;0;a;0;n.", 7269},
      {"0;3;f;0;0;z;0;n.", 7269},
      {"0;3;f;0;0;a;0;x.", 7269},
      {"0 3;f;0;0;a;0;n.", 7269},
      {"0;3;f;0;0 a;0;n.", 7269},
      {"0;3;f;0;0;a;0;n.\r\n4;5;f;0;0;a;0;u99999999999.", 7265},  // more than nine digits
  };
  // Traced from the cases: high above 51 gives 7263 and value above 50 gives 7264. A move number
  // above 12 gives 7265 for u, 7266 for d, 7267 for r and 7268 for R. The eleven-digit number is
  // refused by the u range check, not as a malformed line.
  for (const auto& c : cases) EXPECT_EQ(stopOf(Header + c.lines + "\r\n"), c.stop) << c.lines;
}

TEST(ExercisePartsFile, RandomPitchesAreDrawnInTheirRange) {
  seedRandom(12345);
  for (int32_t round = 0; round < 200; ++round) {
    // The reader itself fills RandomPitch, so each round draws again. The fixed seed makes all 200
    // rounds repeatable.
    readParts(Header + "0;3;r;27;39;a;0;n.\r\n4;7;c;27;39;a;0;n.\r\n8;9;c;28;29;a;0;n.\r\n");
    const int32_t any = exercisePart(0).RandomPitch;
    const int32_t natural = exercisePart(1).RandomPitch;
    EXPECT_GE(any, 27);
    EXPECT_LE(any, 39);
    EXPECT_GE(natural, 27);
    EXPECT_LE(natural, 39);
    // Pitch 0 is A1 and each step is a semitone, so the classes 1, 4, 6, 9 and 11 excluded for
    // kind c are the black keys. Kind r may draw any pitch in 27..39.
    const int32_t pitchClass = natural % 12;
    EXPECT_TRUE(pitchClass != 1 && pitchClass != 4 && pitchClass != 6 && pitchClass != 9 && pitchClass != 11)
        << natural;
    EXPECT_EQ(exercisePart(2).RandomPitch, 29);  // D4: the only natural note of 28..29
  }
}

// The second read writes its end entry over index 1 but does not clear the records beyond it, so
// users of the table must stop at the count or at the end entry.
TEST(ExercisePartsFile, AFileWithFewerPartsLeavesTheOlderRecordsBehindTheEndEntry) {
  readParts(Header + "0;3;f;0;0;a;0;n.\r\n4;5;f;0;0;a;0;n.\r\n6;7;f;0;0;a;0;n.\r\n8;9;f;0;0;a;0;n.\r\n");
  readParts(Header + "0;1;f;0;0;a;0;n.\r\n");
  EXPECT_EQ(exercisePart(1).Start, 2);  // the end entry
  EXPECT_EQ(exercisePart(2).Start, 6);  // older records stay
  EXPECT_EQ(exercisePart(3).EndMark, 9);
}

TEST(ExercisePartsFile, TheSampleLessonFileReadsFromDisk) {
  // With eleven notes, the end entry at 11 shows that the last part ends at note 10. Move 41 is R3
  // by 38 + k, and mode 3 is the letter x.
  ExerciseNoteCount = 11;
  int32_t partCount = 0;
  readExerciseParts(lessonFixture("sample-lesson/ExerciseParts.txt"), partCount, ExerciseTimeFactor);
  ASSERT_EQ(partCount, 3);
  EXPECT_EQ(CurrentExerciseType, ExerciseType::Song);
  EXPECT_EQ(ExerciseTimeFactor, 1.5);
  EXPECT_EQ(exercisePart(1).Move, 5);  // "u 2" after a continuation line
  EXPECT_EQ(exercisePart(2).Move, 41);
  EXPECT_EQ(exercisePart(2).Mode, 3);
  EXPECT_EQ(exercisePart(3).Start, 11);
}

}  // namespace
