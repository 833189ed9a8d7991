#pragma once
// Read-back helpers of the grid tests, over the toolkit tests' window of the program's size
// (frame/toolkit/gl_test_window.h): the state a frame starts with, single pixels and rows of the
// drawn (back) buffer, PNG files of it, and a marker texture with a transparent middle.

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
