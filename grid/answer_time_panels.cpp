/*
 * Builds the drawing lists of the answer-time bar, the time-phase panel and the two counter boxes.
 * Each list function first resets its list, so one list holds one panel. Both time panels take
 * their red length from answerTimeBarLength or timePhaseLineLength and measure it from x 40, the 0
 * s mark of the shared axis.
 */
#include "grid/answer_time_panels.h"

#include <string>

namespace {

constexpr Rgba Red {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba Black04 {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba BoxColour {0.0f, 0.6f, 0.6f, 0.4f};

// The elapsed time of `steps` on the axis whose part up to `phaseEndMs` is `phaseEndX` long.
double elapsedLength(int32_t steps, double stepMs, double phaseEndMs, double phaseEndX) {
  // Every caller's pair keeps the ratio 0.06 px per ms (30/500, 150/2500, 390/6500), so the pair
  // only decides the phase's limit; e.g. 10 steps of 46.44 ms give 464.4 / 2500 × 150 ≈ 27.9 px.
  return steps * stepMs / phaseEndMs * phaseEndX;
}

void addQuad(GridDrawList& list, float left, float bottom, float right, float top, float z, Rgba colour) {
  list.begin(GridCommandKind::Quads, z);
  list.add(left, bottom, colour);
  list.add(right, bottom, colour);
  list.add(right, top, colour);
  list.add(left, top, colour);
}

// A labelled box of the counters: outline, caption and number in the box's colour.
void counterBoxList(float left, const char* caption, int32_t value, GridDrawList& list) {
  list = GridDrawList {};
  list.begin(GridCommandKind::LineStrip, -6.0f);
  const float xs[5] = {left, left + 150, left + 150, left, left};
  const float ys[5] = {718.0f, 718.0f, 663.0f, 663.0f, 718.0f};
  for (int32_t i = 0; i < 5; ++i) list.add(xs[i], ys[i], BoxColour);
  list.text(caption, false, left + 10, 703.0f, BoxColour);
  list.text(std::to_string(value), true, left + 70, 673.0f, BoxColour);
}

}  // namespace

double answerTimeBarLength(int32_t phase, int32_t steps, bool timedOut, double stepMs) {
  // Phase 1 falls to the default, so the bar shows no red in the first 0.5 s, and phase 4 always
  // fills the full 390 px up to x 430.
  switch (phase) {
    case 2: return elapsedLength(steps, stepMs, 2500.0, 150.0);
    case 3: return elapsedLength(steps, stepMs, 6500.0, 390.0);
    case 4: return 390.0;
    // In the feedback, `steps` gives the moment of the answer, unless the note timed out.
    case 5: return timedOut ? 390.0 : elapsedLength(steps, stepMs, 6500.0, 390.0);
    default: return 0.0;
  }
}

double timePhaseLineLength(int32_t phase, int32_t steps, double stepMs) {
  switch (phase) {
    case 1: return elapsedLength(steps, stepMs, 500.0, 30.0);
    case 2: return elapsedLength(steps, stepMs, 2500.0, 150.0);
    case 3: return elapsedLength(steps, stepMs, 6500.0, 390.0);
    case 4:
    case 5: return 390.0;
    default: return 0.0;
  }
}

void answerTimeBarList(int32_t phase, int32_t steps, bool timedOut, GridDrawList& list, AnswerBarFill fill,
                       double stepMs) {
  list = GridDrawList {};
  addQuad(list, 70.0f, 8.0f, 430.0f, 25.0f, -12.0f, Rgba {0.0f, 0.0f, 0.9f, 0.9f});
  const double length = answerTimeBarLength(phase, steps, timedOut, stepMs);
  // A zero length (phases 0 and 1, or step 0) leaves only the blue field from 70 to 430.
  if (length == 0.0) return;
  // E.g. a length of 150 puts the end at x 190, the 2.5 s tick.
  const float end = static_cast<float>(40.0 + length);
  if (fill == AnswerBarFill::Remaining) {
    // The red quad reaches 2 px beyond the blue field at each edge (6..27 against 8..25), and at
    // depth -5 it lies in front of the field's -12.
    addQuad(list, end, 6.0f, 430.0f, 27.0f, -5.0f, Red);
  } else {
    addQuad(list, 70.0f, 6.0f, end, 27.0f, -5.0f, Red);
  }
}

void timePhasePanelList(int32_t phase, int32_t steps, GridDrawList& list, double stepMs) {
  list = GridDrawList {};
  list.text("Pitch", false, 85.0f, 35.0f, Rgba {0.0f, 0.549f, 0.0f, 1.0f});
  list.text("Extra Time", false, 210.0f, 35.0f, Rgba {0.8f, 0.4f, 0.6f, 1.0f});
  // The axis and its ticks at 0, 0.5, 2.5 and 6.5 s; each line from depth -11 to -12.
  list.begin(GridCommandKind::Lines, -11.0f);
  // The axis line at y 30, then one vertical tick from y 25 to 35 at each mark.
  list.addAt(40.0f, 30.0f, -11.0f, Black04);
  list.addAt(430.0f, 30.0f, -12.0f, Black04);
  for (float x : {40.0f, 70.0f, 190.0f, 430.0f}) {
    list.addAt(x, 25.0f, -11.0f, Black04);
    list.addAt(x, 35.0f, -12.0f, Black04);
  }
  const double length = timePhaseLineLength(phase, steps, stepMs);
  if (length != 0.0) {
    list.begin(GridCommandKind::Lines, -3.0f, 3.0f);
    list.add(40.0f, 30.0f, Rgba {1.0f, 0.0f, 0.0f, 0.4f});
    list.add(static_cast<float>(40.0 + length), 30.0f, Rgba {1.0f, 0.0f, 0.0f, 0.4f});
  }
}

// Each box is a 150 × 55 outline at y 663..718, so the two boxes stand 10 px apart (555..705 and
// 715..865).
void notesToDoBoxList(int32_t notesToDo, GridDrawList& list) { counterBoxList(715.0f, "Notes To Do", notesToDo, list); }

void allowedErrorsBoxList(int32_t allowedErrors, GridDrawList& list) {
  counterBoxList(555.0f, "Allowed Errors", allowedErrors, list);
}
