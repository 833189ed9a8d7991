// Power losses in the middle of saves and of a new installation, simulated through the disk
// routines (see power_loss_disk.h for what the model assumes): after each, the files are loaded as
// the next start would load them (finishing or discarding the journal), and must hold exactly the
// state before or after the interrupted operation; an operation that had returned must be kept.
// 200 trials from a fixed list of seeds, each choosing the operation, the call where the power
// fails and what of the unsynced writes and folder changes survives.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "installed_store.h"
#include "power_loss_disk.h"
#include "support/fatal_stop_catcher.h"

namespace {

using storetest::InstalledStore;
using storetest::tablesDigest;
using storetest::Today;

class PowerLossTest : public InstalledStore {
 protected:
  void SetUp() override {
    InstalledStore::SetUp();
    ASSERT_EQ(addUser("Bea"), 2);
    ASSERT_EQ(addUser("Cem"), 3);
    // The administrator has trained on 100 days: a new day pushes the oldest out.
    for (int32_t i = 0; i < TimeLineDayCount; ++i) {
      TimeLineDay& day = TimeLineTable[0][static_cast<std::size_t>(i)];
      day.DayDate = 44000 + i;
      day.DayBestScore = i;
      day.DayCounters[static_cast<std::size_t>(i % 16)].CellCounters[static_cast<std::size_t>(i)].Tested = 1;
    }
    saveUsersFile();
    Today = 44995;
    recordDailyResult(2, 20, 3, 900.0, 2, blockWith(2));
    updateScore(1, 2, 1, 150);
    Today = 45000;
    useDiskRoutines(storetest::unsyncedDisk());
    freshTimeLinePages();
    before_ = storetest::copyTables();
  }

  void TearDown() override {
    disk_.end();
    InstalledStore::TearDown();
  }

  // Back to the state of SetUp, through an ordinary save (a new installation first when the users
  // file is gone). Only the slots that users can occupy and the one after them ever change.
  void goBack() {
    useDiskRoutines(storetest::unsyncedDisk());
    if (!std::filesystem::exists(storetest::resourcePath("UsersFile"))) {
      createUsersFile("Admin", "secret1");
      freshTimeLinePages();
    }
    UsersTable = before_->users;
    storetest::copyTimeLineIn(before_->timeLine, UserRowSlots + 1);
    for (int32_t slot = 0; slot <= UserRowSlots; ++slot) markTimeLineSlotChanged(slot);
    ScoreTable = before_->scores;
    UsedUserIds = before_->usedIds;
    commitDataFiles(CommitUsers | CommitTimeLineDays | CommitScores, FileStops {3257, 3258, 3259});
  }

  // The timeline table is given back and loaded afresh: it then holds only the pages of what the
  // file holds, whatever the trial before it touched.
  static void freshTimeLinePages() {
    releaseTimeLineTable();
    reloadFromDisk();
  }

  // What the files hold, as far as any operation here changes it.
  static uint64_t state() { return tablesDigest(UserRowSlots + 1); }

  std::string resourceFolder() const { return folder_ + "/ResourceFiles"; }
  std::string keptFolder() const { return folder_ + "/kept"; }

  std::unique_ptr<storetest::TablesCopy> before_;
  storetest::PowerLossDisk disk_;
};

struct Operation {
  const char* name;
  std::function<void()> run;
  bool installation = false;  // a new installation where none is (the users file is gone)
};

TEST_F(PowerLossTest, EveryLoadAfterAPowerLossGivesTheStateBeforeOrAfterTheOperation) {
  const std::vector<Operation> operations = {
      {"settings", [] { setUserTestSettings(3, 9, 6, 1); }},
      {"result of the day", [] { recordDailyResult(2, 700, 5, 650.0, 5, storetest::counterBlock(8)); }},
      {"oldest day pushed out",
       [] {
         Today = 45004;
         recordDailyResult(1, 90, 2, 1.0, 2, storetest::counterBlock(4));
       }},
      {"add a user", [] { addUser("Dora"); }},
      {"delete a user", [] { deleteUser(2); }},
      {"score", [] { updateScore(1, 3, 2, 400); }},
      {"full save after an import",
       [] {
         for (std::size_t day = 10; day < 14; ++day)
           TimeLineTable[2][day].DayBestScore = 700 + static_cast<int32_t>(day);
         UsersTable[2].GridCounters[3].CellCounters[5].Tested = 12;
         saveUsersFile();
       }},
      {"new installation", [] { createUsersFile("Other", "secret2"); }, true},
  };
  const uint64_t oldState = state();

  // The calls each operation makes and the state it leaves.
  std::vector<int32_t> calls;
  std::vector<uint64_t> newStates;
  for (const Operation& operation : operations) {
    if (operation.installation) std::filesystem::remove(storetest::resourcePath("UsersFile"));
    disk_.begin(resourceFolder(), keptFolder(), -1);
    operation.run();
    calls.push_back(disk_.calls());
    disk_.end();
    newStates.push_back(state());
    ASSERT_GT(calls.back(), 5) << operation.name;
    if (operation.installation) freshTimeLinePages();
    goBack();
    Today = 45000;
  }

  constexpr int32_t Trials = 200;
  int32_t keptOld = 0, keptNew = 0, replayed = 0, firstUseAgain = 0;
  for (int32_t trial = 0; trial < Trials; ++trial) {
    const auto index = static_cast<std::size_t>(trial) % operations.size();
    const Operation& operation = operations[index];
    std::mt19937 random(static_cast<uint32_t>(9001 + 7 * trial));
    // Half the power failures fall anywhere, half among the last calls (syncs, renames, marking
    // the journal finished); one past the last call is after the operation returned.
    const int32_t last = calls[index] + 1;
    const auto failAt = random() % 2 ? 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(last))
                                     : std::max(1, last - static_cast<int32_t>(random() % 12));
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << operation.name << ", power lost at call " << failAt
                                    << " of " << calls[index]);
    Today = 45000;
    if (operation.installation) {
      std::filesystem::remove(storetest::resourcePath("UsersFile"));
      std::filesystem::remove(journalFilePath());
    }
    disk_.begin(resourceFolder(), keptFolder(), failAt);
    bool returned = true;
    try {
      operation.run();
    } catch (const storetest::PowerLoss&) {
      returned = false;
    }
    ASSERT_EQ(returned, failAt == last);
    // What the installation put into the tables: its files hold that once its users file is in place.
    const uint64_t installed = state();
    disk_.crash(random);
    useDiskRoutines(storetest::unsyncedDisk());  // the syncs of the next start make no difference here

    // The next start. A new installation left its dates in small pages all over the table.
    if (operation.installation) releaseTimeLineTable();
    replayed += storetest::journalPending() ? 1 : 0;
    if (operation.installation &&
        (!std::filesystem::exists(storetest::resourcePath("UsersFile")) ||
         std::filesystem::file_size(storetest::resourcePath("UsersFile")) != static_cast<uintmax_t>(UsersFileSize))) {
      EXPECT_FALSE(returned) << "an installation that returned must be in place";
      ++firstUseAgain;  // no installation: the first use starts again
      goBack();
      continue;
    }
    {
      FatalStopCatcher catcher;
      try {
        reloadFromDisk();
      } catch (const FatalStop& stop) {
        FAIL() << "the files do not load: stop " << stop.stopNumber << ", " << stop.text;
      }
    }
    EXPECT_FALSE(storetest::journalPending());
    const uint64_t loaded = state();
    const uint64_t newState = operation.installation ? installed : newStates[index];
    if (loaded == oldState && !operation.installation) {
      EXPECT_FALSE(returned) << "a save that returned was lost";
      ++keptOld;
    } else {
      ASSERT_EQ(loaded, newState) << "neither the state before nor the state after the operation";
      ++keptNew;
      goBack();
    }
  }
  std::printf(
      "%d power losses: %d left the state before the operation, %d the state after it, %d a new installation "
      "not yet in place; %d journals were replayed\n",
      Trials, keptOld, keptNew, firstUseAgain, replayed);
  EXPECT_EQ(keptOld + keptNew + firstUseAgain, Trials);
  EXPECT_GT(replayed, 0);
  // The states compared above cover the slots that users can occupy and the one after them; the
  // reserved slots further on hold empty days throughout.
  reloadFromDisk();
  for (int32_t s = UserRowSlots + 1; s < UserSlotCount; ++s) {
    for (const TimeLineDay& day : TimeLineTable[static_cast<std::size_t>(s)]) ASSERT_EQ(day.DayDate, EmptyDayDate);
  }
}

}  // namespace
