#pragma once
// The mascot Zorbo, a cheerful orange cat, drawn by code in any pose: the figures of the
// animations (singing, kicking, resting, conducting, walking) and the status-bar faces.

#include "media/canvas.h"

enum class EyeKind { Open, Closed, Happy, Wide };

struct MascotPose {
  Point origin {95, 95};  // the centre of the body's top (neck) in picture pixels
  double scale = 1.0;     // 1.0 fills a 190 x 210 figure
  double lean = 0;        // whole-body tilt in radians (positive leans right)
  double headTilt = 0;    // radians
  double mouthOpen = 0;   // 0 closed smile .. 1 wide open (singing)
  EyeKind eyes = EyeKind::Open;
  double lookX = 0;      // pupils, -1 .. 1
  double leftArm = 0.5;  // arm angles in radians from hanging down, raised outward
  double rightArm = 0.5;
  double leftLeg = 0;  // leg swings in radians (positive forward/up)
  double rightLeg = 0;
  double tailSwing = 0;  // -1 .. 1
  double breathe = 0;    // -1 .. 1 body swell
  bool sitting = false;
  bool baton = false;     // a conductor's baton in the right paw
  bool headOnly = false;  // face only (status pictures)
};

void drawMascot(Canvas& canvas, const MascotPose& pose);

// A small quaver (eighth note) sign, for decoration around the mascot.
void drawMusicSign(Canvas& canvas, Point at, double size, Rgba colour);
