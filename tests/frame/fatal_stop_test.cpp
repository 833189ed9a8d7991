// The fatal stop: its one log line and its exit code.

#include "frame/fatal_stop.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/disk_routines.h"
#include "support/space_reservation.h"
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
    path_ = logPath();
    std::remove(path_.c_str());
  }
  void TearDown() override { std::remove(path_.c_str()); }
  static std::string logPath() {
    return ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(testProcessId()) + "_debug.txt";
  }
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

// A regular file where the folder of the log should be: no one can create the log, root neither.
TEST(OpenLogTest, ALogThatCannotBeCreatedIsReportedOnStandardErrorWithItsFolder) {
  const std::string blocker = ::testing::TempDir() + "open_log_blocker_" + std::to_string(testProcessId());
  { std::ofstream(blocker) << "a file, not a folder"; }
  struct Case {
    std::string path;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {blocker + "/ResourceFiles/debug.txt", 8,
       "Zelvaro: cannot create the log debug.txt in " + blocker + "/ResourceFiles: Not a directory\n"},
      {blocker + "/debug.txt", 8, "Zelvaro: cannot create the log debug.txt in " + blocker + ": Not a directory\n"},
      {"", 7, "Zelvaro: cannot create the log: the data folder is unknown\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EXIT(std::_Exit(openLog(c.path)), ::testing::ExitedWithCode(c.exitCode), ::testing::Eq(c.message));
  }
  std::remove(blocker.c_str());
}

// The log holds its reserve from the start, at size 0, and gives back what it did not use.
TEST(OpenLogTest, TheLogReservesSpaceAtSizeZeroAndEndsWhereItsTextEnds) {
  const std::string path = ::testing::TempDir() + "open_log_reserve_" + std::to_string(getpid()) + "_debug.txt";
  const bool canReserve = temporaryFolderReservesSpace();
  struct stat status {};
  ASSERT_EQ(openLog(path), 0);
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_size, 0);
  if (canReserve) {
    EXPECT_GE(status.st_blocks * 512, LogReservedBytes);
  }
  std::fputs("a line\r\n", LogFile);
  closeLog();
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(readFile(path), "a line\r\n");
  if (canReserve) {
    EXPECT_LT(status.st_blocks * 512, LogReservedBytes) << "the unused reserve is given back";
  }

  // A file system that cannot reserve space gives a log all the same.
  DiskRoutines noReserve = realDiskRoutines();
  noReserve.reserveSpace = [](int, int64_t) {
    errno = EOPNOTSUPP;
    return -1;
  };
  useDiskRoutines(noReserve);
  EXPECT_EQ(openLog(path), 0);
  std::fputs("another line\r\n", LogFile);
  closeLog();
  useDiskRoutines(realDiskRoutines());
  EXPECT_EQ(readFile(path), "another line\r\n");
  std::remove(path.c_str());
}

// The way out: the shutdown routine runs once, after the stop's line is in the log, on every end.
class ShutdownTest : public FatalStopTest {
 protected:
  // Each run of the routine adds one letter to this file.
  static std::string runsPath() {
    return ::testing::TempDir() + "shutdown_runs_" + std::to_string(testProcessId()) + ".txt";
  }
  static void countRun() {
    std::FILE* runs = std::fopen(runsPath().c_str(), "ab");
    std::fputc('x', runs);
    std::fclose(runs);
  }
  void SetUp() override {
    FatalStopTest::SetUp();
    std::remove(runsPath().c_str());
  }
  void TearDown() override {
    std::remove(runsPath().c_str());
    FatalStopTest::TearDown();
  }
};

TEST_F(ShutdownTest, RunsOnceOnAStopAndOnTheOrderlyEnd) {
  EXPECT_EXIT(
      {
        openLog(path_);
        setShutdownRoutine([] {
          // The stop's line is in the log by now.
          if (readFile(logPath()).empty()) std::_Exit(98);
          countRun();
        });
        stopProgram(0, 5254);
      },
      ::testing::ExitedWithCode(4), "");
  EXPECT_EQ(readFile(runsPath()), "x");
  std::remove(runsPath().c_str());

  EXPECT_EXIT(
      {
        setShutdownRoutine(countRun);
        stopProgram(0, 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile(runsPath()), "x");
}

// A library that ends the process on its own (the window toolkit on its fatal errors calls exit):
// the routine runs all the same, once, and the log is closed after it.
TEST_F(ShutdownTest, RunsOnceWhenALibraryEndsTheProcessWithExit) {
  EXPECT_EXIT(
      {
        openLog(path_);
        setShutdownRoutine([] {
          std::fputs("the end", LogFile);
          countRun();
        });
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(readFile(runsPath()), "x");
  EXPECT_EQ(readFile(path_), "the end");
}

TEST_F(ShutdownTest, AStopInsideTheRoutineEndsTheProgramWithoutRunningItAgain) {
  EXPECT_EXIT(
      {
        openLog(path_);
        setShutdownRoutine([] {
          countRun();
          stopProgram(0, 263);
        });
        stopProgram(0, 5254);
      },
      ::testing::ExitedWithCode(13), "stopNumber=263 errorHint=0");
  EXPECT_EQ(readFile(runsPath()), "x");
  EXPECT_EQ(readFile(path_), "Calvenor: strange situation detected stopNumber=5254 errorHint=0\r\n");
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
