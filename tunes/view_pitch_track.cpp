#include "tunes/view_pitch_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"
#include "tunes/frame_tables.h"
#include "tunes/view_scope.h"

namespace {

constexpr Rgba TooLow {1.0f, 0.0f, 1.0f, 1.0f};
constexpr Rgba Hit {0.0f, 0.549f, 0.0f, 1.0f};
constexpr Rgba TooHigh {0.8f, 0.8f, 0.0f, 1.0f};
constexpr int32_t JumpLimit = 62;
constexpr double EnvelopeHalfWidth = 10.0;

// One piece of the track: a segment from (xs, y(prevH)) or a point, at (xe, y(h)).
struct Piece {
  double xs, xe;
  double prevH, h;
  int32_t level, previousLevel;
  bool segment;
  Rgba colour;  // the colour the line or point is drawn in
};

// Room for two pieces per frame.
using Pieces = std::array<Piece, 2 * FrameTableSize>;

double frameX(int32_t time, int32_t barSpace) {
  const int64_t ms = static_cast<int64_t>(time) - ViewLeftTime + barSpace;
  return NotesStartX + static_cast<double>(ms) * static_cast<double>(TimeScale);
}

int32_t tableAt(const std::array<int32_t, FrameTableSize>& table, int32_t i) {
  return i >= 0 && i < FrameTableSize ? table[static_cast<size_t>(i)] : 0;
}

// The half-width of the inner band at a segment's start: 10 after a frame louder than 10, else
// the level of the frame before, held to 0..10 (the levels count in sample units, far beyond a
// band's width).
double innerStartWidth(int32_t previousLevel) {
  return std::clamp(static_cast<double>(previousLevel), 0.0, EnvelopeHalfWidth);
}

// Walks the frames into pieces; returns their count.
int32_t collectPieces(Rgba inForce, bool envelope, Pieces& pieces) {
  int32_t count = 0;
  Rgba colour = inForce;
  double prevH = 0;
  const int32_t last = std::min(RecordedFrames, FrameTableSize - 1);
  auto addPiece = [&](int32_t i, double xs, double xe, double h, int32_t verdict) {
    const int32_t level = FrameRestLevel[static_cast<size_t>(i)];
    if (level == 0 || h == 0) {
      prevH = 0;
      return;
    }
    const bool segment = i >= 1 && prevH != 0 && std::abs(h - prevH) < JumpLimit;
    // The band is drawn before the line, so a frame without a verdict takes the band's colour.
    if (envelope) colour = InnerEnvelopeColour;
    colour = pitchVerdictColour(verdict, colour);
    pieces[static_cast<size_t>(count++)] = {xs, xe, prevH, h, level, tableAt(FrameRestLevel, i - 1), segment, colour};
    prevH = h;
  };
  for (int32_t i = 0; i <= last; ++i) {
    const int32_t time = FrameTime[static_cast<size_t>(i)];
    if (time < PageStartTime || time > AnalysisTimeMs) continue;
    const int32_t second = FrameAltPitchFlag[static_cast<size_t>(i)];
    const double previousX =
        i >= 1 ? frameX(FrameTime[static_cast<size_t>(i - 1)], FrameAltPitchFlag[static_cast<size_t>(i - 1)] == 0
                                                                   ? FrameBarSpace[static_cast<size_t>(i - 1)]
                                                                   : FrameBarSpace[static_cast<size_t>(i)])
               : 0.0;
    if (second != 0 && second != time) {
      const double firstStart =
          i >= 1 ? frameX(FrameTime[static_cast<size_t>(i - 1)], FrameBarSpace[static_cast<size_t>(i - 1)]) : 0.0;
      addPiece(i, firstStart, frameX(second, FrameBarSpace[static_cast<size_t>(i)]),
               FrameStaffHeight[static_cast<size_t>(i)], ReplayPitchBand[static_cast<size_t>(i)]);
      const int32_t nextBarSpace = tableAt(FrameBarSpace, i + 1);
      addPiece(i, frameX(second, nextBarSpace), frameX(time, nextBarSpace), FrameAltHeight[static_cast<size_t>(i)],
               ReplayNextNoteBand[static_cast<size_t>(i)]);
    } else {
      addPiece(i, previousX, frameX(time, FrameBarSpace[static_cast<size_t>(i)]),
               FrameStaffHeight[static_cast<size_t>(i)], ReplayPitchBand[static_cast<size_t>(i)]);
    }
  }
  return count;
}

float y(double h) { return static_cast<float>(300 + h); }
float fx(double x) { return static_cast<float>(x); }

// The quads of one band along the track. Consecutive pieces that together stay narrower than a
// pixel (a page that holds a long recording) are joined into one quad from the first one's start
// to the last one's end: they cover the same pixels, at a fraction of the renderer's cost.
class BandQuads {
 public:
  BandQuads(ViewDrawList& list, Rgba colour) : list_(list), colour_(colour) {}
  ~BandQuads() { flush(); }
  void add(const Piece& p, double startWidth, double endWidth) {
    const Corner start {p.xs, y(p.prevH) - startWidth, y(p.prevH) + startWidth};
    const Corner end {p.xe, y(p.h) - endWidth, y(p.h) + endWidth};
    if (open_ && std::abs(start.x - end_.x) < 1e-6 && end.x - start_.x < 1.0) {
      end_ = end;
      return;
    }
    flush();
    start_ = start;
    end_ = end;
    open_ = true;
  }

 private:
  struct Corner {
    double x, low, high;
  };
  static double y(double h) { return 300 + h; }
  void flush() {
    if (!open_) return;
    list_.add(static_cast<float>(start_.x), static_cast<float>(start_.low), colour_);
    list_.add(static_cast<float>(end_.x), static_cast<float>(end_.low), colour_);
    list_.add(static_cast<float>(end_.x), static_cast<float>(end_.high), colour_);
    list_.add(static_cast<float>(start_.x), static_cast<float>(start_.high), colour_);
    open_ = false;
  }
  ViewDrawList& list_;
  Rgba colour_;
  Corner start_ {}, end_ {};
  bool open_ = false;
};

void addEnvelope(ViewDrawList& list, const Pieces& pieces, int32_t count) {
  list.begin(GridCommandKind::Quads, -9.0f);
  list.blendLast();
  {
    BandQuads outer(list, OuterEnvelopeColour);
    for (int32_t n = 0; n < count; ++n) {
      const Piece& p = pieces[static_cast<size_t>(n)];
      if (p.segment && p.level > 10) outer.add(p, 11, 11);
    }
  }
  list.begin(GridCommandKind::Quads, -8.0f);
  list.blendLast();
  {
    BandQuads inner(list, InnerEnvelopeColour);
    for (int32_t n = 0; n < count; ++n) {
      const Piece& p = pieces[static_cast<size_t>(n)];
      if (p.segment) inner.add(p, innerStartWidth(p.previousLevel), EnvelopeHalfWidth);
    }
  }
  // A point's band: vertical lines, the outer one only while the frame is louder than 10.
  list.begin(GridCommandKind::Lines, -9.0f);
  list.blendLast();
  for (int32_t n = 0; n < count; ++n) {
    const Piece& p = pieces[static_cast<size_t>(n)];
    if (p.segment || p.level <= 10) continue;
    list.add(fx(p.xe), y(p.h) - 11, OuterEnvelopeColour);
    list.add(fx(p.xe), y(p.h) + 11, OuterEnvelopeColour);
  }
  list.begin(GridCommandKind::Lines, -8.0f);
  list.blendLast();
  for (int32_t n = 0; n < count; ++n) {
    const Piece& p = pieces[static_cast<size_t>(n)];
    if (p.segment) continue;
    const auto half = static_cast<float>(p.level > 10 ? EnvelopeHalfWidth : p.level);
    list.add(fx(p.xe), y(p.h) - half, InnerEnvelopeColour);
    list.add(fx(p.xe), y(p.h) + half, InnerEnvelopeColour);
  }
}

}  // namespace

Rgba pitchVerdictColour(int32_t verdict, Rgba inForce) {
  switch (verdict) {
    case 1: return TooLow;
    case 2: return Hit;
    case 3: return TooHigh;
    default: return inForce;
  }
}

void pitchTrackList(Rgba inForce, ViewDrawList& list) {
  if (ShowPitchProgression == 0) return;
  static const std::unique_ptr<Pieces> pieces = std::make_unique<Pieces>();
  const bool envelope = ShowAmplitudeEnvelope != 0;
  const int32_t count = collectPieces(inForce, envelope, *pieces);
  if (envelope) addEnvelope(list, *pieces, count);
  const float width = envelope ? 1.0f : 3.0f;
  list.begin(GridCommandKind::Lines, -6.0f, width);
  for (int32_t n = 0; n < count; ++n) {
    const Piece& p = (*pieces)[static_cast<size_t>(n)];
    if (!p.segment) continue;
    list.add(fx(p.xs), y(p.prevH), p.colour);
    list.add(fx(p.xe), y(p.h), p.colour);
  }
  list.points(-6.0f, width, !envelope);
  for (int32_t n = 0; n < count; ++n) {
    const Piece& p = (*pieces)[static_cast<size_t>(n)];
    if (!p.segment) list.add(fx(p.xe), y(p.h), p.colour);
  }
}

void drawPitchTrack() {
  drawComputedList([](ViewDrawList& list) { pitchTrackList(ScopeAxisColour, list); });
}
