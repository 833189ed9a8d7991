/*
 * Declares the Veskon Test screen's set-up, drawing and input routines, shaped like the GLUT
 * callbacks they answer.
 */
#pragma once
// The Veskon Test screen (screen 18).

void setUpVeskonTestScreen();
void drawVeskonTestScreen();
void handleVeskonTestKey(unsigned char key, int x, int y);
void handleVeskonTestSpecialKey(int key, int x, int y);
void handleVeskonTestMouse(int button, int state, int x, int y);
void handleVeskonTestMotion(int x, int y);
void handleVeskonTestPassiveMotion(int x, int y);
