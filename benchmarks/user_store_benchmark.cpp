// Saving at the end of a block of the test: the three saves a block end makes
// (setUserCurrentLesson, recordDailyResult, setUserTestSettings), journalled and written in place,
// the first block end of a day (which pushes the user's oldest day out) apart from the others,
// against rewriting the three files whole, each synced: written in place record by record (the
// timeline in runs of the pages the process holds and of zeros), the least a whole rewrite can
// cost. Block ends and rewrites alternate, on the disk of the temporary folder. Also times the
// first use's "Go" and the full save. Prints medians and maxima.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "users/day_date.h"
#include "users/score_store.h"
#include "users/timeline_pages.h"
#include "users/user_records.h"
#include "users/user_store.h"

namespace {

using Clock = std::chrono::steady_clock;

int32_t Today = 45000;
int32_t injectedToday() { return Today; }

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One block end of user 2: the answers of ten notes counted, then the three saves.
double timeBlockEnd(int32_t block) {
  UserRecord& user = UsersTable[1];
  for (int32_t note = 0; note < 10; ++note) {
    user.GridCounters[7].CellCounters[static_cast<std::size_t>((block * 10 + note) % PitchCellCount)].Tested += 1;
  }
  const Clock::time_point start = Clock::now();
  setUserCurrentLesson(2, 3);
  recordDailyResult(2, 100 + block, 7, 850.0, 1 + block % 12, user.GridCounters[7]);
  setUserTestSettings(2, 7, 1 + block % 12, 0);
  return millisecondsSince(start);
}

bool writeAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The timeline table as a whole rewrite would write it at the least cost: the pages the process
// holds from the table, the others as zeros without reading them. Reading every page of the
// table, which the program never does, would have the system back all 290 MB with its page of
// zeros, and every later save would then compare and move pages that hold nothing.
void writeTimeLine(int fd) {
  static const std::vector<uint8_t> zeros(1 << 20, 0);
  const timelinepages::HeldPages held(0, TimeLineFileSize);
  const auto* const table = reinterpret_cast<const uint8_t*>(TimeLineTable.data());
  int64_t runStart = 0;
  int64_t runLength = 0;
  bool zeroRun = false;
  const auto flush = [&] {
    for (int64_t done = 0; done < runLength;) {
      const int64_t piece = zeroRun ? std::min<int64_t>(runLength - done, zeros.size()) : runLength;
      writeAll(fd, zeroRun ? zeros.data() : table + runStart + done, static_cast<std::size_t>(piece));
      done += piece;
    }
    runStart += runLength;
    runLength = 0;
  };
  timelinepages::forEachPiece(held, table, 0, TimeLineFileSize, [&](const uint8_t* data, int64_t size) {
    const bool zero = data == timelinepages::zeroPage();
    if (runLength > 0 && zero != zeroRun) flush();
    zeroRun = zero;
    runLength += size;
    return true;
  });
  flush();
}

// The three files written whole in place and synced.
double timeWholeRewrite() {
  const Clock::time_point start = Clock::now();
  const auto rewrite = [](const char* name, const auto& write) {
    const int fd = ::open((DataFolder + "ResourceFiles/" + name).c_str(), O_WRONLY);
    write(fd);
    ::fdatasync(fd);
    ::close(fd);
  };
  const auto records = [](const auto& table) {
    return [&table](int fd) {
      for (const auto& record : table) writeAll(fd, &record, sizeof record);
    };
  };
  rewrite("UsersFile", records(UsersTable));
  rewrite("TimeLine", writeTimeLine);
  rewrite("ScoreFile", records(ScoreTable));
  return millisecondsSince(start);
}

double maximum(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

// The first use's "Go": createUsersFile in a fresh data folder, in a child process whose tables
// the program has not used yet (this process has not touched them when it forks). Returns ms.
double timeFirstUse(const std::string& base) {
  int channel[2];
  if (::pipe(channel) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    std::string folder = base + "/zelvaro-first-use-XXXXXX";
    double elapsed = -1;
    if (::mkdtemp(folder.data())) {
      std::filesystem::create_directory(folder + "/ResourceFiles");
      DataFolder = folder + "/";
      const Clock::time_point start = Clock::now();
      createUsersFile("Admin", "benchmark");
      elapsed = millisecondsSince(start);
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
    const ssize_t written = ::write(channel[1], &elapsed, sizeof elapsed);
    ::_exit(written == sizeof elapsed ? 0 : 1);
  }
  ::close(channel[1]);
  double elapsed = -1;
  if (::read(channel[0], &elapsed, sizeof elapsed) != sizeof elapsed) elapsed = -1;
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return elapsed;
}

}  // namespace

int main() {
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/zelvaro-store-benchmark-XXXXXX";
  if (!::mkdtemp(folder.data())) return 1;
  std::filesystem::create_directory(folder + "/ResourceFiles");
  DataFolder = folder + "/";
  useTodayRoutine(injectedToday);

  std::vector<double> firstUses;
  for (int32_t trial = 0; trial < 7; ++trial) firstUses.push_back(timeFirstUse(folder));
  std::printf("first use, Go (createUsersFile in a fresh process, n=%zu): median %8.2f ms, max %8.2f ms\n",
              firstUses.size(), median(firstUses), *std::max_element(firstUses.begin(), firstUses.end()));

  createUsersFile("Admin", "benchmark");
  for (const char* name : {"Bea", "Cem", "Dora", "Emil", "Fay"}) addUser(name);
  // Every user has trained on 100 days already; each day keeps the counters of its best run, some
  // sixty answers spread over the cells of octave mask 7.
  for (int32_t slot = 0; slot < UserRowSlots; ++slot) {
    for (int32_t day = 0; day < TimeLineDayCount; ++day) {
      TimeLineDay& stored = TimeLineTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(day)];
      stored.DayDate = Today - TimeLineDayCount + day;
      stored.DayBestScore = 50 + day;
      stored.DayOctaveMask = 7;
      for (int32_t answer = 0; answer < 60; ++answer) {
        const auto cell = static_cast<std::size_t>((day * 37 + slot * 11 + answer * 131) % PitchCellCount);
        stored.DayCounters[7].CellCounters[cell].Tested += 1;
      }
    }
  }
  saveUsersFile();

  // A new day: its first block end pushes the oldest day out; a second block end that day stores
  // a better result. Each is followed by a whole rewrite.
  std::vector<double> firstOfDay, sameDay, rewrites;
  for (int32_t round = 0; round < 10; ++round) {
    ++Today;
    firstOfDay.push_back(timeBlockEnd(round * 2));
    rewrites.push_back(timeWholeRewrite());
    sameDay.push_back(timeBlockEnd(round * 2 + 1));
    rewrites.push_back(timeWholeRewrite());
  }

  const double rewrite = median(rewrites);
  std::printf("block end, 3 journalled saves (first of a day, n=%zu): median %8.2f ms, max %8.2f ms\n",
              firstOfDay.size(), median(firstOfDay), maximum(firstOfDay));
  std::printf("block end, 3 journalled saves (same day, n=%zu):       median %8.2f ms, max %8.2f ms\n", sameDay.size(),
              median(sameDay), maximum(sameDay));
  std::printf("whole rewrite of the three files, synced (n=%zu):       median %8.2f ms, max %8.2f ms\n",
              rewrites.size(), rewrite, maximum(rewrites));
  std::printf("one whole rewrite / one block end: %.0f x (first of a day), %.0f x (same day)\n",
              rewrite / median(firstOfDay), rewrite / median(sameDay));
  std::printf("goal: every block end under 46 ms: %s\n",
              std::max(maximum(firstOfDay), maximum(sameDay)) < 46.0 ? "met" : "missed");

  // The full save (saveUsersFile, which compares every day of the timeline): with nothing changed,
  // and after one user's 100 days were written outside the store, as the statistics import does.
  std::vector<double> unchanged, imported;
  for (int32_t round = 0; round < 5; ++round) {
    Clock::time_point start = Clock::now();
    saveUsersFile();
    unchanged.push_back(millisecondsSince(start));
    for (TimeLineDay& day : TimeLineTable[2])
      day.DayCounters[3].CellCounters[static_cast<std::size_t>(round)].Tested += 1;
    start = Clock::now();
    saveUsersFile();
    imported.push_back(millisecondsSince(start));
  }
  std::printf("full save, nothing changed (n=%zu):                   median %8.2f ms, max %8.2f ms\n", unchanged.size(),
              median(unchanged), maximum(unchanged));
  std::printf("full save, one user's 100 days changed (n=%zu):       median %8.2f ms, max %8.2f ms\n", imported.size(),
              median(imported), maximum(imported));

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
