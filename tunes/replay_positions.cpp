/*
 * Records where a paused replay stands and where it resumes. Each position is taken at the current
 * frame: RecordedFrames times CaptureBlockSamples samples into the recording.
 */
#include "tunes/replay_positions.h"

#include "frame/globals.h"
#include "music/tune_engine_state.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"

int32_t ReplayStartSample = 0;
int32_t ReplayResumeOffset = 0;

void freezeReplayPositions() {
  ReplayStartSample = RecordedFrames * CaptureBlockSamples;
  FreezeTime = AudioClock;
  FreezeNote = NextMelodyNote;
  FreezeChord = NextChord;
}

void prepareReplayResume() {
  ReplayResumeOffset = RecordedFrames * CaptureBlockSamples;
  AccompanimentOffset = RecordedFrames * CaptureBlockSamples;
  // The clock is set from the frame itself, so it matches the sample offset the sources restart
  // from.
  AudioClock = frameTimeOf(RecordedFrames);
}
