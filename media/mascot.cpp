/*
 * Draws the mascot as layered shapes on a Canvas: tail, legs, torso with belly, arms, an optional
 * baton and finally the head, each layer covering the ones before. Frame maps the mascot's local
 * units to picture pixels, and rotatedAbout chains frames so that each limb, the baton and the
 * head turn with their own angle on top of the body's lean. Most parts go through outlined, which
 * paints a grown outline-coloured copy first and the fill over it. drawMusicSign is independent
 * and draws a note glyph directly in picture coordinates.
 */
#include "media/mascot.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

const Rgba Fur {0.96f, 0.62f, 0.26f, 1};
const Rgba FurDark {0.82f, 0.43f, 0.14f, 1};
const Rgba Cream {1.0f, 0.94f, 0.82f, 1};
const Rgba Outline {0.32f, 0.18f, 0.09f, 1};
const Rgba Pink {0.98f, 0.62f, 0.66f, 1};
const Rgba MouthDark {0.45f, 0.08f, 0.12f, 1};
const Rgba Iris {0.35f, 0.72f, 0.35f, 1};
const double OutlineWidth = 2.4;

// Maps the mascot's own coordinates (origin at the neck, y down, 1 unit = 1 pixel at scale 1)
// to the picture, through the lean and the scale.
struct Frame {
  Point origin;
  double scale, angle;
  Point operator()(double x, double y) const {
    const double c = std::cos(angle), s = std::sin(angle);
    // Rotates by angle, then scales and moves to origin; with angle 0, scale 2 and origin (95,
    // 95), the point (10, -5) lands on (115, 85).
    return {origin.x + scale * (x * c - y * s), origin.y + scale * (x * s + y * c)};
  }
  Frame rotatedAbout(double x, double y, double extra) const {
    // A frame whose origin is the point (x, y) of this one, turned further by `extra`.
    return {(*this)(x, y), scale, angle + extra};
  }
};

void outlined(Canvas& canvas, const Shape& shape, const Paint& fill, double width) {
  // Only the margin that the grown shape adds beyond the fill stays in outline colour.
  canvas.paint(grow(shape, width), Outline);
  canvas.paint(shape, fill);
}

void outlined(Canvas& canvas, const Shape& shape, Rgba fill, double width) {
  outlined(canvas, shape, solid(fill), width);
}

Shape ellipseIn(const Frame& f, double x, double y, double rx, double ry, double angle = 0) {
  // Radii scale with the frame and the ellipse turns with the frame, so it follows its part's
  // rotation.
  return ellipse(f(x, y), rx * f.scale, ry * f.scale, f.angle + angle);
}

std::vector<Point> mapped(const Frame& f, const std::vector<Point>& local) {
  std::vector<Point> points;
  for (const Point& p : local) points.push_back(f(p.x, p.y));
  return points;
}

void drawEye(Canvas& canvas, const Frame& f, double x, double y, const MascotPose& pose, bool left) {
  const double w = OutlineWidth * f.scale;
  switch (pose.eyes) {
    case EyeKind::Closed:
      // Closed and happy eyes are single stroked arcs over different angle ranges, the happy one
      // set 3 units lower; neither draws a pupil.
      canvas.paint(stroke(mapped(f, arc({x, y - 2}, 8, 5, 0.15 * Pi, 0.85 * Pi)), 2.6 * f.scale), Outline);
      return;
    case EyeKind::Happy:
      canvas.paint(stroke(mapped(f, arc({x, y + 3}, 8, 7, 1.15 * Pi, 1.85 * Pi)), 2.8 * f.scale), Outline);
      return;
    case EyeKind::Open:
    case EyeKind::Wide: {
      const double ry = pose.eyes == EyeKind::Wide ? 12 : 10.5;
      outlined(canvas, ellipseIn(f, x, y, 8.5, ry), Rgba {1, 1, 1, 1}, w * 0.7);
      // The pupil moves 3 units per unit of lookX, and the half-unit offset shifts both pupils
      // slightly toward the middle of the face.
      const double px = x + pose.lookX * 3 + (left ? 1 : -1) * 0.5;
      canvas.paint(ellipseIn(f, px, y + 1, 5.5, 7), Iris);
      canvas.paint(ellipseIn(f, px, y + 1, 2.6, 5.5), Rgba {0.08f, 0.08f, 0.1f, 1});
      canvas.paint(circle(f(px - 2, y - 3), 1.8 * f.scale), Rgba {1, 1, 1, 1});
      return;
    }
  }
}

void drawHead(Canvas& canvas, const Frame& f, const MascotPose& pose) {
  const double w = OutlineWidth * f.scale;
  // Ears.
  for (int side : {-1, 1}) {
    const std::vector<Point> ear = {{side * 16.0, -30}, {side * 38.0, -44}, {side * 44.0, -8}};
    outlined(canvas, polygon(mapped(f, ear)), Fur, w);
    const std::vector<Point> inner = {{side * 22.0, -27}, {side * 36.0, -36}, {side * 39.0, -13}};
    canvas.paint(polygon(mapped(f, inner)), Pink);
  }
  // Head and stripes.
  const Shape head = ellipseIn(f, 0, 0, 46, 39);
  // The gradient's centre sits up and to the left of the head's centre, which lightens that side.
  outlined(canvas, head, radialGradient(f(-12, -14), 60 * f.scale, shade(Fur, 1.12f), Fur), w);
  for (int i = -1; i <= 1; ++i) {
    const std::vector<Point> stripe = {{i * 9.0, -37}, {i * 7.5, -27}};
    // Clipping to the head keeps the stripe ends from running over the head's outline.
    canvas.paintClipped(stroke(mapped(f, stripe), 4.2 * f.scale), head, solid(FurDark));
  }
  for (int side : {-1, 1}) {
    for (int i = 0; i < 2; ++i) {
      const std::vector<Point> stripe = {{side * 46.0, -4.0 + i * 9}, {side * 36.0, -2.0 + i * 9}};
      canvas.paintClipped(stroke(mapped(f, stripe), 3.2 * f.scale), head, solid(FurDark));
    }
  }
  // Muzzle and cheeks.
  canvas.paint(ellipseIn(f, -10, 15, 15, 12), Cream);
  canvas.paint(ellipseIn(f, 10, 15, 15, 12), Cream);
  canvas.paint(ellipseIn(f, -29, 10, 7, 4.5), withAlpha(Pink, 0.55f));
  canvas.paint(ellipseIn(f, 29, 10, 7, 4.5), withAlpha(Pink, 0.55f));
  // Eyes.
  drawEye(canvas, f, -18, -6, pose, true);
  drawEye(canvas, f, 18, -6, pose, false);
  // Mouth.
  if (pose.mouthOpen > 0.05) {
    const double open = pose.mouthOpen;
    const Shape mouth = ellipseIn(f, 0, 19 + 4 * open, 7 + 3 * open, 3 + 9 * open);
    outlined(canvas, mouth, MouthDark, w * 0.6);
    // The tongue is clipped to the mouth so that only its upper part shows inside the opening.
    canvas.paintClipped(ellipseIn(f, 0, 22 + 10 * open, 6 + 2 * open, 4 + 2 * open), mouth, solid(Pink));
  } else {
    canvas.paint(stroke(mapped(f, arc({-5.5, 16}, 5.5, 4.5, 0.1 * Pi, 0.9 * Pi)), 2.2 * f.scale), Outline);
    canvas.paint(stroke(mapped(f, arc({5.5, 16}, 5.5, 4.5, 0.1 * Pi, 0.9 * Pi)), 2.2 * f.scale), Outline);
  }
  // Nose and whiskers.
  const std::vector<Point> nose = {{-5, 9}, {5, 9}, {0, 14}};
  outlined(canvas, polygon(mapped(f, nose)), Pink, w * 0.5);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      const std::vector<Point> whisker = {{side * 22.0, 12.0 + i * 4}, {side * 54.0, 6.0 + i * 8}};
      canvas.paint(stroke(mapped(f, whisker), 1.3 * f.scale), withAlpha(Outline, 0.85f));
    }
  }
}

void drawLimb(Canvas& canvas, const Frame& f, Point root, double angle, double length, double thickness, bool foot) {
  // The limb runs from root along its frame's local y axis for length units. Feet end in a flat
  // 0.75 by 0.55 ellipse of the thickness, hands in a round paw of 0.6.
  const Frame limb = f.rotatedAbout(root.x, root.y, angle);
  const double w = OutlineWidth * f.scale;
  const Shape arm = stroke(mapped(limb, {{0, 0}, {0, length}}), thickness * f.scale);
  outlined(canvas, arm, Fur, w);
  const Shape paw = foot ? ellipseIn(limb, 0, length, thickness * 0.75, thickness * 0.55)
                         : ellipseIn(limb, 0, length, thickness * 0.6, thickness * 0.6);
  outlined(canvas, paw, Cream, w);
}

}  // namespace

void drawMusicSign(Canvas& canvas, Point at, double size, Rgba colour) {
  // The note head lies at `at`, and size is the stem height rising from the head's right side,
  // with the flag curving back down from the top.
  canvas.paint(ellipse({at.x, at.y}, size * 0.32, size * 0.24, -0.4), colour);
  canvas.paint(stroke({{at.x + size * 0.28, at.y - size * 0.05}, {at.x + size * 0.28, at.y - size}}, size * 0.09),
               colour);
  canvas.paint(stroke(cubicBezier({at.x + size * 0.28, at.y - size}, {at.x + size * 0.45, at.y - size * 0.8},
                                  {at.x + size * 0.7, at.y - size * 0.7}, {at.x + size * 0.6, at.y - size * 0.38}),
                      size * 0.1),
               colour);
}

void drawMascot(Canvas& canvas, const MascotPose& pose) {
  const Frame body {pose.origin, pose.scale, pose.lean};
  const double w = OutlineWidth * pose.scale;
  // The head-only pose draws the head at the body origin itself, with neither the 40-unit neck
  // offset nor headTilt.
  if (pose.headOnly) {
    drawHead(canvas, body, pose);
    return;
  }
  // Each unit of breathe widens the torso and the belly by 3 percent.
  const double swell = 1 + 0.03 * pose.breathe;
  // Tail behind the body.
  {
    const double s = pose.tailSwing;
    const std::vector<Point> tail =
        cubicBezier({22, 70}, {70 + 10 * s, 70}, {62 + 22 * s, 20}, {48 + 34 * s, -8 - 6 * s});
    std::vector<double> widths;
    for (size_t i = 0; i < tail.size(); ++i)
      widths.push_back(15 - 5.0 * static_cast<double>(i) / static_cast<double>(tail.size()));
    std::vector<double> outer = widths;
    // Twice the outline width is added so that the outline shows OutlineWidth on each side of the
    // fur.
    for (double& width : outer) width += 2 * OutlineWidth;
    const std::vector<Point> placed = mapped(body, tail);
    std::vector<double> scaled, scaledOuter;
    for (size_t i = 0; i < widths.size(); ++i) {
      scaled.push_back(widths[i] * pose.scale);
      scaledOuter.push_back(outer[i] * pose.scale);
    }
    canvas.paint(stroke(placed, scaledOuter), Outline);
    canvas.paint(stroke(placed, scaled), Fur);
    // The last six points of the tail are repainted dark at the tail's final width.
    const std::vector<Point> tip(placed.end() - 6, placed.end());
    canvas.paint(stroke(tip, std::vector<double>(tip.size(), scaled.back())), FurDark);
  }
  // Legs and feet.
  const double legY = pose.sitting ? 72 : 66;
  const double legLength = pose.sitting ? 14 : 26;
  // A positive swing raises the leg outward (the left one to the picture's left).
  drawLimb(canvas, body, {-20, legY}, pose.leftLeg + (pose.sitting ? 0.9 : 0), legLength, 17, true);
  // The right leg's angle is negated so that the same positive value turns both legs to mirror
  // each other.
  drawLimb(canvas, body, {20, legY}, -pose.rightLeg - (pose.sitting ? 0.9 : 0), legLength, 17, true);
  // Body with belly.
  const Shape torso = ellipseIn(body, 0, 40, 38 * swell, 44 * swell);
  outlined(canvas, torso, radialGradient(body(-10, 25), 60 * pose.scale, shade(Fur, 1.1f), Fur), w);
  canvas.paintClipped(ellipseIn(body, 0, 50, 24 * swell, 31 * swell), torso, solid(Cream));
  for (int side : {-1, 1})
    for (int i = 0; i < 2; ++i)
      canvas.paintClipped(
          stroke(mapped(body, {{side * 38.0, 28.0 + i * 13}, {side * 28.0, 30.0 + i * 13}}), 3.5 * pose.scale), torso,
          solid(FurDark));
  // Arms (angles measured from hanging down, outward positive).
  drawLimb(canvas, body, {-27, 20}, pose.leftArm, 34, 13, false);
  drawLimb(canvas, body, {27, 20}, -pose.rightArm, 34, 13, false);
  if (pose.baton) {
    // The same transform drawLimb uses for the right arm, so the baton's frame begins exactly at
    // the paw at (0, 34).
    const Frame arm = body.rotatedAbout(27, 20, -pose.rightArm);
    // The baton continues the arm beyond the paw, a little turned inward.
    const Frame hand = arm.rotatedAbout(0, 34, 0.35);
    canvas.paint(stroke(mapped(hand, {{0, -4}, {0, 52}}), 5.2 * pose.scale), Outline);
    canvas.paint(stroke(mapped(hand, {{0, -4}, {0, 52}}), 3.0 * pose.scale), Rgba {0.97f, 0.95f, 0.9f, 1});
    canvas.paint(circle(hand(0, -2), 3.6 * pose.scale), Rgba {0.45f, 0.25f, 0.12f, 1});
    // The paw is repainted over the baton so that it appears to grip it.
    outlined(canvas, ellipseIn(arm, 0, 34, 7.8, 7.8), Cream, w);
  }
  // Head on top, tilted about the neck.
  const Frame head = body.rotatedAbout(0, -40, pose.headTilt);
  drawHead(canvas, head, pose);
}
