/*
 * Loads the numbered sample set over start-up steps 320..357, one step per call. Step 320 creates
 * the AL buffers and sources, 321 builds the file paths, 322..356 each load one range from
 * SampleSteps, and 357 ends the prefetch, resets every source and creates the tone buffers. The
 * steps must run in that order, since each load writes into a buffer made at 320 from a path
 * filled at 321.
 */
#include "frame/sound/sound_samples.h"

#include <AL/al.h>
#include <array>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sample_prefetch.h"
#include "frame/sound/sound_layer.h"

namespace {

// One row per loading step: an inclusive range of sample numbers and the stop used when a loader
// in that range reports failure; the last two rows share 5536.
struct LoadingStep {
  int32_t first;  // samples first..last
  int32_t last;
  int32_t stopNumber;
};

// Steps 322..356 in order.
constexpr std::array<LoadingStep, 35> SampleSteps {{
    {1, 6, 5503},     {7, 12, 5504},    {13, 18, 5505},   {19, 24, 5506},   {25, 30, 5507},   {31, 36, 5508},
    {37, 42, 5509},   {43, 61, 5510},   {62, 67, 5511},   {68, 73, 5512},   {74, 79, 5513},   {80, 85, 5514},
    {86, 91, 5515},   {92, 97, 5516},   {98, 103, 5517},  {104, 110, 5518}, {111, 116, 5519}, {117, 122, 5520},
    {123, 128, 5521}, {129, 134, 5522}, {135, 140, 5523}, {141, 146, 5524}, {147, 152, 5525}, {153, 159, 5526},
    {160, 169, 5527}, {170, 179, 5528}, {180, 184, 5529}, {185, 194, 5530}, {195, 204, 5531}, {205, 214, 5532},
    {215, 219, 5533}, {220, 247, 5534}, {248, 253, 5535}, {258, 278, 5536}, {279, 279, 5536},
}};

// SoundFileNames[1..279] := SoundsFolder + the file name of the sample.
void fillSoundFileNames() {
  for (int32_t sample = 1; sample < SampleCount; ++sample)
    SoundFileNames[static_cast<size_t>(sample)] = SoundsFolder + SampleFileNameTable[static_cast<size_t>(sample)];
}

void loadSampleRange(const LoadingStep& step) {
  for (int32_t sample = step.first; sample <= step.last; ++sample) {
    const auto n = static_cast<size_t>(sample);
    // The sample number alone picks the format: isWaveSample chooses the WAV loader, and every
    // other sample goes through the Ogg loader.
    const bool loaded = isWaveSample(sample) ? loadWaveFile(SoundFileNames[n], SoundBuffers[n])
                                             : loadOggFile(SoundFileNames[n], SoundBuffers[n]);
    if (!loaded) stopProgram(0, step.stopNumber);
  }
}

}  // namespace

void loadSoundSamples(int32_t step) {
  if (step == 320) {
    generateSoundBuffers(SampleCount, SoundBuffers.data());
    stopOnAlError(5501);
    generateSoundSources(SoundSourceCount, SoundSources.data());
    stopOnAlError(5502);
  } else if (step == 321) {
    fillSoundFileNames();
  } else if (step >= 322 && step <= 356) {
    // The row index is the step minus 322, so step 329 reads row 7, samples 43..61 with stop 5510;
    // the range check keeps the index within the 35 rows.
    loadSampleRange(SampleSteps[static_cast<size_t>(step - 322)]);
  } else if (step == 357) {
    endSamplePrefetch();
    for (const ALuint source : SoundSources) resetSource(source);
    generateSoundBuffers(static_cast<ALsizei>(ToneBuffers.size()), ToneBuffers.data());
    stopOnAlError(5537);
  } else {
    stopProgram(0, 5538);
  }
}
