#include "pitch/capture_block.h"

#include <algorithm>

#include "frame/capture_device.h"
#include "platform/clock.h"

std::array<int16_t, CaptureBlockSamples> CaptureScratch {};

namespace {

void readFromDevice(int16_t* into, int32_t count) {
  if (CaptureDevice) alcCaptureSamples(CaptureDevice, into, count);
}

const CaptureSource DeviceSource {capturedSamplesWaiting, readFromDevice};
CaptureSource Source = DeviceSource;

}  // namespace

void useCaptureSource(const CaptureSource& source) { Source = source; }
void useDeviceCaptureSource() { Source = DeviceSource; }

void drainCaptureBlock() {
  int32_t waiting = 0;
  while (waiting < CaptureBlockSamples) {
    waiting = Source.samplesWaiting();
    if (waiting >= CaptureBlockSamples || !CaptureRunning) break;
    platform::sleepMs(1);
  }
  const int32_t taken = std::clamp(waiting, 0, CaptureBlockSamples);
  if (taken > 0) Source.readSamples(CaptureScratch.data(), taken);
  std::fill(CaptureScratch.begin() + taken, CaptureScratch.end(), int16_t {0});
}
