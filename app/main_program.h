#pragma once
// The program body: folders, log, sound output and microphone, the window and its callbacks, the
// first frame-timer call, then the GLUT main loop for good.

#include <string>

// Builds the folder texts from the platform's application-data and documents folders.
void setUpFolders(const std::string& applicationData, const std::string& documents);

// Sets the orthographic projection of one unit per pixel, origin bottom left, depth 0..16.
void setUpProjection();

void handleReshape(int width, int height);

// Copies length bytes (overlapping blocks allowed).
[[noreturn]] void mainProgram(int argc, char** argv);
