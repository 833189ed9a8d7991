/*
 * Draws one frame of the count-off animation. countOffFrameAt turns the time since the count-off
 * began into a frame 0..23, and countOffPicture turns that frame into a figure slot.
 * drawCountOffFrame draws that picture through the shared list, then CountOffBeat in text over it.
 */
#include "tunes/view_count_off.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/toolkit/text_drawing.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"

int32_t countOffFrameAt(double elapsedMs) {
  // For example, a 500 ms beat at 1260 ms: 2 whole beats, 260 ms in, 260 / 20.83 gives frame 12.
  if (!(BeatDurationMs > 0) || !std::isfinite(elapsedMs)) return 0;
  const double wholeBeats = std::floor(elapsedMs / BeatDurationMs);
  const double intoBeat = std::nearbyint(elapsedMs - wholeBeats * BeatDurationMs);
  return std::clamp(static_cast<int32_t>(intoBeat / (BeatDurationMs / 24.0)), 0, 23);
}

int32_t countOffPicture(int32_t frame) {
  if (frame < 0 || frame > 23) return -1;
  // Slots 162..173, rising then falling within the beat; frames 11 and 12 both give 173.
  return 162 + std::min(frame, 23 - frame);
}

void countOffFrameList(int32_t frame, ViewDrawList& list) {
  addFigurePicture(list, countOffPicture(frame), NotesStartX - 190, 90, 190, 210, -6.0f);
}

void drawCountOffFrame(int32_t frame) {
  drawComputedList([frame](ViewDrawList& list) { countOffFrameList(frame, list); });
  // Set after the list is drawn, so it colours only the count's text.
  glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
  drawLargeText(LargeFont, std::to_string(CountOffBeat), NotesStartX - 95, 280);
}
