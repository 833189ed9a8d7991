#pragma once
// The start-up loading screen (screen 0): the first screen drawn. Its first frame reads the
// pictures every screen needs and decides from the users file which screen follows; then it spends
// one frame per loading step on the start-up music, the picture sets, the sound samples and the
// set-up of the other screens while it shows the progress, and hands over to the user selection
// screen (3) or, without a valid users file, to the first-use screen (2).

#include <AL/al.h>
#include <array>
#include <cstdint>
#include <string>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t StartupPhase;  // 0 enter, 1 one loading step per frame, 2 leave
extern int32_t StartupStep;   // 0 at the first active frame, 1..359 the loading steps
extern int32_t StartupFont;
extern int32_t StartupNextScreen;  // 2 or 3, decided on the first frame
extern int32_t StartupPendingAction;
extern int32_t StartupReleasedAction;
extern Widget StartupExitWidget;
extern std::array<ALuint, 2> StartupMusicBuffers;
extern std::array<ALuint, 2> StartupMusicSources;
extern std::string StartupMusicFile;

inline constexpr int32_t StartupLastStep = 359;

// The screen that follows the start-up for a users file of that many bytes (-1: it cannot be
// opened): 3 when it holds exactly 20 whole records (a partial record after them does not count),
// otherwise 2.
int32_t screenAfterStartup(int64_t usersFileBytes);

// The progress lines shown while a step runs (0..6) and the right end of the progress bar.
int32_t progressLinesOfStep(int32_t step);
double progressBarEnd(int32_t step);

// The start-up music file of a draw 0..4.
const char* startupMusicName(int32_t draw);

void setUpStartupScreen();
void drawStartupScreen();
void handleStartupKey(unsigned char key, int x, int y);
void handleStartupSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// startupTakesInput() holds.
extern const ScreenInput StartupInput;
bool startupTakesInput();
