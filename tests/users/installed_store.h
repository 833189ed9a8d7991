#pragma once
// A new installation in a private data folder: the administrator "Admin" (ID 1, slot 0) with the
// password "secret1", empty timelines, fresh scores.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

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

// The three tables, kept aside so that a test can go back to a state.
struct TablesCopy {
  std::array<UserRecord, UserSlotCount> users;
  std::array<UserTimeLine, UserSlotCount> timeLine;
  std::array<ScoreRecord, LessonCount> scores;
  uint32_t usedIds;
};

// The timeline table copied without reading the pages the process does not hold (they are zeros).
inline void copyTimeLineOut(std::array<UserTimeLine, UserSlotCount>& to) {
  auto* const out = reinterpret_cast<uint8_t*>(to.data());
  const timelinepages::HeldPages held(0, TimeLineFileSize);
  int64_t offset = 0;
  timelinepages::forEachPiece(held, reinterpret_cast<const uint8_t*>(TimeLineTable.data()), 0, TimeLineFileSize,
                              [&](const uint8_t* data, int64_t size) {
                                std::memcpy(out + offset, data, static_cast<std::size_t>(size));
                                offset += size;
                                return true;
                              });
}

// A copy put back into the timeline table (its first `slots` slots) without writing zeros over
// pages the process does not hold (which would make it hold them: a fork of the test would then
// copy 290 MB, and every copy would first fault in and fill pages of zeros).
inline void copyTimeLineIn(const std::array<UserTimeLine, UserSlotCount>& from, int32_t slots = UserSlotCount) {
  const auto* const in = reinterpret_cast<const uint8_t*>(from.data());
  auto* const table = reinterpret_cast<uint8_t*>(TimeLineTable.data());
  const int64_t end = slots * TimeLineSlotSize;
  const timelinepages::HeldPages held(0, end);
  constexpr int64_t Page = timelinepages::PageBytes;
  for (int64_t offset = 0; offset < end; offset += Page) {
    const auto size = static_cast<std::size_t>(std::min(Page, end - offset));
    if (held.held(offset) || std::memcmp(in + offset, timelinepages::zeroPage(), size) != 0) {
      std::memcpy(table + offset, in + offset, size);
    }
  }
}

// The tables as they are now (on the heap: the timeline table alone is 290 MB).
inline std::unique_ptr<TablesCopy> copyTables() {
  auto copy = std::make_unique<TablesCopy>();
  copy->users = UsersTable;
  copyTimeLineOut(copy->timeLine);
  copy->scores = ScoreTable;
  copy->usedIds = UsedUserIds;
  return copy;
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

  // The timeline table's memory given back, as in a program that has just started: a fork of a
  // test that does hundreds of them copies only what the table holds. The table's content is
  // gone: a load must follow.
  static void releaseTimeLineTable() {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(TimeLineTable.data());
    const uintptr_t start = (first + page - 1) & ~(page - 1);
    const uintptr_t end = (first + sizeof TimeLineTable) & ~(page - 1);
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }

  static GridCounterBlock blockWith(int16_t seed) { return counterBlock(seed); }

  static const UserRecord& slot(int32_t index) { return UsersTable[static_cast<std::size_t>(index)]; }
  static const TimeLineDay& day(int32_t slotIndex, int32_t dayIndex) {
    return TimeLineTable[static_cast<std::size_t>(slotIndex)][static_cast<std::size_t>(dayIndex)];
  }
};

}  // namespace storetest
