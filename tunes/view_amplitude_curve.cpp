/*
 * Builds the amplitude curve as one line list and draws it through the shared list. The list holds
 * a baseline across the view at y 620, then a vertical line for each recorded frame timed between
 * PageStartTime and AnalysisTimeMs. Each line rises from the baseline by the frame's level and is
 * coloured by loudnessVerdictColour.
 */
#include "tunes/view_amplitude_curve.h"

#include <algorithm>

#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"
#include "tunes/frame_tables.h"

namespace {

constexpr Rgba BaselineColour {1.0f, 0.6f, 0.0f, 0.4f};
constexpr float Baseline = 620.0f;

}  // namespace

bool loudnessVerdictColour(int32_t verdict, Rgba& colour) {
  switch (verdict) {
    case 1: colour = Rgba {0.6f, 105.0f / 255.0f, 63.0f / 255.0f, 0.9f}; return true;
    case 2: colour = Rgba {1.0f, 0.0f, 1.0f, 0.4f}; return true;
    case 3: colour = Rgba {1.0f, 0.6f, 0.0f, 0.4f}; return true;
    default: return false;
  }
}

void amplitudeCurveList(ViewDrawList& list) {
  if (ShowAmplitudeProgression == 0) return;
  list.begin(GridCommandKind::Lines, -11.0f);
  list.add(static_cast<float>(NotesStartX + 1), Baseline, BaselineColour);
  list.add(1023.0f, Baseline, BaselineColour);
  // Capped so that the frame tables are never read beyond their last entry, however many frames
  // were recorded.
  const int32_t last = std::min(RecordedFrames, FrameTableSize - 1);
  for (int32_t f = 0; f <= last; ++f) {
    const auto i = static_cast<size_t>(f);
    if (FrameTime[i] < PageStartTime || FrameTime[i] > AnalysisTimeMs) continue;
    Rgba colour {};
    // Silent frames and frames with a verdict outside 1..3 draw nothing.
    if (FrameLevel[i] == 0 || !loudnessVerdictColour(FrameLoudnessMark[i], colour)) continue;
    // For example, time 2000, bar space 40, ViewLeftTime 1500, TimeScale 0.2 and NotesStartX 100
    // give (540 × 0.2) + 101 = 209.
    const double x =
        (static_cast<double>(FrameTime[i]) + FrameBarSpace[i] - ViewLeftTime) * static_cast<double>(TimeScale) +
        NotesStartX + 1;
    list.add(static_cast<float>(x), Baseline, colour);
    list.add(static_cast<float>(x), Baseline + static_cast<float>(FrameLevel[i] / 1024), colour);
  }
}

void drawAmplitudeCurve() { drawComputedList(amplitudeCurveList); }
