// The timeline statistics file of a user with all 100 days used and counters in every cell (the
// largest file the export writes): writing it with the export and reading it back into another
// user with the statistics import. Wall-clock time per operation; the goals are under 0.5 s to
// write and under 1 s to read.

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include "frame/globals.h"
#include "results/timeline_statistics_export.h"
#include "users/day_date.h"
#include "users/statistics_import.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"

namespace {

struct BenchmarkFolder {
  BenchmarkFolder() {
    char pattern[] = "/tmp/zelvaro-statistics-bench-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~BenchmarkFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

BenchmarkFolder& folder() {
  static BenchmarkFolder instance;
  return instance;
}

std::string filePath() { return folder().path + "/ZVQStats.txt"; }

const StatisticsExportForm Form {"Male", "40", "Voice", "12", 2, 0};

void putUser(int32_t slot, int32_t id) {
  UserRecord& user = UsersTable[static_cast<size_t>(slot)];
  user.UserId = id;
  setText(user.UserName, "Benchmark User");
}

// Slot 0: counters of three and four digits in every cell of every block, 100 used days.
void fillFullUser() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  putUser(0, 1);
  putUser(1, 2);
  CurrentUserId = 1;
  CurrentUserRow = 0;
  CurrentUserName = "Benchmark User";
  const auto fill = [](GridCounterBlock& block, int32_t seed) {
    for (int32_t c = 0; c < PitchCellCount; ++c) {
      block.CellCounters[static_cast<size_t>(c)] = {static_cast<int16_t>(1000 + (c + seed) % 9000),
                                                    static_cast<int16_t>(-(c % 200)), static_cast<int16_t>(c % 97),
                                                    static_cast<int16_t>(seed % 50)};
    }
    block.BlockFlag = static_cast<uint8_t>(seed & 1);
  };
  for (int32_t b = 0; b < OctaveMaskCount; ++b) fill(UsersTable[0].GridCounters[static_cast<size_t>(b)], b);
  for (int32_t d = 0; d < TimeLineDayCount; ++d) {
    TimeLineDay& day = TimeLineTable[0][static_cast<size_t>(d)];
    day.DayDate = dayNumberOf({2022, 1, 1}) + d;
    day.DayBestScore = 24000 - d;
    day.DayMaxAnswerTime = 1234.5 + d;
    day.DayOctaveMask = d % 16;
    day.DayGridLevel = d % 14;
    for (int32_t b = 0; b < OctaveMaskCount; ++b) fill(day.DayCounters[static_cast<size_t>(b)], d + b);
  }
}

void BM_WriteFullStatisticsFile(benchmark::State& state) {
  fillFullUser();
  for (auto _ : state) {
    const StatisticsExportResult result = writeTimeLineStatisticsFile(filePath(), Form);
    if (!result.Written) state.SkipWithError(result.Reason.c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(filePath()));
}

void BM_ImportFullStatisticsFile(benchmark::State& state) {
  fillFullUser();
  if (!std::filesystem::exists(filePath()) && !writeTimeLineStatisticsFile(filePath(), Form).Written) {
    state.SkipWithError("the file could not be written");
    return;
  }
  for (auto _ : state) {
    const int32_t result = importTimeLineStatistics(1, filePath());
    if (result != ImportSucceeded) state.SkipWithError(("import result " + std::to_string(result)).c_str());
  }
  if (std::memcmp(&TimeLineTable[1], &TimeLineTable[0], sizeof TimeLineTable[0]) != 0) {
    state.SkipWithError("the imported days differ from the exported ones");
  }
}

}  // namespace

BENCHMARK(BM_WriteFullStatisticsFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ImportFullStatisticsFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();
