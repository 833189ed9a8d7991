#pragma once
// The frame timer: draws every frame itself, then schedules its own next call, either on a grid
// of 2048 samples at 44,100 Hz (46.44 ms) or, while the microphone records, on the clock of the
// captured samples with early wake-ups for scheduled musical events.

#include <cstdint>

// What the timer calls outside itself; tests replace these with fakes.
struct FrameTimerHooks {
  int32_t (*samplesWaiting)();                    // captured samples waiting in the device
  void (*drawFrame)();                            // draws one frame (the display callback)
  void (*schedule)(uint32_t delayMs, int value);  // arms the next timer call
  bool (*windowExists)();                         // whether the program's window still exists
};

void useFrameTimerHooks(const FrameTimerHooks& hooks);
void useRealFrameTimerHooks();

// Delay until one ms after the next block of 2048 samples is complete, n samples being waiting.
int32_t delayToNextBlock(int32_t samplesWaiting);

// Delay to the frame FrameCounter on the grid that starts at FrameClockStart.
int32_t delayToGridFrame(int32_t frameClockStart, int32_t frameCounter, int32_t now);

// The timer callback.
void runFrameTimer(int value);

// The orderly end of the program from the timer: closes the log, exit code 0.
[[noreturn]] void endProgramInOrder();
