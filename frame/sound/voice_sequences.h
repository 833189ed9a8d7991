#pragma once
// Voice sequences: the tone player's voices played on a frame-counted timetable. A screen starts a
// sequence with one call and then calls stepVoiceSequence once in every frame; the sequence ends
// by stopping the voices. A step that sets delay d is followed by the next step exactly d frames
// later (d = 0: in the next frame). 40 frames are about 1.86 s.
//
// Commands ("stop" = stopAllVoices; "sound snapshot k" = stop, then prepare the voice named by
// snapshot k at depth kind 1 if the snapshot is Shown, mark it shaking and start it; "chord" = stop,
// prepare the voices of the n Shown snapshots at depth kind n, start the first n snapshots):
//   1 stop                                   | 2, 3, 4, 5 wait 20, then 6, 8, 9, 10
//   6 sound voice 1 itself for 40, then 1     | 7 the same, held SequenceHoldTime frames
//   8, 9, 10 sound snapshot 2, 3, 4 (Shown or not) for 40, then 1
//   11 chord for 80, then 1                  | 13 wait 20, then 11 | 14 wait 20, then 12
//   12, 15, 16, 17 sound snapshot 1..4 for 40 each, stopping after LastShownVoice (then 18)
//   18 stop                                  | 19 wait SequenceParameter frames, then 1
//   20..28 lead-in D1, then for each of the first `count` snapshots a sound of D2, D4, D6, D8
//          frames and a silence of D3, D5, D7, D9
//   29, 30 chord for D2 frames after D1      | 31..34 snapshots 1 and 2 as a pair, then voices 3, 4
//   35 fatal stop 18004. Other commands do nothing and hold the sequence; so does a negative delay.

#include <array>
#include <cstdint>

extern int32_t SequenceCommand;                    // the step to run when the delay has run out; 0 none
extern int32_t SequenceDelay;                      // frames still to wait
extern int32_t SequenceParameter;                  // the wait of command 19
extern std::array<int32_t, 9> SequenceStepDelays;  // D1..D9 of the timed sequences
extern int32_t SequenceStepCount;                  // voices, chords or pairs the timed sequences play, 0..4
extern int32_t SequenceHoldTime;                   // the hold of command 7 (0)
extern bool ShakeOnPlay;                           // every voice a step prepares is marked shaking

// The command runs in the next stepVoiceSequence.
void startVoiceSequence(int32_t command, int32_t parameter);
void startVoiceSequenceWithDelays(int32_t command, const std::array<int32_t, 9>& delays, int32_t count);

// One frame of the sequence.
void stepVoiceSequence();
