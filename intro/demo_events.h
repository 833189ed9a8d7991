#pragma once
// What the demonstration panels do besides drawing: tones of the tone player, stops of sound
// sources, jumps of the script clock and a restart of the chapter. A panel's frame computes them as
// a list; the introduction's effects carry out the sounds (intro/introduction_effects.h), so that
// the recording effects of the tests see them too.

#include <array>
#include <cstdint>

namespace intro {

enum class DemoEventKind : int32_t {
  StopAllVoices,
  // A sine tone of `frequency` Hz for `number` ms on voice 1 (Voice1 and its snapshot, the last
  // shown voice); with `withSound` the voices shake and voice sequence 6 starts it.
  PlayTone,
  // The tone of voice 1 once more (the last shown voice; with `withSound` shake and sequence 6).
  RepeatTone,
  // The start of the answer time: with `withSound` the voices shake and voice sequence 6 starts.
  StartAnswerTime,
  StopSource,        // number: the source
  SetStepCounter,    // number: NarrationTick for the next frame
  RestartChapter,    // the current chapter again from its start tick
  RestartFrameGrid,  // FrameCounter := 0, FrameClockStart := the frame's time
};

struct DemoEvent {
  DemoEventKind kind;
  int32_t number;
  double frequency;
  bool withSound;
  bool operator==(const DemoEvent&) const = default;
};

struct DemoEvents {
  static constexpr int32_t Capacity = 16;
  std::array<DemoEvent, Capacity> events {};
  int32_t count = 0;
  void add(DemoEventKind kind, int32_t number = 0, double frequency = 0.0, bool withSound = false) {
    if (count < Capacity) events[static_cast<size_t>(count++)] = DemoEvent {kind, number, frequency, withSound};
  }
};

}  // namespace intro
