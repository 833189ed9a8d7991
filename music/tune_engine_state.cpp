#include "music/tune_engine_state.h"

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
