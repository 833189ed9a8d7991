#pragma once
// The lesson sample screen (screen 16): plays the selected lesson's "SampleSound.ogg" over and
// over, about 20 seconds after each play, and offers one "Close" button ("start lesson") that goes
// on to the lesson. Its widget is created at start-up; the lesson flow never enters it, so it
// stands ready.
//
// Stops (hint 0): 8505 the sound buffers cannot be generated on entering, 8503 source 1 cannot be
// cleared before playing, 8504 the sample cannot be read (the log line names the file), 8501
// source 1 cannot be cleared on Close, 8510 text entry ended with a field number (the screen has
// no text fields).

#include <AL/al.h>
#include <array>
#include <cstdint>
#include <string>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t LessonSamplePhase;  // 0 entering, 1 active
extern int32_t LessonSamplePendingAction;
extern int32_t LessonSampleReleasedAction;
extern int32_t LessonSampleAnimationTick;  // restarts the sample when it is 0
extern int32_t LessonSampleFont;
extern std::array<ALuint, 3> LessonSampleBuffers;  // the second receives the sample
extern Widget LessonSampleCloseButton;

// The path of a lesson's sample: LessonDataFolder + its folder name + "/SampleSound.ogg".
std::string lessonSamplePath(int32_t lesson);
// The number of frames after which the sample restarts: (L + 20000) / 46.4399 rounded up, with L
// 150 ms for the introduction, 100000 for lessons 2..4 and 3000 otherwise.
int32_t lessonSampleRepeatFrames(int32_t lesson);

void setUpLessonSampleScreen();
void playLessonSample(const std::string& fileName);
void drawLessonSampleButtons();
void getLessonSampleButtonAction();
void drawLessonSampleScreen();
void handleLessonSampleKey(unsigned char key, int x, int y);
void handleLessonSampleSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// lessonSampleTakesInput() holds.
extern const ScreenInput LessonSampleInput;
bool lessonSampleTakesInput();
