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

std::array<int32_t, FramePitchTableSize> FramePitchFlags {};
std::array<double, FramePitchTableSize> FramePitchFrequencies {};
std::array<float, FramePitchTableSize> FramePitchHeights {};
