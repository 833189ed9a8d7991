// The exercise parts reader on any text. A fatal stop is the reader's sound answer to a damaged
// file; anything else the sanitizers report is a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/globals.h"
#include "frame/toolkit/random_numbers.h"
#include "fuzz_support.h"
#include "lessons/exercise_parts_file.h"
#include "music/exercise_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  uint32_t mix = 2166136261u;
  for (const unsigned char c : text) mix = (mix ^ c) * 16777619u;
  // Tunes of every size, the largest the tables hold included.
  const uint32_t sizes[] = {0, 1, 8, 64, 1000, 5010};
  ExerciseNoteCount = static_cast<int32_t>(sizes[mix % 6]);
  seedRandom(mix);

  FuzzStopGuard guard;
  int32_t partCount = 0;
  try {
    readExercisePartsText(text, "ExerciseParts.txt", partCount, ExerciseTimeFactor);
  } catch (const FuzzStop&) {
  }
  return 0;
}
