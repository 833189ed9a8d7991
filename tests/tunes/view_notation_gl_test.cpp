// The notation of the performance view drawn with the generated pictures: the staff, clefs,
// signatures and a tune's notes, rests, beams, arcs, bar lines, signs and text rows, read back
// from the window. With ZELVARO_SCREENSHOT_DIR set the windows are saved as PNG files.

#include <GL/gl.h>
#include <algorithm>
#include <gtest/gtest.h>

#include "lessons/lesson_settings.h"
#include "music/note_labels.h"
#include "tune_view_fixture.h"
#include "tunes/view_arcs_and_bars.h"
#include "tunes/view_beams.h"
#include "tunes/view_notation_frame.h"
#include "tunes/view_notes.h"
#include "tunes/view_signs.h"
#include "tunes/view_text_rows.h"
#include "tunes/view_time_axis.h"
#include "view_gl_support.h"

namespace {

void drawNotation(int32_t k) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_TEXTURE_2D);
  drawViewStaffLines();
  drawViewClefs();
  drawKeySignature();
  drawTimeSignature();
  drawCountingHints(k);
  drawNotes(k);
  drawBeams(k);
  drawAccidentals(k);
  drawLoudnessMarks(k);
  drawTieArcs(k);
  drawBarLines(k);
  drawNoteSyllables(k);
  if (NoteTextMode != 0) drawNoteLabels(k);
  drawChordNames(NextChord);
  drawChordAccents(NextChord);
  if (NoteTextMode == 0) drawPartBands();
}

// Marks notes 0 .. k - 1 played on time and the scoring at note k - 1.
void playUpTo(int32_t k) {
  for (int32_t i = 0; i < k; ++i)
    ExerciseNotes[static_cast<size_t>(i)].PlayedAt = ExerciseNotes[static_cast<size_t>(i)].StartTimeMs;
  NextMelodyNote = k;
  CurrentNoteIndex = k > 0 ? k - 1 : 0;
}

constexpr std::string_view SamplerTune =
    "X:1\nT:Notation Sampler\nC:Zelvaro\nM:4/4\nL:1/8\nQ:1/4=50\nK:D\n"
    "|C,,2 E,F, G,A, B,C|D2 (3DEF G2 z2|A>B c/d/e/f/ g2-g2|^c2 =c2 _B2 z/A3/|Lc4 Td4||e8|]\n"
    "w:low a b c d e f g a tri-o-la so la ti do re mi fa sol la sharp nat flat hop loud soft high\n";

TEST(ViewNotationGl, TheFourQuarterTuneIsLegibleOnTheGrandStaff) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  prepareViewTune(FourNotesTune);
  loadViewPictures();
  drawNotation(0);
  const Picture window = readBackBuffer();
  saveScreenshot(window, "notation_four_quarters.png");
  // A staff line is dark where nothing covers it, the window's grey between the lines.
  EXPECT_LT(std::min(brightness(window.at(1000, 499)), brightness(window.at(1000, 500))), 200);
  EXPECT_GT(brightness(window.at(1000, 510)), 600);
  // The first note's head (C4 on its ledger line, centre 18 right of its x, y 460) is dark beside
  // the pitch dot in its middle.
  const auto x = static_cast<int32_t>(timeAxisX(ExerciseNotes[0].StartTimeMs, ExerciseNotes[0].BarSpaceTotal));
  EXPECT_LT(brightness(window.at(x + 13, 460)), 250);
}

// The pixels in which two pictures differ.
int32_t differingPixels(const Picture& a, const Picture& b) {
  int32_t count = 0;
  for (int32_t y = 0; y < a.height; ++y)
    for (int32_t x = 0; x < a.width; ++x) count += a.at(x, y) != b.at(x, y) ? 1 : 0;
  return count;
}

TEST(ViewNotationGl, ASamplerTuneShowsItsBeamsTupletsTiesSignsAndRests) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  prepareViewTune(SamplerTune);
  loadViewPictures();
  // The empty grand staff, to tell what the tune adds to it.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawViewStaffLines();
  drawViewClefs();
  drawKeySignature();
  drawTimeSignature();
  const Picture staff = readBackBuffer();
  drawNotation(0);
  const Picture upcoming = readBackBuffer();
  saveScreenshot(upcoming, "notation_sampler_upcoming.png");
  playUpTo(14);
  drawNotation(14);
  const Picture sung = readBackBuffer();
  saveScreenshot(sung, "notation_sampler_sung.png");
  prepareViewTune(SamplerTune, "Song", "", 3);
  loadViewPictures();
  playUpTo(9);
  drawNotation(9);
  const Picture labels = readBackBuffer();
  saveScreenshot(labels, "notation_sampler_labels.png");
  NoteTextMode = 0;
  // The staff lines are there; the tune's notes, beams, signs, rests and words are drawn on them;
  // the sung notes change colour; the note labels replace the syllables.
  EXPECT_LT(std::min(brightness(upcoming.at(1000, 499)), brightness(upcoming.at(1000, 500))), 200);
  const int32_t tune = differingPixels(staff, upcoming);
  const int32_t sungNotes = differingPixels(upcoming, sung);
  const int32_t labelRows = differingPixels(sung, labels);
  // About 13,500, 7,500 and 4,900 pixels when drawn as intended; a part left out takes thousands.
  EXPECT_GT(tune, 9000);
  EXPECT_GT(sungNotes, 5000);
  EXPECT_GT(labelRows, 3000);
}

}  // namespace
