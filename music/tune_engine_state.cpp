#include "music/tune_engine_state.h"

#include <cstddef>

int32_t RecordedFrames = 0;

int32_t PageStartTime = 0;
int32_t ViewLeftTime = 0;
int32_t NextMelodyNote = 0;
int32_t NextChord = 0;
int32_t NextBeatEvent = 0;
int32_t TuneTimeOrigin = 0;
int32_t AccompanimentOffset = 0;
int32_t CurrentNoteIndex = 0;
int32_t AnalysisChordIndex = 0;
int32_t MelodyNotePlaying = 0;
int32_t ChordPlaying = 0;
bool Scrolling = false;

int32_t AnalysisTimeMs = 0;
int32_t CountOffBeat = 0;
int32_t NoteHits = 0;

std::array<uint8_t, FrameTableSize> FrameForcedHit {};
std::array<int32_t, FrameTableSize> FrameAltPitchFlag {};
std::array<double, FrameTableSize> FrameAltPitch {};
std::array<float, FrameTableSize> FrameAltHeight {};

void resetTuneCursors() {
  AnalysisTimeMs = 0;
  PageStartTime = 0;
  ViewLeftTime = 0;
  NextMelodyNote = 0;
  NextChord = 0;
  NextBeatEvent = 0;
  TuneTimeOrigin = 0;
  AccompanimentOffset = 0;
}

void markForcedHit(int32_t frame) {
  if (frame >= 0 && frame < FrameTableSize) FrameForcedHit[static_cast<std::size_t>(frame)] = 1;
  NoteHits = 6;
}
