// The timeline table costs memory only for the pages that hold something: loading reads only what
// the file holds, and fingerprints, comparisons, copies, clears and saves take the pages the
// process does not hold as zeros without touching them.

#include "users/timeline_pages.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "installed_store.h"

namespace {

using storetest::FileBytes;
using storetest::InstalledStore;
using storetest::Today;
using timelinepages::PageBytes;

uint8_t* tableBytes() { return reinterpret_cast<uint8_t*>(TimeLineTable.data()); }

// Where the system does not tell which pages the process holds, every page counts as held.
bool pagesAreTold() {
  timelinepages::clearBytes(0, 8 * PageBytes);
  tableBytes()[5 * PageBytes] = 1;
  const timelinepages::HeldPages held(0, 8 * PageBytes);
  const bool told = held.held(5 * PageBytes) && !held.held(0);
  tableBytes()[5 * PageBytes] = 0;
  return told;
}

class TimeLinePages : public InstalledStore {};

// A stretch of the table laid out page by page: 'n' never written, 'z' written with zeros, 'd'
// written with data. Returns the same stretch as plain bytes.
std::vector<uint8_t> layPages(int64_t offset, const std::string& pattern, uint8_t seed) {
  timelinepages::clearBytes(offset, static_cast<int64_t>(pattern.size()) * PageBytes);
  std::vector<uint8_t> bytes(pattern.size() * PageBytes, 0);
  for (std::size_t page = 0; page < pattern.size(); ++page) {
    uint8_t* at = tableBytes() + offset + static_cast<int64_t>(page) * PageBytes;
    if (pattern[page] == 'z') std::memset(at, 0, PageBytes);
    if (pattern[page] == 'd') {
      for (int64_t i = 0; i < PageBytes; i += 61) {
        at[i] = static_cast<uint8_t>(seed + page + static_cast<std::size_t>(i));
        bytes[page * PageBytes + static_cast<std::size_t>(i)] = at[i];
      }
    }
  }
  return bytes;
}

TEST_F(TimeLinePages, FingerprintsAndComparisonsDependOnTheBytesOnly) {
  constexpr int64_t A = 100 * PageBytes;
  constexpr int64_t B = 300 * PageBytes + 1024;  // not on a page: the pieces fall differently
  struct Case {
    const char* first;
    const char* second;
    bool equal;
  };
  const std::array<Case, 4> cases {{
      {"nnnn", "zzzz", true},  // never written and written with zeros are the same bytes
      {"nznn", "nnnz", true},
      {"ndnn", "nnnn", false},
      {"nddn", "nddn", true},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    const auto first = layPages(A, c.first, 7);
    const auto second = layPages(B, c.second, 7);
    // The second stretch, laid on no page boundary, is compared over the first one's length.
    const int64_t length = 4 * PageBytes - 1024;
    EXPECT_EQ(timelinepages::rangesEqual(A, B, length),
              std::memcmp(first.data(), second.data(), static_cast<std::size_t>(length)) == 0);
    EXPECT_EQ(timelinepages::fingerprint(A, length) == timelinepages::fingerprint(B, length), c.equal);
  }
}

// Words of a stretch of the table, by their position (in 8-byte words) from `offset`.
using Words = std::vector<std::pair<int64_t, uint64_t>>;
void layWords(int64_t offset, const Words& words) {
  for (const auto& [position, value] : words) std::memcpy(tableBytes() + offset + position * 8, &value, 8);
}
void clearWords(int64_t offset, const Words& words) {
  for (const auto& [position, value] : words) std::memset(tableBytes() + offset + position * 8, 0, 8);
}

// An earlier fingerprint keyed each position p with p * this constant, and a word equal to its
// position's key added exactly what a zero word adds: a change to or from that value was seen by
// no save. Such values, and pairs of words whose exchange such keys would hide, make the cases.
constexpr uint64_t OldKey = 0x9E3779B97F4A7C15ull;

TEST_F(TimeLinePages, EveryChangeOfADaysWordsChangesItsFingerprint) {
  constexpr int64_t Day = 7 * static_cast<int64_t>(sizeof(TimeLineDay));
  constexpr int64_t DayBytes = sizeof(TimeLineDay);
  constexpr int64_t LastWord = DayBytes / 8 - 1;
  timelinepages::clearBytes(Day, DayBytes);
  layWords(Day, {{0, 0x40E1F9A000000000ull}, {4, 7}, {4600, 0x0001000200030004ull}});  // a date, a score, a cell
  struct Case {
    const char* what;
    Words before;
    Words after;
  };
  std::vector<Case> cases;
  for (const int64_t p : {int64_t {1}, int64_t {4545}, int64_t {9000}, LastWord}) {
    cases.push_back({"to its position's old key", {}, {{p, p * OldKey}}});
    cases.push_back({"from its position's old key", {{p, p * OldKey}}, {}});
  }
  const uint64_t a = 0x0000000100000002ull;
  const uint64_t b = a ^ (12 * OldKey) ^ (3000 * OldKey);
  cases.push_back({"two words to their positions' old keys", {}, {{12, 12 * OldKey}, {3000, 3000 * OldKey}}});
  cases.push_back({"two words trade places", {{12, a}, {3000, b}}, {{12, b}, {3000, a}}});
  cases.push_back({"a word moves on by one", {{50, 123}}, {{51, 123}}});
  cases.push_back({"one bit", {}, {{100, 1}}});
  cases.push_back({"every bit of a counted cell", {{4600, 0x0001000200030004ull}}, {{4600, ~uint64_t {0}}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    layWords(Day, c.before);
    const uint64_t before = timelinepages::fingerprint(Day, DayBytes);
    clearWords(Day, c.before);
    layWords(Day, c.after);
    EXPECT_NE(timelinepages::fingerprint(Day, DayBytes), before);
    clearWords(Day, c.after);
    layWords(Day, c.before);
    EXPECT_EQ(timelinepages::fingerprint(Day, DayBytes), before);
    clearWords(Day, c.before);
  }
}

// Page maps that cannot be believed: one that answers zeros (as a sandbox might), one that cannot
// be read. Before each look the table writes a page of its own, and a page map that does not show
// it as held is not asked about the table: every page counts as held.
bool zeroPageMap(uint64_t, uint64_t* entries, int64_t count) {
  std::fill(entries, entries + count, uint64_t {0});
  return true;
}
bool unreadablePageMap(uint64_t, uint64_t*, int64_t) { return false; }

TEST_F(TimeLinePages, APageMapThatFailsItsProofCountsEveryPageAsHeld) {
  constexpr int64_t At = 2000 * PageBytes;
  layPages(At, "ndnd", 5);
  // Where the system's own page map is told, it passes the proof and is used.
  if (pagesAreTold()) {
    const timelinepages::HeldPages held(At, 4 * PageBytes);
    EXPECT_FALSE(held.held(At));
    EXPECT_TRUE(held.held(At + PageBytes));
  }
  const uint64_t expected = timelinepages::fingerprint(At, 4 * PageBytes);
  for (const timelinepages::PageMapReader reader : {zeroPageMap, unreadablePageMap}) {
    timelinepages::usePageMapReader(reader);
    const timelinepages::HeldPages held(At, 4 * PageBytes);
    for (int64_t page = 0; page < 4; ++page) EXPECT_TRUE(held.held(At + page * PageBytes)) << page;
    EXPECT_EQ(timelinepages::fingerprint(At, 4 * PageBytes), expected);
    EXPECT_FALSE(timelinepages::rangesEqual(At, At + PageBytes, PageBytes));
    timelinepages::usePageMapReader(nullptr);
  }
}

TEST_F(TimeLinePages, MovesAndClearsGiveWhatPlainMemoryWould) {
  constexpr int64_t Base = 1000 * PageBytes;
  struct Case {
    const char* pattern;
    int64_t to;
    int64_t from;
    int64_t length;
  };
  const std::array<Case, 4> cases {{
      {"dndnzdnn", 100, 3 * PageBytes + 200, 4 * PageBytes + 8},  // down, overlapping
      {"dndnzdnn", 3 * PageBytes + 200, 100, 4 * PageBytes + 8},  // up, overlapping
      {"nnnnddzn", 512, 5 * PageBytes - 64, 2 * PageBytes},       // from data onto nothing
      {"ddddnnnn", 4 * PageBytes + 16, 8, 3 * PageBytes + 8},     // from data onto data
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::vector<uint8_t> expected = layPages(Base, c.pattern, 3);
    std::memmove(expected.data() + c.to, expected.data() + c.from, static_cast<std::size_t>(c.length));
    timelinepages::moveBytes(Base + c.to, Base + c.from, c.length);
    EXPECT_EQ(std::memcmp(tableBytes() + Base, expected.data(), expected.size()), 0);

    std::memset(expected.data() + 300, 0, 5 * PageBytes);
    timelinepages::clearBytes(Base + 300, 5 * PageBytes);
    EXPECT_EQ(std::memcmp(tableBytes() + Base, expected.data(), expected.size()), 0);
  }
}

// Two training days in a user's timeline, saved: the file is sparse.
void trainTwoDays() {
  const int32_t id = addUser("Vera");
  ASSERT_GT(id, 0);
  Today = 45001;
  recordDailyResult(id, 30, 7, 850.0, 3, storetest::counterBlock(11));
  Today = 45002;
  recordDailyResult(id, 45, 5, 640.0, 4, storetest::counterBlock(23));
}

// True when the table holds the file's bytes (read without touching the pages it does not hold).
bool tableHolds(const FileBytes& file) {
  if (file.size() != static_cast<std::size_t>(TimeLineFileSize)) return false;
  const timelinepages::HeldPages held(0, TimeLineFileSize);
  int64_t offset = 0;
  return timelinepages::forEachPiece(held, tableBytes(), 0, TimeLineFileSize, [&](const uint8_t* data, int64_t size) {
    const bool same = std::memcmp(data, file.data() + offset, static_cast<std::size_t>(size)) == 0;
    offset += size;
    return same;
  });
}

// What the next start does with the file: load it, add a user who trains a day, train a third day
// for the first user, delete her (the new user moves into her slot) and save the whole timeline.
// Returns the timeline file's fingerprint afterwards and, in `firstDate`, the date of slot 1's day 0.
uint64_t loadTrainAndSave(double& firstDate) {
  timelinepages::clearBytes(0, TimeLineFileSize);
  loadUsersFile();
  {
    const FileBytes loaded(dataFilePath(DataFile::TimeLine));
    EXPECT_EQ(loaded.size(), static_cast<std::size_t>(TimeLineFileSize));
    EXPECT_TRUE(tableHolds(loaded)) << "the table is not what the file holds";
  }
  Today = 45003;
  const int32_t ivo = addUser("Ivo");
  recordDailyResult(ivo, 50, 3, 500.0, 5, storetest::counterBlock(31));
  recordDailyResult(2, 60, 7, 400.0, 6, storetest::counterBlock(41));
  deleteUser(2);
  saveUsersFile();
  const FileBytes file(dataFilePath(DataFile::TimeLine));
  EXPECT_EQ(file.size(), static_cast<std::size_t>(TimeLineFileSize));
  if (file.size() != static_cast<std::size_t>(TimeLineFileSize)) return 0;
  std::memcpy(&firstDate, file.data() + TimeLineSlotSize, sizeof firstDate);
  return fingerprintOf(file.data(), file.size());
}

// Copies a timeline file: sparse (only the pages that are not all zeros: the dates of the days
// and the pages of their counters) or with the first `denseBytes` written whole, zeros included.
void copyFile(const std::string& from, const std::string& to, int64_t denseBytes) {
  const FileBytes source(from);
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(source.size())), 0);
  constexpr auto Piece = static_cast<std::size_t>(PageBytes);
  for (std::size_t offset = 0; offset < source.size(); offset += Piece) {
    const std::size_t length = std::min(Piece, source.size() - offset);
    const bool zero = std::memcmp(source.data() + offset, timelinepages::zeroPage(), length) == 0;
    if (zero && static_cast<int64_t>(offset) >= denseBytes) continue;
    ASSERT_EQ(::pwrite(fd, source.data() + offset, length, static_cast<off_t>(offset)), static_cast<ssize_t>(length));
  }
  ::close(fd);
}

// Data extents as a system that does not keep them faithfully might tell them.
off_t seekAllHole(int, off_t, int) {
  errno = ENXIO;
  return -1;
}
off_t seekDataPageLate(int fd, off_t offset, int whence) {
  const off_t at = ::lseek(fd, offset, whence);
  return whence == SEEK_DATA && at >= 0 ? at + PageBytes : at;
}
off_t seekEmptyExtents(int fd, off_t offset, int whence) {
  return whence == SEEK_HOLE ? offset : ::lseek(fd, offset, whence);
}
// Believed, this one would have the load read the first extent again and again.
off_t seekDataAtTheStart(int fd, off_t offset, int whence) {
  return whence == SEEK_DATA ? 0 : ::lseek(fd, offset, whence);
}
off_t seekUntold(int, off_t, int) {
  errno = EINVAL;
  return -1;
}

TEST_F(TimeLinePages, SparseDenseAndWholeReadLoadsGiveTheSameSaves) {
  trainTwoDays();
  const std::string timeLine = dataFilePath(DataFile::TimeLine);
  const std::string users = dataFilePath(DataFile::Users);
  const std::string kept = folder_ + "/TimeLine.kept";
  const std::string keptUsers = folder_ + "/UsersFile.kept";
  std::filesystem::copy_file(users, keptUsers);
  copyFile(timeLine, kept, 0);

  // Dense: the users' slots written whole, zeros and all, as a file saved whole would be.
  constexpr int64_t Dense = 3 * TimeLineSlotSize;
  struct Way {
    const char* name;
    int64_t denseBytes;
    bool extents;
    timelinepages::SeekRoutine seek;  // nullptr: the system's
  };
  const std::array<Way, 10> ways {{
      {"sparse, data extents", 0, true, nullptr},
      {"sparse, whole read", 0, false, nullptr},
      {"dense, data extents", Dense, true, nullptr},
      {"dense, whole read", Dense, false, nullptr},
      // Extents that cannot be right: the load proves them wrong and reads the whole file.
      {"sparse, the system calls the file one hole", 0, true, seekAllHole},
      {"sparse, every extent's first page called a hole", 0, true, seekDataPageLate},
      {"sparse, extents that end where they begin", 0, true, seekEmptyExtents},
      {"sparse, data always at the file's start", 0, true, seekDataAtTheStart},
      {"dense, every extent's first page called a hole", Dense, true, seekDataPageLate},
      // A system that cannot tell: the whole file.
      {"sparse, no extents told", 0, true, seekUntold},
  }};
  uint64_t first = 0;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    copyFile(kept, timeLine, way.denseBytes);
    std::filesystem::copy_file(keptUsers, users, std::filesystem::copy_options::overwrite_existing);
    timelinepages::useDataExtents(way.extents);
    timelinepages::useSeekRoutine(way.seek);
    double date = 0;
    const uint64_t saved = loadTrainAndSave(date);
    timelinepages::useDataExtents(true);
    timelinepages::useSeekRoutine(nullptr);
    // The save holds the new user's day, moved to slot 1 by the deletion.
    EXPECT_EQ(date, 45003.0);
    if (first == 0) first = saved;
    EXPECT_EQ(saved, first);
  }
}

TEST_F(TimeLinePages, ALoadedTimelineHoldsOnlyThePagesItsDaysUse) {
  if (!pagesAreTold()) GTEST_SKIP() << "the system does not tell which pages the process holds";
  trainTwoDays();
  for (const bool extents : {true, false}) {
    SCOPED_TRACE(extents ? "data extents" : "whole read");
    timelinepages::useDataExtents(extents);
    timelinepages::clearBytes(0, TimeLineFileSize);
    loadUsersFile();
    saveUsersFile();  // compares every day
    timelinepages::useDataExtents(true);
    // A page for each of the 2,000 dates, and the pages of the two counter blocks written.
    const int64_t counterPages = 2 * (sizeof(GridCounterBlock) / PageBytes + 2);
    EXPECT_LE(timelinepages::heldPageCount(), UserSlotCount * TimeLineDayCount + counterPages + 8);
    int32_t used = 0, successful = 0, missed = 0;
    getTimeLineSummary(2, used, successful, missed);
    EXPECT_EQ(used, 2);
    int32_t score = 0, mask = 0, level = 0;
    double time = 0;
    getTimeLineDay(2, 1, score, time, mask, level);
    EXPECT_EQ(score, 45);
    EXPECT_EQ(TimeLineTable[1][1].DayCounters[5].CellCounters[97].Tested, 23);
  }
}

// The same saves whatever the page map answers: a script of store operations from a new
// installation (days trained, the oldest day pushed out, a better result, counters written outside
// the store and saved whole, a user deleted and one added who trains) leaves the three files byte
// for byte the same with the system's page map as with page maps that cannot be believed.
TEST_F(TimeLinePages, SavesWriteTheSameFilesWhateverThePageMapAnswers) {
  struct Way {
    const char* name;
    timelinepages::PageMapReader reader;
  };
  const std::array<Way, 3> ways {{
      {"the system's page map", nullptr},
      {"a page map of zeros", zeroPageMap},
      {"a page map that cannot be read", unreadablePageMap},
  }};
  const auto script = [] {
    createUsersFile("Admin", "secret1");
    createScoreFile();
    const int32_t bea = addUser("Bea");
    const int32_t cem = addUser("Cem");
    for (int32_t day = 0; day <= TimeLineDayCount; ++day) {
      Today = 45000 + day;
      recordDailyResult(bea, day % 40, 7, 800.0, 3, storetest::counterBlock(static_cast<int16_t>(day + 1)));
      if (day % 10 == 0)
        recordDailyResult(cem, day, 3, 700.0, 2, storetest::counterBlock(static_cast<int16_t>(day + 2)));
    }
    recordDailyResult(bea, 99, 5, 600.0, 4, storetest::counterBlock(77));
    TimeLineTable[2][3].DayCounters[9].CellCounters[40] = {5, 1, 1, 0};
    saveUsersFile();
    deleteUser(bea);
    const int32_t dora = addUser("Dora");
    recordDailyResult(dora, 12, 15, 500.0, 1, storetest::counterBlock(9));
  };
  const std::string base = folder_;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(ways[i].name);
    const std::string folder = base + "/" + std::to_string(i) + "/";
    std::filesystem::create_directories(folder + "ResourceFiles");
    DataFolder = folder;
    useDiskRoutines(storetest::unsyncedDisk());
    timelinepages::usePageMapReader(ways[i].reader);
    script();
    timelinepages::usePageMapReader(nullptr);
    useDiskRoutines(realDiskRoutines());
    if (i == 0) continue;
    for (const char* name : {"UsersFile", "TimeLine", "ScoreFile"}) {
      SCOPED_TRACE(name);
      const FileBytes expected(base + "/0/ResourceFiles/" + name);
      const FileBytes saved(folder + "ResourceFiles/" + name);
      ASSERT_GT(expected.size(), 0u);
      ASSERT_EQ(saved.size(), expected.size());
      // Every byte but the password's hash, whose salt each installation draws anew.
      const std::size_t hash = std::string(name) == "UsersFile"
                                   ? AdminPasswordSlot * sizeof(UserRecord) + offsetof(UserRecord, UserName)
                                   : saved.size();
      const std::size_t afterHash = std::min(saved.size(), hash + sizeof(UserRecord::UserName));
      EXPECT_EQ(std::memcmp(saved.data(), expected.data(), hash), 0);
      EXPECT_EQ(std::memcmp(saved.data() + afterHash, expected.data() + afterHash, saved.size() - afterHash), 0);
    }
  }
  // The files hold the script's days: Cem, moved up into slot 1, with his eleven days.
  DataFolder = base + "/0/";
  reloadFromDisk();
  int32_t used = 0, successful = 0, missed = 0;
  getTimeLineSummary(3, used, successful, missed);
  EXPECT_EQ(used, 11);
  EXPECT_EQ(TimeLineTable[1][3].DayCounters[9].CellCounters[40].Tested, 5);
}

}  // namespace
