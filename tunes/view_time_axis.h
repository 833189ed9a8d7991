#pragma once
// The time axis of the performance view and its page scroll. A tune time t (ms) of a note whose
// bar-space total is b is drawn at x = (t + b - ViewLeftTime) x TimeScale + NotesStartX; TimeScale
// (pixels per ms) and ViewTimeSpan (the ms across 1280 pixels) come from the tempo
// (setViewScale, lessons/exercise_preparation.h). The view moves on page by page: once the clock
// is ScrollPeriod (700 pixels of time) past the page's start, a yellow bar grows to a full page
// over ScrollDuration (a fifth of the period), then the view slides on by the page over the next
// fifth while the bar shrinks. The scoring runs the scroll each analysis frame with AudioClock,
// the re-scoring pass with the time of the frame it re-scores.

#include <cstdint>

// The page scroll's state, one line each with its scope: Scale, the periods setScrollPeriods
// derives from TimeScale, kept from page to page; Page, what resetViewPage starts over (together
// with PageStartTime, ViewLeftTime and Scrolling of tune_engine_state.h). The variables are defined
// from this list, so the reset cannot leave one out.
#define ZELVARO_VIEW_PAGE_STATE(X)                                               \
  X(int32_t, ScrollPeriod, Scale)   /* round(700 / TimeScale) ms */              \
  X(int32_t, ScrollDuration, Scale) /* round(ScrollPeriod / 5) ms */             \
  X(int32_t, ScrollOffset, Page)    /* ms of page the scroll has covered */      \
  X(int32_t, ScrollStartTime, Page) /* clock time at which the scroll began */   \
  X(bool, ScrollStarting, Page)     /* the bar is still growing */               \
  X(int32_t, FirstPageNote, Page)   /* the first note of the current page */

#define ZELVARO_DECLARE_VIEW_PAGE_STATE(type, name, scope) extern type name;
ZELVARO_VIEW_PAGE_STATE(ZELVARO_DECLARE_VIEW_PAGE_STATE)
#undef ZELVARO_DECLARE_VIEW_PAGE_STATE

// The x of a tune time with its bar-space total on the current page.
double timeAxisX(int32_t timeMs, int32_t barSpaceMs);

// ScrollPeriod and ScrollDuration from TimeScale (both 0 while TimeScale is not above 0).
void setScrollPeriods();

// The page at its start: every value of scope Page, PageStartTime and ViewLeftTime 0, no scroll.
void resetViewPage();

// Starts a scroll when none runs and `now` is ScrollPeriod or more past PageStartTime.
void checkScrollAt(int32_t now);
// Moves a running scroll on to `now`.
void updateScrollAt(int32_t now);

// The twins the callers name: checkViewScroll and updateViewScroll run at AudioClock (the note
// the caller passes plays no part); startReplayScroll and updateReplayScroll at the time of the
// frame the re-scoring pass is at; checkReplayViewScroll is checkViewScroll.
void checkViewScroll(int32_t note);
void updateViewScroll();
void startReplayScroll(int32_t frameTime);
void updateReplayScroll(int32_t frameTime);
void checkReplayViewScroll(int32_t note);

// Where the scroll indicator is drawn while a scroll runs (the view draws it): a yellow line at
// y 150 and a bar from y 98 to 140, both from NotesStartX to NotesStartX + ScrollOffset x
// TimeScale.
struct ScrollIndicator {
  bool Shown = false;
  double Left = 0.0;
  double Right = 0.0;
};
inline constexpr int32_t ScrollIndicatorLineY = 150;
inline constexpr int32_t ScrollIndicatorBarBottom = 98;
inline constexpr int32_t ScrollIndicatorBarTop = 140;
ScrollIndicator scrollIndicator();
