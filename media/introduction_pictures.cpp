// The introduction's pictures: the talking mascot (bodies and mouth layers), the Welcome walk-in,
// the extra figures, the lecture cards and the Images54 panel pictures.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "media/canvas.h"
#include "media/mascot.h"
#include "media/picture_drawing.h"
#include "media/stroke_font.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int32_t FigureWidth = 190;
constexpr int32_t FigureHeight = 210;

const Rgba CardPaper {0.97f, 0.96f, 0.92f, 1};
const Rgba CardFrame {0.55f, 0.35f, 0.6f, 1};
const Rgba Ink {0.2f, 0.22f, 0.3f, 1};
const Rgba Metal {0.55f, 0.57f, 0.62f, 1};
const Rgba Screen {0.15f, 0.25f, 0.4f, 1};
const Rgba Cone {0.12f, 0.12f, 0.14f, 1};
const Rgba NoteBlue {0.2f, 0.35f, 0.75f, 1};

// The mouth openings of the talking cycle's pictures A, B, C and of the rest mouth D.
constexpr std::array<double, 4> MouthOpenings {0.35, 0.65, 0.95, 0.0};

// The talking figures share one head place, so that every figure's mouth layer fits every body.
MascotPose figurePose(int32_t figure) {
  MascotPose pose;
  switch (figure) {
    case 1: pose.rightArm = 1.2; break;  // the click gesture: the paw goes up ...
    case 2: pose.rightArm = 1.6; break;
    case 3:
      pose.rightArm = 1.9;  // ... and presses
      pose.eyes = EyeKind::Wide;
      break;
    case 4:
      pose.leftArm = 1.5;  // explaining, a paw raised
      pose.lookX = -0.5;
      pose.tailSwing = 0.5;
      break;
    case 6:
      pose.leftArm = 2.2;  // both paws up
      pose.rightArm = 2.2;
      pose.eyes = EyeKind::Happy;
      break;
    case 7:
      pose.leftArm = 0.2;
      pose.rightArm = 0.2;
      pose.lookX = 0.7;
      pose.tailSwing = -0.6;
      break;
    default: break;
  }
  return pose;
}

Canvas renderPose(const MascotPose& pose) {
  Canvas canvas(FigureWidth, FigureHeight);
  drawMascot(canvas, pose);
  return canvas;
}

bool differs(const Canvas& a, const Canvas& b, int32_t x, int32_t y) {
  const Rgba p = a.pixel(x, y), q = b.pixel(x, y);
  const float d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
  return d > 0.03f;
}

// The pixels a mouth picture covers: wherever an open mouth changes the closed face, widened by
// two pixels so that the layer hides the closed mouth's edges.
const std::vector<uint8_t>& mouthRegion() {
  static const std::vector<uint8_t> region = [] {
    MascotPose pose = figurePose(0);
    pose.mouthOpen = 0;
    const Canvas closed = renderPose(pose);
    pose.mouthOpen = MouthOpenings[2];
    const Canvas widest = renderPose(pose);
    std::vector<uint8_t> changed(FigureWidth * FigureHeight, 0);
    for (int32_t y = 0; y < FigureHeight; ++y)
      for (int32_t x = 0; x < FigureWidth; ++x) changed[y * FigureWidth + x] = differs(closed, widest, x, y) ? 1 : 0;
    std::vector<uint8_t> grown(changed.size(), 0);
    for (int32_t y = 0; y < FigureHeight; ++y)
      for (int32_t x = 0; x < FigureWidth; ++x)
        for (int32_t dy = -2; dy <= 2 && !grown[y * FigureWidth + x]; ++dy)
          for (int32_t dx = -2; dx <= 2; ++dx) {
            const int32_t u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < FigureWidth && v < FigureHeight && changed[v * FigureWidth + u]) {
              grown[y * FigureWidth + x] = 1;
              break;
            }
          }
    return grown;
  }();
  return region;
}

// Copies the pixels of `source` inside (or, with inside false, outside) the mouth region.
void copyRegion(Canvas& canvas, const Canvas& source, bool inside) {
  const std::vector<uint8_t>& region = mouthRegion();
  canvas.paint(rectangle(0, 0, FigureWidth, FigureHeight), [&](double x, double y) {
    const int32_t i = std::clamp(static_cast<int32_t>(x), 0, FigureWidth - 1);
    const int32_t j = std::clamp(static_cast<int32_t>(y), 0, FigureHeight - 1);
    Rgba colour = source.pixel(i, j);
    if ((region[j * FigureWidth + i] != 0) != inside) colour.a = 0;
    return colour;
  });
}

// Figure `figure`'s body (layer 0) or its mouth picture A, B, C or D (layers 1..4).
void drawTalkingFigure(Canvas& canvas, int32_t figure, int32_t layer) {
  MascotPose pose = figurePose(figure);
  pose.mouthOpen = layer == 0 ? 0 : MouthOpenings[static_cast<size_t>(layer - 1)];
  if (layer == 0) {
    drawMascot(canvas, pose);
  } else {
    copyRegion(canvas, renderPose(pose), true);
  }
}

// A plain card: paper, a frame and a number, where the lecture shows no picture of its own.
void drawCard(Canvas& canvas, int32_t number) {
  const double w = canvas.width(), h = canvas.height();
  const double frame = std::max(2.0, std::min(w, h) * 0.02);
  canvas.paint(roundedRectangle(0, 0, w, h, frame * 3), CardFrame);
  canvas.paint(roundedRectangle(frame, frame, w - frame, h - frame, frame * 2), CardPaper);
  const double height = std::min(h * 0.3, w * 0.2);
  if (height >= 8) {
    drawStrokeText(canvas, std::to_string(number), w / 2, h / 2 + height / 2, height, height * 0.12,
                   withAlpha(CardFrame, 0.5f), TextAlign::Centre);
  }
}

// The Welcome walk-in: the mascot walks up from the back of the stage, growing, and stands still
// for the last picture.
void drawWalkIn(Canvas& canvas, int32_t entry) {
  MascotPose pose = figurePose(0);
  if (entry < 46) {
    const double t = (entry - 1) / 44.0;
    const double step = std::sin(entry * Pi / 3);
    pose.scale = 0.35 + 0.6 * t;
    pose.origin = {95 + 40 * (1 - t), 95 + 60 * (1 - t)};
    pose.leftLeg = 0.4 * step;
    pose.rightLeg = -0.4 * step;
    pose.leftArm = 0.5 - 0.3 * step;
    pose.rightArm = 0.5 + 0.3 * step;
    pose.tailSwing = step;
    pose.eyes = EyeKind::Happy;
  }
  drawMascot(canvas, pose);
}

void drawSpeaker(Canvas& canvas, Point centre, double radius) {
  canvas.paint(circle(centre, radius), Metal);
  canvas.paint(circle(centre, radius * 0.82), Cone);
  canvas.paint(circle(centre, radius * 0.3), shade(Metal, 0.7f));
}

void drawTitleArt(Canvas& canvas) {
  MascotPose pose;
  pose.scale = 1.6;
  pose.origin = {256, 250};
  pose.eyes = EyeKind::Happy;
  pose.rightArm = 2.4;
  pose.mouthOpen = 0.5;
  drawMascot(canvas, pose);
  for (int32_t i = 0; i < 4; ++i)
    drawMusicSign(canvas, {70.0 + 120 * i, 90.0 + 30 * (i % 2)}, 40, withAlpha(NoteBlue, 0.85f));
  drawStrokeText(canvas, "ZELVARO", 256, 500, 48, 7, NoteBlue, TextAlign::Centre);
}

void drawLaptop(Canvas& canvas) {
  canvas.paint(roundedRectangle(96, 120, 416, 330, 10), Metal);
  canvas.paint(rectangle(110, 134, 402, 316), Screen);
  canvas.paint(polygon({{76, 346}, {436, 346}, {476, 380}, {36, 380}}), shade(Metal, 0.85f));
  canvas.paint(rectangle(220, 352, 292, 366), shade(Metal, 0.7f));
  // The small built-in speakers on either side of the keyboard.
  drawSpeaker(canvas, {64, 363}, 11);
  drawSpeaker(canvas, {448, 363}, 11);
}

// A loudspeaker housing with its bass-reflex port low on the left: the port is the resonance the
// easy-test chapter circles, at (270, 180) on the screen with the picture at (155, 100).
void drawSpeakerBox(Canvas& canvas) {
  canvas.paint(roundedRectangle(80, 40, 330, 480, 18), Rgba {0.35f, 0.22f, 0.14f, 1});
  canvas.paint(roundedRectangle(92, 52, 318, 468, 12), Rgba {0.22f, 0.14f, 0.09f, 1});
  drawSpeaker(canvas, {205, 150}, 52);
  drawSpeaker(canvas, {215, 320}, 88);
  canvas.paint(circle({115, 432}, 17), shade(Metal, 0.8f));
  canvas.paint(circle({115, 432}, 13), Rgba {0.05f, 0.03f, 0.02f, 1});
}

}  // namespace

void drawImages0Picture(Canvas& canvas, int32_t entry) {
  if (entry == 0) {
    drawCard(canvas, 0);
  } else if (entry >= 1 && entry <= 25) {
    drawTalkingFigure(canvas, (entry - 1) / 5, (entry - 1) % 5);
  } else if (entry >= 26 && entry <= 29) {
    MascotPose pose = figurePose(entry - 25);  // read with the figures, not drawn by the introduction
    pose.mouthOpen = 0.3;
    drawMascot(canvas, pose);
  } else if (entry == 30) {
    // Figure 5: one whole picture, drawn alone.
    MascotPose pose = figurePose(0);
    pose.rightArm = 2.6;
    pose.leftArm = 0.4;
    pose.eyes = EyeKind::Happy;
    pose.mouthOpen = 0.4;
    drawMascot(canvas, pose);
  } else {
    drawCard(canvas, entry - 30);
  }
}

void drawImages1Picture(Canvas& canvas, int32_t entry) { drawWalkIn(canvas, entry); }

void drawImages14Picture(Canvas& canvas, int32_t entry) {
  if (entry == 1 || entry == 2) {
    MascotPose pose = figurePose(entry == 1 ? 6 : 7);
    pose.mouthOpen = 0;
    drawMascot(canvas, pose);
    return;
  }
  // The extra mouth: a surprised round mouth in the mouth layer's place.
  MascotPose pose = figurePose(0);
  pose.mouthOpen = 0.8;
  pose.eyes = EyeKind::Wide;
  copyRegion(canvas, renderPose(pose), true);
}

void drawImages50Picture(Canvas& canvas, int32_t entry) { drawCard(canvas, entry); }

void drawImages54Picture(Canvas& canvas, int32_t entry) {
  switch (entry) {
    case 1: drawTitleArt(canvas); break;
    case 2: drawLaptop(canvas); break;
    default: drawSpeakerBox(canvas); break;
  }
}
