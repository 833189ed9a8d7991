// Tune timing: start times, tuplets, ties and beams of short notes, the pickup, and the counted
// beat events of the tune.

#include "lessons/tune_timing.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "lesson_test_support.h"

namespace {

std::string eventLabels() {
  std::string labels;
  for (int32_t j = 0; j < BeatEventCount; ++j) labels += beatEvent(j).Label;
  return labels;
}

// Event times in 64ths with two decimals, separated by blanks.
std::string eventTimes() {
  std::string times;
  for (int32_t j = 0; j < BeatEventCount; ++j) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%.2f", j > 0 ? " " : "", beatEvent(j).Time);
    times += text;
  }
  return times;
}

std::string countLabels(int32_t count) {
  std::string labels;
  for (int32_t i = 0; i < count; ++i) labels += abcNote(i).CountLabel;
  return labels;
}

TEST(TuneTiming, FourQuarterNotesInFourFourCountFourEventsEachAndTheEndRecordFourMore) {
  readTune("M:4/4\nL:1/4\n|C D E F");
  EXPECT_EQ(PickupOffset, 0);
  ASSERT_EQ(BeatEventCount, 20);
  EXPECT_EQ(eventLabels(), "1e+a2e+a3e+a4e+a1e+a");
  EXPECT_EQ(countLabels(5),
            "1234"
            "1");
  EXPECT_EQ(noteFields(5, [](const AbcNote& n) { return n.FirstBeatEvent; }), "0 4 8 12 16");
  for (int32_t j = 0; j < 20; ++j) {
    SCOPED_TRACE(j);
    const BeatEvent& e = beatEvent(j);
    EXPECT_EQ(e.Note, j / 4);
    EXPECT_EQ(e.Time, 4.0 * j);
    EXPECT_EQ(e.Kind, j % 4 == 0 ? 1 : (j % 4 == 2 ? 2 : (j % 4 == 1 ? 3 : 4)));
    EXPECT_EQ(e.SoundingOnset, j % 4 == 0 ? 1 : 0);
    EXPECT_EQ(e.InTuplet, 0);
    if (e.Kind == 1) {
      EXPECT_EQ(e.BeatNumber, (j / 4) % 4);
    }
  }
  // The bar line before the first note marks its first event.
  EXPECT_EQ(beatEvent(0).BarFlag, 1);
  EXPECT_EQ(beatEvent(0).BarSpace, 307);
  EXPECT_EQ(beatEvent(1).BarFlag, 0);
  EXPECT_EQ(beatEvent(4).BarFlag, 0);
  EXPECT_EQ(beatEvent(4).BarSpaceTotal, 307);
}

TEST(TuneTiming, ThePickupCompletesTheFirstBarAndShiftsTheCounting) {
  const struct {
    const char* text;
    int32_t pickup;
    const char* countLabels;  // the notes and the end record
  } cases[] = {
      {"M:4/4\nL:1/4\n|C D E F", 0, "12341"},
      {"M:4/4\nL:1/4\nC|D E F G", 48, "412341"},
      {"M:4/4\nL:1/4\nC D|E F G A", 32, "3412341"},
      {"M:4/4\nL:1/4\nC D E F|G", 0, "123412"},  // a whole first bar is no pickup
      {"M:4/4\nL:1/4\nC D E F G", 0, "123412"},  // no bar line: no pickup
      {"M:4/4\nL:1/8\n(3CDE|F", 48, "4tl1+"},    // a triplet counts two of its notes
      {"M:3/4\nL:1/4\nC|D E F", 32, "31231"},
      {"M:6/8\nL:1/8\nC|D", 40, "612"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    EXPECT_EQ(PickupOffset, c.pickup);
    EXPECT_EQ(countLabels(AbcNoteCount + 1), c.countLabels);
  }
}

TEST(TuneTiming, TripletsShareTheTimeOfTwoNotesAndCountTheirInnerNotes) {
  readTune("M:4/4\nL:1/8\n(3CDE F");
  EXPECT_EQ(noteFields(4, [](const AbcNote& n) { return n.TupletRole; }), "1 2 3 0");
  EXPECT_EQ(abcNote(0).TupletSize, 3);
  EXPECT_DOUBLE_EQ(abcNote(1).StartTime, 16.0 / 3);
  EXPECT_DOUBLE_EQ(abcNote(2).StartTime, 32.0 / 3);
  EXPECT_DOUBLE_EQ(abcNote(3).StartTime, 16.0);
  EXPECT_EQ(eventLabels().substr(0, 7), "1et+la2");
  EXPECT_EQ(eventTimes().substr(0, 39), "0.00 4.00 5.33 8.00 10.67 12.00 16.00 2");
  EXPECT_EQ(countLabels(4), "1tl2");
  EXPECT_EQ(beatEvent(2).Kind, 5);
  EXPECT_EQ(beatEvent(4).Kind, 6);
  EXPECT_EQ(noteFields(4, [](const AbcNote& n) { return n.FirstBeatEvent; }), "0 2 4 6");
  for (int32_t j = 0; j < 6; ++j) EXPECT_EQ(beatEvent(j).InTuplet, 1) << j;
  EXPECT_EQ(beatEvent(6).InTuplet, 0);
}

TEST(TuneTiming, StartTimesAddTheLengthsAndTupletsOfEverySize) {
  const struct {
    const char* text;
    const char* roles;
    const char* startTimes;  // 64ths, the end record included
  } cases[] = {
      {"L:1/8\nC D2 E/ F", "0 0 0 0", "0.00 8.00 24.00 28.00 36.00"},
      {"L:1/8\nC (3DEF G", "0 1 2 3 0", "0.00 8.00 13.33 18.67 24.00 32.00"},
      {"L:1/8\n(2CD E", "1 3 0", "0.00 8.00 16.00 24.00"},                   // '(2' leaves the lengths
      {"L:1/8\n(4CDEF G", "1 2 2 3 0", "0.00 4.00 8.00 12.00 16.00 24.00"},  // four in the time of two
      {"L:1/4\n(3C D2 E", "1 2 3", "0.00 10.67 32.00 42.67"},                // 2 / 3 of all its lengths
      {"L:1/8\n(3CDE/ F", "1 2 3 0", "0.00 5.33 10.67 13.33 21.33"},         // F after E, not before it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    const int32_t count = AbcNoteCount;
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.TupletRole; }), c.roles);
    std::string times;
    for (int32_t i = 0; i <= count; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "%s%.2f", i > 0 ? " " : "", abcNote(i).StartTime);
      times += text;
    }
    EXPECT_EQ(times, c.startTimes);
  }
}

TEST(TuneTiming, ATiedNoteStartsNoSoundAndKeepsNoCountLabel) {
  readTune("M:4/4\nL:1/4\nC-C D");
  EXPECT_EQ(noteFields(3, [](const AbcNote& n) { return n.TieMark; }), "1 3 0");
  EXPECT_EQ(beatEvent(abcNote(1).FirstBeatEvent).SoundingOnset, 0);
  EXPECT_EQ(countLabels(3), "1Z3");
  readTune("M:4/4\nL:1/4\n(C D)");  // a slur between two pitches is no tie
  EXPECT_EQ(noteFields(2, [](const AbcNote& n) { return n.TieMark; }), "0 0");
  EXPECT_EQ(countLabels(2), "12");
}

TEST(TuneTiming, TheGridFollowsTheMeter) {
  readTune("M:6/8\nL:1/8\nC D E F G A");
  // In 6/8 a beat is an eighth note and the grid step a 32nd note.
  EXPECT_EQ(countLabels(7), "1234561");
  EXPECT_EQ(eventLabels().substr(0, 8), "1e+a2e+a");
  EXPECT_EQ(eventTimes().substr(0, 19), "0.00 2.00 4.00 6.00");
  EXPECT_EQ(BeatEventCount, 6 * 4 + 8);  // the end record is a quarter rest

  readTune("M:3/4\nL:1/4\nC D E F");
  EXPECT_EQ(countLabels(5), "12312");
  EXPECT_EQ(BeatEventCount, 20);
}

TEST(TuneTiming, ANoteOffTheGridGetsItsFirstEventAtTheNextGridPosition) {
  readTune("M:4/4\nL:1/32\nC D6 E");
  EXPECT_DOUBLE_EQ(abcNote(1).StartTime, 2.0);
  EXPECT_EQ(abcNote(1).FirstBeatEvent, 1);
  EXPECT_EQ(beatEvent(1).Time, 4.0);
  EXPECT_EQ(countLabels(3), "1e1");  // a beat label counts from where the note really starts (14)
}

TEST(TuneTiming, TheEndRecordIsAQuarterRestAfterTheLastNote) {
  readTune("L:1/8\n\"G\"C|D- D");
  const AbcNote& end = abcNote(3);
  EXPECT_EQ(end.Letter, 'r');
  EXPECT_EQ(end.Length, 16);
  EXPECT_EQ(end.StaffPosition, 24);
  EXPECT_EQ(end.ChordSymbol, "");
  EXPECT_EQ(end.BarKind, 0);
  EXPECT_EQ(end.BarSpace, 0);
  EXPECT_EQ(end.BarSpaceTotal, 307);
  EXPECT_DOUBLE_EQ(end.StartTime, 24.0);
  EXPECT_EQ(end.FirstBeatEvent, abcNote(2).FirstBeatEvent + 2);
  EXPECT_EQ(end.CountLabel, '2');  // after a pickup of 56 the end falls on beat 2
}

// Tune fixtures in meters other than 4/4 and with tuplets of other sizes and uneven lengths. What
// every one of them must keep: start times and beat-event times never go back.
TEST(TuneTiming, StartAndEventTimesNeverGoBackInAnyMeterOrTuplet) {
  const char* tunes[] = {
      "M:6/8\nL:1/8\n(3abc d",
      "M:6/8\nL:1/8\n(2ab c",
      "M:4/4\nL:1/8\n(3cde/ f",
      "M:3/8\nL:1/16\n(3abc (3def g",
      "M:9/8\nL:1/8\n(4abcd e",
      "M:4/4\nL:1/4\n(3abc d",
      "M:12/8\nL:1/8\n(2a2b2 c",
      "M:2/2\nL:1/8\n(5abcde f",
      "M:6/8\nL:1/8\nc|(3d2ef g",
      // A quintuplet whose lengths add up with a rounding error, one of them too short to count.
      "M:4/4\nL:1/8\n(5a/2z6z/4f//b/16 c",
  };
  for (const char* tune : tunes) {
    SCOPED_TRACE(tune);
    readTune(tune);
    for (int32_t i = 1; i <= AbcNoteCount; ++i) EXPECT_LE(abcNote(i - 1).StartTime, abcNote(i).StartTime) << i;
    for (int32_t j = 1; j < BeatEventCount; ++j) EXPECT_LE(beatEvent(j - 1).Time, beatEvent(j).Time) << j;
  }
}

TEST(TuneTiming, TheInnerNotesOfATupletCountWhereTheyStart) {
  const struct {
    const char* text;
    const char* labels;
    const char* times;
  } cases[] = {
      // 6/8: the second note starts at 16 / 3, after the '+' at 4; the third at 32 / 3.
      {"M:6/8\nL:1/8\n(3abc d", "1e+ta2el+a3", "0.00 2.00 4.00 5.33 6.00 8.00 10.00 10.67 12.00 14.00 16.00"},
      // A triplet of quarters in 4/4: its notes start at 0, 32 / 3 and 64 / 3.
      {"M:4/4\nL:1/4\n(3CDE F", "1e+ta2el+a3", "0.00 4.00 8.00 10.67 12.00 16.00 20.00 21.33 24.00 28.00 32.00"},
      // A duplet in 6/8: its second note starts on the grid and takes that position's place.
      {"M:6/8\nL:1/8\n(2ab c", "1e+ale+a3", "0.00 2.00 4.00 6.00 8.00 10.00 12.00 14.00 16.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    EXPECT_EQ(eventLabels().substr(0, std::strlen(c.labels)), c.labels);
    EXPECT_EQ(eventTimes().substr(0, std::strlen(c.times)), c.times);
  }
}

TEST(TuneTiming, BeatsPastTheNinthCountWithTheirLastDigit) {
  readTune("M:12/8\nL:1/8\n|CDEFGABcdefg c");
  EXPECT_EQ(countLabels(13), "1234567890121");
  EXPECT_EQ(beatCountLabel(0), '1');
  EXPECT_EQ(beatCountLabel(8), '9');
  EXPECT_EQ(beatCountLabel(15), '6');
}

TEST(TuneTiming, APickupWithATupletOfAnySizeIsTheTimeItTakes) {
  const struct {
    const char* text;
    int32_t pickup;
  } cases[] = {
      {"M:4/4\nL:1/8\n(3CDE|F", 48},   // a triplet of eighths takes a quarter
      {"M:6/8\nL:1/8\n(2CD|E", 32},    // a duplet of eighths as written
      {"M:4/4\nL:1/8\n(4CDEF|G", 48},  // four in the time of two
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    EXPECT_EQ(PickupOffset, c.pickup);
  }
}

}  // namespace
