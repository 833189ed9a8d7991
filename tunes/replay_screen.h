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

// The screen's own state, one line each, with its start value and the step that puts it back:
// Run, the initialisation before every playback (it then sets the count-off's length and start);
// Preparation, the preparation's progress, back when it ends; Kept, what no step puts back. The
// variables are defined from this list and resetReplayScreenState clears a scope of it, so a value
// added here cannot be left out. The load result and what the count-off saves are written whole
// where they are taken; the pending actions belong to the input path.
#define ZELVARO_REPLAY_SCREEN_STATE(X)                                                                         \
  X(int32_t, CountOffFrame, -1, Run)              /* the count-off's frame, -1 before its first, */            \
  X(int32_t, CountOffFrames, 0, Run)              /* its last frame */                                         \
  X(int32_t, CountOffStart, 0, Run)               /* and its start (DrawTime ms) */                            \
  X(uint8_t, ReplayStarted, 0, Run)               /* the playback has started its sources */                   \
  X(uint8_t, ReplayResumePending, 0, Run)         /* Resume was taken; the next frame starts them again */     \
  X(uint8_t, AnalyzeCursorMoved, 0, Run)          /* the cursor was released in Freeze: the view jumps */      \
  X(int32_t, CursorFrame, 0, Run)                 /* the frame the analyze cursor shows */                     \
  X(bool, CursorHeld, false, Run)                 /* pressed in Freeze, not yet released */                    \
  X(uint32_t, LastJumpShow, 0, Run)               /* when the cursor's jump last showed a frame (system ms) */ \
  X(bool, PreparationRunning, false, Preparation) /* begun; it goes on in the next frame */                    \
  X(bool, PreparationShown, false, Preparation)   /* it has shown its progress */                              \
  X(int32_t, ReplayAnimationTick, 0, Kept)        /* the help's animation runs on */

#define ZELVARO_DECLARE_REPLAY_SCREEN_STATE(type, name, start, scope) extern type name;
ZELVARO_REPLAY_SCREEN_STATE(ZELVARO_DECLARE_REPLAY_SCREEN_STATE)
#undef ZELVARO_DECLARE_REPLAY_SCREEN_STATE

enum class ReplayScreenScope { Run, Preparation, Kept };

// Every value of the list of that scope back to its start value.
void resetReplayScreenState(ReplayScreenScope scope);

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
