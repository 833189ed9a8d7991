#include "frame/frame_timer.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cmath>

#include "frame/capture_device.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "platform/clock.h"
#include "platform/window_presence.h"

namespace {

void scheduleWithGlut(uint32_t delayMs, int value) { glutTimerFunc(delayMs, runFrameTimer, value); }

const FrameTimerHooks realHooks {capturedSamplesWaiting, displayCurrentScreen, scheduleWithGlut,
                                 platform::programWindowExists};
FrameTimerHooks hooks = realHooks;

// Nearest integer, halves to even (the default rounding mode).
int32_t rounded(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

constexpr double DelayClamp = 464.39909297052156;

// One tick while the microphone records. Returns the delay before the clamp.
int32_t captureTick(int32_t t0) {
  SamplesAvailable = hooks.samplesWaiting();
  DrawTime = platform::elapsedMs();
  if (ResyncAudioClock) {
    // 64-bit product: the sample count passes 2^31 / 1000 after 49 s of recording.
    AudioClock = rounded((static_cast<double>(SampleBase) + SamplesAvailable) * 1000.0 / CaptureRate);
    ResyncAudioClock = false;
  } else {
    AudioClock += t0 - LastTimerCall;
  }
  hooks.drawFrame();
  const int32_t waiting = hooks.samplesWaiting();
  const int32_t t1 = platform::elapsedMs();
  NextDelay = delayToNextBlock(waiting);
  AudioClock += t1 - t0;
  NextBlockTime = AudioClock + NextDelay;
  EarlyWakeCount = EarlyWake ? EarlyWakeCount + 1 : 0;
  EarlyWake = false;

  int32_t delay;
  const int32_t earliestEvent = std::min({EventTime1, EventTime2, EventTime3});
  if (EventsPending && earliestEvent <= NextBlockTime) {
    EarlyWake = true;
    delay = earliestEvent - AudioClock;
  } else {
    EarlyWakeCount = 0;
    ResyncAudioClock = true;
    delay = NextDelay;
  }
  if (EarlyWakeCount > 2) {
    EarlyWake = false;
    EarlyWakeCount = 0;
    ResyncAudioClock = true;
    delay = NextDelay;
  }
  if (ReplaySync) delay = EventTime1 - ReplaySyncTime - (t1 - t0);
  return delay + 1;
}

// One tick on the fixed frame grid. Returns the delay before the clamp.
int32_t gridTick() {
  DrawTime = platform::elapsedMs();
  hooks.drawFrame();
  DrawTime = platform::elapsedMs();
  if (CaptureRunning) {
    // The frame started the capture: the next tick follows the capture clock.
    const int32_t delay = delayToNextBlock(hooks.samplesWaiting());
    NextBlockTime = AudioClock + delay;
    ReplaySync = false;
    return delay;
  }
  ++FrameCounter;
  EarlyWake = false;
  return delayToGridFrame(FrameClockStart, FrameCounter, platform::elapsedMs());
}

}  // namespace

void useFrameTimerHooks(const FrameTimerHooks& replacement) { hooks = replacement; }
void useRealFrameTimerHooks() { hooks = realHooks; }

int32_t delayToNextBlock(int32_t samplesWaiting) {
  return rounded((CaptureBlockSamples - samplesWaiting) * 1000.0 / CaptureRate + 1.0);
}

int32_t delayToGridFrame(int32_t frameClockStart, int32_t frameCounter, int32_t now) {
  return rounded(frameClockStart + (frameCounter - 1) * FrameMs - now);
}

void endProgramInOrder() {
  closeLog();
  stopProgram(0, 0);
}

void runFrameTimer(int value) {
  // A closed window can no longer be drawn into: end before drawing.
  if (!hooks.windowExists()) endProgramInOrder();
  const int32_t t0 = platform::elapsedMs();
  NextDelay = CaptureRunning ? captureTick(t0) : gridTick();
  if (NextDelay < 0) {
    NextDelay = 0;
  } else if (NextDelay > 10 && !hooks.windowExists()) {
    endProgramInOrder();
  }
  if (NextDelay > DelayClamp) NextDelay = 464;
  LastTimerCall = platform::elapsedMs();
  hooks.schedule(static_cast<uint32_t>(NextDelay), value);
}
