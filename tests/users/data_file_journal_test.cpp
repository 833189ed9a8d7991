// Saving safely: what a save writes, files of the wrong size, the journal's replay and discard,
// and a save or a new installation failing or being killed at every single disk call.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "frame/fatal_stop.h"
#include "installed_store.h"
#include "support/fatal_stop_catcher.h"
#include "support/space_reservation.h"
#include "support/statistics_file_builder.h"
#include "support/test_process.h"

namespace {

using storetest::copyTables;
using storetest::InstalledStore;
using storetest::Script;
using storetest::TablesCopy;
using storetest::tablesDigest;
using storetest::Today;

class SafeSaves : public InstalledStore {
 protected:
  void SetUp() override {
    InstalledStore::SetUp();
    // Two more users with a few days each; the administrator's 100 days are all used.
    ASSERT_EQ(addUser("Bea"), 2);
    ASSERT_EQ(addUser("Cem"), 3);
    for (int32_t i = 0; i < TimeLineDayCount; ++i) {
      TimeLineDay& day = TimeLineTable[0][static_cast<std::size_t>(i)];
      day.DayDate = 44000 + i;
      day.DayBestScore = i;
      day.DayCounters[7].CellCounters[static_cast<std::size_t>(i)].Tested = 1;
    }
    saveUsersFile();
    for (int32_t id = 2; id <= 3; ++id) {
      Today = 44990 + id;
      recordDailyResult(id, 10 * id, 3, 900.0, 2, blockWith(static_cast<int16_t>(id)));
    }
    Today = 45000;
    updateScore(1, 2, 1, 150);
  }

  // Puts the tables back and brings the files to them through ordinary saves. Only the slots that
  // users can occupy and the one after them ever change.
  static void goBack(const TablesCopy& copy) {
    useDiskRoutines(realDiskRoutines());
    UsersTable = copy.users;
    storetest::copyTimeLineIn(copy.timeLine, UserRowSlots + 1);
    ScoreTable = copy.scores;
    UsedUserIds = copy.usedIds;
    saveUsersFile();
    saveScoreFile();
  }
};

TEST_F(SafeSaves, ASaveWritesOnlyWhatChanged) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    int64_t users, timeLine, scores;
  };
  const std::vector<Case> cases = {
      {"settings", [] { setUserTestSettings(2, 12, 4, 1); }, 4096, 0, 0},
      {"lesson", [] { setUserCurrentLesson(2, 3); }, 4096, 0, 0},
      {"better result of the day", [] { recordDailyResult(2, 500, 3, 800.0, 3, blockWith(9)); }, 0, 145344, 0},
      {"first result of a new day",
       [] {
         Today = 45001;
         recordDailyResult(3, 5, 1, 1.0, 1, blockWith(1));
       },
       0, 145344, 0},
      {"a score", [] { updateScore(2, 3, 2, 99); }, 0, 0, 544},
      // Every day moves down by one: each is written where it differs from the day that was there
      // (its date and score, its counted cell), in 4 KiB pieces of the file, not whole (14,534,400).
      {"the oldest day pushed out",
       [] {
         Today = 45002;
         recordDailyResult(1, 5, 1, 1.0, 1, blockWith(1));
       },
       0, 765248, 0},
      {"a full save with nothing changed", [] { saveUsersFile(); }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storetest::useScriptedDisk();
    c.operation();
    EXPECT_EQ(Script.usersBytes, c.users);
    EXPECT_EQ(Script.timeLineBytes, c.timeLine);
    EXPECT_EQ(Script.scoreBytes, c.scores);
    const int64_t changed = c.users + c.timeLine + c.scores;
    // The journal holds the changed bytes and little more (a header of 24 bytes for each run).
    EXPECT_LE(Script.journalBytes, changed == 0 ? 0 : changed + changed / 50 + 200);
    EXPECT_FALSE(storetest::journalPending());
  }
  const uint64_t expected = tablesDigest();
  reloadFromDisk();
  EXPECT_EQ(tablesDigest(), expected);
}

TEST_F(SafeSaves, TimeLineChangesMadeOutsideTheStoreAreSavedByAFullSave) {
  TimeLineTable[2][50].DayBestScore = 777;  // as the statistics import writes a slot
  saveUsersFile();
  reloadFromDisk();
  EXPECT_EQ(TimeLineTable[2][50].DayBestScore, 777);
}

// The word at `position` (in 8-byte words) of a day, as the timeline file on disk holds it.
uint64_t wordOnDisk(int32_t slot, int32_t day, int64_t position) {
  const storetest::FileBytes file(dataFilePath(DataFile::TimeLine));
  uint64_t word = 0;
  const int64_t at = (slot * TimeLineDayCount + day) * static_cast<int64_t>(sizeof(TimeLineDay)) + position * 8;
  if (file.size() == static_cast<std::size_t>(TimeLineFileSize)) std::memcpy(&word, file.data() + at, sizeof word);
  return word;
}

// An earlier fingerprint of the days keyed position p with p * this constant and could not tell a
// word equal to its key from a zero word.
constexpr uint64_t OldKey = 0x9E3779B97F4A7C15ull;

// A change of one or two words of a day, the only change of the day, reaches the file, saved by a
// block end and by a full save: values the earlier fingerprint could not see, at several places
// of several days, read back from the file on disk.
TEST_F(SafeSaves, EveryChangeOfADaysWordsReachesTheFile) {
  constexpr int64_t CountersStart = offsetof(TimeLineDay, DayCounters);
  constexpr int64_t BlockBytes = sizeof(GridCounterBlock);
  using Words = std::vector<std::pair<int64_t, uint64_t>>;
  struct Place {
    int32_t day;
    int32_t mask;       // the counter block the words lie in
    int64_t position;   // in 8-byte words from the day's start
    int64_t position2;  // a second word of the same block
  };
  // The first word of block 4 (the first cell of a day's block 4), one inside block 7, the day's last.
  const std::array<Place, 3> places {{{5, 4, 4545, 4548}, {50, 7, 8500, 8497}, {99, 15, 18167, 18164}}};
  static_assert(CountersStart + 4 * BlockBytes == 4545 * 8);
  static_assert(18167 * 8 + 8 == sizeof(TimeLineDay));
  struct Change {
    const char* what;
    Words before;
    Words after;
  };
  const auto changes = [](int64_t p, int64_t q) {
    return std::vector<Change> {
        {"to its position's old key", {}, {{p, p * OldKey}}},
        {"from its position's old key", {{p, p * OldKey}}, {}},
        {"two words to their positions' old keys", {}, {{p, p * OldKey}, {q, q * OldKey}}},
        {"two words trade places",
         {{p, 5}, {q, 5 ^ (p * OldKey) ^ (q * OldKey)}},
         {{p, 5 ^ (p * OldKey) ^ (q * OldKey)}, {q, 5}}},
    };
  };
  struct Way {
    const char* name;
    bool blockEnd;
  };
  for (const Way way : {Way {"a block end", true}, Way {"a full save", false}}) {
    for (const Place& place : places) {
      for (const Change& change : changes(place.position, place.position2)) {
        SCOPED_TRACE(std::string(way.name) + ", day " + std::to_string(place.day) + ", word " +
                     std::to_string(place.position) + ": " + change.what);
        TimeLineDay& day = TimeLineTable[0][static_cast<std::size_t>(place.day)];
        auto* const dayBytes = reinterpret_cast<uint8_t*>(&day);
        const auto save = [&](const Words& words) {
          if (way.blockEnd) {
            // The administrator's day holds score `day`: an equal score stores the block again.
            GridCounterBlock block = day.DayCounters[static_cast<std::size_t>(place.mask)];
            auto* const blockBytes = reinterpret_cast<uint8_t*>(&block);
            for (const auto& [position, value] : words) {
              std::memcpy(blockBytes + position * 8 - (CountersStart + place.mask * BlockBytes), &value, 8);
            }
            Today = static_cast<int32_t>(day.DayDate);
            recordDailyResult(1, day.DayBestScore, place.mask, 900.0, 2, block);
          } else {
            for (const auto& [position, value] : words) std::memcpy(dayBytes + position * 8, &value, 8);
            saveUsersFile();
          }
        };
        const auto zeroed = [](Words words) {
          for (auto& word : words) word.second = 0;
          return words;
        };
        save(change.before);
        for (const auto& [position, value] : change.before) EXPECT_EQ(wordOnDisk(0, place.day, position), value);
        save(zeroed(change.before));
        save(change.after);
        for (const auto& [position, value] : change.after) EXPECT_EQ(wordOnDisk(0, place.day, position), value);
        for (const auto& [position, value] : change.before) {
          if (std::none_of(change.after.begin(), change.after.end(),
                           [p = position](const auto& w) { return w.first == p; })) {
            EXPECT_EQ(wordOnDisk(0, place.day, position), 0u);
          }
        }
        save(zeroed(change.after));
      }
    }
  }
}

// An imported file is saved as it was imported, whatever its counters hold. The export edited
// here gives day 5, block 4, cell 1 the counters -3883 -5788 5708 -2328: the eight bytes that the
// earlier fingerprint could not tell from zeros at their place.
TEST_F(SafeSaves, AnImportIsSavedAsItWasImported) {
  importtest::StatisticsFile file;
  file.Name = "Bea";
  const CellCounters edited {-3883, -5788, 5708, -2328};
  file.Data->Days[5].DayCounters[4].CellCounters[0] = edited;
  uint64_t word = 0;
  std::memcpy(&word, &edited, sizeof word);
  ASSERT_EQ(word, 4545 * OldKey);
  const std::string path = folder_ + "/ZVQStats.txt";
  std::ofstream(path, std::ios::binary) << file.text();
  ASSERT_EQ(importTimeLineStatistics(1, path), ImportSucceeded);
  saveUsersFile();  // as the user selection does after a successful import
  EXPECT_EQ(wordOnDisk(1, 5, 4545), word);
  reloadFromDisk();
  const CellCounters& cell = TimeLineTable[1][5].DayCounters[4].CellCounters[0];
  EXPECT_EQ(cell.Tested, -3883);
  EXPECT_EQ(cell.AnsweredHigher, -5788);
  EXPECT_EQ(cell.AnsweredLower, 5708);
  EXPECT_EQ(cell.TimedOut, -2328);
}

TEST_F(SafeSaves, FilesOfTheWrongSizeAreStopsNamingThem) {
  struct Case {
    const char* file;
    int64_t size;
    int32_t stop;
  };
  const int64_t users = UsersFileSize, timeLine = TimeLineFileSize;
  for (const Case& c :
       {Case {"UsersFile", users - 1, 3256}, Case {"UsersFile", users + 1, 3256}, Case {"TimeLine", timeLine - 1, 3256},
        Case {"TimeLine", timeLine + 145344, 3256}, Case {"TimeLine", 0, 3256}}) {
    const std::string path = storetest::resourcePath(c.file);
    const int64_t original = static_cast<int64_t>(std::filesystem::file_size(path));
    ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
    const FatalStop stop = catchFatalStop([] { loadUsersFile(); });
    EXPECT_EQ(stop.stopNumber, c.stop) << c.file << " " << c.size;
    EXPECT_NE(stop.text.find(path), std::string::npos) << stop.text;
    ASSERT_EQ(::truncate(path.c_str(), original), 0);  // both files end in zero bytes
  }
  std::filesystem::remove(storetest::resourcePath("TimeLine"));
  const FatalStop missing = catchFatalStop([] { loadUsersFile(); });
  EXPECT_EQ(missing.stopNumber, 3255);
  EXPECT_NE(missing.text.find("TimeLine"), std::string::npos);
}

TEST_F(SafeSaves, TheTimelineLoadedInTheBackgroundIsTheFileAndCountsAsWhatIsOnDisk) {
  const uint64_t expected = tablesDigest();
  std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
  std::memset(static_cast<void*>(TimeLineTable.data()), 0, sizeof TimeLineTable);
  UsedUserIds = 0;
  startLoadingUsersFile();
  EXPECT_EQ(textOf(slot(2).UserName), "Cem") << "the users file is read at once";
  finishLoadingUsersFile();
  finishLoadingUsersFile();  // a second finish has nothing to wait for
  EXPECT_EQ(tablesDigest(), expected);

  // The background load remembered the days as they are on disk: only a changed day is written.
  storetest::useScriptedDisk();
  saveUsersFile();
  EXPECT_EQ(Script.usersBytes + Script.timeLineBytes, 0);
  recordDailyResult(2, 900, 3, 800.0, 3, blockWith(9));
  EXPECT_EQ(Script.timeLineBytes, 145344);
}

TEST_F(SafeSaves, ABackgroundLoadChecksTheFileAtOnceAndAnEndMeanwhileIsOrderly) {
  const std::string path = storetest::resourcePath("TimeLine");
  const auto original = static_cast<int64_t>(std::filesystem::file_size(path));
  ASSERT_EQ(::truncate(path.c_str(), original - 1), 0);
  const FatalStop stop = catchFatalStop([] { startLoadingUsersFile(); });
  EXPECT_EQ(stop.stopNumber, 3256);
  EXPECT_NE(stop.text.find(path), std::string::npos) << stop.text;
  finishLoadingUsersFile();  // nothing was started
  ASSERT_EQ(::truncate(path.c_str(), original), 0);

  // The program may end while the timeline is being read (Exit during the start-up).
  EXPECT_EXIT(
      {
        startLoadingUsersFile();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SafeSaves, FilesThatCannotBeNamedAreStopsOfEachOperation) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    int32_t stop;
  };
  const std::vector<Case> cases = {
      {"create users", [] { createUsersFile("Admin", "secret1"); }, 3251},
      {"load users", [] { loadUsersFile(); }, 3254},
      {"save users", [] { saveUsersFile(); }, 3257},
      {"create scores", [] { createScoreFile(); }, 3260},
      {"load scores", [] { loadScoreFile(); }, 3263},
      {"save scores", [] { saveScoreFile(); }, 3266},
  };
  const std::string folder = DataFolder;
  for (const Case& c : cases) {
    DataFolder.clear();
    EXPECT_EQ(catchFatalStop(c.operation).stopNumber, c.stop) << c.name;
  }
  DataFolder = folder;
}

// A disk that has filled up: a write must land in space its file already holds (its blocks,
// reserved ones included); anything more fails for want of space, as does reserving more.
const DiskRoutines& fullDisk() {
  static const DiskRoutines routines = [] {
    DiskRoutines disk = realDiskRoutines();
    disk.writeAt = [](int fd, const void* data, unsigned long size, int64_t offset) -> long {
      struct stat status {};
      if (::fstat(fd, &status) != 0) return -1;
      if (offset + static_cast<int64_t>(size) > static_cast<int64_t>(status.st_blocks) * 512) {
        errno = ENOSPC;
        return -1;
      }
      return realDiskRoutines().writeAt(fd, data, size, offset);
    };
    disk.reserveSpace = [](int, int64_t) {
      errno = ENOSPC;
      return -1;
    };
    return disk;
  }();
  return routines;
}

TEST_F(SafeSaves, WhenTheDiskIsFullTheStopOfTheFailedSaveStillReachesTheLog) {
  // The statement runs in a process of its own, with a data folder of its own: the log is named
  // by the test process.
  const std::string log = ::testing::TempDir() + "full_disk_" + std::to_string(testProcessId()) + "_debug.txt";
  if (!temporaryFolderReservesSpace()) GTEST_SKIP() << "the file system of the log reserves no space";
  EXPECT_EXIT(
      {
        if (openLog(log) != 0) std::_Exit(99);
        // Without its journal file a save needs new space.
        if (std::remove(journalFilePath().c_str()) != 0) std::_Exit(98);
        useDiskRoutines(fullDisk());
        setUserCurrentLesson(2, 3);
        std::_Exit(97);
      },
      ::testing::ExitedWithCode(9), "");
  std::ifstream file(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(log.c_str());
  EXPECT_TRUE(text.starts_with("Calvenor: strange situation detected stopNumber=3259 errorHint=0 ")) << text;
  EXPECT_TRUE(text.ends_with("/ResourceFiles/SaveJournal (No space left on device)\r\n")) << text;
}

TEST_F(SafeSaves, ACompleteJournalIsReplayedAndAnIncompleteOneDiscarded) {
  const auto before = copyTables();
  const uint64_t oldState = tablesDigest();
  // A journal exactly as a save leaves it when it is killed just before removing it.
  Today = 45003;
  auto operation = [] { recordDailyResult(2, 600, 5, 700.0, 4, blockWith(5)); };
  storetest::useScriptedDisk();
  operation();
  const int32_t calls = Script.calls;
  const uint64_t newState = tablesDigest();
  goBack(*before);
  storetest::useScriptedDisk(calls, true);  // the last call marks the journal finished
  EXPECT_THROW(operation(), storetest::SimulatedKill);
  useDiskRoutines(realDiskRoutines());
  const storetest::FileBytes journalFile(journalFilePath());
  // The journal file is kept from save to save: its header tells how much of it this save wrote.
  ASSERT_GT(journalFile.size(), 24u);
  uint64_t total = 0;
  std::memcpy(&total, journalFile.data() + 16, sizeof total);
  ASSERT_LE(total, journalFile.size());
  const std::vector<uint8_t> journal(journalFile.data(), journalFile.data() + total);
  ASSERT_GT(journal.size(), 145344u);
  reloadFromDisk();  // as the next start would

  auto placeJournal = [](const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(journalFilePath().c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  };
  struct Case {
    const char* name;
    std::size_t keep;  // bytes kept from the start
    long flipAt;       // a byte changed, -1 none
    bool replayed;
  };
  const std::size_t size = journal.size();
  for (const Case& c :
       {Case {"empty", 0, -1, false}, Case {"header only", 24, -1, false}, Case {"half", size / 2, -1, false},
        Case {"no trailer", size - 40, -1, false}, Case {"one byte short", size - 1, -1, false},
        Case {"a changed byte", size, static_cast<long>(size / 3), false}, Case {"complete", size, -1, true}}) {
    SCOPED_TRACE(c.name);
    goBack(*before);
    std::vector<uint8_t> bytes(journal.begin(), journal.begin() + static_cast<long>(c.keep));
    if (c.flipAt >= 0) bytes[static_cast<std::size_t>(c.flipAt)] ^= 0x40;
    placeJournal(bytes);
    reloadFromDisk();
    EXPECT_EQ(tablesDigest(), c.replayed ? newState : oldState);
    EXPECT_FALSE(storetest::journalPending());
  }
}

// Every operation that saves, failing (a full disk) and killed at each of its disk calls in
// turn: the files then load, and hold exactly the state before or after the operation.
TEST_F(SafeSaves, EveryDiskCallOfASaveCanFailOrBeKilled) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    int32_t firstStop;  // a failing disk gives one of the three stops from here
  };
  const std::vector<Case> cases = {
      {"settings", [] { setUserTestSettings(3, 9, 6, 1); }, 3257},
      {"result of the day", [] { recordDailyResult(2, 700, 5, 650.0, 5, blockWith(8)); }, 3257},
      {"oldest day pushed out",
       [] {
         Today = 45004;
         recordDailyResult(1, 90, 2, 1.0, 2, blockWith(4));
       },
       3257},
      {"add a user", [] { addUser("Dora"); }, 3257},
      {"delete a user", [] { deleteUser(2); }, 3257},
      {"score", [] { updateScore(1, 3, 2, 400); }, 3266},
  };
  const auto before = copyTables();
  const uint64_t oldState = tablesDigest();
  int32_t attempts = 0, sawOld = 0, sawNew = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t savedToday = Today;
    storetest::useScriptedDisk();
    c.operation();
    const int32_t calls = Script.calls;
    const uint64_t newState = tablesDigest();
    ASSERT_NE(newState, oldState);
    ASSERT_GT(calls, 5);
    goBack(*before);
    for (int32_t call = 1; call <= calls; ++call) {
      for (const bool kill : {false, true}) {
        SCOPED_TRACE(testing::Message() << "call " << call << (kill ? " killed" : " failed"));
        Today = savedToday;
        storetest::useScriptedDisk(call, kill);
        if (kill) {
          EXPECT_THROW(c.operation(), storetest::SimulatedKill);
        } else {
          FatalStopCatcher catcher;
          try {
            c.operation();
            // Only marking the journal finished may fail without a stop: the save is complete,
            // and a journal left complete holds the same content.
            EXPECT_GE(call, calls - 1);
          } catch (const FatalStop& stop) {
            EXPECT_TRUE(stop.stopNumber >= c.firstStop && stop.stopNumber <= c.firstStop + 2) << stop.stopNumber;
          }
        }
        useDiskRoutines(realDiskRoutines());
        reloadFromDisk();
        EXPECT_FALSE(storetest::journalPending());
        const uint64_t state = tablesDigest();
        ++attempts;
        if (state == oldState) {
          ++sawOld;
        } else {
          ASSERT_EQ(state, newState);
          ++sawNew;
          goBack(*before);
        }
      }
    }
  }
  std::printf("%d interrupted saves: %d left the old state, %d the new one\n", attempts, sawOld, sawNew);
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

TEST_F(SafeSaves, ANewInstallationThatFailsLeavesWholeFilesAndNoTemporaries) {
  storetest::useScriptedDisk();
  createUsersFile("Other", "secret2");
  const int32_t calls = Script.calls;
  useDiskRoutines(realDiskRoutines());
  createUsersFile("Admin", "secret1");
  // Writing the files takes a call per timeline date and per run of users pieces: every call near
  // the start and the end (opening, sizing, syncing, renaming) fails once, and a sample of the
  // writes.
  std::vector<int32_t> failingCalls;
  for (int32_t call = 1; call <= calls; ++call) {
    if (call <= 12 || call > calls - 12 || call % 300 == 0) failingCalls.push_back(call);
  }
  for (const int32_t call : failingCalls) {
    SCOPED_TRACE(call);
    storetest::useScriptedDisk(call);
    const FatalStop stop = catchFatalStop([] { createUsersFile("Other", "secret2"); });
    EXPECT_TRUE(stop.stopNumber >= 3251 && stop.stopNumber <= 3253) << stop.stopNumber;
    useDiskRoutines(realDiskRoutines());
    reloadFromDisk();  // every file loads: none is short or missing
    const std::string name = textOf(UsersTable[0].UserName);
    EXPECT_TRUE(name == "Admin" || name == "Other") << name;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/ResourceFiles")) {
      EXPECT_NE(entry.path().extension(), ".new") << entry.path();
    }
    if (name == "Other") createUsersFile("Admin", "secret1");
  }
}

}  // namespace
