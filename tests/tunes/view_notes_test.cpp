// The notes and rests of the performance view: pictures by length and phase, the three passes
// and their x, ledger lines, pitch dots and the covers of hidden notes.

#include "tunes/view_notes.h"

#include <gtest/gtest.h>

#include "support/draw_list_reading.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"
#include "tunes/view_note_times.h"
#include "tunes/view_time_axis.h"

namespace {

ExerciseNote& note(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }

double axisX(int32_t time, int32_t i) { return timeAxisX(time, note(i).BarSpaceTotal); }

TEST(ViewNotes, NotePicturesByLengthPhaseAndBeaming) {
  struct Case {
    int32_t length;
    bool beamed;
    int32_t upcoming, current, done;
  };
  const Case cases[] = {{4, false, 61, 62, 63},
                        {4, true, 73, 74, 75},
                        {8, false, 67, 68, 69},
                        {8, true, 73, 74, 75},
                        {12, false, 70, 71, 72},
                        {12, true, 76, 77, 78},
                        {16, false, 73, 74, 75},
                        {24, true, 76, 77, 78},
                        {32, false, 79, 80, 81},
                        {48, false, 82, 83, 84},
                        {64, true, 85, 86, 87},
                        {3, false, 73, 74, 75},
                        {96, false, 73, 74, 75},
                        // The unbeamed dotted sixteenth: slots 65 and 66 hold no picture; the dotted eighth's stand in.
                        {6, false, 64, 71, 72},
                        {6, true, 76, 77, 78}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << (c.beamed ? " beamed" : ""));
    EXPECT_EQ(viewNotePicture(c.length, UpcomingPhase, c.beamed), c.upcoming);
    EXPECT_EQ(viewNotePicture(c.length, CurrentPhase, c.beamed), c.current);
    EXPECT_EQ(viewNotePicture(c.length, DonePhase, c.beamed), c.done);
  }
  EXPECT_EQ(viewNotePicture(16, 3, false), -1);
}

TEST(ViewNotes, RestPicturesAndTheirDrops) {
  struct Case {
    int32_t length;
    int32_t upcoming, current, done;
  };
  const Case cases[] = {{4, 89, 90, 91},     {6, 92, 92, 92},     {8, 95, 96, 97},     {12, 98, 99, 100},
                        {16, 101, 102, 103}, {24, 104, 105, 106}, {32, 107, 108, 109}, {48, 110, 111, 112},
                        {64, 113, 114, 115}, {20, 95, 96, 97}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(viewRestPicture(c.length, UpcomingPhase), c.upcoming);
    EXPECT_EQ(viewRestPicture(c.length, CurrentPhase), c.current);
    EXPECT_EQ(viewRestPicture(c.length, DonePhase), c.done);
  }
  useStandInPictures();
  struct Drop {
    int32_t length, y;
    float bottom;
  };
  // A half or longer rest on an odd multiple of 5 above 300 drops 10 more, a sixteenth rest 12.
  const Drop drops[] = {{32, 535, 492}, {32, 540, 507}, {64, 545, 502}, {16, 535, 502}, {4, 540, 495}, {32, 295, 252}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(testing::Message() << d.length << " at " << d.y);
    const std::vector<PlacedPicture> placed =
        pictures(computed([&](ViewDrawList& list) { addViewRest(list, d.length, 300, d.y, DonePhase); }));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].left, 298.0f);
    EXPECT_EQ(placed[0].bottom, d.bottom);
    EXPECT_EQ(placed[0].z, -9.0f);
  }
}

TEST(ViewNotes, PhasesFollowTheScoredNoteAndItsPlayedTime) {
  prepareViewTune(FourNotesTune);
  // Before the first note is played the first note is current and shows its upcoming picture.
  EXPECT_EQ(pictureSlots(computed(notesList)), (std::vector<int32_t> {73, 73, 73, 73}));
  note(0).PlayedAt = 40;
  EXPECT_EQ(pictureSlots(computed(notesList)), (std::vector<int32_t> {74, 73, 73, 73}));
  // Two notes done (played late), the third current but not yet played.
  note(1).PlayedAt = 1090;
  CurrentNoteIndex = 2;
  const std::vector<PlacedPicture> placed = pictures(computed(notesList));
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(pictureSlots(computed(notesList)), (std::vector<int32_t> {75, 75, 73, 73}));
  // Done notes stand at their played x, the current one at its clock x, the others planned.
  EXPECT_FLOAT_EQ(placed[0].left, static_cast<float>(axisX(40, 0) - 2));
  EXPECT_FLOAT_EQ(placed[1].left, static_cast<float>(axisX(1090, 1) - 2));
  EXPECT_FLOAT_EQ(placed[2].left, static_cast<float>(axisX(2000, 2) - 2));
  EXPECT_FLOAT_EQ(placed[3].left, static_cast<float>(axisX(3000, 3) - 2));
  // The head's symbol base is the written position + 300: C4 at 480, the picture from 446.
  EXPECT_EQ(placed[0].bottom, 446.0f);
  EXPECT_EQ(placed[0].top - placed[0].bottom, 67.0f);
  EXPECT_EQ(placed[0].z, -10.0f);
  // A note played before the page began leaves the done pass.
  PageStartTime = 1000;
  EXPECT_EQ(pictureSlots(computed(notesList)), (std::vector<int32_t> {75, 73, 73}));
}

TEST(ViewNotes, TheUpcomingPassEndsAtTheFirstNoteBeyondThePage) {
  std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n";
  for (int32_t bar = 0; bar < 10; ++bar) tune += "|C D E F";
  prepareViewTune(tune + "|]\n");
  // 17,927 ms of the page at tempo 60: notes 0..17 start before it ends.
  ASSERT_EQ(ViewTimeSpan, 17927);
  EXPECT_EQ(pictures(computed(notesList)).size(), 18u);
  PageStartTime = 4000;
  CurrentNoteIndex = 4;
  for (int32_t i = 0; i < 4; ++i) note(i).PlayedAt = note(i).StartTimeMs;
  EXPECT_EQ(pictures(computed(notesList)).size(), 18u);  // notes 4..21
}

TEST(ViewNotes, LedgerLinesAndPitchDots) {
  prepareViewTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:G\n|C,, F B c'|]\n");
  ASSERT_EQ(note(0).StaffPosition, 40);
  ASSERT_EQ(note(0).LedgerLines, 2);
  ASSERT_EQ(note(0).LedgerBase, 20);
  const ViewDrawList& list = computed(notesList);
  const std::vector<ListSegment> lines = segments(list);
  const double x0 = axisX(0, 0);
  // C2: two ledger lines at y 320 and 340 from x + 4 (depth -11) to x + 34 (depth -12).
  ASSERT_GE(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].from.x, static_cast<float>(x0 + 4));
  EXPECT_FLOAT_EQ(lines[0].to.x, static_cast<float>(x0 + 34));
  EXPECT_EQ(lines[0].from.y, 320.0f);
  EXPECT_EQ(lines[1].from.y, 340.0f);
  EXPECT_EQ(lines[0].from.z, -11.0f);
  EXPECT_EQ(lines[0].to.z, -12.0f);
  // C6 above the treble staff: ledger lines at 580 and 600.
  EXPECT_EQ(lines.back().from.y, 600.0f);
  // F sharp 4 in G major: the head on F (centre y 490), its dot 5 higher, 18 right of the rounded x.
  const std::vector<GridVertex> dots = points(list);
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_EQ(dots[1].y, 495.0f);
  EXPECT_EQ(dots[1].x, static_cast<float>(roundedPixel(axisX(1000, 1)) + 18));
  EXPECT_EQ(dots[1].z, -9.0f);
  EXPECT_EQ(dots[1].colour, (Rgba {1, 0.5f, 1, 0.4f}));
  EXPECT_EQ(dots[0].y, 320.0f);  // C2 on its ledger line
}

TEST(ViewNotes, HiddenNotesShowTheirCoverUntilTheyAreDone) {
  prepareViewTune(FourNotesTune, "IntervalFirst");
  ASSERT_EQ(note(1).IntervalMark, 1);
  // Note 0 (the part's first) is a note; the others are covers over both staves.
  std::vector<PlacedPicture> placed = pictures(computed(notesList));
  EXPECT_EQ(pictureSlots(computed(notesList)), (std::vector<int32_t> {73, 59, 59, 59}));
  EXPECT_EQ(placed[1].left, static_cast<float>(roundedPixel(axisX(1000, 1)) - 2));
  EXPECT_EQ(placed[1].bottom, 365.0f);
  EXPECT_EQ(placed[1].top, 564.0f);
  EXPECT_EQ(placed[1].z, -9.0f);
  // The cover leaves no ledger lines or pitch dot behind it.
  EXPECT_EQ(points(computed(notesList)).size(), 1u);
  // Once done, a hidden note shows as a note.
  note(0).PlayedAt = 0;
  note(1).PlayedAt = 1000;
  CurrentNoteIndex = 2;
  EXPECT_EQ(pictureSlots(computed(notesList)), (std::vector<int32_t> {75, 75, 59, 59}));
}

}  // namespace
