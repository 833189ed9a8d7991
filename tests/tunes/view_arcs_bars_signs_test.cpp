// Arcs of ties and slurs, bar lines, accidentals and loudness marks of the performance view.

#include <gtest/gtest.h>

#include "support/draw_list_reading.h"
#include "tune_view_fixture.h"
#include "tunes/view_arcs_and_bars.h"
#include "tunes/view_drawing.h"
#include "tunes/view_note_times.h"
#include "tunes/view_signs.h"

namespace {

ExerciseNote& note(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }

float roundedX(int32_t i) { return static_cast<float>(roundedPixel(plannedX(note(i)))); }

void playUpTo(int32_t k) {
  for (int32_t i = 0; i < k; ++i) note(i).PlayedAt = note(i).StartTimeMs;
  NextMelodyNote = k;
  CurrentNoteIndex = k > 0 ? k - 1 : 0;
}

constexpr std::string_view Header = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n";

TEST(ViewArcs, AnArcStretchesFromItsFirstToItsLastNoteJustBelowTheHeads) {
  prepareViewTune(std::string(Header) + "|C (D G) c-|c z z2|]\n");
  ASSERT_EQ(note(1).ArcRole, 1);
  ASSERT_EQ(note(3).ArcRole, 1);
  const ViewDrawList& list = computed([](ViewDrawList& l) { tieArcsList(0, l); });
  ASSERT_EQ(pictureSlots(list), (std::vector<int32_t> {41, 41}));
  // The slur from D4 (190) to G4 (220), tilted with the notes.
  const GridCommand& slur = list.commands[0];
  const float xa = roundedX(1) + 15, xb = roundedX(2) + 15;
  const float expected[4][2] = {{xa, 190 + 258}, {xb, 220 + 258}, {xb, 220 + 278}, {xa, 190 + 278}};
  for (int32_t v = 0; v < 4; ++v) {
    EXPECT_EQ(list.vertex(slur, v).x, expected[v][0]) << v;
    EXPECT_EQ(list.vertex(slur, v).y, expected[v][1]) << v;
    EXPECT_EQ(list.vertex(slur, v).z, -11.0f);
  }
}

TEST(ViewArcs, NestedSlursDrawBothArcs) {
  // The outer slur D..G is recorded at nesting level 1 of D; level 0 of D holds no arc.
  prepareViewTune(std::string(Header) + "|C (D (E F) G) A|]\n");
  ASSERT_EQ(note(1).Arcs[1].ArcEnd, 4);
  ASSERT_EQ(note(1).Arcs[0].ArcEnd, 0);
  const ViewDrawList& list = computed([](ViewDrawList& l) { tieArcsList(0, l); });
  ASSERT_EQ(list.commandCount, 2);
  EXPECT_EQ(list.vertex(list.commands[0], 0).x, roundedX(1) + 15);
  EXPECT_EQ(list.vertex(list.commands[0], 1).x, roundedX(4) + 15);
  EXPECT_EQ(list.vertex(list.commands[1], 0).x, roundedX(2) + 15);
  EXPECT_EQ(list.vertex(list.commands[1], 1).x, roundedX(3) + 15);
}

TEST(ViewArcs, PicturesBeforeInsideAndAfterTheArc) {
  prepareViewTune(std::string(Header) + "|C D- D E|F z z2|]\n");
  auto arcSlot = [](int32_t k) {
    const ViewDrawList& list = computed([k](ViewDrawList& l) { tieArcsList(k, l); });
    return list.commandCount == 1 ? list.commands[0].picture : -1;
  };
  EXPECT_EQ(arcSlot(0), 41);
  playUpTo(2);  // the tie's first note sung
  EXPECT_EQ(arcSlot(2), 42);
  playUpTo(3);
  EXPECT_EQ(arcSlot(3), 42);
  playUpTo(4);  // the melody has left it
  EXPECT_EQ(arcSlot(4), 43);
  // Once its first note lies on an earlier page, the arc goes with it.
  PageStartTime = 1500;
  EXPECT_EQ(arcSlot(4), -1);
}

TEST(ViewArcs, AnArcIntoTheNextPageIsDrawnAndNoneStartsAtTheLastNote) {
  std::string tune(Header);
  for (int32_t bar = 0; bar < 4; ++bar) tune += "|C D E F";
  prepareViewTune(tune + "|G4-|G4|]\n");
  ViewTimeSpan = 16500;  // the page ends between the tie's notes
  const ViewDrawList& list = computed([](ViewDrawList& l) { tieArcsList(0, l); });
  ASSERT_EQ(list.commandCount, 1);
  EXPECT_EQ(list.vertex(list.commands[0], 1).x, roundedX(17) + 15);
  // An arc mark on the tune's last note draws nothing.
  note(16).ArcRole = 0;
  note(17).ArcRole = 1;
  EXPECT_EQ(computed([](ViewDrawList& l) { tieArcsList(0, l); }).commandCount, 0);
}

TEST(ViewBarLines, SingleAndDoubleBarsAcrossBothStaves) {
  prepareViewTune(std::string(Header) + "|C D E F||G z z2|]\n");
  ASSERT_EQ(note(0).BarKind, 1);
  ASSERT_EQ(note(4).BarKind, 2);
  const std::vector<ListSegment> lines = segments(computed([](ViewDrawList& l) { barLinesList(0, l); }));
  ASSERT_EQ(lines.size(), 6u);
  const float x0 = static_cast<float>(roundedPixel(plannedX(note(0)) - 3));
  EXPECT_EQ(lines[0].from.x, x0);
  EXPECT_EQ(lines[0].from.y, 480.0f);
  EXPECT_EQ(lines[0].to.y, 560.0f);
  EXPECT_EQ(lines[1].from.y, 360.0f);
  EXPECT_EQ(lines[1].to.y, 440.0f);
  EXPECT_EQ(lines[0].from.z, -12.0f);
  // The double bar: two pairs 4 pixels apart.
  EXPECT_EQ(lines[2].from.x, static_cast<float>(roundedPixel(plannedX(note(4)) - 3)));
  EXPECT_EQ(lines[4].from.x, static_cast<float>(roundedPixel(plannedX(note(4)) - 7)));
  EXPECT_EQ(lines[5].to.y, 440.0f);
}

TEST(ViewBarLines, PhaseColoursAndTheClosingBarLine) {
  prepareViewTune(std::string(Header) + "|C D|E F|G z z2|]\n");
  playUpTo(3);  // notes 0, 1 done, note 2 (after the second bar line) current
  const std::vector<ListSegment> lines = segments(computed([](ViewDrawList& l) { barLinesList(3, l); }));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].from.colour, (Rgba {0.4f, 0.3f, 1, 0.4f}));
  EXPECT_EQ(lines[2].from.colour, (Rgba {1, 0, 1, 0.4f}));
  EXPECT_EQ(lines[4].from.colour, (Rgba {0, 0, 0, 0.4f}));
  // A bar line held by the end record is drawn once the tune's end is on the page.
  note(ExerciseNoteCount).BarKind = 1;
  const std::vector<ListSegment> closed = segments(computed([](ViewDrawList& l) { barLinesList(3, l); }));
  ASSERT_EQ(closed.size(), 8u);
  EXPECT_EQ(closed[6].from.x, static_cast<float>(roundedPixel(plannedX(note(ExerciseNoteCount)) - 3)));
  ViewTimeSpan = 5000;
  EXPECT_EQ(segments(computed([](ViewDrawList& l) { barLinesList(3, l); })).size(), 6u);
}

TEST(ViewSigns, AccidentalsLeftOfTheHeadInThePictureOfTheirPhase) {
  prepareViewTune(std::string(Header) + "|^C _D =E F|]\n");
  std::vector<PlacedPicture> signs = pictures(computed([](ViewDrawList& l) { accidentalsList(0, l); }));
  ASSERT_EQ(signs.size(), 3u);
  EXPECT_EQ(signs[0].slot, 44);
  EXPECT_EQ(signs[1].slot, 47);
  EXPECT_EQ(signs[2].slot, 50);
  EXPECT_EQ(signs[0].left, roundedX(0) - 7);
  EXPECT_EQ(signs[0].bottom, 180 + 300 - 33.0f);
  EXPECT_EQ(signs[0].right - signs[0].left, 20.0f);
  EXPECT_EQ(signs[0].top - signs[0].bottom, 28.0f);
  EXPECT_EQ(signs[0].z, -10.0f);
  playUpTo(2);
  EXPECT_EQ(pictureSlots(computed([](ViewDrawList& l) { accidentalsList(2, l); })),
            (std::vector<int32_t> {46, 48, 50}));
  // An accidental without a picture draws nothing.
  note(3).Accidental = '!';
  EXPECT_EQ(pictures(computed([](ViewDrawList& l) { accidentalsList(2, l); })).size(), 3u);
}

TEST(ViewSigns, SignsAndBarLinesOfNotesOnAnEarlierPageGoWithTheirHeads) {
  // After a page scroll the notes played before the page began are not drawn; their signs and bar
  // lines would stand left of the time axis, over the clefs and signatures.
  prepareViewTune(std::string(Header) + "|^C D|_E F|LG A B c|]\n");
  playUpTo(6);
  PageStartTime = 2500;
  ViewLeftTime = PageStartTime + note(3).BarSpaceTotal;
  EXPECT_EQ(pictures(computed([](ViewDrawList& l) { accidentalsList(6, l); })).size(), 0u);
  const std::vector<PlacedPicture> marks = pictures(computed([](ViewDrawList& l) { loudnessMarksList(6, l); }));
  ASSERT_EQ(marks.size(), 1u);  // the mark of G, played on this page
  EXPECT_GE(marks[0].left, static_cast<float>(NotesStartX));
  for (const ListSegment& line : segments(computed([](ViewDrawList& l) { barLinesList(6, l); }))) {
    EXPECT_GE(line.from.x, static_cast<float>(NotesStartX - 3));
  }
  EXPECT_EQ(segments(computed([](ViewDrawList& l) { barLinesList(6, l); })).size(), 2u);  // the bar before G
}

TEST(ViewSigns, SignsOfHiddenNotesStayHiddenUntilTheNoteIsDone) {
  prepareViewTune(std::string(Header) + "|^C ^D ^E LF|]\n", "IntervalFirst");
  EXPECT_EQ(pictureSlots(computed([](ViewDrawList& l) { accidentalsList(0, l); })), (std::vector<int32_t> {44}));
  EXPECT_EQ(pictures(computed([](ViewDrawList& l) { loudnessMarksList(0, l); })).size(), 0u);
  playUpTo(3);  // notes 0, 1 done, note 2 current but hidden
  EXPECT_EQ(pictureSlots(computed([](ViewDrawList& l) { accidentalsList(3, l); })), (std::vector<int32_t> {46, 46}));
}

TEST(ViewSigns, LoudnessMarksAboveTheHead) {
  struct Case {
    char mark;
    int32_t upcoming, current, done;
  };
  const Case cases[] = {{'L', 53, 54, 55}, {'T', 56, 57, 58}, {'.', 44, 45, 46}, {'H', 44, 45, 46}, {'M', 44, 45, 46},
                        {'R', -1, -1, -1}, {'~', -1, -1, -1}, {'u', -1, -1, -1}, {' ', -1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    EXPECT_EQ(loudnessMarkPicture(c.mark, UpcomingPhase), c.upcoming);
    EXPECT_EQ(loudnessMarkPicture(c.mark, CurrentPhase), c.current);
    EXPECT_EQ(loudnessMarkPicture(c.mark, DonePhase), c.done);
  }
  prepareViewTune(std::string(Header) + "|LC TD HE RF|]\n");
  const std::vector<PlacedPicture> marks = pictures(computed([](ViewDrawList& l) { loudnessMarksList(0, l); }));
  ASSERT_EQ(marks.size(), 3u);  // "R" has no picture
  EXPECT_EQ(marks[2].slot, 44);
  EXPECT_EQ(marks[0].left, roundedX(0) + 17);
  EXPECT_EQ(marks[0].bottom, 180 + 300 + 25.0f);
  EXPECT_EQ(marks[0].top - marks[0].bottom, 30.0f);
  EXPECT_EQ(marks[0].z, -10.0f);
}

}  // namespace
