/*
 * Draws the two variants of the replay's performance view from shared helpers. Both start with
 * beginFrame, the frame parts and the base and now lines, then draw notation and chords, and end
 * with the scores. The full variant adds the beat curve, amplitude curve, hints, mascot, scope and
 * pitch track. The header, scores and scroll indicator are built as ViewDrawList fillers handed to
 * drawComputedList. Every colour here has alpha 0.4.
 */
#include "tunes/performance_view.h"

#include <GL/gl.h>
#include <string>

#include "frame/toolkit/text_drawing.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/abc_records.h"
#include "music/note_labels.h"
#include "music/tune_engine_state.h"
#include "tunes/beat_curve.h"
#include "tunes/frame_scoring.h"
#include "tunes/view_amplitude_curve.h"
#include "tunes/view_arcs_and_bars.h"
#include "tunes/view_beams.h"
#include "tunes/view_mascot.h"
#include "tunes/view_notation_frame.h"
#include "tunes/view_note_times.h"
#include "tunes/view_notes.h"
#include "tunes/view_on_beat_hints.h"
#include "tunes/view_pitch_track.h"
#include "tunes/view_scope.h"
#include "tunes/view_signs.h"
#include "tunes/view_text_rows.h"
#include "tunes/view_time_axis.h"

namespace {

constexpr Rgba Black {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba HeaderRule {0.5f, 0.5f, 0.1f, 0.4f};
constexpr Rgba ScoresTitle {0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba ScrollYellow {1.0f, 1.0f, 0.0f, 0.4f};
constexpr Rgba BaseLine {0.9f, 0.5f, 0.9f, 0.4f};
constexpr Rgba NowLine {0.4f, 0.0f, 1.0f, 0.4f};

// Clears only the colour buffer, since the caller clears depth. Depth testing with GL_LESS stays
// on for every list drawn afterwards.
void beginFrame() {
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_TEXTURE_2D);
}

// The staff, the header and the tempo: what both variants draw first.
void drawFrameParts() {
  // The scroll indicator is drawn first, before the staff lines and the header.
  drawScrollIndicator();
  drawViewStaffLines();
  drawViewClefs();
  drawKeySignature();
  drawTimeSignature();
  drawTuneHeader();
  drawTempo();
}

// Draws a fixed base line from x 1 to 1023 at y 120, then the vertical now line at nowLineX from y
// 90 to 650. The lambda captures time and note by value to fill the list.
void drawLines(int32_t time, int32_t note) {
  drawComputedList([time, note](ViewDrawList& list) {
    list.begin(GridCommandKind::Lines, -11.0f);
    list.add(1.0f, 120.0f, BaseLine);
    list.add(1023.0f, 120.0f, BaseLine);
    const auto x = static_cast<float>(nowLineX(time, note));
    list.begin(GridCommandKind::Lines, -9.0f);
    list.add(x, 90.0f, NowLine);
    list.add(x, 650.0f, NowLine);
  });
}

// In a blind exercise only the bar lines, syllables and labels remain. Labels are skipped in mode
// 0, where noteLabel would write "error!".
void drawNotation(int32_t note) {
  if (BlindExercise == 0) {
    drawNotes(note);
    drawBeams(note);
    drawAccidentals(note);
    drawLoudnessMarks(note);
    drawTieArcs(note);
  }
  drawBarLines(note);
  drawNoteSyllables(note);
  if (NoteTextMode != 0) drawNoteLabels(note);
}

void drawChords(int32_t chord) {
  drawChordNames(chord);
  drawChordAccents(chord);
}

}  // namespace

// Cursor 3 uses note 2's BarSpaceTotal, while cursors 0 and 1 both use note 0's.
double nowLineX(int32_t time, int32_t note) { return timeAxisX(time, viewNote(note > 0 ? note - 1 : 0).BarSpaceTotal); }

void drawPerformanceView(int32_t time, int32_t note, int32_t chord) {
  beginFrame();
  drawFrameParts();
  drawLines(time, note);
  drawBeatCurve();
  drawCountingHints(note);
  drawNotation(note);
  drawChords(chord);
  drawAmplitudeCurve();
  drawOnBeatHints();
  drawPerformanceMascot();
  // Part bands appear only while no note labels are shown.
  if (NoteTextMode == 0) drawPartBands();
  // Texturing is switched off before the scope and pitch track, whatever the parts before left
  // set.
  glDisable(GL_TEXTURE_2D);
  drawScope();
  drawPitchTrack();
  drawScores();
}

void drawPerformanceViewPlain(int32_t time, int32_t note, int32_t chord) {
  beginFrame();
  // Back-face culling is switched on here and stays on for the rest of this view. Texturing ends
  // disabled before the frame parts.
  glEnable(GL_TEXTURE_2D);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glDisable(GL_TEXTURE_2D);
  drawFrameParts();
  drawLines(time, note);
  drawCountingHints(note);
  drawNotation(note);
  drawChords(chord);
  if (NoteTextMode == 0) drawPartBands();
  glDisable(GL_TEXTURE_2D);
  drawScores();
}

void tuneHeaderList(ViewDrawList& list) {
  // The title is drawn at NotesStartX + 50, and composer and lyricist at NotesStartX + 450 on rows
  // 750 and 730. The rule under them at y 725 runs to x 980.
  list.text("Title:   " + TuneTitle, false, static_cast<float>(NotesStartX + 50), 750.0f, Black);
  list.text("Music: " + TuneComposer, false, static_cast<float>(NotesStartX + 450), 750.0f, Black);
  list.text("Text : " + TuneLyricist, false, static_cast<float>(NotesStartX + 450), 730.0f, Black);
  list.begin(GridCommandKind::Lines, -6.0f);
  list.add(static_cast<float>(NotesStartX - 5), 725.0f, HeaderRule);
  list.add(980.0f, 725.0f, HeaderRule);
}

void scoresList(ViewDrawList& list) {
  list.text("Scores:", false, 10.0f, 750.0f, ScoresTitle);
  const auto right = static_cast<float>(NotesStartX - 10);
  // The frame is a strip of five points closed by repeating the first, from x 5 to NotesStartX -
  // 10 and between y 745 and 667.
  list.begin(GridCommandKind::LineStrip, -6.0f);
  for (const auto& [x, y] :
       {std::pair {5.0f, 745.0f}, {right, 745.0f}, {right, 667.0f}, {5.0f, 667.0f}, {5.0f, 745.0f}}) {
    list.add(x, y, ScoresTitle);
  }
  // The four score rows step down by 20, from y 730 to 670.
  list.text("On Beat  = " + std::to_string(OnBeatScore), false, 10.0f, 730.0f, Black);
  list.text("Note ok  = " + std::to_string(NoteOkScore), false, 10.0f, 710.0f, Black);
  list.text("Loudness = " + std::to_string(LoudnessScore), false, 10.0f, 690.0f, Black);
  list.text("PitchHit = " + std::to_string(PitchHitScore), false, 10.0f, 670.0f, Black);
}

void scrollIndicatorList(ViewDrawList& list) {
  const ScrollIndicator indicator = scrollIndicator();
  // A hidden indicator leaves the list empty, so nothing is drawn.
  if (!indicator.Shown) return;
  const auto left = static_cast<float>(indicator.Left);
  const auto right = static_cast<float>(indicator.Right);
  // A line at ScrollIndicatorLineY and a quad between the bar's bottom and top, both spanning
  // Left..Right.
  list.begin(GridCommandKind::Lines, -11.0f);
  list.add(left, static_cast<float>(ScrollIndicatorLineY), ScrollYellow);
  list.add(right, static_cast<float>(ScrollIndicatorLineY), ScrollYellow);
  list.begin(GridCommandKind::Quads, -9.0f);
  list.add(left, static_cast<float>(ScrollIndicatorBarBottom), ScrollYellow);
  list.add(right, static_cast<float>(ScrollIndicatorBarBottom), ScrollYellow);
  list.add(right, static_cast<float>(ScrollIndicatorBarTop), ScrollYellow);
  list.add(left, static_cast<float>(ScrollIndicatorBarTop), ScrollYellow);
}

void drawTuneHeader() { drawComputedList(tuneHeaderList); }

void drawTempo() {
  drawComputedList(
      [](ViewDrawList& list) { list.text("Tempo = " + std::to_string(Tempo), false, 10.0f, 610.0f, Black); });
}

void drawScores() { drawComputedList(scoresList); }

void drawScrollIndicator() {
  // Texturing is disabled first because this draws before beginFrame's later parts and runs from
  // both variants.
  glDisable(GL_TEXTURE_2D);
  drawComputedList(scrollIndicatorList);
}
