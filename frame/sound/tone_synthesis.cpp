/*
 * Builds sine tones as signed 16-bit little-endian mono samples and loads them into an OpenAL
 * buffer on a source. writeSineTone turns a length into a sample count, writes that many samples,
 * then keeps writing until the wave finishes its cycle. writeTwoTones chains two such tones with a
 * run of zero samples between them. synthesizeTone and synthesizeTwoTones first stop the source
 * and detach its buffer, then write into DecodeBuffer and upload it. A tone that does not fit, or
 * any OpenAL error, ends in a fatal stop with its own number.
 */
#include "frame/sound/tone_synthesis.h"

#include <cmath>
#include <numbers>

#include "frame/fatal_stop.h"
#include "frame/sound/sound_layer.h"

namespace {

// Writes the value, cut to 16 bits, low byte first at byte 2 x index, so index counts samples
// rather than bytes; values stay within plus or minus 28000, so the cut never wraps.
void putSample(uint8_t* destination, int32_t index, int32_t value) {
  const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  destination[2 * index] = static_cast<uint8_t>(bits & 0xFF);
  destination[2 * index + 1] = static_cast<uint8_t>(bits >> 8);
}

// The phase is i x f / 44100 cycles; at 441 Hz one cycle is exactly 100 samples.
double sineAt(int64_t i, double frequency) {
  return std::sin(2.0 * std::numbers::pi * static_cast<double>(i) * frequency / ToneSampleRate);
}

// 28000 x the sine, rounded; a frequency that is not a number gives silence.
int32_t sampleValueAt(int64_t i, double frequency) {
  const double sine = sineAt(i, frequency);
  return std::isfinite(sine) ? static_cast<int32_t>(std::nearbyint(ToneAmplitude * sine)) : 0;
}

}  // namespace

int64_t samplesOfMilliseconds(int32_t lengthMs) {
  // Uses 44.1 samples per millisecond: 10 ms gives 441. nearbyint follows the current rounding
  // mode, which by default sends halves to even, so 5 ms gives 220.5 and then 220.
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(lengthMs) * 44.1));
}

int32_t writeSineTone(uint8_t* destination, int32_t capacitySamples, int32_t lengthMs, double frequency) {
  // A negative length becomes 0, so at least sample 0 is written. Samples 0..n need n + 1 slots,
  // which is why last equal to the capacity is already too many.
  const int64_t last = samplesOfMilliseconds(lengthMs < 0 ? 0 : lengthMs);
  if (last >= capacitySamples) return -1;
  const auto n = static_cast<int32_t>(last);
  auto write = [&](int32_t i) { putSample(destination, i, sampleValueAt(i, frequency)); };
  for (int32_t i = 0; i <= n; ++i) write(i);
  // Finish the cycle: the rest of a positive half-wave, then the negative half-wave after it.
  int32_t i = n;
  // Each write is preceded by a capacity check on index i + 1, so no sample lands past
  // capacitySamples - 1.
  while (sineAt(i, frequency) > 0.0) {
    if (i + 1 >= capacitySamples) return -1;
    write(++i);
  }
  // Looks one sample ahead and writes only while that next sample is still negative, so the tone
  // stops on the last negative sample. At 441 Hz and 10 ms, n = 441 lies in a positive half-wave;
  // the first loop runs to the crossing near 450, and this loop runs to about 499, for about 500
  // samples.
  while (sineAt(int64_t {i} + 1, frequency) < 0.0) {
    if (i + 1 >= capacitySamples) return -1;
    write(++i);
  }
  // Indices start at 0, so the count is the last index plus one.
  return i + 1;
}

int32_t writeTwoTones(uint8_t* destination, int32_t capacitySamples, int32_t firstLengthMs, int32_t secondLengthMs,
                      double firstFrequency, double secondFrequency, int32_t silenceMs) {
  int32_t count = writeSineTone(destination, capacitySamples, firstLengthMs, firstFrequency);
  if (count < 0) return -1;
  if (silenceMs != 0) {
    // Silence gets one zero sample more than its length: 100 ms gives 4410 + 1 = 4411. A negative
    // silence such as -1 ms gives -44 + 1 = -43, which the check below skips.
    const int64_t zeros = samplesOfMilliseconds(silenceMs) + 1;
    if (zeros > 0) {
      // The check uses the room left after the first tone, not the whole capacity.
      if (zeros > capacitySamples - count) return -1;
      for (int32_t i = 0; i < zeros; ++i) putSample(destination, count + i, 0);
      count += static_cast<int32_t>(zeros);
    }
  }
  // The second tone starts at byte 2 x count and restarts its own index at 0, so it begins at
  // phase 0 with only the remaining capacity.
  const int32_t second =
      writeSineTone(destination + 2 * count, capacitySamples - count, secondLengthMs, secondFrequency);
  if (second < 0) return -1;
  return count + second;
}

namespace {

// Uploads `samples` from DecodeBuffer into the buffer and attaches it to the source; a tone that did
// not fit (-1) is a fatal stop.
void uploadTone(ALuint source, ALuint buffer, int32_t samples, int32_t uploadStop) {
  // The -1 check comes before the upload, so a negative byte count never reaches alBufferData.
  if (samples < 0) stopProgram(0, 4074);  // the tone does not fit the decode buffer
  alBufferData(buffer, AL_FORMAT_MONO16, DecodeBuffer.data(), 2 * samples, ToneSampleRate);
  stopOnAlError(uploadStop);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  stopOnAlError(4070);
}

// Stops the source and detaches its buffer.
void releaseSourceBuffer(ALuint source, int32_t stopStop, int32_t detachStop) {
  alSourceStop(source);
  stopOnAlError(stopStop);
  alSourcei(source, AL_BUFFER, 0);
  stopOnAlError(detachStop);
}

}  // namespace

bool synthesizeTone(ALuint source, int32_t lengthMs, ALuint buffer, double frequency) {
  // The source is stopped and its buffer detached before the buffer is refilled, so the upload
  // never targets a buffer the source still holds.
  releaseSourceBuffer(source, 4031, 4032);
  // The capacity is in samples, which is half the byte size of the decode buffer.
  const int32_t samples = writeSineTone(DecodeBuffer.data(), DecodeBufferBytes / 2, lengthMs, frequency);
  uploadTone(source, buffer, samples, 4033);
  return true;
}

bool synthesizeTwoTones(ALuint source, int32_t firstLengthMs, int32_t secondLengthMs, double firstFrequency,
                        double secondFrequency, int32_t silenceMs, ALuint buffer) {
  releaseSourceBuffer(source, 4034, 4035);
  const int32_t samples = writeTwoTones(DecodeBuffer.data(), DecodeBufferBytes / 2, firstLengthMs, secondLengthMs,
                                        firstFrequency, secondFrequency, silenceMs);
  uploadTone(source, buffer, samples, 4036);
  return true;
}
