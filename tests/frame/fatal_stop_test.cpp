// The fatal stop: its one log line and its exit code.

#include "frame/fatal_stop.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "support/test_process.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class FatalStopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests run in parallel processes: each gets a log of its own, which the process of a death
    // test's statement writes.
    path_ = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            std::to_string(testProcessId()) + "_debug.txt";
    std::remove(path_.c_str());
  }
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_;
};

struct StopCase {
  int hint;
  int stopNumber;
  int exitCode;
  const char* line;
};

TEST_F(FatalStopTest, WritesOneLineAndExitsWithTheStopNumberModulo250) {
  const StopCase cases[] = {
      {0, 263, 13, "Calvenor: strange situation detected stopNumber=263 errorHint=0\r\n"},
      {0, 5254, 4, "Calvenor: strange situation detected stopNumber=5254 errorHint=0\r\n"},
      {0, 5250, 1, "Calvenor: strange situation detected stopNumber=5250 errorHint=0\r\n"},
      {3, 5500, 1, "Calvenor: strange situation detected stopNumber=5500 errorHint=3\r\n"},
      {-12, 18520, 20, "Calvenor: strange situation detected stopNumber=18520 errorHint=-12\r\n"},
  };
  for (const StopCase& stop : cases) {
    SCOPED_TRACE(stop.stopNumber);
    EXPECT_EXIT(
        {
          if (openLog(path_) != 0) std::_Exit(99);
          stopProgram(stop.hint, stop.stopNumber);
        },
        ::testing::ExitedWithCode(stop.exitCode), "");
    EXPECT_EQ(readFile(path_), stop.line);
  }
}

TEST_F(FatalStopTest, StopWithTextAppendsABlankAndTheText) {
  EXPECT_EXIT(
      {
        openLog(path_);
        stopProgramWithText(7, 4023, "abc");
      },
      ::testing::ExitedWithCode(23), "");
  EXPECT_EQ(readFile(path_), "Calvenor: strange situation detected stopNumber=4023 errorHint=7 abc\r\n");
}

TEST_F(FatalStopTest, StopNumberZeroWritesNothingAndExitsWithZero) {
  EXPECT_EXIT(
      {
        openLog(path_);
        stopProgram(55, 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile(path_), "");
}

TEST_F(FatalStopTest, AStopWithoutALogStillEndsWithAFailureCode) {
  EXPECT_EXIT(
      {
        closeLog();
        stopProgram(1, 5262);
      },
      ::testing::ExitedWithCode(12), "stopNumber=5262 errorHint=1");
}

TEST(OpenLogTest, CreatesTheLogEmptyOrReportsTheExitCode) {
  const std::string path = ::testing::TempDir() + "open_log_" + std::to_string(getpid()) + "_debug.txt";
  {
    std::ofstream old(path);
    old << "an earlier run";
  }
  EXPECT_EQ(openLog(path), 0);
  closeLog();
  EXPECT_EQ(readFile(path), "");
  std::remove(path.c_str());

  EXPECT_EQ(openLog(::testing::TempDir() + "no-such-folder/debug.txt"), 8);
  EXPECT_EQ(openLog(""), 7);
}

}  // namespace

#include "support/fatal_stop_catcher.h"

namespace {

TEST(FatalStopCatcherTest, ReportsTheStopWithoutEndingTheProcess) {
  const FatalStop stop = catchFatalStop([] { stopProgramWithText(4, 3501, "lesson.abc"); });
  EXPECT_EQ(stop.stopNumber, 3501);
  EXPECT_EQ(stop.errorHint, 4);
  EXPECT_EQ(stop.text, "lesson.abc");
  EXPECT_FATAL_STOP(stopProgram(0, 263), 263);
}

}  // namespace
