/*
 * Defines the tune engine's shared playback state. The cursor variables and both reset routines
 * expand the one ZELVARO_TUNE_CURSORS list, so a cursor added there is defined and reset with no
 * further edits.
 */
#include "music/tune_engine_state.h"

#include <cstddef>

int32_t RecordedFrames = 0;

#define ZELVARO_DEFINE_TUNE_CURSOR(type, name, scope) type name {};
ZELVARO_TUNE_CURSORS(ZELVARO_DEFINE_TUNE_CURSOR)
#undef ZELVARO_DEFINE_TUNE_CURSOR

int32_t CountOffBeat = 0;
int32_t NoteHits = 0;

std::array<uint8_t, FrameTableSize> FrameForcedHit {};
std::array<int32_t, FrameTableSize> FrameAltPitchFlag {};
std::array<double, FrameTableSize> FrameAltPitch {};
std::array<float, FrameTableSize> FrameAltHeight {};

namespace {

enum class CursorScope { Pass, Performance };

}  // namespace

void resetTuneCursors() {
#define ZELVARO_RESET_TUNE_CURSOR(type, name, scope) name = {};
  ZELVARO_TUNE_CURSORS(ZELVARO_RESET_TUNE_CURSOR)
#undef ZELVARO_RESET_TUNE_CURSOR
}

void resetPassCursors() {
// The scope comparison is a constant for each cursor, so each expanded entry either clears its
// cursor or does nothing.
#define ZELVARO_RESET_PASS_CURSOR(type, name, scope) \
  if (CursorScope::scope == CursorScope::Pass) name = {};
  ZELVARO_TUNE_CURSORS(ZELVARO_RESET_PASS_CURSOR)
#undef ZELVARO_RESET_PASS_CURSOR
}

void markForcedHit(int32_t frame) {
  if (frame >= 0 && frame < FrameTableSize) FrameForcedHit[static_cast<std::size_t>(frame)] = 1;
  NoteHits = 6;
}
