#pragma once
// The audio output device: opened at start-up with a context made current, closed on the way out
// (the audio library complains about every device a process leaves open).

// Opens the default output device and makes a context on it current. Without a device nothing is
// opened: the first sound operation then reports the missing output as a fatal stop.
void openSoundOutput();

// Releases the current context and closes the device (nothing when none is open).
void closeSoundOutput();
