#pragma once
// Small drawing helpers: the looping mascot animation that forms the background of most screens,
// an ellipse outline, and the textured quad that pictures are drawn with.

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <cstdint>

// The 38 pictures of the loop animation, 230 x 100 pixels each, read from the picture archive
// "Images8" by the start-up screen's first frame. A picture whose texture is still 0 is not drawn.
inline constexpr int32_t LoopAnimationPictureCount = 38;
inline constexpr int32_t LoopAnimationPictureWidth = 230;
inline constexpr int32_t LoopAnimationPictureHeight = 100;
extern std::array<GLuint, LoopAnimationPictureCount> LoopAnimationPictures;

// A screen's animation tick runs 0..189 and shows picture tick div 5: one loop takes 190 frames.
inline constexpr int32_t AnimationTickPeriod = 190;
inline constexpr int32_t AnimationTicksPerPicture = 5;
void advanceAnimationTick(int32_t& tick);

// The picture of the loop animation for a frame number: frame mod 38; -1 (no picture) for a
// negative frame.
int32_t loopAnimationPictureIndex(int32_t frame);

// Draws picture frame mod 38, 230 x 100 pixels centred at window position (175, 150), at z = -6
// with the alpha test; a negative frame draws nothing.
void drawLoopAnimation(int32_t frame);

// The vertices of an ellipse outline: `segments` points starting at angle 0, each the previous
// one rotated by 2 pi / segments (the rotation is applied step by step, as the drawing does).
struct EllipsePoint {
  double X, Y;
};
template <typename Visit>
void forEachEllipsePoint(int32_t centreX, int32_t centreY, int32_t segments, double radiusX, double radiusY,
                         Visit&& visit) {
  if (segments <= 0) return;
  const double angle = 2.0 * M_PI / segments;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  double x = 1.0;
  double y = 0.0;
  for (int32_t i = 0; i < segments; ++i) {
    visit(EllipsePoint {x * radiusX + centreX, y * radiusY + centreY});
    const double nextX = x * c - y * s;
    y = x * s + y * c;
    x = nextX;
  }
}

// Draws an ellipse outline as one closed line loop in the current colour with the given line
// width (afterwards 1). segments <= 0 draws nothing.
void drawEllipse(int32_t centreX, int32_t centreY, int32_t segments, double radiusX, double radiusY, int32_t lineWidth);

// A picture quad (left, bottom)..(right, top) at depth z, the picture's first row at the top:
// texturing and back-face culling on, the texture bound, an alpha test passing alpha above 0.1,
// blending (source alpha, one minus source alpha) when `blend`. Afterwards the alpha test,
// blending and texturing are off; culling stays on. Texture 0 draws nothing.
void drawPictureQuad(GLuint texture, double left, double bottom, double right, double top, double z, bool blend);
