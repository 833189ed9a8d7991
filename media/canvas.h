#pragma once
// A small anti-aliased 2D painter for the generated pictures. Coordinates are picture pixels with
// the origin at the top left and y downward; pixel (i, j) covers [i, i+1) x [j, j+1). Shapes are
// painted by their signed distance (negative inside), which gives one pixel of smooth edge.
// Colours are straight RGBA in 0..1; painting composites "over" in premultiplied form.

#include <cstdint>
#include <functional>
#include <vector>

#include "media/picture_archive_writer.h"

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba withAlpha(Rgba colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }
Rgba mixColours(Rgba from, Rgba to, float t);
Rgba shade(Rgba colour, float factor);  // factor < 1 darker, > 1 lighter (towards white)

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double left, top, right, bottom;
};

// A shape: its bounding box and its signed distance at a point (negative inside).
struct Shape {
  Box bounds;
  std::function<double(double, double)> distance;
};

using Paint = std::function<Rgba(double, double)>;

class Canvas {
 public:
  Canvas(int32_t width, int32_t height);
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

  void paint(const Shape& shape, Rgba colour);
  void paint(const Shape& shape, const Paint& paint);
  // Paints through a stencil: only where the mask shape covers (intersection).
  void paintClipped(const Shape& shape, const Shape& clip, const Paint& paint);

  // The straight-alpha RGBA bytes; fully transparent pixels take the colour of their drawn
  // neighbourhood (alpha stays 0), so that filtering never darkens the edges.
  RgbaPicture picture() const;

  Rgba pixel(int32_t x, int32_t y) const;  // straight colour of a pixel

 private:
  int32_t width_, height_;
  std::vector<float> premultiplied_;  // r, g, b, a per pixel
};

// Shapes.
Shape circle(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY, double angleRadians = 0);
Shape rectangle(double left, double top, double right, double bottom);
Shape roundedRectangle(double left, double top, double right, double bottom, double radius);
Shape polygon(const std::vector<Point>& points);  // non-zero winding
Shape ring(Point centre, double radius, double width);
// A stroke along a polyline with round joins and caps; width per point (linear in between).
Shape stroke(const std::vector<Point>& points, double width);
Shape stroke(const std::vector<Point>& points, const std::vector<double>& widths);
Shape unionOf(const std::vector<Shape>& shapes);
Shape subtract(const Shape& shape, const Shape& hole);

// Curves as polylines.
std::vector<Point> cubicBezier(Point p0, Point p1, Point p2, Point p3, int32_t segments = 24);
std::vector<Point> quadraticBezier(Point p0, Point p1, Point p2, int32_t segments = 16);
// An elliptical arc from angle a0 to a1 (radians, y downward so positive angles turn clockwise on
// screen).
std::vector<Point> arc(Point centre, double radiusX, double radiusY, double a0, double a1, int32_t segments = 24);
void append(std::vector<Point>& path, const std::vector<Point>& more);

// Paints.
Paint solid(Rgba colour);
Paint linearGradient(Point from, Point to, Rgba fromColour, Rgba toColour);
Paint radialGradient(Point centre, double radius, Rgba inner, Rgba outer);

// The shape grown by `amount` pixels on every side (negative shrinks).
Shape grow(const Shape& shape, double amount);
// The shape moved by (dx, dy).
Shape translate(const Shape& shape, double dx, double dy);

// A smooth curve through the points (Catmull-Rom), `segments` pieces between two points.
std::vector<Point> smoothCurve(const std::vector<Point>& points, int32_t segments = 10);
