/*
 * Shapes are a bounding box plus a signed-distance closure, and the builders below compose them by
 * capturing earlier shapes inside new lambdas (grow, translate, unionOf, subtract). Each
 * Canvas::paint call goes through paintClipped with a clip that covers everything. paintClipped
 * samples the distance at each pixel centre of the box shared by shape and clip, turns it into
 * coverage and composites "over" into premultiplied floats. picture() then converts the floats to
 * straight bytes and gives transparent pixels a colour. The curve helpers return polylines for
 * stroke and polygon.
 */
#include "media/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Projects the point onto segment a-b, clamps the parameter to the segment and subtracts half the
// width interpolated at that parameter. A zero-length segment uses t = 0. Example: a (0,0), b
// (10,0), widths 2 and 4, point (5,3): t = 0.5, distance 3, half width 1.5, result 1.5.
double segmentDistance(double px, double py, Point a, Point b, double wa, double wb) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey) - (wa + t * (wb - wa)) / 2;
}

// Grows every point by margin on all sides; with no points the box stays inverted.
Box boundsOf(const std::vector<Point>& points, double margin) {
  Box box {1e30, 1e30, -1e30, -1e30};
  for (const Point& p : points) {
    box.left = std::min(box.left, p.x - margin);
    box.top = std::min(box.top, p.y - margin);
    box.right = std::max(box.right, p.x + margin);
    box.bottom = std::max(box.bottom, p.y + margin);
  }
  return box;
}

// Clamps to 0..1 before scaling so that out-of-range floats cannot wrap, then rounds to the
// nearest byte.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Rgba mixColours(Rgba from, Rgba to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Factors up to 1 scale r, g and b toward black. Above 1 the colour mixes toward white by factor -
// 1, capped at 1: 1.03 moves it 3% of the way. Alpha is kept in both cases.
Rgba shade(Rgba colour, float factor) {
  if (factor <= 1) return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
  const float t = std::min(factor - 1, 1.0f);
  return mixColours(colour, {1, 1, 1, colour.a}, t);
}

// Four floats per pixel, all zero: the canvas starts as transparent black.
Canvas::Canvas(int32_t width, int32_t height)
    : width_(width), height_(height), premultiplied_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::paint(const Shape& shape, Rgba colour) { paint(shape, solid(colour)); }

void Canvas::paint(const Shape& shape, const Paint& paint) {
  // The clip's distance is -1e9 everywhere, so in paintClipped's max the shape's distance always
  // wins.
  paintClipped(shape, Shape {{-1e9, -1e9, 1e9, 1e9}, [](double, double) { return -1e9; }}, paint);
}

void Canvas::paintClipped(const Shape& shape, const Shape& clip, const Paint& paint) {
  const Box& b = shape.bounds;
  // The scanned pixels are the intersection of the two boxes, widened by one pixel for the soft
  // edge and clamped to the canvas.
  const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(std::max(b.left, clip.bounds.left))) - 1);
  const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(std::max(b.top, clip.bounds.top))) - 1);
  const int32_t x1 = std::min(width_ - 1, static_cast<int32_t>(std::ceil(std::min(b.right, clip.bounds.right))) + 1);
  const int32_t y1 = std::min(height_ - 1, static_cast<int32_t>(std::ceil(std::min(b.bottom, clip.bounds.bottom))) + 1);
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      const double cx = x + 0.5, cy = y + 0.5;
      // Taking the larger of the two distances gives the intersection of shape and clip.
      const double d = std::max(shape.distance(cx, cy), clip.distance(cx, cy));
      // One pixel of ramp: a centre on the edge (d = 0) gets half coverage, d <= -0.5 full
      // coverage and d >= 0.5 none. For example d = 0.2 gives 0.3.
      const double coverage = std::clamp(0.5 - d, 0.0, 1.0);
      if (coverage <= 0) continue;
      // The paint is evaluated only for covered pixels, at the pixel centre.
      const Rgba colour = paint(cx, cy);
      const float alpha = static_cast<float>(coverage) * std::clamp(colour.a, 0.0f, 1.0f);
      float* p = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
      const float keep = 1 - alpha;
      // Premultiplied "over": new = source * alpha + destination * (1 - alpha), the same for each
      // channel and for alpha.
      p[0] = colour.r * alpha + p[0] * keep;
      p[1] = colour.g * alpha + p[1] * keep;
      p[2] = colour.b * alpha + p[2] * keep;
      p[3] = alpha + p[3] * keep;
    }
  }
}

Rgba Canvas::pixel(int32_t x, int32_t y) const {
  const float* p = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
  // A pixel never painted has zero alpha and reads as transparent black instead of dividing by
  // zero.
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

RgbaPicture Canvas::picture() const {
  RgbaPicture picture;
  picture.width = width_;
  picture.height = height_;
  picture.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  // Straight colours; `known` marks pixels whose colour is defined.
  std::vector<float> colour(static_cast<size_t>(width_) * height_ * 3, 0.0f);
  std::vector<uint8_t> known(static_cast<size_t>(width_) * height_, 0);
  // These accumulate premultiplied colour and alpha, so the fallback colour is the alpha-weighted
  // mean of all drawn pixels.
  double sum[3] = {0, 0, 0};
  double weight = 0;
  for (int32_t i = 0; i < width_ * height_; ++i) {
    const float* p = &premultiplied_[static_cast<size_t>(i) * 4];
    // Whether a pixel counts as drawn is decided on the rounded byte: a tiny alpha that rounds to
    // 0 is treated as undrawn.
    const uint8_t alpha = toByte(p[3]);
    picture.pixels[static_cast<size_t>(i) * 4 + 3] = alpha;
    if (alpha == 0) continue;
    for (int32_t c = 0; c < 3; ++c) {
      colour[static_cast<size_t>(i) * 3 + c] = p[c] / p[3];
      sum[c] += p[c];
    }
    weight += p[3];
    known[static_cast<size_t>(i)] = 1;
  }
  // Let the colour of drawn pixels bleed a few pixels into the transparent ones.
  for (int32_t pass = 0; pass < 3; ++pass) {
    // The pass reads only pixels known before it and writes marks into the copy, so each pass
    // spreads the colour exactly one pixel further. Three passes reach at most three pixels,
    // diagonals included.
    std::vector<uint8_t> next = known;
    for (int32_t y = 0; y < height_; ++y) {
      for (int32_t x = 0; x < width_; ++x) {
        const size_t i = static_cast<size_t>(y) * width_ + x;
        if (known[i]) continue;
        float total[3] = {0, 0, 0};
        int32_t count = 0;
        for (int32_t dy = -1; dy <= 1; ++dy) {
          for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t n = static_cast<size_t>(ny) * width_ + nx;
            if (!known[n]) continue;
            for (int32_t c = 0; c < 3; ++c) total[c] += colour[n * 3 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        // The straight colour becomes the plain mean of its known neighbours, each neighbour
        // weighted equally.
        for (int32_t c = 0; c < 3; ++c) colour[i * 3 + c] = total[c] / static_cast<float>(count);
        next[i] = 1;
      }
    }
    known.swap(next);
  }
  // Pixels that are still unknown after the spreading take the weighted average; on a canvas with
  // nothing drawn that is black.
  const float average[3] = {weight > 0 ? static_cast<float>(sum[0] / weight) : 0.0f,
                            weight > 0 ? static_cast<float>(sum[1] / weight) : 0.0f,
                            weight > 0 ? static_cast<float>(sum[2] / weight) : 0.0f};
  for (size_t i = 0; i < known.size(); ++i)
    for (int32_t c = 0; c < 3; ++c) picture.pixels[i * 4 + c] = toByte(known[i] ? colour[i * 3 + c] : average[c]);
  return picture;
}

Shape circle(Point centre, double radius) {
  return {{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
          [=](double x, double y) { return std::hypot(x - centre.x, y - centre.y) - radius; }};
}

// The point is rotated into the ellipse's own axes, and k0 (k0 - 1) / k1 estimates the distance
// from the ellipse's implicit function. At the exact centre k1 is 0, and the code returns minus
// the smaller radius instead. The box uses the larger radius on both axes so that it holds the
// ellipse at any angle.
Shape ellipse(Point centre, double radiusX, double radiusY, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double reach = std::max(radiusX, radiusY);
  return {{centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach}, [=](double x, double y) {
            const double dx = x - centre.x, dy = y - centre.y;
            const double u = dx * c + dy * s, v = -dx * s + dy * c;
            const double k0 = std::hypot(u / radiusX, v / radiusY);
            const double k1 = std::hypot(u / (radiusX * radiusX), v / (radiusY * radiusY));
            if (k1 <= 0) return -std::min(radiusX, radiusY);
            return k0 * (k0 - 1) / k1;
          }};
}

Shape rectangle(double left, double top, double right, double bottom) {
  return roundedRectangle(left, top, right, bottom, 0);
}

// Box distance with the half extents shrunk by the radius and the radius taken off again: this
// rounds the corners and leaves the straight sides in place. Radius 0, as rectangle passes, gives
// sharp corners.
Shape roundedRectangle(double left, double top, double right, double bottom, double radius) {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  return {{left, top, right, bottom}, [=](double x, double y) {
            const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
            return outside + std::min(std::max(qx, qy), 0.0) - radius;
          }};
}

// The magnitude is the distance to the nearest edge and the sign comes from the winding number. An
// upward edge with the point on its left adds one, a downward edge with the point on its right
// subtracts one, and any non-zero total means inside.
Shape polygon(const std::vector<Point>& points) {
  return {boundsOf(points, 0), [points](double x, double y) {
            double nearest = 1e30;
            int32_t winding = 0;
            const size_t n = points.size();
            for (size_t i = 0; i < n; ++i) {
              const Point a = points[i], b = points[(i + 1) % n];
              nearest = std::min(nearest, segmentDistance(x, y, a, b, 0, 0));
              if (a.y <= y) {
                if (b.y > y && (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) > 0) ++winding;
              } else if (b.y <= y && (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) < 0) {
                --winding;
              }
            }
            return winding != 0 ? -nearest : nearest;
          }};
}

// Distance from the circle of the given radius, less half the width: a band of that width centred
// on the radius.
Shape ring(Point centre, double radius, double width) {
  const double outer = radius + width / 2;
  return {{centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer},
          [=](double x, double y) { return std::abs(std::hypot(x - centre.x, y - centre.y) - radius) - width / 2; }};
}

Shape stroke(const std::vector<Point>& points, double width) {
  return stroke(points, std::vector<double>(points.size(), width));
}

Shape stroke(const std::vector<Point>& points, const std::vector<double>& widths) {
  const double widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  // The box allows half the widest width plus one pixel. Widths are indexed per point, so there
  // must be at least as many as points.
  return {boundsOf(points, widest / 2 + 1), [points, widths](double x, double y) {
            // A single point paints a disc whose diameter is its width. With no points the loop
            // never runs, and the 1e30 distance paints nothing.
            if (points.size() == 1) return std::hypot(x - points[0].x, y - points[0].y) - widths[0] / 2;
            double nearest = 1e30;
            for (size_t i = 0; i + 1 < points.size(); ++i)
              nearest = std::min(nearest, segmentDistance(x, y, points[i], points[i + 1], widths[i], widths[i + 1]));
            return nearest;
          }};
}

Shape unionOf(const std::vector<Shape>& shapes) {
  Box box {1e30, 1e30, -1e30, -1e30};
  for (const Shape& shape : shapes) {
    box.left = std::min(box.left, shape.bounds.left);
    box.top = std::min(box.top, shape.bounds.top);
    box.right = std::max(box.right, shape.bounds.right);
    box.bottom = std::max(box.bottom, shape.bounds.bottom);
  }
  // The nearest member's distance: a point is inside the union when it is inside any member.
  return {box, [shapes](double x, double y) {
            double d = 1e30;
            for (const Shape& shape : shapes) d = std::min(d, shape.distance(x, y));
            return d;
          }};
}

// Inside the shape and outside the hole; the bounds are the shape's own, since the hole only
// removes area.
Shape subtract(const Shape& shape, const Shape& hole) {
  return {shape.bounds,
          [shape, hole](double x, double y) { return std::max(shape.distance(x, y), -hole.distance(x, y)); }};
}

// Returns segments + 1 points, with both end points included exactly.
std::vector<Point> cubicBezier(Point p0, Point p1, Point p2, Point p3, int32_t segments) {
  std::vector<Point> points;
  for (int32_t i = 0; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments, u = 1 - t;
    points.push_back({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                      u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
  }
  return points;
}

std::vector<Point> quadraticBezier(Point p0, Point p1, Point p2, int32_t segments) {
  std::vector<Point> points;
  for (int32_t i = 0; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments, u = 1 - t;
    points.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  return points;
}

// Steps through equal angle increments from a0 to a1, segments + 1 points in all.
std::vector<Point> arc(Point centre, double radiusX, double radiusY, double a0, double a1, int32_t segments) {
  std::vector<Point> points;
  for (int32_t i = 0; i <= segments; ++i) {
    const double a = a0 + (a1 - a0) * i / segments;
    points.push_back({centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)});
  }
  return points;
}

void append(std::vector<Point>& path, const std::vector<Point>& more) {
  path.insert(path.end(), more.begin(), more.end());
}

Paint solid(Rgba colour) {
  return [colour](double, double) { return colour; };
}

Paint linearGradient(Point from, Point to, Rgba fromColour, Rgba toColour) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  // The floor on lengthSquared avoids dividing by zero when both ends coincide; t then clamps to
  // one end.
  const double lengthSquared = std::max(dx * dx + dy * dy, 1e-9);
  return [=](double x, double y) {
    // t is the projection of the point onto the from-to direction, clamped to 0..1. A vertical
    // gradient such as ({0, top}, {0, bottom}) therefore varies only with y.
    const double t = std::clamp(((x - from.x) * dx + (y - from.y) * dy) / lengthSquared, 0.0, 1.0);
    return mixColours(fromColour, toColour, static_cast<float>(t));
  };
}

Paint radialGradient(Point centre, double radius, Rgba inner, Rgba outer) {
  return [=](double x, double y) {
    const double t = std::clamp(std::hypot(x - centre.x, y - centre.y) / radius, 0.0, 1.0);
    return mixColours(inner, outer, static_cast<float>(t));
  };
}

// Subtracting a constant from the distance moves the edge outward by that amount, and the box
// grows by the same amount.
Shape grow(const Shape& shape, double amount) {
  const Box& b = shape.bounds;
  return {{b.left - amount, b.top - amount, b.right + amount, b.bottom + amount},
          [shape, amount](double x, double y) { return shape.distance(x, y) - amount; }};
}

Shape translate(const Shape& shape, double dx, double dy) {
  const Box& b = shape.bounds;
  // Samples the original shape at the point moved back by the offset.
  return {{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy},
          [shape, dx, dy](double x, double y) { return shape.distance(x - dx, y - dy); }};
}

std::vector<Point> smoothCurve(const std::vector<Point>& points, int32_t segments) {
  std::vector<Point> curve;
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // The first and last points stand in for their own missing outer neighbours, so the curve runs
    // through every given point.
    const Point p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1],
                p3 = points[i + 2 < n ? i + 2 : n - 1];
    // Each span contributes segments points starting at its first point. The final point is added
    // once after the loop, so n points give (n - 1) * segments + 1 points, one point gives just
    // itself and none give an empty curve.
    for (int32_t s = 0; s < segments; ++s) {
      const double t = static_cast<double>(s) / segments, t2 = t * t, t3 = t2 * t;
      curve.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                              (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                       0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                              (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
    }
  }
  if (n > 0) curve.push_back(points.back());
  return curve;
}
