#pragma once
// Looking for colours in a read-back picture of the introduction (window coordinates, y from the
// bottom): whether a rectangle holds a pixel of a colour, and which share of it differs from the
// test window's clear colour.

#include <array>
#include <cstdlib>

#include "support/gl_test_window.h"

namespace intropixels {

using Rgb = std::array<int, 3>;

// The colours the introduction's pictures and scenes draw in.
inline bool orangeFur(const Rgb& p) { return p[0] > 200 && p[1] > 120 && p[1] < 190 && p[2] < 100; }
inline bool bubbleBlue(const Rgb& p) { return p[2] > 200 && p[0] < 60 && p[1] < 60; }
inline bool pureRed(const Rgb& p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }
inline bool pureGreen(const Rgb& p) { return p[1] > 200 && p[0] < 60 && p[2] < 60; }
inline bool pureYellow(const Rgb& p) { return p[0] > 200 && p[1] > 200 && p[2] < 60; }
inline bool dark(const Rgb& p) { return p[0] + p[1] + p[2] < 300; }
inline bool boxPink(const Rgb& p) {
  return std::abs(p[0] - 204) < 20 && std::abs(p[1] - 102) < 20 && std::abs(p[2] - 153) < 20;
}

// Whether a pixel of left..right x bottom..top (inclusive) satisfies the predicate.
template <typename Predicate>
bool anyPixelIn(const Picture& picture, int left, int bottom, int right, int top, Predicate predicate) {
  for (int y = bottom; y <= top; ++y)
    for (int x = left; x <= right; ++x)
      if (predicate(picture.at(x, y))) return true;
  return false;
}

// The share of the pixels of the rectangle that differ from the clear colour (grey 230) by more
// than a trace.
inline double drawnShare(const Picture& picture, int left, int bottom, int right, int top) {
  int drawn = 0, all = 0;
  for (int y = bottom; y <= top; ++y)
    for (int x = left; x <= right; ++x) {
      const Rgb p = picture.at(x, y);
      drawn += std::abs(p[0] - 230) > 6 || std::abs(p[1] - 230) > 6 || std::abs(p[2] - 230) > 6;
      ++all;
    }
  return all == 0 ? 0.0 : static_cast<double>(drawn) / all;
}

}  // namespace intropixels
