#pragma once
// The microphone: opened at start-up, started and stopped by the screens that record.
// 44,100 Hz, mono, signed 16-bit, with a capture buffer of 220,500 samples (5 seconds).

#include <AL/alc.h>
#include <cstdint>

extern ALCdevice* CaptureDevice;    // the opened capture device, or null
extern ALCenum CaptureSamplesEnum;  // the library's value of "ALC_CAPTURE_SAMPLES"

inline constexpr int32_t CaptureBufferSamples = 220500;

// The capture queries and the opening of the default capture device at start-up. Returns false
// when no usable capture device could be opened (the program then shows the terminate screen).
// An audio-library error during the queries is a fatal stop (263..266).
bool openCaptureAtStartup();

// Starts recording unless it is running: the previous device is closed and the default capture
// device opened again (an audio error after the open is fatal stop 5016), then started; sets
// CaptureRunning and EventsPending. A running capture is left as it is, waiting samples and all.
void startCapture();

// Stops recording if it is running.
void stopCapture();

// Stops recording and closes the capture device (on the way out; nothing when none is open).
void closeCaptureDevice();

// The number of captured samples waiting in the device (0 without a device).
int32_t capturedSamplesWaiting();
