#pragma once
// The exercise parts file "ExerciseParts.txt" of a lesson: line 1 names the exercise type, line
// 2 gives the time factor of the scrolling staff, and every further line is one part of the tune:
//
//   start ; end ; kind ; low ; high ; mode ; value ; move .
//
// kind "f" "s" "c" "r" "h", mode "a" "b" "c" "x" "r", move "n" or "u", "d", "r", "R" followed by
// a number k 0..12 (codes 0; 1 for k = 0; 3k - 1, 3k, 3k + 1, 38 + k). Blanks (space, tab, line
// feed) may stand around every field, except between low and the character after it, which is
// passed over untested. A line ending in a backslash goes on on the next line. The list of parts
// ends at the end of the file or at the first line that does not begin with a digit.
//
// The file is written by hand: whatever it holds, the reader either reads it or ends the program
// with a fatal stop (hint 0) whose log line names the file:
//   7251  no file name                      7261  end not below ExerciseNoteCount
//   7252  the file cannot be opened          7263  high above 51
//   7253  line 1 cannot be read              7264  value above 50
//   7254  line 1 is no known exercise type   7265..7268  k above 12 after "u", "d", "r", "R"
//   7255  line 2 cannot be read              7269  a separator, letter or full stop is wrong
//   7257  a part line cannot be read         7273  a time factor of 0
//   7258  start neither 0 nor the previous   7274  a part line (continuations joined) longer
//         end + 1                                  than 1000 characters
//   7259  start above ExerciseNoteCount      7275  no part line at all
//   7260  more than 1024 part lines          7276  a kind "c" part whose low..high range holds
//                                                  no natural note (or is empty)

#include <cstdint>
#include <string>
#include <string_view>

// Reads the file into CurrentExerciseType, the time factor (the caller passes
// ExerciseTimeFactor), ExerciseParts 0..partCount - 1 with the end entry at partCount (Start =
// End = the last End + 1), and the current-part globals from part 0 (whose Current flag is set;
// the other parts read get 0). Expects ExerciseNoteCount to hold the number of tune notes.
// RandomPitch of each part is drawn from the program's random generator in Low..High and held
// within the note indices 0..74.
bool readExerciseParts(const std::string& fileName, int32_t& partCount, double& timeFactor);

// The same reader on a text in memory (the name only appears in a stop's log line).
bool readExercisePartsText(std::string_view text, const std::string& fileName, int32_t& partCount, double& timeFactor);
