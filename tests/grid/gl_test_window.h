#pragma once
// A GLUT window of the program's size for read-back tests under Xvfb: the program's projection
// (one unit per pixel, origin bottom left, depth 0..16), a grey 0.9 background, and pixels read
// back from the drawn (back) buffer. PNG files of the buffer let a person look at what was drawn.

#include <cstdint>
#include <string>
#include <vector>

struct Pixel {
  uint8_t r;
  uint8_t g;
  uint8_t b;
};

// Opens the window once; false when there is no display (the caller skips).
bool openGlTestWindow();
// Clears colour and depth and resets the state the program starts a frame with.
void clearGlTestWindow();
Pixel readPixel(int32_t x, int32_t y);
// The pixels of one row, x 0..1123.
std::vector<Pixel> readRow(int32_t y);
// Saves the whole buffer as a PNG file.
bool saveGlTestWindowPng(const std::string& path);
// A 128 x 128 (or size x size) marker texture: a dark ring on transparent ground.
uint32_t makeRingTexture(int32_t size);
