#pragma once
// The marker pictures of the grid screens: one textured quad of the owner's picture sets each.
//   area marker    Images44 picture 1, 2 or 3, 128 x 128, lower-left corner at (x, y)
//   octave picture Images53 picture 1, 1024 x 1024 at (x, y), with a dark box over every octave
//                  row that OctaveMask leaves out
//   cell marker    Images53 picture 2, 128 x 128 at (x - 25, y + 24)
//   small marker   Images53 picture 3, 64 x 64 at (x, y)
// Each leaves back-face culling on (every quad drawn after one must wind counter-clockwise) and
// texturing, the alpha test and (area marker, octave picture) blending off.

#include <array>
#include <cstdint>

#include "grid/grid_owner.h"

struct PictureQuad {
  int32_t x;  // lower-left corner
  int32_t y;
  int32_t width;
  int32_t height;
  float z;
};

enum class MarkerPicture : int32_t { Area, Octave, Cell, Small };

// Where the picture's quad lies for a call at (x, y); the area marker's depth is the owner's.
PictureQuad markerPictureQuad(const GridOwner& owner, MarkerPicture picture, int32_t x, int32_t y);

struct OctaveBox {
  int32_t left;  // relative to the octave picture's lower-left corner
  int32_t right;
  int32_t bottom;
  int32_t top;
};

// The boxes over the octave rows whose bit in the mask is clear, bit 3 (octave 2, the bottom row)
// first; returns their number.
int32_t octaveBoxes(int32_t octaveMask, std::array<OctaveBox, 4>& boxes);

void drawAreaMarker(const GridOwner& owner, int32_t x, int32_t y, int32_t picture);
void drawOctavePicture(const GridOwner& owner, int32_t x, int32_t y, int32_t picture, int32_t octaveMask);
void drawCellMarker(const GridOwner& owner, int32_t x, int32_t y);
void drawSmallMarker(const GridOwner& owner, int32_t x, int32_t y);
