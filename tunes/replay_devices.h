#pragma once
// What the replay screen does with devices, behind one replaceable set of routines: its own
// source with the recording's buffer, the accompaniment source, and the capture device that
// clocks the playback. The real routines go to OpenAL and the capture device; tests put in a
// recorder.
//
// The replay source plays the recording from the first of two buffers; it sits at the listener
// (position and velocity 0, no roll-off).

#include <cstdint>

struct ReplayDevices {
  // Generates the replay source and its two buffers (once, at start-up).
  void (*createSource)();
  // Stops the replay source, detaches its buffer (a refusal is fatal stop 9262), loads `count`
  // samples of RecordingBuffer from `first` into the first buffer and attaches it.
  void (*loadRecording)(int32_t first, int32_t count);
  // Moves the replay source to the sample offset and starts it.
  void (*playFrom)(int32_t sampleOffset);
  void (*pause)();
  // Stops the accompaniment source and detaches whatever buffer another screen left on it, so
  // that starting it plays only what the replay put there.
  void (*clearAccompaniment)();
  // The end of the program's sound: the shared sources stopped, the sound layer's sources and
  // buffers and the replay source and buffers deleted.
  void (*releaseAll)();
  void (*startCapture)();
  void (*stopCapture)();
};

const ReplayDevices& replayDevices();
void useReplayDevices(const ReplayDevices& devices);
void useRealReplayDevices();
