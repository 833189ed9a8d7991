#pragma once
// The narration clips as the program holds them: 290 OpenAL buffers (indices 0..289; buffer i holds
// clip i of intro/narration_plan.h) generated together by the preparation and deleted together when
// the introduction ends, and the clips' paths. The preparation fills them in batches, one batch per
// loading step, through the introduction's effects.

#include <array>
#include <cstdint>
#include <string>

namespace intro {

inline constexpr int32_t NarrationBufferCount = 290;

extern std::array<uint32_t, NarrationBufferCount> NarrationBuffers;
extern std::array<std::string, NarrationBufferCount> NarrationSoundNames;  // SoundsFolder + file name of clip i
extern bool NarrationBuffersGenerated;

// The clips a loading step 66..79 loads: first..last (none for other steps: first > last).
struct ClipBatch {
  int32_t first;
  int32_t last;
};
ClipBatch clipBatchOfStep(int32_t step);

// Step 65: the buffers generated and marked so, the paths filled.
void generateNarrationClips();
// Steps 66..79: the clip `index` (from 0) of the step's batch loaded; the preparation loads a
// batch in increasing order, as many clips a frame as its work allows.
void loadNarrationClipOfBatch(int32_t step, int32_t index);
// Deletes the buffers when they are generated and clears the mark.
void deleteNarrationClips();

}  // namespace intro
