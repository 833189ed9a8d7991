/*
 * Keeps the narration buffers, their sound paths and a generated flag, shared by the loading steps
 * and the introduction's end. Step 65 generates the buffers and names, steps 66..79 each load one
 * batch by index, and deleteNarrationClips releases the buffers; the flag makes deletion do
 * nothing before generation or a second time.
 */
#include "intro/narration_clips.h"

#include "frame/globals.h"
#include "intro/introduction_effects.h"
#include "intro/narration_plan.h"

namespace intro {

std::array<uint32_t, NarrationBufferCount> NarrationBuffers {};
std::array<std::string, NarrationBufferCount> NarrationSoundNames {};
bool NarrationBuffersGenerated = false;

namespace {

// The last clip of each batch of steps 66..78; step 79 loads the wave clip 288.
constexpr std::array<int32_t, 13> BatchEnds {18, 37, 56, 81, 105, 130, 148, 167, 187, 235, 254, 269, 287};
constexpr int32_t FirstBatchStep = 66;
constexpr int32_t WaveClipStep = 79;

}  // namespace

ClipBatch clipBatchOfStep(int32_t step) {
  if (step == WaveClipStep) return {HumClip, HumClip};
  const int32_t batch = step - FirstBatchStep;
  // Steps outside 66..79 get {1, 0}, an empty batch since first > last.
  if (batch < 0 || batch >= static_cast<int32_t>(BatchEnds.size())) return {1, 0};
  // Batches are contiguous: each runs from the previous batch's end + 1 to its own end, the first
  // from clip 1; step 67 loads clips 19..37.
  const int32_t first = batch == 0 ? 1 : BatchEnds[static_cast<size_t>(batch - 1)] + 1;
  return {first, BatchEnds[static_cast<size_t>(batch)]};
}

void generateNarrationClips() {
  introEffects().generateNarrationBuffers();
  NarrationBuffersGenerated = true;
  // Only slots 1..288 receive names; slots 0 and 289 stay empty.
  for (int32_t clip = 1; clip <= NarrationClipCount; ++clip)
    NarrationSoundNames[static_cast<size_t>(clip)] = SoundsFolder + std::string(narrationFileName(clip));
}

void loadNarrationClipOfBatch(int32_t step, int32_t index) {
  const ClipBatch batch = clipBatchOfStep(step);
  const int32_t clip = batch.first + index;
  // A negative index or one past the batch's last clip loads nothing; step 79 loads clip 288 at
  // index 0 only.
  if (index >= 0 && clip <= batch.last) introEffects().loadNarrationClip(clip);
}

void deleteNarrationClips() {
  if (!NarrationBuffersGenerated) return;
  introEffects().deleteNarrationBuffers();
  NarrationBuffersGenerated = false;
}

}  // namespace intro
