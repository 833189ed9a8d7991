// The fatal stops of the grid model end the program with the owner's stop number: one log line and
// the exit code stop number mod 250, the same for both owners.

#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "frame/fatal_stop.h"
#include "grid/area_to_pitch_cell.h"
#include "grid/pitch_cell_frequency.h"
#include "grid/pitch_cell_label.h"
#include "grid_test_owners.h"
#include "support/test_process.h"

namespace {

// Binary mode keeps the "\r\n" of the log line as written, so the comparison below sees the
// carriage return; a log that was never written yields an empty string and fails that comparison.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(GridModelExitTest, StopsWriteTheirLineAndExitWithTheSameCodeForBothOwners) {
  struct Case {
    const char* what;
    std::function<void(TestOwners&, bool)> call;
    int32_t testStop;
    int exitCode;
  };
  // Returns a reference into the given TestOwners, so it is only used inside the death-test
  // statement while that object lives.
  auto owner = [](TestOwners& owners, bool introduction) -> const GridOwner& {
    return introduction ? owners.introduction : owners.test;
  };
  // Exit codes are the test owner's stop number mod 250: 18520 = 74 * 250 + 20 gives 20, and 18734
  // = 74 * 250 + 234 gives 234.
  const Case cases[] = {
      {"frequency of 1137", [&](TestOwners& o, bool i) { pitchCellFrequency(owner(o, i), 1137); }, 18520, 20},
      {"level 9 shift 0",
       [&](TestOwners& o, bool i) {
         *owner(o, i).fineStepShift = 0;
         // Cell 600 stops with 18521 under shift 0 here and with 18522 under shift 4 in the next
         // case.
         pitchCellFrequency(owner(o, i), 600);
       },
       18521, 21},
      {"level 9 shift 4",
       [&](TestOwners& o, bool i) {
         *owner(o, i).fineStepShift = 4;
         pitchCellFrequency(owner(o, i), 600);
       },
       18522, 22},
      {"label of -1",
       [&](TestOwners& o, bool i) {
         std::string name, cents;
         pitchCellLabel(owner(o, i), -1, name, cents);
       },
       18523, 23},
      {"conversion at level 13",
       [&](TestOwners& o, bool i) {
         int32_t area = 0;
         areaToPitchCell(owner(o, i), 13, 58, 43, area);
       },
       18734, 234},
      {"octave shift at level 0", [&](TestOwners& o, bool i) { shiftCellByOctaves(owner(o, i), 0, 0, 58, 58, 58); },
       18735, 235},
  };
  // The log of this test process, which the processes of its death tests' statements write.
  const std::string path = ::testing::TempDir() + "grid_model_debug_" + std::to_string(testProcessId()) + ".txt";
  for (const Case& c : cases) {
    for (bool introduction : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (introduction ? " (introduction)" : " (test)"));
      // Each case starts from no log, so the read after it sees only the line its own child
      // process wrote.
      std::remove(path.c_str());
      // The empty pattern accepts any stderr. A failed openLog exits 99, and a call that returns
      // without stopping exits 98, so both fail on the exit code.
      EXPECT_EXIT(
          {
            TestOwners owners;
            if (openLog(path) != 0) std::_Exit(99);
            c.call(owners, introduction);
            std::_Exit(98);
          },
          ::testing::ExitedWithCode(c.exitCode), "");
      // The introduction's stop is 11500 lower, for example 7020. Because 11500 = 46 * 250, its
      // exit code matches the test owner's.
      const int32_t stop = introduction ? c.testStop - 11500 : c.testStop;
      EXPECT_EQ(readFile(path),
                "Calvenor: strange situation detected stopNumber=" + std::to_string(stop) + " errorHint=0\r\n");
    }
  }
  // Removes the file left by the last case.
  std::remove(path.c_str());
}

}  // namespace
