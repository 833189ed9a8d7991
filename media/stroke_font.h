#pragma once
// A small stroke font for the labels of the generated pictures: digits, capital letters, a few
// small letters and signs, drawn as round-capped strokes.

#include <string_view>

#include "media/canvas.h"

enum class TextAlign { Left, Centre, Right };

// Draws text with its baseline at y; `height` is the height of a capital letter in pixels and
// `weight` the stroke width.
void drawStrokeText(Canvas& canvas, std::string_view text, double x, double y, double height, double weight,
                    Rgba colour, TextAlign align = TextAlign::Left);

// The width of the text at that height.
double strokeTextWidth(std::string_view text, double height);
