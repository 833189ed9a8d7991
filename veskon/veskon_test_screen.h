#pragma once
// The Veskon Test screen (screen 18): the screen module around the test run. Its handlers only
// record the pointer (over the pitch board or the distance strip), the release time and a pending
// action; the next frame of the run (drawVeskonTestScreen, test/veskon_test_run.h) consumes them.
//
// Action codes: 55 Quit, 56..61 the pointer changed (56 hover, 57 drag, 58 press or release on
// the board; 59, 60, 61 the same on the strip), 62 abort (Quit during an answer or its feedback),
// 14 back to the lesson choice, 15 mark the current analysis frame; and the shared codes.
//
// Stops: 18501 an OpenAL error after stopping the lesson source, 18504 gotoNextStep with NextStep
// outside 1..6, 18506 / 18507 Quit: an error after stopping source 4 / detaching its buffer.

#include <cstdint>

#include "frame/toolkit/widget.h"

extern Widget VeskonTestQuitWidget;

void setUpVeskonTestScreen();
void drawVeskonTestScreen();
void handleVeskonTestKey(unsigned char key, int x, int y);
void handleVeskonTestSpecialKey(int key, int x, int y);
void handleVeskonTestMouse(int button, int state, int x, int y);
void handleVeskonTestMotion(int x, int y);
void handleVeskonTestPassiveMotion(int x, int y);

int32_t releaseVeskonTestButtons(Widget& widget);
void drawVeskonTestButtons();
void getVeskonTestButtonAction();

// The pointer bands (x, y window pixels, y from the bottom; all bounds exclusive): the strip
// 28 < x < 1024, 131 < y < 196; the board 24 < x < 1025 (14 < x < 1035 at level 8), 52 < y < 659.
bool insideDistanceStrip(int32_t x, int32_t y);
bool insidePitchBoard(int32_t x, int32_t y, int32_t level);

// The transition NextStep names (1..6): stops the sources of the current step and enters the
// next state at its first step.
void gotoNextStep();
void stopLessonSource();
// Marks where the run enters its statistics state; does nothing.
void beginTestStatistics();
