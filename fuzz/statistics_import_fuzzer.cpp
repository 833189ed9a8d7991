// Fuzz target of the statistics import's reader. The first byte chooses what the rest is: a
// whole file's text (a real file is 27 MB, so this reaches the header, the fixed lines, the
// markers and the first counter blocks or days), or one line for each of the line readers and
// the check-line test, which a whole file reaches only after 3.6 million lines.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "users/statistics_file_format.h"
#include "users/statistics_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const auto staging = std::make_unique<StatisticsImportData>();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 5) {
    case 0: {
      std::istringstream in {std::string(text)};
      readTimeLineStatistics(in, "Anna", *staging);
      break;
    }
    case 1: {
      double day = 0;
      parseStatisticsDateLine(text, day);
      break;
    }
    case 2: {
      CellCounters cell {};
      parseCellCounterLine(text, cell);
      break;
    }
    case 3: {
      double real = 0;
      int32_t integer = 0;
      parseStatisticsReal(text, real);
      parseStatisticsInteger(text, integer);
      break;
    }
    default: {
      StatisticsCheckSums sums;
      addToCheckSums(sums, text);
      addToCheckSums(sums, text.substr(text.size() / 2));
      checkLineResult(sums, text);
      break;
    }
  }
  return 0;
}
