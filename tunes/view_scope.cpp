/*
 * Draws a trace of 301 smoothed window samples, an axis line and a frequency readout while
 * ShowScope is set. scopeTraceStart picks a starting index among the first 1000 EventMarkers. It
 * prefers the marker type in ScopeTriggerType and falls back to the first rising crossing, which
 * then becomes the trigger type. scopeList stores each drawn height in ScopeTrace and reads the
 * pitch of the frame at RecordedFrames for the readout.
 */
#include "tunes/view_scope.h"

#include <cmath>
#include <cstdio>

#include "lessons/lesson_settings.h"
#include "music/tune_engine_state.h"
#include "pitch/pitch_detector.h"
#include "pitch/window_statistics.h"
#include "tunes/frame_tables.h"

int32_t ScopeTriggerType = 0;
// Heights of the last drawn trace, indexed from its start, 0..300.
std::array<uint8_t, 301> ScopeTrace {};

namespace {

constexpr Rgba TraceColour {0.6f, 0.5f, 0.3f, 0.9f};
constexpr int32_t TriggerSearch = 1000;

// Scans from `from` up to index 999, giving -1 when no marker of the type is found.
int32_t firstMarkerFrom(int32_t from, int32_t type) {
  for (int32_t k = from; k < TriggerSearch; ++k) {
    if (EventMarkers[static_cast<size_t>(k)] == type) return k;
  }
  return -1;
}

}  // namespace

int32_t scopeTraceStart() {
  const int32_t crossing = firstMarkerFrom(0, RisingCrossingEvent);
  if (crossing < 0) return 0;
  if (EventMarkers[static_cast<size_t>(crossing)] == ScopeTriggerType) return crossing;
  // The search starts at the crossing, so a trigger that lies before the first crossing is never
  // chosen.
  const int32_t trigger = firstMarkerFrom(crossing, ScopeTriggerType);
  if (trigger >= 0) return trigger;
  // No marker of the wanted type: switch to rising crossings, so later calls take the first
  // crossing at once.
  ScopeTriggerType = RisingCrossingEvent;
  return crossing;
}

std::string scopeReadout(double frequency) {
  // Frequency rounded to hundredths: 261.626 gives v 26163, n 261 and c 63.
  const auto v = static_cast<int64_t>(std::nearbyint(100.0 * frequency));
  const int64_t n = v / 100;
  const int64_t c = v - 100 * n;
  // Leading spaces pad the readout by the number of integer digits; e.g. n 261 gives "f= 261.63".
  std::string text = n > 999 ? "f=" : n > 99 ? "f= " : n > 9 ? "f=  " : "f=    ";
  text += n < 9 ? "0." : std::to_string(n) + ".";
  // A c below 10 gets a leading zero: 12.07 prints "f=  12.07".
  if (c < 10) text += "0";
  return text + std::to_string(c);
}

void scopeList(ViewDrawList& list) {
  if (ShowScope == 0) return;
  const int32_t s = scopeTraceStart();
  list.begin(GridCommandKind::LineStrip, -9.0f);
  for (int32_t j = s; j <= s + 300; ++j) {
    // The trace's heights are kept by their place in the trace, j - s.
    const auto height = static_cast<uint8_t>(SmoothedWindow[static_cast<size_t>(j)] / 1024 + 32);
    ScopeTrace[static_cast<size_t>(j - s)] = height;
    // x runs from 150 to 450 along the trace.
    list.add(static_cast<float>(j - s + 150), static_cast<float>(height), TraceColour);
  }
  list.begin(GridCommandKind::Lines, -11.0f);
  list.add(150.0f, 32.0f, ScopeAxisColour);
  list.add(454.0f, 32.0f, ScopeAxisColour);
  // Only a RecordedFrames inside the table yields a pitch; otherwise the readout shows "f=
  // 0.00".
  const bool hasFrame = RecordedFrames >= 0 && RecordedFrames < FrameTableSize;
  const double frequency = hasFrame ? FramePitch[static_cast<size_t>(RecordedFrames)] : 0.0;
  list.text(scopeReadout(frequency), false, 10.0f, 364.0f, ScopeAxisColour);
}

void drawScope() { drawComputedList(scopeList); }
