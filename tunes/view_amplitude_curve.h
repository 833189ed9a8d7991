#pragma once
// The amplitude curve of the performance view (ShowAmplitudeProgression): above the staff, on a
// baseline at y 620, one vertical line per analysed frame of the current page, level div 1024
// pixels high, coloured by the frame's loudness verdict (too soft brown, right magenta, too loud
// orange).

#include <cstdint>

#include "tunes/view_drawing.h"

// The colour of a loudness verdict 1..3; false for any other verdict (the frame is left out).
bool loudnessVerdictColour(int32_t verdict, Rgba& colour);

// The curve; nothing, not even the baseline, while ShowAmplitudeProgression is clear.
void amplitudeCurveList(ViewDrawList& list);
void drawAmplitudeCurve();
