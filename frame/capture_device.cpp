/*
 * Opens and runs the microphone through the audio library's capture calls. At start-up,
 * openCaptureAtStartup asks for the capture extension values; an error there is a fatal stop. It
 * then opens the default device and reads the enum that capturedSamplesWaiting needs later.
 * startCapture closes whatever device is open, opens a fresh one and starts it. stopCapture only
 * stops recording and leaves the device open. closeCaptureDevice stops and releases the device.
 */
#include "frame/capture_device.h"

#include <AL/al.h>
#include <string>

#include "frame/fatal_stop.h"
#include "frame/globals.h"

ALCdevice* CaptureDevice = nullptr;
ALCenum CaptureSamplesEnum = 0;

namespace {

std::string DefaultCaptureDeviceName;

ALCdevice* openDefaultCaptureDevice() {
  return alcCaptureOpenDevice(nullptr, CaptureRate, AL_FORMAT_MONO16, CaptureBufferSamples);
}

}  // namespace

bool openCaptureAtStartup() {
  // The answers of these queries steer nothing; an error while asking them is fatal.
  alcIsExtensionPresent(nullptr, "ALC_EXT_CAPTURE");
  // Clears any earlier error, so the check below sees only the lookup's own error.
  alcGetError(nullptr);
  const ALCenum defaultSpecifier = alcGetEnumValue(nullptr, "ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER");
  if (alcGetError(nullptr) != ALC_NO_ERROR) stopProgram(0, 263);
  // A null answer leaves the name as it was, empty at first.
  if (const ALCchar* name = alcGetString(nullptr, defaultSpecifier)) DefaultCaptureDeviceName = name;
  alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT");
  if (alcGetError(nullptr) != ALC_NO_ERROR) stopProgram(0, 264);
  const ALCenum listSpecifier = alcGetEnumValue(nullptr, "ALC_CAPTURE_DEVICE_SPECIFIER");
  if (alcGetError(nullptr) != ALC_NO_ERROR) stopProgram(0, 265);
  alcGetString(nullptr, listSpecifier);
  alcGetError(nullptr);

  CaptureDevice = openDefaultCaptureDevice();
  if (!CaptureDevice) {
    // No microphone: the library reports why, which changes nothing here.
    alcGetError(nullptr);
    // CaptureSamplesEnum stays unset on this path, so capturedSamplesWaiting has nothing valid to
    // query with.
    return false;
  }
  if (alcGetError(CaptureDevice) != ALC_NO_ERROR) stopProgram(0, 266);
  CaptureSamplesEnum = alcGetEnumValue(CaptureDevice, "ALC_CAPTURE_SAMPLES");
  return alcGetError(CaptureDevice) == ALC_NO_ERROR;
}

void closeCaptureDevice() {
  if (CaptureDevice) {
    alcCaptureStop(CaptureDevice);
    alcGetError(CaptureDevice);
    alcCaptureCloseDevice(CaptureDevice);
    alcGetError(nullptr);
    CaptureDevice = nullptr;
  }
  CaptureRunning = false;
}

void startCapture() {
  if (CaptureRunning) return;
  // Reopening throws away the samples that the stopped device still holds.
  closeCaptureDevice();
  CaptureDevice = openDefaultCaptureDevice();
  // At start-up a missing device only returned false; here it is fatal.
  if (!CaptureDevice || alcGetError(CaptureDevice) != ALC_NO_ERROR) stopProgram(0, 5016);
  alcCaptureStart(CaptureDevice);
  alcGetError(CaptureDevice);
  CaptureRunning = true;
  EventsPending = true;
}

void stopCapture() {
  if (!CaptureRunning) return;
  // The device stays open, so its waiting samples can still be counted.
  if (CaptureDevice) alcCaptureStop(CaptureDevice);
  CaptureRunning = false;
}

int32_t capturedSamplesWaiting() {
  if (!CaptureDevice) return 0;
  ALCint samples = 0;
  alcGetIntegerv(CaptureDevice, CaptureSamplesEnum, 1, &samples);
  return samples;
}
