/*
 * Builds the draw lists of the view's text rows and part bands; each draw routine hands its list
 * builder to drawComputedList. The note and chord rows share walkRow, which picks each item's x
 * and colour by its phase against cursor k, while a lambda per row decides what to write there.
 * The counting hints walk BeatEvents in two passes that share one index: first the events already
 * played, then those still due before the page's end.
 */
#include "tunes/view_text_rows.h"

#include <algorithm>

#include "frame/globals.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/abc_records.h"
#include "music/tune_engine_state.h"
#include "tunes/view_notation_frame.h"
#include "tunes/view_note_times.h"
#include "tunes/view_time_axis.h"

namespace {

constexpr Rgba DoneText {0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba CurrentText {0.0f, 136.0f / 255.0f, 0.0f, 0.4f};
constexpr Rgba UpcomingText {0.0f, 0.0f, 0.0f, 0.4f};
// The first colour of each pair is for a sounding onset of a note whose Letter is not 'r', the
// second for every other beat event; Sounded marks events already played, Coming those still due.
constexpr Rgba SoundedOnset {0.1f, 0.1f, 1.0f, 0.4f};
constexpr Rgba SoundedOther {0.8f, 0.8f, 1.0f, 0.4f};
constexpr Rgba ComingOnset {0.1f, 0.1f, 0.1f, 0.4f};
constexpr Rgba ComingOther {0.8f, 0.8f, 0.4f, 0.4f};
constexpr Rgba BeforePartBand {1.0f, 0.5f, 0.3f, 0.9f};
constexpr Rgba AfterPartBand {0.6f, 0.5f, 0.3f, 0.9f};

enum class Visibility { DoneVisibleOnly, Every };

// The phase walk of a note or chord row for cursor k over items 0 .. count - 1: done items
// 0 .. k - 2 at their played x, the current item at its clock x, upcoming items at their planned
// x, going on past those beyond the page. `visibility` Every draws every done and upcoming item.
template <typename Item, typename Add>
void walkRow(int32_t k, int32_t count, Item&& item, Visibility visibility, Add&& add) {
  const bool every = visibility == Visibility::Every;
  // Example: k = 3 makes items 0 and 1 done and item 2 current; with k of 0 or 1 there is no done
  // item and item 0 is current.
  for (int32_t i = 0; i <= k - 2 && i <= count - 1; ++i) {
    const ExerciseNote& note = item(i);
    if (every || doneVisible(note)) add(note, playedX(note), DoneText);
  }
  const int32_t c = k - 1 > 0 ? k - 1 : 0;
  if (c <= count - 1) add(item(c), clockX(item(c)), CurrentText);
  for (int32_t i = c + 1; i <= count - 1; ++i) {
    const ExerciseNote& note = item(i);
    if (every || upcomingVisible(note)) add(note, plannedX(note), UpcomingText);
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool onsetOfSungNote(const BeatEvent& event) { return event.SoundingOnset != 0 && viewNote(event.Note).Letter != 'r'; }

// The beat events in use: the end record's FirstBeatEvent, held within the table.
int32_t beatEventsInUse() {
  // Clamped so that a negative or oversized count never reads past BeatEvents; an end record
  // giving 5000 over a table of 4096 entries uses 4096.
  return std::clamp(viewNote(ExerciseNoteCount).FirstBeatEvent, 0, static_cast<int32_t>(BeatEvents.size()));
}

}  // namespace

LabelParts splitLabel(std::string_view label) {
  if (label.empty() || label[0] != '^') return {label, false, 0};
  const std::string_view rest = label.substr(1);
  // The caret sits 10 pixels right of x before a digit and 19 before anything else: "^5" gives the
  // text "5" with the caret at x + 10, "^G" gives "G" with it at x + 19, and "^" alone gives only
  // the caret at x + 19.
  return {rest, true, !rest.empty() && isDigit(rest[0]) ? 10 : 19};
}

void noteSyllablesList(int32_t k, ViewDrawList& list) {
  walkRow(k, ExerciseNoteCount, viewNote, Visibility::DoneVisibleOnly,
          [&list](const ExerciseNote& note, double x, Rgba colour) {
            if (note.Syllable.empty()) return;
            const auto left = static_cast<float>(x + 10);
            list.textBehind(note.Syllable, left, 295.0f, colour);
            if (note.MovedDown != 0) {
              list.underscores(static_cast<int32_t>(std::min<size_t>(note.Syllable.size(), 255)), left, 295.0f, colour);
            }
          });
}

void noteLabelsList(int32_t k, ViewDrawList& list) {
  walkRow(k, ExerciseNoteCount, viewNote, Visibility::DoneVisibleOnly,
          [&list](const ExerciseNote& note, double x, Rgba colour) {
            const LabelParts parts = splitLabel(note.Label);
            if (!parts.text.empty()) list.textBehind(parts.text, static_cast<float>(x + 10), 265.0f, colour);
            if (parts.raised) list.textBehind("^", static_cast<float>(x + parts.caretOffset), 271.0f, colour);
          });
}

void chordNamesList(int32_t k, ViewDrawList& list) {
  walkRow(k, ExerciseChordCount, viewChord, Visibility::DoneVisibleOnly,
          [&list](const ExerciseNote& chord, double x, Rgba colour) {
            if (!chord.ChordSymbol.empty())
              list.text(chord.ChordSymbol, false, static_cast<float>(x + 10), 580.0f, colour);
          });
}

void chordAccentsList(int32_t k, ViewDrawList& list) {
  // Accents use Every, so hidden done and upcoming chords still get their ">".
  walkRow(k, ExerciseChordCount, viewChord, Visibility::Every,
          [&list](const ExerciseNote& chord, double x, Rgba colour) {
            if (chord.Decoration != ' ') list.text(">", false, static_cast<float>(x + 10), 590.0f, colour);
          });
}

void countingHintsList(ViewDrawList& list) {
  if (ShowCountingHints == 0) return;
  const int32_t inUse = beatEventsInUse();
  const int64_t pageEnd = static_cast<int64_t>(PageStartTime) + ViewTimeSpan;
  auto addHint = [&list](const BeatEvent& event, int32_t time, Rgba colour) {
    const char label[2] = {event.Label, '\0'};
    list.textBehind(label, static_cast<float>(timeAxisX(time, event.BarSpaceTotal) + 10), 282.0f, colour);
  };
  // The index is shared, so the second loop starts at the event where the first one stopped.
  int32_t i = 0;
  for (; i < inUse; ++i) {
    const BeatEvent& event = BeatEvents[static_cast<size_t>(i)];
    // The played events end at the first one not yet played, or played at or after AudioClock;
    // from there on every event counts as still coming.
    if (event.Played == -1 || event.Played >= AudioClock) break;
    // Events before the page are skipped, as are those that are neither of Kind 1 nor a sounding
    // onset.
    if (event.Played < PageStartTime || (event.Kind != 1 && event.SoundingOnset == 0)) continue;
    addHint(event, event.Played, onsetOfSungNote(event) ? SoundedOnset : SoundedOther);
  }
  for (; i < inUse; ++i) {
    const BeatEvent& event = BeatEvents[static_cast<size_t>(i)];
    // A coming hint stands at its tune time shifted by TuneTimeOrigin, and the walk stops at the
    // first one at or past the page's end.
    const int64_t due = static_cast<int64_t>(event.TimeMs) + TuneTimeOrigin;
    if (due >= pageEnd) break;
    if (due < PageStartTime || (event.Kind != 1 && event.SoundingOnset == 0)) continue;
    addHint(event, static_cast<int32_t>(due), onsetOfSungNote(event) ? ComingOnset : ComingOther);
  }
}

void partBandsList(ViewDrawList& list) {
  if (CurrentPartStart < 0 || CurrentPartStart > ExerciseNoteCount || CurrentPartEnd < 0 ||
      CurrentPartEnd > ExerciseNoteCount) {
    return;
  }
  const ExerciseNote& first = viewNote(CurrentPartStart);
  const ExerciseNote& last = viewNote(CurrentPartEnd);
  // The part's first onset and last ending, in pixels from ViewLeftTime, come from the same clock
  // times and bar-space totals as the note rows use.
  const double start =
      (static_cast<double>(clockTime(first)) + first.BarSpaceTotal - ViewLeftTime) * static_cast<double>(TimeScale);
  const double end = (static_cast<double>(clockTime(last)) + last.BarSpaceTotal + last.DurationMs - ViewLeftTime) *
                     static_cast<double>(TimeScale);
  // A band is held to the row (NotesStartX - 25 .. the staves' right end); a band whose inner
  // edge lies outside it covers the whole row or nothing.
  const double rowLeft = NotesStartX - 25;
  const double rowRight = ViewStaffRight;
  auto addBand = [&list](double left, double right, Rgba colour) {
    // A band that comes out empty or reversed is left out, such as a before band when the part
    // starts left of the row.
    if (right <= left) return;
    list.begin(GridCommandKind::Quads, -9.0f);
    list.add(static_cast<float>(left), 255.0f, colour);
    list.add(static_cast<float>(right), 255.0f, colour);
    list.add(static_cast<float>(right), 280.0f, colour);
    list.add(static_cast<float>(left), 280.0f, colour);
  };
  // The before band runs from the row's left end to the part's start and the after band from the
  // part's end to the row's right end, each clamped to the row.
  addBand(rowLeft, std::min(rowRight, static_cast<double>(NotesStartX + roundedPixel(start))), BeforePartBand);
  addBand(std::max(rowLeft, static_cast<double>(NotesStartX + roundedPixel(end))), rowRight, AfterPartBand);
}

void drawNoteSyllables(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { noteSyllablesList(melodyNote, list); });
}

void drawNoteLabels(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { noteLabelsList(melodyNote, list); });
}

void drawChordNames(int32_t chordIndex) {
  drawComputedList([chordIndex](ViewDrawList& list) { chordNamesList(chordIndex, list); });
}

void drawChordAccents(int32_t chordIndex) {
  drawComputedList([chordIndex](ViewDrawList& list) { chordAccentsList(chordIndex, list); });
}

void drawCountingHints(int32_t) { drawComputedList(countingHintsList); }

void drawPartBands() { drawComputedList(partBandsList); }
