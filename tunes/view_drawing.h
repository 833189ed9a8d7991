#pragma once
// What the routines of the performance view share for drawing: the list type they compute their
// primitives into, the one list the thin drawing routines fill and draw in turn, and the placing
// of a picture of the notation set ("Images7", NotationPictures) or of the figures ("Images6",
// Images6Pictures).
//
// A picture is one textured quad modulated by the colour (1, 1, 1, 0.4): its fragments pass when
// the picture's alpha exceeds 0.25, and the picture's first row is at the top. A slot that holds
// no texture draws nothing, never whatever texture happens to be bound.

#include <cstdint>

#include "grid/grid_draw_list.h"

// Large enough for a full page of a long tune and for the pitch track of a whole recording
// (6464 frames of up to a dozen vertices each).
using ViewDrawList = DrawList<98304, 16384, 65536>;

// The list the thin drawing routines of the view fill and draw, one routine after the other.
ViewDrawList& sharedViewList();
// Draws a computed list with the current OpenGL state (drawGridList).
void drawViewList(const ViewDrawList& list);
// Computes a list into the shared list with `compute(list)` and draws it.
template <typename Compute>
void drawComputedList(Compute&& compute) {
  ViewDrawList& list = sharedViewList();
  list.clear();
  compute(list);
  drawViewList(list);
}

inline constexpr Rgba PictureColour {1.0f, 1.0f, 1.0f, 0.4f};

// A notation picture as a w x h quad with its lower-left corner at (x, y), depth z; nothing for
// a slot outside 0..115 or one that holds no texture.
void addNotationPicture(ViewDrawList& list, int32_t slot, double x, double y, double w, double h, float z);
// A notation picture through four corners (counter-clockwise from its lower left) at depth z.
void addNotationPictureCorners(ViewDrawList& list, int32_t slot, const double (&corners)[4][2], float z);
// A figure of "Images6" as a w x h quad with its lower-left corner at (x, y), depth z; nothing
// for a slot outside 0..174 or one that holds no texture.
void addFigurePicture(ViewDrawList& list, int32_t slot, double x, double y, double w, double h, float z);

// Rounded to the nearest integer, halves to even.
int32_t roundedPixel(double value);
