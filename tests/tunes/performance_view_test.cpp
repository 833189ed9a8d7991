// The performance view's own pieces: header, tempo, scores, the "now" line and the scroll
// indicator.

#include "tunes/performance_view.h"

#include <gtest/gtest.h>

#include "lessons/option_globals_keeper.h"
#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"
#include "tune_view_fixture.h"
#include "tunes/frame_scoring.h"
#include "tunes/view_drawing.h"
#include "tunes/view_time_axis.h"

namespace {

// The header list holds three texts and a rule. The title sits at NotesStartX + 50, y 750, and the
// composer on the same row at NotesStartX + 450. The lyricist is on the row below, at y 730. The
// rule runs from NotesStartX - 5 to 980 at y 725.
TEST(PerformanceView, HeaderAndScores) {
  prepareViewTune("X:1\nT:Four Quarters\nC:Someone\nM:4/4\nL:1/4\nQ:1/4=60\nK:D\n|D E F G|]\n");
  TuneLyricist = "Nobody";
  const std::vector<PlacedText> header = texts(computed(tuneHeaderList));
  ASSERT_EQ(header.size(), 3u);
  EXPECT_EQ(header[0].text, "Title:   Four Quarters");
  EXPECT_EQ(header[0].x, static_cast<float>(NotesStartX + 50));
  EXPECT_EQ(header[0].y, 750.0f);
  EXPECT_EQ(header[1].text, "Music: Someone");
  EXPECT_EQ(header[1].x, static_cast<float>(NotesStartX + 450));
  EXPECT_EQ(header[2].text, "Text : Nobody");
  EXPECT_EQ(header[2].y, 730.0f);
  const std::vector<ListSegment> rule = segments(computed(tuneHeaderList));
  EXPECT_EQ(rule[0].from.x, static_cast<float>(NotesStartX - 5));
  EXPECT_EQ(rule[0].to.x, 980.0f);
  EXPECT_EQ(rule[0].from.y, 725.0f);

  // Each score gets a distinct value so every printed line can be matched to its score. The lines
  // come out as On Beat, Note ok, Loudness, PitchHit, not in the order assigned here.
  OnBeatScore = 12;
  NoteOkScore = 3;
  LoudnessScore = 40;
  PitchHitScore = 77;
  const ViewDrawList& list = computed(scoresList);
  const std::vector<PlacedText> scores = texts(list);
  ASSERT_EQ(scores.size(), 5u);
  EXPECT_EQ(scores[0].text, "Scores:");
  EXPECT_EQ(scores[0].colour, (Rgba {0.1f, 0.5f, 0.1f, 0.4f}));
  const char* lines[4] = {"On Beat  = 12", "Note ok  = 3", "Loudness = 40", "PitchHit = 77"};
  // The score lines step down 20 units each from 730, right under the green, translucent "Scores:"
  // heading.
  const float ys[4] = {730, 710, 690, 670};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(scores[i + 1].text, lines[i]);
    EXPECT_EQ(scores[i + 1].x, 10.0f);
    EXPECT_EQ(scores[i + 1].y, ys[i]);
  }
  // The second command is a five-vertex line strip framing the scores. Its right edge is at
  // NotesStartX - 10, its bottom at 667 just below the last line at 670, and its left at x 5.
  const GridCommand& frame = list.commands[1];
  ASSERT_EQ(frame.kind, GridCommandKind::LineStrip);
  ASSERT_EQ(frame.count, 5);
  EXPECT_EQ(list.vertex(frame, 1).x, static_cast<float>(NotesStartX - 10));
  EXPECT_EQ(list.vertex(frame, 2).y, 667.0f);
  EXPECT_EQ(list.vertex(frame, 4).x, 5.0f);
  // The scores are globals, so they are cleared for the tests that follow.
  OnBeatScore = NoteOkScore = LoudnessScore = PitchHitScore = 0;
}

// In 2/4 at 60 per quarter each note lasts 1000 ms. With cursor 3 at 2100 ms the note before the
// cursor is E (index 2), and its bar space is used. Cursor 0 has no earlier note and takes note
// 0's.
TEST(PerformanceView, TheNowLineTakesTheBarSpaceOfTheNoteBeforeTheCursor) {
  prepareViewTune("X:1\nM:2/4\nL:1/4\nQ:1/4=60\nK:C\n|C D|E F|]\n");
  // The first frame (cursor 0) takes the first note's bar space.
  EXPECT_DOUBLE_EQ(nowLineX(0, 0), timeAxisX(0, ExerciseNotes[0].BarSpaceTotal));
  EXPECT_DOUBLE_EQ(nowLineX(2100, 3), timeAxisX(2100, ExerciseNotes[2].BarSpaceTotal));
  // E opens the second bar, so its bar space total exceeds C's; without that the two checks above
  // could not tell the notes apart.
  EXPECT_GT(ExerciseNotes[2].BarSpaceTotal, ExerciseNotes[0].BarSpaceTotal);
}

TEST(PerformanceView, TheScrollIndicatorGrowsWithTheScroll) {
  prepareViewTune(FourNotesTune);
  Scrolling = false;
  // Without scrolling the list holds no commands.
  EXPECT_EQ(computed(scrollIndicatorList).commandCount, 0);
  Scrolling = true;
  ScrollOffset = 7000;
  const ViewDrawList& list = computed(scrollIndicatorList);
  EXPECT_EQ(commandWords(list), "P2w0 Q4");
  // The line's right end moves with ScrollOffset times TimeScale: an offset of 7000 ms reaches
  // NotesStartX + 7000 × TimeScale.
  const float right = static_cast<float>(NotesStartX + 7000 * static_cast<double>(TimeScale));
  EXPECT_EQ(segments(list)[0].from.y, 150.0f);
  EXPECT_EQ(segments(list)[0].from.z, -11.0f);
  EXPECT_FLOAT_EQ(segments(list)[0].to.x, right);
  const std::vector<std::vector<GridVertex>> bar = quads(list);
  EXPECT_EQ(bar[0][0].x, static_cast<float>(NotesStartX));
  // The indicator bar is translucent yellow, from NotesStartX between y 98 and 140 at depth -9,
  // behind the line at -11.
  EXPECT_EQ(bar[0][0].y, 98.0f);
  EXPECT_EQ(bar[0][2].y, 140.0f);
  EXPECT_EQ(bar[0][0].z, -9.0f);
  EXPECT_EQ(bar[0][0].colour, (Rgba {1, 1, 0, 0.4f}));
  // Scrolling and ScrollOffset are globals and are put back for later tests.
  Scrolling = false;
  ScrollOffset = 0;
}

}  // namespace
