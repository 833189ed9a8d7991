#pragma once
// Where a paused replay stands and where it starts again: the recording's sample at which the
// replay source restarts, the accompaniment's offset, and the clock. The replay screen calls these
// when the user pauses (action 20) and resumes (its ResumeReplay state).

#include <cstdint>

extern int32_t ReplayStartSample;   // the first sample of the recording the replay plays
extern int32_t ReplayResumeOffset;  // the sample offset at which the replay source restarts

// A pause: the replay restarts from the current frame's samples; the view freezes at the clock,
// the melody cursor and the chord cursor.
void freezeReplayPositions();

// A resume: the replay source and the accompaniment restart at the current frame's samples and
// the clock at the current frame's time, round(RecordedFrames x 46.4399), whether the replay was
// only paused or the analyze cursor moved it.
void prepareReplayResume();
