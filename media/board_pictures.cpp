// The grid screens' pictures: the area markers and lecture panels (Images44) and the pitch board,
// the cell marker, the small marker and the lesson choice's octave picture (Images53).

#include "media/board_pictures.h"

#include <cmath>
#include <string>

#include "media/canvas.h"
#include "media/mascot.h"
#include "media/picture_drawing.h"
#include "media/stroke_font.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

const char* const SemitoneNames[13] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};

bool isBlackColumn(int32_t column) {
  const int32_t s = column % 12;
  return s == 1 || s == 3 || s == 6 || s == 8 || s == 10;
}

// The board: 13 semitone columns in each of the four octave rows, white-key columns light,
// black-key columns a shade darker, each cell labelled with its note, one-pixel grid lines in
// the gaps between the painters' cells.
void drawBoardPicture(Canvas& canvas) {
  const Rgba whiteKey {0.985f, 0.975f, 0.94f, 1};
  const Rgba blackKey {0.85f, 0.87f, 0.92f, 1};
  const Rgba line {0.45f, 0.45f, 0.52f, 1};
  const Rgba label {0.45f, 0.45f, 0.55f, 1};
  for (int32_t row = 0; row < 4; ++row) {
    // Window y of the row (bottom and top pixel rows) in picture rows: the top pixel row is the
    // smaller picture row.
    const double top = boardPictureRow(boardRowTop(row) - 1);
    const double bottom = boardPictureRow(boardRowBottom(row)) + 1;
    for (int32_t column = 0; column < 13; ++column) {
      const double left = boardPictureColumn(boardColumnLeft(column));
      const double right = boardPictureColumn(column == 12 ? BoardRight : boardColumnLeft(column + 1) - 1);
      const Rgba face = isBlackColumn(column) ? blackKey : whiteKey;
      canvas.paint(rectangle(left, top, right, bottom),
                   linearGradient({0, top}, {0, bottom}, shade(face, 1.03f), shade(face, 0.96f)));
      const std::string name = std::string(SemitoneNames[column]) + std::to_string(2 + row + (column == 12 ? 1 : 0));
      drawStrokeText(canvas, name, (left + right) / 2, top + 18, 11, 1.6, label, TextAlign::Centre);
    }
  }
  // Grid lines on the unit gaps: vertical ones left of every column and at the right edge,
  // horizontal ones below every row and above the top row.
  for (int32_t column = 0; column <= 13; ++column) {
    const int32_t windowX = column == 13 ? BoardRight : boardColumnLeft(column) - 1;
    const double x = boardPictureColumn(windowX);
    canvas.paint(rectangle(x, boardPictureRow(boardRowTop(3)), x + 1, boardPictureRow(boardRowBottom(0) - 1) + 1),
                 line);
  }
  for (int32_t row = 0; row <= 4; ++row) {
    const int32_t windowY = row == 4 ? boardRowTop(3) : boardRowBottom(row) - 1;
    const double y = boardPictureRow(windowY);
    canvas.paint(rectangle(boardPictureColumn(boardColumnLeft(0) - 1), y, boardPictureColumn(BoardRight) + 1, y + 1),
                 line);
  }
}

// The marker symbol: a ring with a centre dot and four ticks, like a sight.
void drawSight(Canvas& canvas, Point centre, double radius, Rgba colour) {
  const Rgba edge {1, 1, 1, 0.9f};
  const double width = std::max(2.0, radius * 0.22);
  canvas.paint(ring(centre, radius, width + 2), edge);
  canvas.paint(ring(centre, radius, width), colour);
  for (int32_t i = 0; i < 4; ++i) {
    const double a = Pi / 2 * i;
    const Point from {centre.x + std::cos(a) * radius * 0.55, centre.y + std::sin(a) * radius * 0.55};
    const Point to {centre.x + std::cos(a) * radius * 1.45, centre.y + std::sin(a) * radius * 1.45};
    canvas.paint(stroke({from, to}, width * 0.8 + 2), edge);
    canvas.paint(stroke({from, to}, width * 0.8), colour);
  }
  canvas.paint(circle(centre, width * 0.7), colour);
}

// The lesson choice's octave picture: four keyboard octaves C..C, octave 2 at the bottom, each in
// the band the screen shades (x 9..790, band b from y 6 + 118 b to 123 + 118 b above the
// picture's bottom).
void drawOctaveBandsPicture(Canvas& canvas) {
  const Rgba ink {0.25f, 0.25f, 0.32f, 1};
  for (int32_t band = 0; band < 4; ++band) {
    const double top = 1024 - (123 + 118 * band);
    const double bottom = 1024 - (6 + 118 * band);
    const double left = 9, right = 790;
    canvas.paint(roundedRectangle(left, top, right, bottom, 6), Rgba {0.93f, 0.9f, 0.82f, 1});
    const double keysLeft = left + 90, keysRight = right - 8;
    const double keyWidth = (keysRight - keysLeft) / 8;
    for (int32_t k = 0; k < 8; ++k) {
      const Shape key =
          roundedRectangle(keysLeft + k * keyWidth + 1, top + 6, keysLeft + (k + 1) * keyWidth - 1, bottom - 6, 4);
      canvas.paint(grow(key, 1), ink);
      canvas.paint(key, linearGradient({0, top}, {0, bottom}, Rgba {1, 1, 1, 1}, Rgba {0.92f, 0.92f, 0.9f, 1}));
      static const char* const letters[8] = {"C", "D", "E", "F", "G", "A", "B", "C"};
      const std::string name = std::string(letters[k]) + std::to_string(2 + band + (k == 7 ? 1 : 0));
      drawStrokeText(canvas, name, keysLeft + (k + 0.5) * keyWidth, bottom - 14, 13, 2, ink, TextAlign::Centre);
    }
    const double blackAfter[5] = {1, 2, 4, 5, 6};
    for (double after : blackAfter) {
      const double x = keysLeft + after * keyWidth;
      const Shape key =
          roundedRectangle(x - keyWidth * 0.3, top + 6, x + keyWidth * 0.3, top + 6 + (bottom - top - 12) * 0.58, 3);
      canvas.paint(key,
                   linearGradient({0, top}, {0, bottom}, Rgba {0.3f, 0.3f, 0.36f, 1}, Rgba {0.08f, 0.08f, 0.1f, 1}));
    }
    drawStrokeText(canvas, "OCTAVE", left + 44, top + 50, 12, 2, ink, TextAlign::Centre);
    drawStrokeText(canvas, std::to_string(2 + band), left + 44, top + 84, 26, 4, Rgba {0.75f, 0.35f, 0.1f, 1},
                   TextAlign::Centre);
  }
}

// Area markers, placed 30 pixels left of the area's cross and 10 below the strip: the marker's
// centre lies on the cross in the middle of the highlight band (column 30, row 85).
void drawAreaMarkerPicture(Canvas& canvas, int32_t entry) {
  const Point centre {30, 85.5};
  const Rgba colours[3] = {{0.15f, 0.35f, 0.9f, 1}, {0.9f, 0.12f, 0.1f, 1}, {0.1f, 0.7f, 0.2f, 1}};
  const Rgba colour = colours[entry - 1];
  drawSight(canvas, centre, 24, colour);
  // A flag above the sight says what the area is: a tick for the target, a cross for a wrong
  // answer, an arrow head for a pointed place.
  const Point flag {centre.x + 34, centre.y - 44};
  canvas.paint(circle(flag, 15), Rgba {1, 1, 1, 1});
  canvas.paint(ring(flag, 15, 3), colour);
  canvas.paint(stroke({{centre.x + 16, centre.y - 20}, {flag.x - 10, flag.y + 11}}, 3), colour);
  if (entry == 3) {
    canvas.paint(stroke({{flag.x - 7, flag.y}, {flag.x - 2, flag.y + 6}, {flag.x + 8, flag.y - 7}}, 3.5), colour);
  } else if (entry == 2) {
    canvas.paint(stroke({{flag.x - 6, flag.y - 6}, {flag.x + 6, flag.y + 6}}, 3.5), colour);
    canvas.paint(stroke({{flag.x - 6, flag.y + 6}, {flag.x + 6, flag.y - 6}}, 3.5), colour);
  } else {
    canvas.paint(polygon({{flag.x - 6, flag.y - 7}, {flag.x + 8, flag.y}, {flag.x - 6, flag.y + 7}}), colour);
  }
}

// The lecture panels of the introduction: a card with a picture of what the lecture is about.
void drawLecturePanel(Canvas& canvas, int32_t entry) {
  const double size = canvas.width();
  const double margin = size * 0.06;
  const Shape card = roundedRectangle(margin, margin, size - margin, size - margin, size * 0.05);
  canvas.paint(grow(card, size * 0.006), Rgba {0.5f, 0.42f, 0.3f, 1});
  canvas.paint(card, linearGradient({0, 0}, {0, size}, Rgba {1, 0.99f, 0.95f, 1}, Rgba {0.96f, 0.92f, 0.82f, 1}));
  const double s = size / 1024;
  for (int32_t i = 0; i < 5; ++i)
    canvas.paint(stroke({{140 * s, (250 + 40 * i) * s}, {884 * s, (250 + 40 * i) * s}}, 3 * s),
                 Rgba {0.35f, 0.33f, 0.3f, 1});
  for (int32_t i = 0; i < 7; ++i)
    drawMusicSign(canvas, {(220 + 95 * i) * s, (370 - 20 * ((i * entry) % 6)) * s}, 90 * s,
                  Rgba {0.15f, 0.2f, 0.4f, 1});
  MascotPose pose;
  pose.origin = {512 * s, 660 * s};
  pose.scale = 2.2 * s;
  pose.mouthOpen = (entry % 3) * 0.35;
  pose.eyes = entry % 2 ? EyeKind::Happy : EyeKind::Open;
  pose.rightArm = 1.0 + 0.3 * (entry % 4);
  pose.leftArm = 0.6;
  drawMascot(canvas, pose);
}

}  // namespace

void drawImages44Picture(Canvas& canvas, int32_t entry) {
  if (entry <= 3) return drawAreaMarkerPicture(canvas, entry);
  drawLecturePanel(canvas, entry);
}

void drawImages53Picture(Canvas& canvas, int32_t entry) {
  switch (entry) {
    case 1: drawBoardPicture(canvas); break;
    case 2:
      // The cell marker is drawn 25 pixels left of the cell's lower-left corner and 24 above it:
      // its centre (63.5, 76.5) falls on the middle of a semitone cell (38.5 right, 75.5 up).
      drawSight(canvas, {63.5, 76.5}, 17, Rgba {0.95f, 0.5f, 0.05f, 1});
      break;
    case 3:
      // The small marker stands in the gap of the "Max         =" text and before the answer
      // time: centred at (20, 44).
      drawSight(canvas, {20, 44}, 10, Rgba {0.95f, 0.5f, 0.05f, 1});
      break;
    default: drawOctaveBandsPicture(canvas); break;
  }
}
