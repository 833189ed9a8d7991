// The mascot's pictures: the loop animation (Images8), the status-bar pictures (Images9) and the
// figures of the animations (Images6).

#include <algorithm>
#include <cmath>

#include "media/canvas.h"
#include "media/mascot.h"
#include "media/picture_drawing.h"
#include "media/stroke_font.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

const Rgba NoteBlue {0.2f, 0.35f, 0.75f, 1};

// Figure frames of Images6 (190 x 210): each animation runs 27 frames and loops. The performance
// view moves the figure along with the playback position and shows one frame per analysis frame:
// Zorbo walks while he sings a note or keeps quiet through a rest (the two loops step alike, so
// that a change between them keeps his feet), and before a struck note he winds up (kick 1),
// kicks (kick 2), comes back (kick 1) and sings.
enum class Animation { Sing, Kick1, Kick2, Rest, Clap, Wave };

// One walking step per half loop: the raised leg, the body's bob and the swing of the arms.
void walk(MascotPose& pose, double phase) {
  const double step = std::sin(phase);
  pose.leftLeg = 0.32 * std::max(0.0, step);
  pose.rightLeg = 0.32 * std::max(0.0, -step);
  pose.origin.y -= 2.5 * std::abs(step);
  pose.lean = 0.03 * step;
  pose.tailSwing = 0.7 * std::sin(phase + 0.8);
}

MascotPose figurePose(Animation animation, int32_t frame) {
  const double phase = 2 * Pi * frame / 27.0;
  MascotPose pose;
  switch (animation) {
    case Animation::Sing:
      walk(pose, phase);
      pose.mouthOpen = 0.5 + 0.4 * std::sin(phase * 2);
      pose.eyes = EyeKind::Happy;
      pose.headTilt = 0.08 * std::sin(phase);
      pose.leftArm = 0.9 + 0.25 * std::sin(phase);
      pose.rightArm = 0.9 + 0.25 * std::sin(phase + Pi);
      break;
    case Animation::Kick1:
    case Animation::Kick2: {
      // The kicking leg and the arms hold their place through the loop; the tail and the breath
      // go on.
      const bool full = animation == Animation::Kick2;
      pose.rightLeg = full ? 1.25 : 0.6;
      pose.rightArm = full ? 1.55 : 1.15;
      pose.leftArm = full ? 1.25 : 0.95;
      pose.lean = full ? -0.07 : -0.035;
      pose.headTilt = full ? -0.06 : -0.03;
      pose.mouthOpen = full ? 0.35 : 0.15;
      pose.eyes = EyeKind::Wide;
      pose.tailSwing = 0.6 * std::sin(phase);
      pose.breathe = std::sin(phase);
      break;
    }
    case Animation::Rest:
      walk(pose, phase);
      pose.eyes = (frame == 9 || frame == 10) ? EyeKind::Closed : EyeKind::Open;  // a blink
      pose.lookX = 0.5;
      pose.leftArm = 0.4 + 0.15 * std::sin(phase);
      pose.rightArm = 0.4 + 0.15 * std::sin(phase + Pi);
      pose.breathe = std::sin(phase * 2);
      break;
    case Animation::Clap: {
      const double clap = 0.5 + 0.5 * std::sin(phase * 2);
      pose.leftArm = 2.0 + 0.5 * clap;
      pose.rightArm = 2.0 + 0.5 * clap;
      pose.eyes = EyeKind::Happy;
      pose.mouthOpen = 0.5;
      pose.tailSwing = std::sin(phase * 2);
      break;
    }
    case Animation::Wave:
      pose.rightArm = 2.6 + 0.35 * std::sin(phase * 2);
      pose.leftArm = 0.4;
      pose.mouthOpen = 0.2 + 0.2 * std::sin(phase * 2);
      pose.lookX = 0.5;
      pose.tailSwing = std::sin(phase);
      break;
  }
  return pose;
}

}  // namespace

void drawFigurePicture(Canvas& canvas, int32_t entry) {
  if (entry >= 162 && entry <= 173) {
    // The conductor of the count-off. Within each beat the view shows 162, 163 .. 173, 173 .. 162:
    // the baton strikes its lowest point on the beat (162) and rises to its highest half a beat
    // later (173); Zorbo calls the count as the baton comes down.
    const double t = (entry - 162) / 11.0;
    MascotPose pose;
    pose.origin = {95, 96};
    pose.baton = true;
    pose.rightArm = 0.8 + 1.9 * t;
    pose.leftArm = 1.2 - 0.3 * t;
    pose.eyes = EyeKind::Open;
    pose.lookX = 0.6;
    pose.mouthOpen = 0.3 * (1 - t);
    pose.headTilt = -0.06 + 0.12 * t;
    drawMascot(canvas, pose);
    return;
  }
  if (entry == 174) {
    MascotPose pose;
    pose.mouthOpen = 0;
    drawMascot(canvas, pose);
    return;
  }
  const Animation animations[] = {Animation::Sing, Animation::Kick1, Animation::Kick2,
                                  Animation::Rest, Animation::Clap,  Animation::Wave};
  const Animation animation = animations[entry / 27];
  const int32_t frame = entry % 27;
  drawMascot(canvas, figurePose(animation, frame));
  if (animation == Animation::Sing) {
    const double rise = frame / 27.0;
    drawMusicSign(canvas, {150 + 8 * std::sin(rise * 2 * Pi), 70 - 50 * rise}, 22,
                  withAlpha(NoteBlue, static_cast<float>(0.9 - 0.6 * rise)));
  }
}

void drawLoopAnimationPicture(Canvas& canvas, int32_t index) {
  // A small Zorbo strolling on the spot with notes drifting by; two steps per loop of 38 pictures.
  const double phase = 2 * Pi * index / 38.0;
  MascotPose pose;
  pose.origin = {115, 44 - 2 * std::abs(std::sin(phase * 2))};
  pose.scale = 0.44;
  pose.leftLeg = 0.45 * std::sin(phase * 2);
  pose.rightLeg = -0.45 * std::sin(phase * 2);
  pose.leftArm = 0.4 - 0.35 * std::sin(phase * 2);
  pose.rightArm = 0.4 + 0.35 * std::sin(phase * 2);
  pose.tailSwing = std::sin(phase);
  pose.headTilt = 0.06 * std::sin(phase * 2);
  pose.mouthOpen = 0.35 + 0.3 * std::sin(phase * 4);
  pose.eyes = EyeKind::Happy;
  drawMascot(canvas, pose);
  for (int32_t i = 0; i < 3; ++i) {
    const double t = std::fmod(index / 38.0 + i / 3.0, 1.0);
    const double x = 20 + 190 * t;
    const double y = 70 - 18 * std::sin(2 * Pi * t * 2 + i);
    const float fade = static_cast<float>(std::sin(Pi * t));
    if (std::abs(x - 115) < 32) continue;
    drawMusicSign(canvas, {x, y}, 16, withAlpha(NoteBlue, 0.85f * fade));
  }
}

namespace {

void drawIcon(Canvas& canvas, int32_t index, Point c) {
  const Rgba ink {0.2f, 0.25f, 0.4f, 1};
  switch (index) {
    case 0: {  // Alert: a warning triangle
      canvas.paint(grow(polygon({{c.x, c.y - 22}, {c.x + 22, c.y + 16}, {c.x - 22, c.y + 16}}), 2),
                   Rgba {0.55f, 0.1f, 0.05f, 1});
      canvas.paint(polygon({{c.x, c.y - 22}, {c.x + 22, c.y + 16}, {c.x - 22, c.y + 16}}), Rgba {1, 0.82f, 0.15f, 1});
      drawStrokeText(canvas, "!", c.x - 1.5, c.y + 11, 22, 4, Rgba {0.75f, 0.05f, 0.05f, 1}, TextAlign::Centre);
      break;
    }
    case 1: {  // Waiting: an hourglass
      canvas.paint(polygon({{c.x - 14, c.y - 20},
                            {c.x + 14, c.y - 20},
                            {c.x + 2, c.y},
                            {c.x + 14, c.y + 20},
                            {c.x - 14, c.y + 20},
                            {c.x - 2, c.y}}),
                   Rgba {0.75f, 0.85f, 0.95f, 1});
      canvas.paint(polygon({{c.x - 8, c.y + 18}, {c.x + 8, c.y + 18}, {c.x, c.y + 8}}), Rgba {0.9f, 0.7f, 0.3f, 1});
      canvas.paint(stroke({{c.x - 16, c.y - 21}, {c.x + 16, c.y - 21}}, 3), ink);
      canvas.paint(stroke({{c.x - 16, c.y + 21}, {c.x + 16, c.y + 21}}, 3), ink);
      break;
    }
    case 3: {  // Learning: an open book
      canvas.paint(polygon({{c.x, c.y - 10}, {c.x - 24, c.y - 16}, {c.x - 24, c.y + 14}, {c.x, c.y + 20}}),
                   Rgba {1, 1, 1, 1});
      canvas.paint(polygon({{c.x, c.y - 10}, {c.x + 24, c.y - 16}, {c.x + 24, c.y + 14}, {c.x, c.y + 20}}),
                   Rgba {0.95f, 0.95f, 1, 1});
      canvas.paint(stroke({{c.x - 24, c.y - 16},
                           {c.x, c.y - 10},
                           {c.x + 24, c.y - 16},
                           {c.x + 24, c.y + 14},
                           {c.x, c.y + 20},
                           {c.x - 24, c.y + 14},
                           {c.x - 24, c.y - 16}},
                          2),
                   ink);
      canvas.paint(stroke({{c.x, c.y - 10}, {c.x, c.y + 20}}, 1.5), ink);
      for (int i = 0; i < 3; ++i) {
        canvas.paint(stroke({{c.x - 19, c.y - 6.0 + 8 * i}, {c.x - 5, c.y - 3.0 + 8 * i}}, 1.3), withAlpha(ink, 0.6f));
        canvas.paint(stroke({{c.x + 5, c.y - 3.0 + 8 * i}, {c.x + 19, c.y - 6.0 + 8 * i}}, 1.3), withAlpha(ink, 0.6f));
      }
      break;
    }
    case 4: {  // Options: a check list
      canvas.paint(roundedRectangle(c.x - 18, c.y - 22, c.x + 18, c.y + 22, 3), Rgba {1, 1, 1, 1});
      canvas.paint(subtract(grow(roundedRectangle(c.x - 18, c.y - 22, c.x + 18, c.y + 22, 3), 1.5),
                            roundedRectangle(c.x - 18, c.y - 22, c.x + 18, c.y + 22, 3)),
                   ink);
      for (int i = 0; i < 3; ++i) {
        const double y = c.y - 10 + 11 * i;
        canvas.paint(stroke({{c.x - 12, y}, {c.x - 8, y + 4}, {c.x - 2, y - 5}}, 2.2), Rgba {0.1f, 0.6f, 0.2f, 1});
        canvas.paint(stroke({{c.x + 2, y}, {c.x + 13, y}}, 2), withAlpha(ink, 0.7f));
      }
      break;
    }
    case 11:
    case 12: {  // Progress and trends: a chart
      canvas.paint(stroke({{c.x - 22, c.y - 22}, {c.x - 22, c.y + 20}, {c.x + 24, c.y + 20}}, 2.2), ink);
      const double heights[] = {10, 18, 14, 26, 32};
      for (int i = 0; i < 5; ++i)
        canvas.paint(rectangle(c.x - 17 + 8 * i, c.y + 18 - heights[i], c.x - 11 + 8 * i, c.y + 18),
                     index == 11 ? Rgba {0.25f, 0.6f, 0.9f, 1} : Rgba {0.9f, 0.55f, 0.2f, 1});
      if (index == 12)
        canvas.paint(stroke({{c.x - 18, c.y + 6}, {c.x - 4, c.y - 2}, {c.x + 6, c.y - 4}, {c.x + 22, c.y - 18}}, 2.5),
                     Rgba {0.8f, 0.1f, 0.1f, 1});
      break;
    }
    default: {  // Others: a note on a coloured disc
      const float hue = static_cast<float>(index) / 14.0f;
      const Rgba disc {0.5f + 0.4f * std::sin(6.28f * hue), 0.6f + 0.3f * std::sin(6.28f * hue + 2.1f),
                       0.6f + 0.3f * std::sin(6.28f * hue + 4.2f), 1};
      canvas.paint(circle(c, 21), disc);
      drawMusicSign(canvas, {c.x - 4, c.y + 9}, 24, Rgba {1, 1, 1, 1});
      break;
    }
  }
}

}  // namespace

void drawStatusBarPicture(Canvas& canvas, int32_t index) {
  // Zorbo's face on the left, the picture's sign on the right.
  MascotPose pose;
  pose.headOnly = true;
  pose.origin = {40, 46};
  pose.scale = 0.62;
  pose.eyes = index == 0 ? EyeKind::Wide : index == 1 ? EyeKind::Closed : EyeKind::Open;
  pose.mouthOpen = index == 0 ? 0.4 : 0;
  pose.lookX = 0.8;
  drawMascot(canvas, pose);
  drawIcon(canvas, index, {91, 44});
}
