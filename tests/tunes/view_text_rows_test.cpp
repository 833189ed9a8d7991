// The text rows of the performance view: syllables, labels, counting hints, chord names and
// accents, and the part bands.

#include "tunes/view_text_rows.h"

#include <gtest/gtest.h>

#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"
#include "tunes/view_note_times.h"
#include "tunes/view_time_axis.h"

namespace {

// The i-th exercise note of the prepared tune; the index is cast without a check, so i must lie
// within the tune's notes.
ExerciseNote& note(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }

// The three phase colours the text rows must use, all at alpha 0.4: already played, current, and
// not yet reached; 136 / 255 gives the green channel as a fraction.
constexpr Rgba Done {0, 0, 1, 0.4f};
constexpr Rgba Current {0, 136 / 255.0f, 0, 0.4f};
constexpr Rgba Upcoming {0, 0, 0, 0.4f};

// Four quarter notes, C D E F, with one syllable each; at a quarter to 60 each note lasts one
// second, so the notes start at 0, 1000, 2000 and 3000 ms.
constexpr std::string_view Lyrics = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D E F|]\nw:do re mi fa\n";

// Notes 0 to 2 are played, so do and re come out Done, mi Current and fa Upcoming; only mi, moved
// down, gets an underline.
TEST(ViewTextRows, SyllablesByPhaseAndUnderlinedWhenMovedDown) {
  prepareViewTune(Lyrics);
  note(0).PlayedAt = 0;
  note(1).PlayedAt = 1000;
  note(2).PlayedAt = 2000;
  note(2).MovedDown = 1;
  const ViewDrawList& list = computed([](ViewDrawList& l) { noteSyllablesList(3, l); });
  const std::vector<PlacedText> rows = texts(list);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, "do");
  EXPECT_FLOAT_EQ(rows[0].x, static_cast<float>(playedX(note(0)) + 10));
  EXPECT_EQ(rows[0].y, 295.0f);
  EXPECT_TRUE(rows[0].behind);
  EXPECT_EQ(rows[0].colour, Done);
  EXPECT_EQ(rows[1].colour, Done);
  EXPECT_EQ(rows[2].colour, Current);
  EXPECT_EQ(rows[3].colour, Upcoming);
  // The underline is its own command, placed right after its syllable's text and sharing that
  // text's x and y.
  EXPECT_EQ(commandWords(list), "T T T _2 T");
  EXPECT_EQ(list.commands[3].x, rows[2].x);
  EXPECT_EQ(list.commands[3].y, 295.0f);
  // A syllable played before the page began is gone; the current one stays.
  PageStartTime = 1500;
  EXPECT_EQ(texts(computed([](ViewDrawList& l) { noteSyllablesList(3, l); })).size(), 2u);
}

// A leading caret is dropped from the text and sets raised; the caret's offset depends on the
// label: 10 for "5", 19 for "b3".
TEST(ViewTextRows, LabelsWithARaisedCaret) {
  EXPECT_EQ(splitLabel("^5").text, "5");
  EXPECT_TRUE(splitLabel("^5").raised);
  EXPECT_EQ(splitLabel("^5").caretOffset, 10);
  EXPECT_EQ(splitLabel("^b3").text, "b3");
  EXPECT_EQ(splitLabel("^b3").caretOffset, 19);
  EXPECT_FALSE(splitLabel("5").raised);
  EXPECT_FALSE(splitLabel("").raised);
  prepareViewTune(Lyrics);
  note(0).Label = "^5";
  note(1).Label = "^b3";
  note(2).Label = "Mi";
  note(3).Label = "";
  const std::vector<PlacedText> rows = texts(computed([](ViewDrawList& l) { noteLabelsList(0, l); }));
  // Five rows: "5" and its caret, "b3" and its caret, then "Mi"; the empty label of note 3 draws
  // nothing. A caret sits 6 pixels below its label, at 271 against 265.
  ASSERT_EQ(rows.size(), 5u);
  const float x0 = static_cast<float>(plannedX(note(0))), x1 = static_cast<float>(plannedX(note(1)));
  EXPECT_EQ(rows[0].text, "5");
  EXPECT_FLOAT_EQ(rows[0].x, x0 + 10);
  EXPECT_EQ(rows[0].y, 265.0f);
  EXPECT_EQ(rows[1].text, "^");
  EXPECT_FLOAT_EQ(rows[1].x, x0 + 10);
  EXPECT_EQ(rows[1].y, 271.0f);
  EXPECT_EQ(rows[2].text, "b3");
  EXPECT_EQ(rows[3].text, "^");
  EXPECT_FLOAT_EQ(rows[3].x, x1 + 19);
  EXPECT_EQ(rows[4].text, "Mi");
}

TEST(ViewTextRows, ChordNamesOnThePageAndAccentsOfEveryChord) {
  // Four chords, C F G7 C; only chords 0 and 2 are written with L, and they are the ones that get
  // an accent below.
  prepareViewTune(Lyrics, "Song", "M:4/4\nL:1/4\nK:C\n\"C\"LC \"F\"F \"G7\"LG \"C\"C|]\n");
  ASSERT_EQ(ExerciseChordCount, 4);
  for (int32_t i = 0; i < 3; ++i) ExerciseChords[static_cast<size_t>(i)].PlayedAt = i * 1000;
  PageStartTime = 1500;  // chords 0 and 1 were played on an earlier page
  // The view's left edge is the page start plus chord 2's bar space.
  ViewLeftTime = PageStartTime + ExerciseChords[2].BarSpaceTotal;
  // Only chords from the page's start on are named: G7, which is current, and the last C; C and F
  // were played before 1500.
  const std::vector<PlacedText> names = texts(computed([](ViewDrawList& l) { chordNamesList(3, l); }));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].text, "G7");
  EXPECT_EQ(names[0].colour, Current);
  EXPECT_EQ(names[0].y, 580.0f);
  EXPECT_FALSE(names[0].behind);
  EXPECT_EQ(names[1].text, "C");
  const std::vector<PlacedText> accents = texts(computed([](ViewDrawList& l) { chordAccentsList(3, l); }));
  ASSERT_EQ(accents.size(), 2u);  // chords 0 (on the earlier page, left of the axis) and 2
  EXPECT_EQ(accents[0].text, ">");
  EXPECT_EQ(accents[0].y, 590.0f);
  // Chord 0's accent stays at its played place even though that lies left of the notes' axis.
  EXPECT_FLOAT_EQ(accents[0].x, static_cast<float>(playedX(ExerciseChords[0]) + 10));
  EXPECT_LT(accents[0].x, static_cast<float>(NotesStartX));
  EXPECT_EQ(accents[0].colour, Done);
}

TEST(ViewTextRows, CountingHintsShowBeatsAndNoteStartsOnly) {
  // In 2/4 at a quarter to 60, beats fall every 1000 ms: C on 1, D on 2, E on the "+" at 1500, the
  // rest on 1 of the next bar at 2000, and F on 2 at 3000.
  prepareViewTune("X:1\nM:2/4\nL:1/8\nQ:1/4=60\nK:C\n|C2 DE|z2 F2|]\n");
  // Sounded: events played before the clock; coming: the rest up to the page's end.
  for (int32_t i = 0; i < 4; ++i) BeatEvents[static_cast<size_t>(i)].Played = BeatEvents[static_cast<size_t>(i)].TimeMs;
  AudioClock = 1000;
  const std::vector<PlacedText> hints = texts(computed(countingHintsList));
  std::string labels;
  for (const PlacedText& hint : hints) labels += hint.text;
  EXPECT_EQ(labels, "12+12");  // the "e", "a" and "+" inside longer notes are not shown
  EXPECT_EQ(hints[0].y, 282.0f);
  EXPECT_TRUE(hints[0].behind);
  EXPECT_EQ(hints[0].colour, (Rgba {0.1f, 0.1f, 1, 0.4f}));     // sounded onset of a note
  EXPECT_EQ(hints[2].colour, (Rgba {0.1f, 0.1f, 0.1f, 0.4f}));  // coming onset
  EXPECT_EQ(hints[3].colour, (Rgba {0.8f, 0.8f, 0.4f, 0.4f}));  // coming beat on the rest
  EXPECT_FLOAT_EQ(hints[1].x, static_cast<float>(timeAxisX(1000, note(1).BarSpaceTotal) + 10));
  // The coming pass ends at the page's end.
  ViewTimeSpan = 2500;
  // A span of 2500 ms leaves F's "2", at 3000 ms, past the page's end, so four hints remain.
  EXPECT_EQ(texts(computed(countingHintsList)).size(), 4u);
}

// Notes 1 to 2 form the current part: one band runs from 25 pixels left of the axis to note 1's
// start, the other from the end of note 2 (3000 ms) to x 1193, each from y 255 to 280.
TEST(ViewTextRows, PartBandsShadeTheTimeBeforeAndAfterThePart) {
  prepareViewTune(Lyrics);
  CurrentPartStart = 1;
  CurrentPartEnd = 2;
  const std::vector<std::vector<GridVertex>> bands = quads(computed(partBandsList));
  ASSERT_EQ(bands.size(), 2u);
  const float start =
      static_cast<float>(NotesStartX + roundedPixel((1000.0 + note(1).BarSpaceTotal) * static_cast<double>(TimeScale)));
  const float end =
      static_cast<float>(NotesStartX + roundedPixel((3000.0 + note(2).BarSpaceTotal) * static_cast<double>(TimeScale)));
  EXPECT_EQ(bands[0][0].x, static_cast<float>(NotesStartX - 25));
  EXPECT_EQ(bands[0][1].x, start);
  EXPECT_EQ(bands[0][0].y, 255.0f);
  EXPECT_EQ(bands[0][2].y, 280.0f);
  EXPECT_EQ(bands[0][0].z, -9.0f);
  EXPECT_EQ(bands[0][0].colour, (Rgba {1, 0.5f, 0.3f, 0.9f}));
  EXPECT_EQ(bands[1][0].x, end);
  EXPECT_EQ(bands[1][1].x, 1193.0f);
  EXPECT_EQ(bands[1][0].colour, (Rgba {0.6f, 0.5f, 0.3f, 0.9f}));
  // A part that starts the tune has no band before it; no current part, no bands.
  CurrentPartStart = 0;
  ViewLeftTime = 2000;
  EXPECT_EQ(quads(computed(partBandsList)).size(), 1u);
  // A negative part start means there is no current part.
  CurrentPartStart = -1;
  EXPECT_EQ(computed(partBandsList).commandCount, 0);
}

}  // namespace
