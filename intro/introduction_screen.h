#pragma once
// The narrated introduction (screen 8). The lesson loading screen enters it in state 0; the draw
// routine runs a state machine on intro::lessonprogress:
//   0  the preparation: 81 loading steps, one per frame, back to back, behind a progress bar
//      (intro/introduction_preparation.h);
//   1  waitInitialisation: waits until the frame timer's delay is at least 20 ms, then sets the
//      demonstration's starting values;
//   2..23 the 22 chapters, each a script of rows keyed to NarrationTick (intro/chapter_table.h),
//      played by the script engine inside the chapter frame drawn here.
// "<<" (action 53) and ">>" (54) change the chapter at the next frame, "Quit" (55) leaves for the
// lesson choice (screen 6); after the last chapter the introduction frees its resources and
// returns there by itself. Return goes on to the next chapter while ">>" holds the focus, which
// the preparation gives it.
//
// Fatal stops (error hint 0): 7005 a chapter change past the last chapter, 7006 / 7007 "Quit" cannot
// stop or detach source 4, 7042 a state outside 0..24; the preparation's and the resources' stops
// are named in intro/introduction_effects.h and the preparation.

#include <cstdint>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"
#include "intro/introduction_state.h"

namespace intro {

extern Widget PreviousChapterButton;   // "<<", action 53
extern Widget NextChapterButton;       // ">>", action 54
extern Widget QuitIntroductionButton;  // "Quit", action 55

inline constexpr int32_t ActionPreviousChapter = 53;
inline constexpr int32_t ActionNextChapter = 54;
inline constexpr int32_t ActionQuitIntroduction = 55;
inline constexpr int32_t ActionLeaveIntroduction = 14;

// The screen's pending action of the frame: a released action becomes pending, then it runs.
void getIntroductionButtonAction();

// Ends the current chapter and starts chapter IntroChapter + 1 (stopping the narration, restarting
// the frame grid and setting the chapter's start tick); past the last chapter it ends the
// introduction. Stop 7005 outside 2..24.
void changeIntroChapter();

// Frees everything the introduction loaded: its textures (and an archive left open), the sources
// it played on (4, 6, 2, 5, 1: stopped and detached; stops 7001, 7002, 7003) and the narration
// buffers (7004).
void releaseIntroductionResources();

// Draws nothing; called once per frame.
void introductionFrameHook();

// Puts the introduction into its entry state (state 0, tick 0); the lesson loading screen runs it
// through the screen table before it enters screen 8.
void enterIntroduction();

// One frame of a chapter state 2..23.
void drawChapterFrame(int32_t state);

// The screen's controls: its mouse and motion events go to the shared handling of them while
// introductionTakesInput() holds: in the preparation and the chapters only.
extern const ScreenInput IntroductionInput;
bool introductionTakesInput();

}  // namespace intro

void setUpIntroductionScreen();
void drawIntroductionScreen();
void handleIntroductionKey(unsigned char key, int x, int y);
void handleIntroductionSpecialKey(int key, int x, int y);
