// The data files of a new installation, checked byte by byte at the documented offsets (the
// record layouts themselves are pinned by static_asserts in users/user_records.h), and how they
// are made: sparse files that read exactly as the tables, without touching the whole timeline.

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "music/notes.h"
#include "store_fixture.h"
#include "users/score_store.h"
#include "users/user_store.h"

namespace {

using storetest::FileBytes;
using storetest::resourcePath;

int32_t int32At(const FileBytes& bytes, std::size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

double doubleAt(const FileBytes& bytes, std::size_t offset) {
  double value;
  std::memcpy(&value, bytes.data() + offset, 8);
  return value;
}

std::string textAt(const FileBytes& bytes, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset + 1), bytes[offset]);
}

class FreshDataFiles : public storetest::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    createUsersFile(AdminName, "secret");
    createScoreFile();
    users_ = FileBytes(resourcePath("UsersFile"));
    timeLine_ = FileBytes(resourcePath("TimeLine"));
    scores_ = FileBytes(resourcePath("ScoreFile"));
  }

  // Exactly 40 characters: fills bytes 1..40 of the record.
  const std::string AdminName = "Abcdefghij Klmnopqrst Uvwxyzabcd Efghijk";
  FileBytes users_;
  FileBytes timeLine_;
  FileBytes scores_;
};

TEST_F(FreshDataFiles, FilesHaveTheirFixedSizes) {
  EXPECT_EQ(users_.size(), 2990560u);
  EXPECT_EQ(timeLine_.size(), 290688000u);
  EXPECT_EQ(scores_.size(), 544u);
}

TEST_F(FreshDataFiles, AdministratorSlotHoldsNameIdAndResetSettings) {
  ASSERT_EQ(AdminName.size(), 40u);
  EXPECT_EQ(users_[0], 40);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(users_.data() + 1), 40), AdminName);
  EXPECT_EQ(int32At(users_, 44), 1);   // UserId
  EXPECT_EQ(int32At(users_, 48), 3);   // Tessitura
  EXPECT_EQ(int32At(users_, 112), 1);  // CurrentLesson
  EXPECT_EQ(int32At(users_, 116), 7);  // SavedOctaveMask
  EXPECT_EQ(int32At(users_, 120), 1);  // SavedStartingSensitivity
  EXPECT_EQ(users_[124], 0);           // SavedDistanceTest
  EXPECT_EQ(users_[149520], 0);        // HundredthDayAnnounced
}

TEST_F(FreshDataFiles, StatisticsEntriesAreNamedAndNumbered) {
  // Note n's entry at 128 + 48 (n - 3): notes 3..51 carry their names, 52..63 stay empty.
  for (int32_t note = 3; note <= 63; ++note) {
    const std::size_t entry = 128 + 48 * static_cast<std::size_t>(note - 3);
    const std::string expected = note <= 51 ? std::string(NoteNames[static_cast<std::size_t>(note)]) : "";
    EXPECT_EQ(textAt(users_, entry), expected) << "note " << note;
  }
  EXPECT_EQ(textAt(users_, 128), "C2");
  for (int32_t kind = 0; kind < 16; ++kind) {
    EXPECT_EQ(int32At(users_, 3056 + 72 * static_cast<std::size_t>(kind)), kind);
  }
}

TEST_F(FreshDataFiles, SlotsCarryTheirFixedIdsAndTessituras) {
  struct Slot {
    int32_t slot, userId, tessitura;
  };
  const Slot table[] = {{1, 0, 0},   {5, 0, 0},   {6, 20, 0},  {9, 20, 0},  {10, 11, 0}, {11, 12, 0},
                        {12, 13, 0}, {13, 14, 0}, {14, 15, 0}, {15, 16, 3}, {16, 17, 3}, {19, 20, 3}};
  for (const Slot& expected : table) {
    const std::size_t record = 149528 * static_cast<std::size_t>(expected.slot);
    EXPECT_EQ(int32At(users_, record + 44), expected.userId) << "slot " << expected.slot;
    EXPECT_EQ(int32At(users_, record + 48), expected.tessitura) << "slot " << expected.slot;
    EXPECT_EQ(int32At(users_, record + 112), 0) << "slot " << expected.slot;
    if (expected.slot != 10) {
      EXPECT_EQ(users_[record], 0) << "slot " << expected.slot;
    }
  }
  // Slot 10 holds the password's salt and hash, never the password itself.
  const std::size_t passwordSlot = 149528 * 10;
  EXPECT_EQ(users_[passwordSlot], 40);
  const std::string field(reinterpret_cast<const char*>(users_.data() + passwordSlot + 1), 40);
  EXPECT_EQ(field.find("secret"), std::string::npos);
}

TEST_F(FreshDataFiles, EveryTimeLineDayIsEmpty) {
  const uint8_t emptyDate[8] = {0x00, 0x00, 0x00, 0x00, 0x60, 0xe5, 0xe1, 0x40};
  EXPECT_EQ(std::memcmp(timeLine_.data(), emptyDate, 8), 0);
  for (std::size_t slot = 0; slot < 20; ++slot) {
    for (std::size_t day = 0; day < 100; ++day) {
      const std::size_t offset = 14534400 * slot + 145344 * day;
      ASSERT_EQ(doubleAt(timeLine_, offset), 36651.0) << slot << "/" << day;
    }
  }
  // Apart from the dates the file is all zeros (scores, times, masks, levels, counters, flags).
  std::size_t nonZero = 0;
  for (std::size_t offset = 0; offset < timeLine_.size(); ++offset) {
    if (offset % 145344 < 8) continue;
    nonZero += timeLine_[offset] != 0;
  }
  EXPECT_EQ(nonZero, 0u);
}

TEST_F(FreshDataFiles, ScoreRecordsCarryTheLessonMaxima) {
  const int32_t maxima[] = {400, 680, 680, 1220};
  for (std::size_t lesson = 0; lesson < 4; ++lesson) {
    const std::size_t record = 136 * lesson;
    EXPECT_EQ(int32At(scores_, record + 120), maxima[lesson]);
    for (std::size_t offset = 0; offset < 136; ++offset) {
      if (offset >= 120 && offset < 124) continue;
      EXPECT_EQ(scores_[record + offset], 0) << "lesson " << lesson + 1 << " byte " << offset;
    }
  }
}

TEST_F(FreshDataFiles, LoadingGivesBackExactlyTheFileImages) {
  storetest::zeroTables();
  loadUsersFile();
  loadScoreFile();
  EXPECT_EQ(std::memcmp(UsersTable.data(), users_.data(), users_.size()), 0);
  EXPECT_EQ(std::memcmp(TimeLineTable.data(), timeLine_.data(), timeLine_.size()), 0);
  EXPECT_EQ(std::memcmp(ScoreTable.data(), scores_.data(), scores_.size()), 0);
  EXPECT_EQ(UsedUserIds, 1u << 1);
}

// Installations made over tables that hold something already (as after a failed first attempt).
class NewInstallation : public storetest::StoreFolder {
 protected:
  static void dirtyTables() {
    auto* timeLine = reinterpret_cast<uint8_t*>(TimeLineTable.data());
    timeLine[0] = 0x5a;
    timeLine[sizeof TimeLineTable - 1] = 0xa5;
    for (std::size_t slot = 0; slot < 20; slot += 3) {
      TimeLineDay& day = TimeLineTable[slot][slot * 5];
      day.DayDate = 45000.0 + static_cast<double>(slot);
      day.DayBestScore = 77;
      day.DayCounters[static_cast<std::size_t>(slot % 16)].CellCounters[slot * 50].Tested = 9;
    }
    std::memset(static_cast<void*>(UsersTable.data()), 0x33, sizeof UsersTable);
    std::memset(static_cast<void*>(ScoreTable.data()), 0x44, sizeof ScoreTable);
  }

  // Bytes of the file that take room on the disk.
  static int64_t allocatedBytes(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_blocks) * 512 : -1;
  }
};

TEST_F(NewInstallation, FilesAreSparseAndReadExactlyAsTheTablesWrittenWhole) {
  dirtyTables();
  createUsersFile("Admin", "secret1");
  // The timeline's room: the pages that hold a date (2000 of them), not 290 MB. Measured before
  // the file is read: on a file system in memory, reading a hole may fill it.
  const int64_t timeLineRoom = allocatedBytes(resourcePath("TimeLine"));
  EXPECT_GT(timeLineRoom, 0);
  EXPECT_LT(timeLineRoom, int64_t {32} << 20);
  auto emptyDay = std::make_unique<TimeLineDay>();
  std::memset(static_cast<void*>(emptyDay.get()), 0, sizeof(TimeLineDay));
  emptyDay->DayDate = EmptyDayDate;
  for (const UserTimeLine& days : TimeLineTable) {
    for (const TimeLineDay& day : days) ASSERT_EQ(std::memcmp(&day, emptyDay.get(), sizeof day), 0);
  }
  struct File {
    const char* name;
    const void* table;
    std::size_t size;
  };
  for (const File& file : {File {"UsersFile", UsersTable.data(), sizeof UsersTable},
                           File {"TimeLine", TimeLineTable.data(), sizeof TimeLineTable},
                           File {"ScoreFile", ScoreTable.data(), sizeof ScoreTable}}) {
    SCOPED_TRACE(file.name);
    const FileBytes bytes(resourcePath(file.name));
    ASSERT_EQ(bytes.size(), file.size);
    EXPECT_EQ(std::memcmp(bytes.data(), file.table, file.size), 0);
  }
}

// A new installation writes 2000 dates into a table of 290 MB that the program has not used yet:
// clearing the table by hand would make the system find and zero every page of it first, which
// took seconds on a busy machine. Measured in a child process, as the program's first use is.
TEST_F(NewInstallation, TouchesLittleOfTheTimelineTablesMemory) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The table's pages given back, as in a program that has just started.
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(TimeLineTable.data());
    const uintptr_t start = (first + page - 1) & ~(page - 1);
    const uintptr_t end = (first + sizeof TimeLineTable) & ~(page - 1);
    if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) != 0) _exit(3);
    const auto residentBytes = [page] {
      long size = 0, resident = 0;
      std::FILE* statm = std::fopen("/proc/self/statm", "r");
      if (!statm || std::fscanf(statm, "%ld %ld", &size, &resident) != 2) _exit(4);
      std::fclose(statm);
      return static_cast<int64_t>(resident) * static_cast<int64_t>(page);
    };
    const int64_t before = residentBytes();
    createUsersFile("Admin", "secret1");
    const int64_t grown = residentBytes() - before;
    std::fprintf(stderr, "resident memory grew by %lld bytes\n", static_cast<long long>(grown));
    _exit(grown < (int64_t {64} << 20) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the installation touched 64 MB or more of memory";
}

}  // namespace
