#pragma once
// The sung pitch of the performance view: one piece per analysed frame of the current page (two
// for a frame that also holds the next note's pitch), at y = 300 + the frame's staff height, as a
// line from the frame before where the two join (a jump of less than 62 pixels) or else a point,
// coloured by the frame's pitch verdict (too low magenta, hit green, too high yellow; a frame
// without a verdict keeps the colour in force). With ShowAmplitudeEnvelope a band of the frame's
// loudness lies around it: an outer magenta band 11 pixels either side while the frame is louder
// than 10, an inner cyan band of 10 that starts narrower after a quieter frame. Drawn while
// ShowPitchProgression is set.

#include <cstdint>

#include "tunes/view_drawing.h"

inline constexpr Rgba OuterEnvelopeColour {1.0f, 0.0f, 1.0f, 0.4f};
inline constexpr Rgba InnerEnvelopeColour {0.5f, 1.0f, 1.0f, 0.4f};

// The colour of a pitch verdict 1..3, or `inForce` for any other verdict.
Rgba pitchVerdictColour(int32_t verdict, Rgba inForce);

// The track of frames 0 .. RecordedFrames whose time lies within PageStartTime ..
// AnalysisTimeMs; `inForce` is the colour set before the track (a frame without a verdict before
// any other colour was set takes it). Nothing while ShowPitchProgression is clear.
void pitchTrackList(Rgba inForce, ViewDrawList& list);

// The drawing routine (the colour in force is the scope's axis colour, which the view draws
// just before).
void drawPitchTrack();
