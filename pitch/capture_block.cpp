/*
 * Takes one block of captured samples into the shared CaptureScratch from a source that can be
 * swapped: by default the capture device, or a pair of routines set by useCaptureSource until
 * useDeviceCaptureSource restores the device. drainCaptureBlock reads through whichever source is
 * current.
 */
#include "pitch/capture_block.h"

#include <algorithm>

#include "frame/capture_device.h"
#include "frame/toolkit/status_bar.h"
#include "platform/clock.h"

std::array<int16_t, CaptureBlockSamples> CaptureScratch {};

namespace {

void readFromDevice(int16_t* into, int32_t count) {
  if (CaptureDevice) alcCaptureSamples(CaptureDevice, into, count);
}

const CaptureSource DeviceSource {capturedSamplesWaiting, readFromDevice};
CaptureSource Source = DeviceSource;

// A block takes 46 ms to arrive; a device that delivers nothing for this long has stopped.
constexpr int32_t CaptureStallMs = 2000;

}  // namespace

void useCaptureSource(const CaptureSource& source) { Source = source; }
void useDeviceCaptureSource() { Source = DeviceSource; }

bool drainCaptureBlock() {
  int32_t waiting = 0;
  bool stalled = false;
  const int32_t waitStart = platform::elapsedMs();
  while (waiting < CaptureBlockSamples) {
    waiting = Source.samplesWaiting();
    if (waiting >= CaptureBlockSamples || !CaptureRunning) break;
    if (platform::elapsedMs() - waitStart >= CaptureStallMs) {
      stalled = true;
      stopCapture();
      setAlert("The microphone stopped delivering sound.", "Recording has been stopped.",
               "Check the sound input device.");
      break;
    }
    platform::sleepMs(1);
  }
  // Caps what is read at one block and at no less than zero: with 3000 waiting, 2048 are taken and
  // the rest stay in the source.
  const int32_t taken = std::clamp(waiting, 0, CaptureBlockSamples);
  if (taken > 0) Source.readSamples(CaptureScratch.data(), taken);
  std::fill(CaptureScratch.begin() + taken, CaptureScratch.end(), int16_t {0});
  return !stalled;
}
