/*
 * Maps tune times to x on the current page and runs the page scroll as a small state machine.
 * checkScrollAt starts a scroll once the clock is a period past the page start. updateScrollAt
 * then drives ScrollOffset up over ScrollDuration and back down, moving PageStartTime,
 * FirstPageNote and ViewLeftTime on as it falls. The page state is defined from the
 * ZELVARO_VIEW_PAGE_STATE list.
 */
#include "tunes/view_time_axis.h"

#include <cmath>

#include "frame/globals.h"
#include "lessons/exercise_preparation.h"
#include "lessons/note_conversion.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"

#define ZELVARO_DEFINE_VIEW_PAGE_STATE(type, name, scope) type name {};
ZELVARO_VIEW_PAGE_STATE(ZELVARO_DEFINE_VIEW_PAGE_STATE)
#undef ZELVARO_DEFINE_VIEW_PAGE_STATE

namespace {

int32_t rounded(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The share of the scroll duration that has passed, in pages of ScrollPeriod ms.
int32_t pagePart(int32_t elapsed) {
  // With no duration the growing phase ends at once and the shrinking phase ends the scroll, since
  // 2 x ScrollPeriod + 1 exceeds the period.
  if (ScrollDuration <= 0) return elapsed > 0 ? 2 * ScrollPeriod + 1 : 0;
  return rounded(static_cast<double>(elapsed) / ScrollDuration * ScrollPeriod);
}

}  // namespace

double timeAxisX(int32_t timeMs, int32_t barSpaceMs) {
  return (static_cast<double>(timeMs) + barSpaceMs - ViewLeftTime) * TimeScale + NotesStartX;
}

void setScrollPeriods() {
  // Example: a TimeScale of 0.1 pixel per ms gives a period of 7000 ms and a duration of 1400 ms.
  ScrollPeriod = TimeScale > 0.0f ? rounded(700.0 / TimeScale) : 0;
  ScrollDuration = rounded(ScrollPeriod / 5.0);
}

void resetViewPage() {
  enum class ViewPageScope { Scale, Page };
#define ZELVARO_RESET_VIEW_PAGE_STATE(type, name, scope) \
  if (ViewPageScope::scope == ViewPageScope::Page) name = {};
  ZELVARO_VIEW_PAGE_STATE(ZELVARO_RESET_VIEW_PAGE_STATE)
#undef ZELVARO_RESET_VIEW_PAGE_STATE
  PageStartTime = 0;
  ViewLeftTime = 0;
  Scrolling = false;
}

void checkScrollAt(int32_t now) {
  if (Scrolling || now - PageStartTime < ScrollPeriod) return;
  Scrolling = true;
  ScrollStarting = true;
  ScrollStartTime = now;
}

void updateScrollAt(int32_t now) {
  if (!Scrolling) return;
  if (ScrollStarting) {
    ScrollOffset = pagePart(now - ScrollStartTime);
    // With period 7000 and duration 1400, 1401 ms in gives an offset of 7005, so the bar stops
    // growing; at 2100 ms the shrink gives 7000 - 3500 = 3500.
    if (ScrollOffset > ScrollPeriod) ScrollStarting = false;
    return;
  }
  ScrollOffset = ScrollPeriod - pagePart(now - ScrollStartTime - ScrollDuration);
  if (ScrollOffset <= 0) {
    Scrolling = false;
    return;
  }
  PageStartTime = ScrollStartTime - ScrollOffset;
  while (FirstPageNote < ExerciseNoteCount) {
    const ExerciseNote& note = ExerciseNotes[static_cast<size_t>(FirstPageNote)];
    // Notes played before the new page start leave the page; the first unplayed note stops the
    // walk.
    if (note.PlayedAt == -1 || note.PlayedAt >= PageStartTime) break;
    ++FirstPageNote;
  }
  ViewLeftTime = PageStartTime + ExerciseNotes[static_cast<size_t>(FirstPageNote)].BarSpaceTotal;
}

void checkViewScroll(int32_t) { checkScrollAt(AudioClock); }
void updateViewScroll() { updateScrollAt(AudioClock); }
void startReplayScroll(int32_t frameTime) { checkScrollAt(frameTime); }
void updateReplayScroll(int32_t frameTime) { updateScrollAt(frameTime); }
void checkReplayViewScroll(int32_t note) { checkViewScroll(note); }

ScrollIndicator scrollIndicator() {
  if (!Scrolling) return {};
  return {true, static_cast<double>(NotesStartX), NotesStartX + ScrollOffset * static_cast<double>(TimeScale)};
}
