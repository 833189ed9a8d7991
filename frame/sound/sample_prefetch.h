#pragma once
// Decoding the Ogg Vorbis samples in the background while the start-up screen loads its pictures.
// The start-up screen starts the prefetch early; the loading steps 322..356 then take each sample's
// decoded sound through loadOggFile instead of decoding it on the main thread. A sample whose
// decoding failed holds its stop number, which loadOggFile raises when that sample is loaded, so
// a missing or damaged file ends the program at the same step with the same log line as before.
//
// The workers never stop the program and touch no OpenAL state. The program may end at any moment
// (std::exit): the workers are then asked to stop and joined before anything they use goes away.

#include <AL/al.h>
#include <cstdint>
#include <string>
#include <vector>

// One decoded sample: 16-bit sound in its OpenAL format at its rate, or the stop its decoding met
// (4023, 4024, 4025, 4073; 0 when it decoded).
struct PrefetchedSound {
  std::vector<uint8_t> bytes;
  ALenum format = AL_FORMAT_MONO16;
  ALsizei rate = 0;
  int32_t byteCount = 0;
  int32_t stopNumber = 0;
};

// Takes the path of every loaded Ogg Vorbis sample (SoundsFolder + the file name, as the loading
// step 321 will) and decodes them on min(hardware threads - 1, 4) threads, at least one, in
// sample order, never more than eight samples beyond the furthest one taken or asked for, so the
// sounds waiting to be loaded stay few. A prefetch already running is ended first.
void startSamplePrefetch();

// When the prefetch holds the sample at exactly this path: waits until it is decoded, moves it
// into `sound` and returns true (the prefetch no longer holds it). Otherwise returns false.
bool takePrefetchedSound(const std::string& path, PrefetchedSound& sound);

// How many decoded sounds wait to be taken.
int32_t prefetchedSoundsWaiting();

// Stops and joins the workers and frees every sound not taken. Does nothing when no prefetch runs.
void endSamplePrefetch();
