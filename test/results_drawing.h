#pragma once
// Lines of the result and statistics screens, drawn at depth -6 (under their texts at -5) in the
// colours of users/front_door_drawing.h.

#include <cstdint>
#include <initializer_list>

#include "users/front_door_drawing.h"

inline constexpr DrawColour ResultBlack = HeadingBlack;
inline constexpr DrawColour ResultGreen = BoxGreen;
inline constexpr DrawColour ResultRed {1.0f, 0.0f, 0.0f, 0.4f};
inline constexpr DrawColour ResultRule = RuleOlive;

struct LinePoint {
  double X, Y;
};

// One connected line strip through the points, texturing off.
void drawLineStrip(const DrawColour& colour, std::initializer_list<LinePoint> points);

// Called with the finished picture of a result or statistics screen, before the buffers are
// swapped (null: none). Tests read the picture back here.
extern void (*StatisticsFrameDrawn)();

// The end of a drawn frame of these screens: flush, StatisticsFrameDrawn, swap.
void showStatisticsFrame();
