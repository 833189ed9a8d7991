// The notation pictures (Images7) and the note pictures of the note selection (Images36).
//
// The program places a note picture (50 x 67) with its lower-left corner 34 pixels below the
// note's reference height and 2 pixels left of its x; the note head's centre lies 20 pixels below
// the reference height and 18 pixels right of x, that is at column 20, row 53 of the picture. Staff
// lines are 20 pixels apart.
//
// The performance view draws the beams of a group as bands from 25 pixels right of a note's x,
// 24..29 pixels above its reference height: the stem stands on the head's right edge at column
// 28.2 (x + 26.2), so that a beam meets it, and reaches row 2 (31 above the reference height).
// A stem extension (placed with its top 35 above the beam line) runs from the beam down to row 58,
// 23 below the beam line: inside the head of a note that lies on the line, and over the stem of a
// note up to 54 below it.

#include <cmath>
#include <string>

#include "media/canvas.h"
#include "media/mascot.h"
#include "media/picture_drawing.h"
#include "media/stroke_font.h"
#include "music/notes.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Space = 20;  // staff space in pixels

// The three phases of a symbol: upcoming, current (being sung), done.
const Rgba PhaseColours[4] = {
    {0.13f, 0.13f, 0.15f, 1}, {0.36f, 0.66f, 0.12f, 1}, {0.0f, 0.55f, 0.85f, 1}, {0.85f, 0.35f, 0.05f, 1}};

const Point HeadCentre {20, 53};
constexpr double StemColumn = 28.2;
constexpr double StemWidth = 2.6;

void drawNoteHead(Canvas& canvas, Point centre, bool hollow, bool whole, Rgba colour) {
  const double rx = whole ? 12.5 : 10.2, ry = whole ? 8.8 : 7.8;
  const double tilt = whole ? 0 : -0.35;
  const Shape head = ellipse(centre, rx, ry, tilt);
  if (!hollow) {
    canvas.paint(head, colour);
    return;
  }
  const Shape hole = whole ? ellipse(centre, 5.5, 6.5, 0.6) : ellipse(centre, 8, 3.6, tilt);
  canvas.paint(subtract(head, hole), colour);
}

void drawStem(Canvas& canvas, double x, double fromRow, double toRow, Rgba colour) {
  canvas.paint(stroke({{x, fromRow}, {x, toRow}}, StemWidth), colour);
}

// Flags hanging from the top of an up stem at (x, top).
void drawFlags(Canvas& canvas, double x, double top, int32_t count, Rgba colour) {
  for (int32_t i = 0; i < count; ++i) {
    const double y = top + 11 * i;
    std::vector<Point> flag = cubicBezier({x, y}, {x + 3, y + 9}, {x + 17, y + 14}, {x + 12, y + 30});
    std::vector<double> widths;
    for (size_t k = 0; k < flag.size(); ++k)
      widths.push_back(5.0 - 3.5 * static_cast<double>(k) / static_cast<double>(flag.size()));
    canvas.paint(stroke(flag, widths), colour);
  }
}

void drawDot(Canvas& canvas, Point at, Rgba colour) { canvas.paint(circle(at, 3.2), colour); }

void drawSharp(Canvas& canvas, Point c, double height, Rgba colour) {
  const double h = height / 2, s = height / 26;
  canvas.paint(stroke({{c.x - 3 * s, c.y - h + 2 * s}, {c.x - 3 * s, c.y + h}}, 1.8 * s), colour);
  canvas.paint(stroke({{c.x + 3 * s, c.y - h}, {c.x + 3 * s, c.y + h - 2 * s}}, 1.8 * s), colour);
  canvas.paint(stroke({{c.x - 7 * s, c.y - 2 * s}, {c.x + 7 * s, c.y - 6 * s}}, 3.4 * s), colour);
  canvas.paint(stroke({{c.x - 7 * s, c.y + 6 * s}, {c.x + 7 * s, c.y + 2 * s}}, 3.4 * s), colour);
}

// A flat whose belly is centred at c.
void drawFlat(Canvas& canvas, Point c, double height, Rgba colour) {
  const double s = height / 26;
  canvas.paint(stroke({{c.x - 4 * s, c.y - 19 * s}, {c.x - 4 * s, c.y + 6 * s}}, 1.9 * s), colour);
  std::vector<Point> belly = cubicBezier({c.x - 4 * s, c.y - 1 * s}, {c.x + 3 * s, c.y - 8 * s},
                                         {c.x + 10 * s, c.y - 3 * s}, {c.x - 4 * s, c.y + 6 * s});
  std::vector<double> widths;
  for (size_t k = 0; k < belly.size(); ++k)
    widths.push_back((1.4 + 2.6 * std::sin(Pi * static_cast<double>(k) / static_cast<double>(belly.size() - 1))) * s);
  canvas.paint(stroke(belly, widths), colour);
}

void drawNatural(Canvas& canvas, Point c, double height, Rgba colour) {
  const double h = height / 2, s = height / 26;
  canvas.paint(stroke({{c.x - 4 * s, c.y - h}, {c.x - 4 * s, c.y + 5 * s}}, 1.8 * s), colour);
  canvas.paint(stroke({{c.x + 4 * s, c.y - 5 * s}, {c.x + 4 * s, c.y + h}}, 1.8 * s), colour);
  canvas.paint(stroke({{c.x - 4 * s, c.y - 3 * s}, {c.x + 4 * s, c.y - 6 * s}}, 3.2 * s), colour);
  canvas.paint(stroke({{c.x - 4 * s, c.y + 6 * s}, {c.x + 4 * s, c.y + 3 * s}}, 3.2 * s), colour);
}

// Note symbols by duration slot: sixteenth, dotted sixteenth, eighth, dotted eighth, quarter,
// dotted quarter, half, dotted half, whole.
void drawNoteSymbol(Canvas& canvas, int32_t slot, Rgba colour) {
  const bool whole = slot == 8;
  const bool hollow = slot >= 6;
  const bool dotted = slot == 1 || slot == 3 || slot == 5 || slot == 7;
  const int32_t flags = slot <= 1 ? 2 : slot <= 3 ? 1 : 0;
  drawNoteHead(canvas, HeadCentre, hollow, whole, colour);
  const double stemX = StemColumn;
  if (!whole) drawStem(canvas, stemX, HeadCentre.y - 2, 2, colour);
  if (flags > 0) drawFlags(canvas, stemX, 2, flags, colour);
  if (dotted) drawDot(canvas, {HeadCentre.x + 20, HeadCentre.y - 4}, colour);
}

// Rests by the same duration slots; the staff line through the note's reference lies at row 54.
void drawRest(Canvas& canvas, int32_t slot, Rgba colour) {
  const double line = 54;
  const bool dotted = slot == 1 || slot == 3 || slot == 5 || slot == 7;
  switch (slot) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const int32_t hooks = slot <= 1 ? 2 : 1;
      const double top = line - 34;
      canvas.paint(stroke({{28, top}, {18, top + 14.0 + 12 * hooks}}, 2.6), colour);
      for (int32_t i = 0; i < hooks; ++i) {
        const double y = top + 12 * i;
        const double x = 28 - 4.0 * i;
        canvas.paint(circle({x - 10, y + 2}, 3.6), colour);
        canvas.paint(stroke(cubicBezier({x - 11, y + 4}, {x - 6, y + 7}, {x - 2, y + 5}, {x, y}), 2.2), colour);
      }
      break;
    }
    case 4:
    case 5: {
      std::vector<Point> zigzag = {{18, line - 38}, {27, line - 27}, {19, line - 17}, {28, line - 6}};
      canvas.paint(stroke(zigzag, 3.4), colour);
      canvas.paint(stroke(cubicBezier({28, line - 6}, {18, line - 10}, {14, line + 2}, {22, line + 6}), 3), colour);
      break;
    }
    case 6:
    case 7:
      canvas.paint(rectangle(12, line - 9, 30, line), colour);
      canvas.paint(stroke({{7, line}, {35, line}}, 1.6), colour);
      break;
    default:
      canvas.paint(rectangle(12, line, 30, line + 9), colour);
      canvas.paint(stroke({{7, line}, {35, line}}, 1.6), colour);
      break;
  }
  if (dotted) drawDot(canvas, {38, line - 26}, colour);
}

void drawTrebleClef(Canvas& canvas, Rgba colour) {
  // Drawn 86 x 144, shown 90 x 150.7 with its bottom at y 445: the treble staff's lines fall on
  // rows 34, 53, 72, 91 (the G line, round which the spiral turns) and 110.
  const std::vector<Point> path = {{47, 96},  {39, 97}, {35, 88}, {42, 79},  {55, 81},  {61, 94},  {53, 109},
                                   {36, 111}, {24, 98}, {27, 76}, {42, 58},  {55, 42},  {58, 22},  {53, 9},
                                   {45, 14},  {41, 32}, {42, 60}, {45, 100}, {48, 124}, {45, 136}, {36, 138}};
  const std::vector<Point> curve = smoothCurve(path, 10);
  std::vector<double> widths;
  for (size_t i = 0; i < curve.size(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(curve.size() - 1);
    double w = 3.2;
    if (t > 0.2 && t < 0.45) w = 3.2 + 4.0 * std::sin(Pi * (t - 0.2) / 0.25);  // the outer belly
    if (t > 0.55 && t < 0.7) w = 2.2;                                          // the thin top loop
    widths.push_back(w);
  }
  canvas.paint(stroke(curve, widths), colour);
  canvas.paint(circle({37, 131}, 5.8), colour);
}

void drawBassClef(Canvas& canvas, Rgba colour) {
  // 70 x 70 with its bottom at y 377.5: the F line (y 420) lies on row 27.5.
  const std::vector<Point> path = {{13, 27}, {17, 14}, {31, 8}, {45, 15}, {48, 31}, {39, 48}, {24, 59}, {9, 66}};
  const std::vector<Point> curve = smoothCurve(path, 10);
  std::vector<double> widths;
  for (size_t i = 0; i < curve.size(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(curve.size() - 1);
    widths.push_back(2.0 + 5.0 * std::sin(Pi * std::min(1.0, t * 1.4)) * (1 - 0.6 * t));
  }
  canvas.paint(stroke(curve, widths), colour);
  canvas.paint(circle({14, 27.5}, 6.5), colour);
  canvas.paint(circle({58, 18}, 3.5), colour);
  canvas.paint(circle({58, 37}, 3.5), colour);
}

// Key signatures: picture 2 + key (key 13 and 14 swapped), drawn with the bottom at y (table).
void drawKeySignature(Canvas& canvas, int32_t picture, Rgba colour) {
  struct KeyPicture {
    int32_t count;
    bool sharps;
    double bottom;  // window y of the picture's bottom
  };
  static const KeyPicture keys[17] = {
      {0, true, 0},    {0, true, 0},    {0, true, 0},   {2, true, 487},  {5, false, 467}, {4, true, 490},
      {3, false, 470}, {1, false, 470}, {1, true, 490}, {6, false, 470}, {3, true, 490},  {4, false, 470},
      {5, true, 490},  {2, false, 470}, {7, true, 490}, {6, true, 490},  {7, false, 470},
  };
  const KeyPicture& key = keys[picture];
  // Staff positions of the accidentals in their order (y of a position p is p + 280).
  const int32_t sharpPositions[7] = {280, 250, 290, 260, 230, 270, 240};
  const int32_t flatPositions[7] = {240, 270, 230, 260, 220, 250, 210};
  for (int32_t i = 0; i < key.count; ++i) {
    const double y = (key.sharps ? sharpPositions[i] : flatPositions[i]) + 280;
    const Point centre {10 + 12.0 * i, 115 - (y - key.bottom)};
    if (key.sharps)
      drawSharp(canvas, centre, 34, colour);
    else
      drawFlat(canvas, {centre.x + 2, centre.y}, 34, colour);
  }
}

// Time signatures 17..37: numerator over denominator on the treble staff (rows 30..110).
void drawTimeSignature(Canvas& canvas, int32_t picture, Rgba colour) {
  static const char* const signatures[21][2] = {
      {"2", "2"}, {"3", "2"}, {"4", "2"}, {"6", "2"},  {"9", "2"},  {"12", "2"}, {"2", "4"},
      {"3", "4"}, {"4", "4"}, {"6", "4"}, {"9", "4"},  {"12", "4"}, {"2", "8"},  {"3", "8"},
      {"4", "8"}, {"6", "8"}, {"9", "8"}, {"12", "8"}, {"?", "?"},  {"5", "4"},  {"8", "4"},
  };
  const char* const* signature = signatures[picture - 17];
  drawStrokeText(canvas, signature[0], 30, 68, 34, 5.5, colour, TextAlign::Centre);
  drawStrokeText(canvas, signature[1], 30, 108, 34, 5.5, colour, TextAlign::Centre);
}

}  // namespace

void drawNotationPicture(Canvas& canvas, int32_t entry) {
  const Rgba ink = PhaseColours[0];
  if (entry == 0) return drawTrebleClef(canvas, ink);
  if (entry == 1) return drawBassClef(canvas, ink);
  if (entry <= 16) return drawKeySignature(canvas, entry, ink);
  if (entry <= 37) return drawTimeSignature(canvas, entry, ink);
  if (entry <= 40) {  // stem extensions, from the beam (rows 6..11) down to row 58
    canvas.paint(stroke({{StemColumn, 6}, {StemColumn, 58}}, StemWidth), PhaseColours[entry - 38]);
    return;
  }
  if (entry <= 43) {  // tie and slur arcs
    std::vector<Point> arcPoints = cubicBezier({4, 8}, {20, 27}, {53, 27}, {69, 8}, 32);
    std::vector<double> widths;
    for (size_t k = 0; k < arcPoints.size(); ++k)
      widths.push_back(1.5 + 3.5 * std::sin(Pi * static_cast<double>(k) / static_cast<double>(arcPoints.size() - 1)));
    canvas.paint(stroke(arcPoints, widths), PhaseColours[entry - 41]);
    return;
  }
  if (entry <= 58) {  // accidentals and loudness marks, centred on row 15
    const int32_t kind = (entry - 44) / 3;
    const Rgba colour = PhaseColours[(entry - 44) % 3];
    const Point centre {10, 15};
    switch (kind) {
      case 0: drawSharp(canvas, centre, 25, colour); break;
      case 1: drawFlat(canvas, {centre.x + 1, centre.y + 2}, 22, colour); break;
      case 2: drawNatural(canvas, centre, 25, colour); break;
      case 3: canvas.paint(stroke({{3, 8}, {17, 15}, {3, 22}}, 3), colour); break;  // loud: an accent
      default:                                                                      // soft: p
        canvas.paint(stroke({{7, 9}, {5, 27}}, 2.6), colour);
        canvas.paint(ring({11, 13}, 4.5, 2.4), colour);
        break;
    }
    return;
  }
  if (entry <= 60) {  // the cover of a hidden note over both staves
    const Shape cover = roundedRectangle(4, 2, 46, 197, 8);
    canvas.paint(cover, linearGradient({0, 0}, {0, 199}, Rgba {0.78f, 0.8f, 0.88f, 1}, Rgba {0.62f, 0.65f, 0.78f, 1}));
    canvas.paint(subtract(grow(cover, 1.5), cover), Rgba {0.35f, 0.38f, 0.5f, 1});
    drawStrokeText(canvas, "?", 25, 112, 26, 4.5, Rgba {1, 1, 1, 1}, TextAlign::Centre);
    return;
  }
  if (entry == 88) return drawNoteSymbol(canvas, 8, PhaseColours[3]);
  if (entry <= 87) return drawNoteSymbol(canvas, (entry - 61) / 3, PhaseColours[(entry - 61) % 3]);
  drawRest(canvas, (entry - 89) / 3, PhaseColours[(entry - 89) % 3]);
}

void drawNotePicture(Canvas& canvas, int32_t entry) {
  if (entry == 109) {
    // The large picture beside the note toggles: Zorbo singing from a sheet of music. Only the
    // left and lower part is inside the window.
    canvas.paint(roundedRectangle(40, 120, 420, 470, 24), Rgba {1, 0.98f, 0.92f, 0.97f});
    canvas.paint(subtract(grow(roundedRectangle(40, 120, 420, 470, 24), 3), roundedRectangle(40, 120, 420, 470, 24)),
                 Rgba {0.55f, 0.45f, 0.3f, 1});
    for (int32_t i = 0; i < 5; ++i)
      canvas.paint(stroke({{70, 160.0 + 14 * i}, {390, 160.0 + 14 * i}}, 1.5), Rgba {0.3f, 0.3f, 0.35f, 1});
    for (int32_t i = 0; i < 6; ++i)
      drawMusicSign(canvas, {100.0 + 52 * i, 202.0 - 7 * ((i * 3) % 5)}, 30, Rgba {0.15f, 0.15f, 0.2f, 1});
    MascotPose pose;
    pose.origin = {230, 330};
    pose.scale = 1.25;
    pose.mouthOpen = 0.8;
    pose.eyes = EyeKind::Happy;
    pose.leftArm = 1.2;
    pose.rightArm = 1.2;
    pose.tailSwing = 0.5;
    drawMascot(canvas, pose);
    return;
  }
  // Toggles: entries 1..49 show note index entry + 2 unselected, 50..98 note index entry - 47
  // selected; 99..108 are spares. The toggle's hit box is the lower-left 36 x 80 of the picture.
  const bool selected = entry >= 50 && entry <= 98;
  const int32_t note = entry <= 49 ? entry + 2 : entry <= 98 ? entry - 47 : -1;
  const bool black = note >= 0 && isBlackKey(note);
  const Shape key = roundedRectangle(2, 49, 34, 126, 5);
  Rgba face = black ? Rgba {0.16f, 0.16f, 0.2f, 1} : Rgba {0.99f, 0.99f, 0.97f, 1};
  if (selected) face = black ? Rgba {0.1f, 0.45f, 0.2f, 1} : Rgba {0.72f, 0.93f, 0.62f, 1};
  if (note < 0) face = Rgba {0.8f, 0.8f, 0.82f, 1};
  canvas.paint(grow(key, 1.5), Rgba {0.25f, 0.25f, 0.3f, 1});
  canvas.paint(key, linearGradient({0, 49}, {0, 126}, shade(face, 1.08f), shade(face, 0.9f)));
  if (note < 0) return;
  const std::string name(NoteNames[static_cast<size_t>(note)]);
  const Rgba label = black ? Rgba {1, 1, 1, 1} : Rgba {0.15f, 0.15f, 0.2f, 1};
  const std::string letter = name.substr(0, name.size() - 1);
  drawStrokeText(canvas, letter, 18, 104, 11, 1.9, label, TextAlign::Centre);
  drawStrokeText(canvas, name.substr(name.size() - 1), 18, 119, 9, 1.7, label, TextAlign::Centre);
  if (selected) canvas.paint(circle({18, 64}, 6), Rgba {0.95f, 0.65f, 0.1f, 1});
}
