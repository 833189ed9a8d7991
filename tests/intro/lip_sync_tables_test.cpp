// The lecture lip-sync tables generated from the narration plan: their size, their tiling of the
// valid ticks, the rows the chapters rely on, an entry at every clip start, the click gestures,
// the clicks as the chapter scripts start them, and the stops outside the valid ticks.

#include "intro/lip_sync_tables.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "intro/chapter_table.h"
#include "intro/introduction_pictures.h"
#include "intro/mascot_figures.h"
#include "intro/narration_plan.h"
#include "intro/script_engine.h"

namespace intro {
namespace {

// One table entry in a form that compares as a whole: `talk` holds one number for a one-sentence
// entry and five for a three-sentence one, so an expectation of the wrong form fails on the
// vector's length even if `end1` matches.
struct Row {
  int32_t first;
  int32_t last;
  int32_t figure;
  int32_t base;
  std::vector<int32_t> talk;  // one sentence: {length}; three: {end1, start2, end2, start3, end3}
};

// Only ThreeSentences gets all five talk numbers; every other form keeps `end1` alone, which for a
// one-sentence entry is its talk length.
Row rowOf(const LipSyncEntry& e) {
  if (e.form == LipSyncForm::ThreeSentences) {
    return {e.first, e.last, e.figure, e.base, {e.end1, e.start2, e.end2, e.start3, e.end3}};
  }
  return {e.first, e.last, e.figure, e.base, {e.end1}};
}

// Looks up the entry covering `expected.first` and then checks that its `first` is that tick, so
// the row must begin an entry, not merely fall inside one; the ASSERT leaves only this helper when
// no entry covers the tick.
void expectRow(std::span<const LipSyncEntry> table, const Row& expected) {
  const LipSyncEntry* entry = lipSyncEntryAt(table, expected.first);
  ASSERT_NE(entry, nullptr) << expected.first;
  const Row got = rowOf(*entry);
  EXPECT_EQ(got.first, expected.first);
  EXPECT_EQ(got.last, expected.last) << expected.first;
  EXPECT_EQ(got.figure, expected.figure) << expected.first;
  EXPECT_EQ(got.base, expected.base) << expected.first;
  EXPECT_EQ(got.talk, expected.talk) << expected.first;
}

// Each entry must start one tick after the previous one ends, so every tick from the first to the
// last lies in exactly one entry. Figures stay within 0..4, and no entry is a picture.
TEST(LipSyncTablesTest, SizesAndTiling) {
  struct Case {
    std::span<const LipSyncEntry> table;
    int32_t size;
    int32_t first;
    int32_t last;
  };
  // Part A covers ticks 1071..20477 in 200 entries, part B ticks 1..15666 in 218.
  for (const Case& c : {Case {partALipSyncTable(), 200, 1071, 20477}, Case {partBLipSyncTable(), 218, 1, 15666}}) {
    ASSERT_EQ(static_cast<int32_t>(c.table.size()), c.size);
    EXPECT_EQ(c.table.front().first, c.first);
    EXPECT_EQ(c.table.back().last, c.last);
    for (size_t i = 0; i < c.table.size(); ++i) {
      const LipSyncEntry& e = c.table[i];
      EXPECT_LE(e.first, e.last);
      if (i > 0) {
        EXPECT_EQ(e.first, c.table[i - 1].last + 1) << e.first;
      }
      EXPECT_GE(e.figure, 0);
      EXPECT_LE(e.figure, 4);
      EXPECT_NE(e.form, LipSyncForm::Picture);
    }
  }
}

TEST(LipSyncTablesTest, TellingRowsOfLectureA) {
  const auto a = partALipSyncTable();
  // Where `last` or `figure` is read back from the table itself, only the first tick, base and
  // talk numbers are really checked. The rows from 16168 to 16179 share base 16168 while the
  // figure runs 1, 2, 3, 2, 1: a click gesture that keeps one mouth position count across its
  // pieces.
  const Row rows[] = {
      {1071, 1110, 0, 1071, {0}},
      {1111, 1183, 0, 1111, {63}},
      {1184, 1285, 4, 1184, {23, 28, 97, 0, 0}},
      {1917, 1981, 1, 1917, {58}},
      {2807, 2818, 4, 2807, {0}},
      {2819, 2908, 0, 2819, {84}},
      {11291, 11453, 4, 11291, {23, 28, 86, 91, 158}},
      {11454, 11522, 4, 11454, {62}},
      {11689, 11788, 4, 11689, {0}},
      {16168, 16169, 1, 16168, {0}},
      {16170, 16170, 2, 16168, {0}},
      {16171, 16171, 3, 16168, {0}},
      {16172, 16172, 2, 16168, {0}},
      {16173, 16179, 1, 16168, {0}},
      {5731, lipSyncEntryAt(a, 5731)->last, clipFigure(51), 5731, {112, 17, 109, 0, 0}},
      {10636, lipSyncEntryAt(a, 10636)->last, lipSyncEntryAt(a, 10636)->figure, 10636, {106, 65, 115, 0, 0}},
      {17901, 18066, 0, 17901, {156, 93, 165, 0, 0}},
      {19666, lipSyncEntryAt(a, 19666)->last, lipSyncEntryAt(a, 19666)->figure, 19666, {153, 90, 195, 0, 0}},
      {20438, 20477, 0, 20438, {0}},
  };
  for (const Row& row : rows) expectRow(a, row);
}

TEST(LipSyncTablesTest, TellingRowsOfLectureB) {
  const auto b = partBLipSyncTable();
  const Row rows[] = {
      {1, 124, 0, 1, {10, 15, 119, 0, 0}},
      {125, 149, 0, 125, {0}},
      {150, 283, 4, 150, {12, 17, 52, 57, 129}},
      {621, 622, 1, 621, {0}},
      {623, 623, 2, 621, {0}},
      {624, 624, 3, 621, {0}},
      {625, 625, 2, 621, {0}},
      {626, 632, 1, 621, {0}},
      {633, 749, 4, 633, {22, 27, 112, 0, 0}},
      {3851, 3922, 4, 3851, {0}},
      {15415, 15526, 0, 15415, {16, 21, 92, 0, 0}},
      {15527, 15566, 0, 15527, {0}},
      {15567, 15666, 0, 15567, {0}},
  };
  for (const Row& row : rows) expectRow(b, row);
  // one base serves three click gestures in a row
  for (int32_t tick = 9784; tick <= 9875; ++tick) EXPECT_EQ(lipSyncEntryAt(b, tick)->base, 9784) << tick;
  // Each click shows figure 3 three ticks before the click tick and figure 1 from the click tick
  // on.
  for (int32_t click : {9800, 9827, 9854}) {
    EXPECT_EQ(lipSyncEntryAt(b, click - 3)->figure, 3) << click;
    EXPECT_EQ(lipSyncEntryAt(b, click)->figure, 1) << click;
  }
}

TEST(LipSyncTablesTest, EveryClipStartBeginsAnEntryAtItsBase) {
  // States below 3 are skipped, states up to 15 belong to part A and later ones to part B. The
  // entry starts at the earlier of the clip's start and its lip base. Its base equals the start
  // tick for every clip but 28, whose base is 2819, and its `end1` equals the end of the clip's
  // first segment.
  for (const NarratedClip& clip : NarrationPlan) {
    if (clip.state < 3) continue;
    const auto table = clip.state <= 15 ? partALipSyncTable() : partBLipSyncTable();
    const int32_t first = std::min(clip.startTick, clip.lipBase);
    const LipSyncEntry* entry = lipSyncEntryAt(table, first);
    ASSERT_NE(entry, nullptr) << clip.clip;
    EXPECT_EQ(entry->first, first) << clip.clip;
    EXPECT_EQ(entry->base, clip.lipBase) << clip.clip;
    EXPECT_EQ(entry->base, clip.clip == 28 ? 2819 : clip.startTick) << clip.clip;
    EXPECT_EQ(entry->end1, clip.segments[0].to) << clip.clip;
    EXPECT_EQ(entry->figure, clipFigure(clip.clip)) << clip.clip;
  }
}

// The mouth shown at a tick: a cycle mouth or D.
Mouth mouthAt(std::span<const LipSyncEntry> table, int32_t tick) {
  // Dereferenced without a check, so the tick must lie in the table. The last picture of the list
  // decides the mouth; a texture that is none of the figure's A..D mouths gives Extra.
  const LipSyncEntry& e = *lipSyncEntryAt(table, tick);
  GridDrawList list;
  lipSyncEntryList(e, 0, 0, tick, list);
  uint32_t mouth = 0;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    if (list.commands[c].kind == GridCommandKind::Picture) mouth = list.commands[c].texture;
  }
  for (Mouth m : {Mouth::A, Mouth::B, Mouth::C, Mouth::D}) {
    if (mouthTexture(e.figure, m) == mouth) return m;
  }
  return Mouth::Extra;
}

TEST(LipSyncTablesTest, MouthsOfTheOverlappingEntryAndTheGesture) {
  // Distinct fake textures let mouths be told apart. At 17901 the talk numbers 156, 93, 165
  // overlap (end 1 beyond start 2), so no rest mouth D may appear before position 165, tick 18066.
  // The silent gesture at 16168..16179 shows D throughout.
  for (size_t i = 0; i < TalkingFigurePictures.size(); ++i) TalkingFigurePictures[i] = static_cast<uint32_t>(100 + i);
  const auto a = partALipSyncTable();
  for (int32_t p = 0; p <= 165; ++p) {
    const Mouth mouth = mouthAt(a, 17901 + p);
    if (p < 165) {
      EXPECT_NE(mouth, Mouth::D) << p;
    } else {
      EXPECT_EQ(mouth, Mouth::D) << p;
    }
  }
  EXPECT_EQ(mouthAt(a, 18066), Mouth::D);
  const int32_t figures[12] = {1, 1, 2, 3, 2, 1, 1, 1, 1, 1, 1, 1};
  for (int32_t i = 0; i < 12; ++i) {
    EXPECT_EQ(lipSyncEntryAt(a, 16168 + i)->figure, figures[i]) << i;
    EXPECT_EQ(mouthAt(a, 16168 + i), Mouth::D) << i;
  }
}

TEST(LipSyncTablesTest, NoTickOfEitherLectureReachesAFigureStop) {
  GridDrawList list;
  for (const auto& [table, first, last] :
       {std::tuple {partALipSyncTable(), 1071, 20477}, std::tuple {partBLipSyncTable(), 1, 15666}}) {
    // Every tick inside either lecture must draw without a stop.
    for (int32_t tick = first; tick <= last; tick += 1) {
      lipSyncList(table, 7026, 0, 0, tick, list);
      ASSERT_EQ(list.stopNumber(), 0) << tick;
    }
  }
  struct Outside {
    std::span<const LipSyncEntry> table;
    int32_t tick;
  };
  // One tick beyond each end of each table must give the stop number passed in, 7026.
  for (const Outside& o : {Outside {partBLipSyncTable(), 0}, Outside {partBLipSyncTable(), 15667},
                           Outside {partALipSyncTable(), 20478}, Outside {partALipSyncTable(), 1070}}) {
    lipSyncList(o.table, 7026, 0, 0, o.tick, list);
    EXPECT_EQ(list.stopNumber(), 7026) << o.tick;
  }
}

// The clicks the chapter scripts start, with the tick of each start.
std::set<int32_t> scriptClicks(int32_t firstState, int32_t lastState) {
  // Remembers the latest Row step of each chapter, so every start of the click clip needs a Row
  // before it. The set keeps each start tick once, taken from the step's window against that row.
  std::set<int32_t> ticks;
  for (int32_t state = firstState; state <= lastState; ++state) {
    const auto steps = chapterOfState(state).steps();
    const ScriptStep* row = nullptr;
    for (const ScriptStep& step : steps) {
      if (step.kind == StepKind::Row) row = &step;
      if ((step.kind == StepKind::StartClip || step.kind == StepKind::StartClipOnly) && step.number == MouseClickClip) {
        ticks.insert(stepWindow(step, *row).first);
      }
    }
  }
  return ticks;
}

TEST(LipSyncTablesTest, ClicksAreThoseTheChaptersStart) {
  // Lecture A's clicks must match the scripts of states 3..15, lecture B's those of 16..23,
  // compared as sets of ticks.
  for (const auto& [lecture, first, last] : {std::tuple {&lectureA(), 3, 15}, std::tuple {&lectureB(), 16, 23}}) {
    std::set<int32_t> ticks;
    for (const LipSyncClick& click : lecture->clicks) ticks.insert(click.tick);
    EXPECT_EQ(ticks, scriptClicks(first, last));
  }
}

}  // namespace
}  // namespace intro
