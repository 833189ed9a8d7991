#pragma once
// One block of captured sound: the 2048 samples last taken from the capture device, and the
// routine that takes them. The capture steps of the test and the replay's clock share both.
// The device sits behind a replaceable pair of routines, so that tests can feed known blocks.

#include <array>
#include <cstdint>

#include "frame/globals.h"

extern std::array<int16_t, CaptureBlockSamples> CaptureScratch;

struct CaptureSource {
  int32_t (*samplesWaiting)();                        // captured samples waiting in the device
  void (*readSamples)(int16_t* into, int32_t count);  // takes that many waiting samples
};

void useCaptureSource(const CaptureSource& source);
void useDeviceCaptureSource();

// Takes one block of 2048 samples into CaptureScratch. While capture runs it waits, in sleeps of
// 1 ms, until a whole block is waiting. Once capture has stopped it does not wait: it takes what
// is waiting, up to a block, and fills the rest of the block with silence, so that an old block
// is never taken for new sound. A running device that delivers no whole block within 2 s has
// stalled: capture is stopped, the Alert says so, the block is taken as after a stop, and the
// result is false (true otherwise).
bool drainCaptureBlock();
