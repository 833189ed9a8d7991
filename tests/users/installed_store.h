#pragma once
// A new installation in a private data folder: the administrator "Admin" (ID 1, slot 0) with the
// password "secret1", empty timelines, fresh scores.

#include <cstring>
#include <string>

#include "store_fixture.h"
#include "users/score_store.h"
#include "users/user_store.h"

namespace storetest {

// A counter block with a few cells counted, different for each seed.
inline GridCounterBlock counterBlock(int16_t seed) {
  GridCounterBlock block {};
  for (std::size_t cell = 0; cell < block.CellCounters.size(); cell += 97) {
    block.CellCounters[cell] = {seed, static_cast<int16_t>(seed / 2), 1, 0};
  }
  return block;
}

class InstalledStore : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    createUsersFile("Admin", "secret1");
    createScoreFile();
  }

  // Forgets the tables and reads the files again, as the next start of the program would.
  static void reloadFromDisk() {
    std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
    std::memset(static_cast<void*>(ScoreTable.data()), 0, sizeof ScoreTable);
    UsedUserIds = 0;
    loadUsersFile();
    loadScoreFile();
  }

  static GridCounterBlock blockWith(int16_t seed) { return counterBlock(seed); }

  static const UserRecord& slot(int32_t index) { return UsersTable[static_cast<std::size_t>(index)]; }
  static const TimeLineDay& day(int32_t slotIndex, int32_t dayIndex) {
    return TimeLineTable[static_cast<std::size_t>(slotIndex)][static_cast<std::size_t>(dayIndex)];
  }
};

}  // namespace storetest
