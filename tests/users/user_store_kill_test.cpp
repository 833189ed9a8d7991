// Kills at random moments: a child process saves in a loop (day results, the oldest day pushed
// out, settings, lessons, scores, users added and deleted) and is killed with SIGKILL; after each
// kill the files are loaded as the next start would load them, and must hold exactly the state
// before or after the save that was interrupted. The expected states come from running the same
// operations with saves kept in memory.
//
// A kill leaves the system's cache to the disk: what a sync makes durable makes no difference to
// what a kill leaves (power losses are the other test's), so the saves here leave out the syncs,
// which would cost milliseconds each on the disk of the temporary folder.
//
// Kills at random moments seldom land where the next load has to finish a save from its journal
// (after the journal is complete, before it is marked finished): a quarter of the kills are aimed
// there. The child's disk routines stop it at a chosen call of that window and tell the parent,
// which kills it.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "installed_store.h"

namespace {

using storetest::InstalledStore;
using storetest::tablesDigest;
using storetest::Today;

int32_t usersInRows() {
  int32_t count = 0;
  while (count < UserRowSlots && UsersTable[static_cast<std::size_t>(count)].UserId != 0) ++count;
  return count;
}

int32_t idOfRow(int32_t row) { return UsersTable[static_cast<std::size_t>(row)].UserId; }

// Operation number i, the same whenever it starts from the same state. Each operation is exactly
// one save.
void runOperation(int32_t i) {
  Today = 45000 + i / 4;  // a new training day every fourth operation
  const int32_t users = usersInRows();
  const int32_t otherId = idOfRow(1 + i % std::max(1, users - 1));
  const GridCounterBlock block = storetest::counterBlock(static_cast<int16_t>(i));
  switch (i % 8) {
    case 0: recordDailyResult(1, i % 500, i % 16, 300.0 + i, i % 14, block); break;  // pushes day 0 out
    case 1: setUserTestSettings(otherId, i % 16, 1 + i % 12, static_cast<uint8_t>(i & 1)); break;
    case 2: recordDailyResult(otherId, i % 700, (i / 8) % 16, 200.0 + i, i % 14, block); break;
    case 3: setUserCurrentLesson(otherId, 1 + i % 4); break;
    case 4: updateScore(1 + i % 4, otherId, i % 4, i % 900); break;
    case 5:
      UsersTable[0].GridCounters[i % 16].CellCounters[static_cast<std::size_t>(i % 1135)].Tested += 1;
      recordDailyResult(otherId, (i * 7) % 800, 3, 100.0, 2, block);
      break;
    case 6:
      if ((i / 8) % 2 == 0 && users < UserRowSlots) {
        addUser("User" + std::to_string(i));
      } else if (users > 2) {
        deleteUser(idOfRow(1));  // the users after it move up
      }
      break;
    default:
      if ((i / 8) % 2 == 0) {
        setSkipIntroFlag(1 + i % 4, otherId, static_cast<uint8_t>((i / 16) & 1));
      } else {
        setUserTessitura(otherId, i % 4);
      }
      break;
  }
}

// In the child of an aimed kill: after the journal of the `journalSyncs`-th save is synced, the
// child stops before the `callsAfter`-th disk call after it, or before the journal is opened to be
// marked finished if that comes first, reports AimedStop on `channel` and waits to be killed.
constexpr int32_t AimedStop = -1;
struct Aim {
  int32_t journalSyncs = 0;
  int32_t callsAfter = 0;
  int channel = -1;
  bool inWindow = false;
  int32_t callsInWindow = 0;
};
Aim ChildAim;

bool isJournal(const std::string& path) {
  const std::string name = "/SaveJournal";
  return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
}

// Every disk call of the child passes here first.
void beforeDiskCall(bool opensJournal) {
  if (!ChildAim.inWindow) return;
  if (ChildAim.callsInWindow++ == ChildAim.callsAfter || opensJournal) {
    if (write(ChildAim.channel, &AimedStop, sizeof AimedStop) != sizeof AimedStop) _exit(3);
    for (;;) pause();
  }
}

const DiskRoutines& aimedDisk() {
  static const DiskRoutines routines {
      [](const char* path, int flags, unsigned mode) {
        beforeDiskCall(isJournal(path));
        return storetest::unsyncedDisk().openFile(path, flags, mode);
      },
      [](int fd, const void* data, unsigned long size, int64_t offset) {
        beforeDiskCall(false);
        return storetest::unsyncedDisk().writeAt(fd, data, size, offset);
      },
      [](int fd) {
        beforeDiskCall(false);
        const int result = storetest::unsyncedDisk().syncFile(fd);
        if (result == 0 && isJournal(storetest::pathOfDescriptor(fd)) && --ChildAim.journalSyncs == 0) {
          ChildAim.inWindow = true;
        }
        return result;
      },
      [](int fd) {
        beforeDiskCall(false);
        return storetest::unsyncedDisk().syncFolder(fd);
      },
      [](int fd, int64_t size) {
        beforeDiskCall(false);
        return storetest::unsyncedDisk().setFileSize(fd, size);
      },
      [](const char* path) {
        beforeDiskCall(false);
        return storetest::unsyncedDisk().removeFile(path);
      },
      [](const char* from, const char* to) {
        beforeDiskCall(false);
        return storetest::unsyncedDisk().renameFile(from, to);
      },
      [](int fd, int64_t size) {
        beforeDiskCall(false);
        return storetest::unsyncedDisk().reserveSpace(fd, size);
      },
  };
  return routines;
}

class KillTest : public InstalledStore {
 protected:
  void SetUp() override {
    InstalledStore::SetUp();
    ASSERT_EQ(addUser("Bea"), 2);
    ASSERT_EQ(addUser("Cem"), 3);
    // The administrator has trained on 100 days already: each new day drops the oldest.
    for (int32_t d = 0; d < TimeLineDayCount; ++d) {
      TimeLineTable[0][static_cast<std::size_t>(d)].DayDate = 44800 + d;
      TimeLineTable[0][static_cast<std::size_t>(d)].DayCounters[7] = storetest::counterBlock(static_cast<int16_t>(d));
    }
    saveUsersFile();
    // Each round forks a child that shares the timeline table, and then reloads the table: loaded
    // afresh, it holds only the pages of what the file holds, which keeps the forks cheap.
    releaseTimeLineTable();
    reloadFromDisk();
    useDiskRoutines(storetest::unsyncedDisk());
  }
};

TEST_F(KillTest, SigkillAtRandomMomentsLeavesTheStateBeforeOrAfterTheSave) {
  constexpr int32_t Kills = 200;
  std::mt19937 random(20240607);
  // The kill falls in a random one of the next few operations, at a random moment after it started:
  // 20 microseconds to 40 milliseconds, evenly on a logarithmic scale, so that the short saves are
  // hit in every phase as often as the long ones. Every fourth kill is aimed instead: at a random
  // call of the next few saves' window where the journal is complete.
  std::uniform_int_distribution<int32_t> operationsToWait(0, 2);
  std::uniform_real_distribution<double> logDelay(std::log(20.0), std::log(40000.0));
  std::uniform_int_distribution<int32_t> aimedSyncs(1, 3);
  std::uniform_int_distribution<int32_t> aimedCalls(0, 8);
  int32_t next = 1;  // the next operation; the files hold the state after next - 1
  int32_t keptOld = 0, keptNew = 0, journalsFound = 0, aimedKills = 0, operationsRun = 0;
  for (int32_t kill = 0; kill < Kills; ++kill) {
    const bool aimed = kill % 4 == 0;
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const int32_t journalSyncs = aimedSyncs(random);
    const int32_t callsAfter = aimedCalls(random);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      if (aimed) {
        ChildAim = Aim {journalSyncs, callsAfter, channel[1]};
        useDiskRoutines(aimedDisk());
      }
      for (int32_t i = next; i < next + 100000; ++i) {
        if (write(channel[1], &i, sizeof i) != sizeof i) _exit(2);
        runOperation(i);
      }
      _exit(0);
    }
    close(channel[1]);
    int32_t started = 0;
    if (aimed) {
      for (int32_t reported = 0; reported != AimedStop;) {
        ASSERT_EQ(read(channel[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        if (reported != AimedStop) started = reported;
      }
    } else {
      const int32_t target = next + operationsToWait(random);
      while (started < target) {
        ASSERT_EQ(read(channel[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(std::exp(logDelay(random)))));
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ran out of operations";
    int32_t reported = 0;
    while (read(channel[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported)) {
      if (reported != AimedStop) started = reported;
    }
    close(channel[0]);

    // The two states the files may hold: after started - 1 and after started.
    useDiskRoutines(storetest::memoryOnlyDisk());
    for (int32_t i = next; i < started; ++i) runOperation(i);
    const uint64_t before = tablesDigest(UserRowSlots + 1);
    runOperation(started);
    const uint64_t after = tablesDigest(UserRowSlots + 1);
    useDiskRoutines(storetest::unsyncedDisk());

    const bool pending = storetest::journalPending();
    journalsFound += pending ? 1 : 0;
    reloadFromDisk();
    const uint64_t loaded = tablesDigest(UserRowSlots + 1);
    if (aimed) {
      // Stopped with the journal complete: the next load finishes the save.
      ++aimedKills;
      EXPECT_TRUE(pending) << "aimed kill " << kill << " during operation " << started;
      ASSERT_EQ(loaded, after) << "aimed kill " << kill << " during operation " << started;
    }
    if (loaded == before) {
      ++keptOld;
      next = started;
    } else {
      ASSERT_EQ(loaded, after) << "kill " << kill << " during operation " << started;
      ++keptNew;
      next = started + 1;
    }
    operationsRun = next - 1;
  }
  std::printf(
      "%d kills (%d aimed at a complete journal): %d kept the state before the interrupted save, %d the state "
      "after it; %d left a journal to finish; %d operations completed\n",
      Kills, aimedKills, keptOld, keptNew, journalsFound, operationsRun);
  EXPECT_EQ(keptOld + keptNew, Kills);
  EXPECT_GE(journalsFound, Kills / 4);

  // The states compared above cover the slots that users can occupy and the one after them; the
  // reserved slots further on were never touched by any save or replay.
  for (int32_t s = UserRowSlots + 1; s < UserSlotCount; ++s) {
    for (const TimeLineDay& day : TimeLineTable[static_cast<std::size_t>(s)]) ASSERT_EQ(day.DayDate, EmptyDayDate);
  }
}

}  // namespace
