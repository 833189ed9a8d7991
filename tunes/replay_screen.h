#pragma once
// The replay screen (screen 24): plays a stored recording back with its count-off, click
// accompaniment, melody and chords, scores it frame by frame as it plays and draws the scrolling
// performance view. Pause freezes it; while frozen the analyze cursor moves the view to any frame
// (the recording is re-scored up to it); Resume goes on from there; Quit returns to the replay
// options screen (23). The options screen enters it with CurrentScreen := 24 and replayprogress 0.
//
// States of replayprogress: 0 preparation (load and re-score the recording), 6 initialisation
// (once the frame timer has slack), 1 and 2 the bar counted in, 7 playback, 8 Freeze, 9 resume;
// 12 releases every sound source and buffer (nothing leads there). The decisions are in
// replay_decisions.h, the devices behind replay_devices.h, the drawing behind
// replay_screen_painter.h.

#include <cstdint>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t replayprogress;

extern Widget ReplayQuitWidget;
extern Widget ReplayPauseWidget;    // Flag 1 and "Pause" while playing, 0 and "Resume" while frozen
extern Widget AnalyzeCursorSlider;  // its knob (OffsetX, 0..450) stands for a frame of the recording
extern int32_t ReplayPendingAction;
extern int32_t ReplayReleasedAction;

// The count-off's frame, its last frame and its start (DrawTime ms).
extern int32_t CountOffFrame;
extern int32_t CountOffFrames;
extern int32_t CountOffStart;
extern uint8_t ReplayStarted;
extern uint8_t ReplayResumePending;
extern uint8_t AnalyzeCursorMoved;

void setUpReplayScreen();
void drawReplayScreen();
void handleReplayKey(unsigned char key, int x, int y);
void handleReplaySpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// replayTakesInput() holds.
extern const ScreenInput ReplayInput;
bool replayTakesInput();

// Runs the pending action: getReplayButtonAction in the count-off, playback and resume states,
// getReplayFreezeButtonAction in Freeze.
void getReplayButtonAction();
void getReplayFreezeButtonAction();

// Pauses the replay and accompaniment sources, stops the melody, chord and click sources that
// play, and stops the capture.
void stopReplaySound();

// Drawing helpers (the real painter calls them).
void drawReplayNavigation();
void drawReplayButtons();
void drawAnalyzeCursor();
