#pragma once
// The audio output device: opened at start-up with a context made current, closed on the way out
// (the audio library complains about every device a process leaves open).

// Opens the default output device and makes a context on it current. Without a device nothing is
// opened: the first sound operation then reports the missing output as a fatal stop.
void openSoundOutput();

// Deletes the sources and buffers that still exist (deleteSoundNames, sound_layer.h), releases the
// context and closes the device (nothing when none is open).
void closeSoundOutput();
