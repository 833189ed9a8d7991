// The 22 chapter tables against one table of what each chapter covers: its rows tile its ticks,
// every step runs inside its row, the chapter ends once at its last tick, its narrated clips start
// in order at their planned ticks, and every narrated row shows its clip's lines in one bubble that
// holds them. Lecture part A (states 2..15) and part B (16..23) differ only where the table says so.

#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chapter_table_reading.h"
#include "intro/chapter_table.h"
#include "intro/narration_plan.h"
#include "intro/script_engine.h"

namespace {

using intro::DrawKind;
using intro::ScriptStep;
using intro::StepKind;
using introtables::isBubble;
using introtables::narratedClipOf;
using introtables::rowsOf;
using introtables::TableRow;

enum class Lecture { PartA, PartB };

struct ChapterCase {
  int32_t state;
  Lecture lecture;
  int32_t firstRow;   // the first tick of the first row
  int32_t lastRow;    // the last tick of the last row
  int32_t firstClip;  // the narrated clips the chapter starts, in order
  int32_t lastClip;
  int32_t bells;  // starts of the bell
};

// Welcome has a row of its own for tick 0, the frame after the waiting state; the closing row of
// the last chapter runs past its last tick (15604) to 15666.
constexpr ChapterCase Chapters[] {
    {2, Lecture::PartA, 0, 1031, 4, 12, 0},          {3, Lecture::PartA, 1071, 2397, 13, 24, 0},
    {4, Lecture::PartA, 2398, 4607, 25, 42, 1},      {5, Lecture::PartA, 4608, 6210, 43, 55, 0},
    {6, Lecture::PartA, 6211, 7047, 56, 61, 0},      {7, Lecture::PartA, 7048, 8177, 62, 70, 0},
    {8, Lecture::PartA, 8178, 10041, 71, 85, 0},     {9, Lecture::PartA, 10042, 11290, 86, 97, 0},
    {10, Lecture::PartA, 11291, 13197, 98, 110, 0},  {11, Lecture::PartA, 13198, 15258, 111, 128, 0},
    {12, Lecture::PartA, 15259, 15993, 129, 133, 0}, {13, Lecture::PartA, 15994, 17900, 134, 148, 0},
    {14, Lecture::PartA, 17901, 19665, 149, 161, 0}, {15, Lecture::PartA, 19666, 20477, 162, 167, 0},
    {16, Lecture::PartB, 1, 482, 168, 170, 0},       {17, Lecture::PartB, 483, 4165, 171, 199, 0},
    {18, Lecture::PartB, 4166, 6995, 200, 223, 0},   {19, Lecture::PartB, 6996, 9510, 224, 239, 0},
    {20, Lecture::PartB, 9511, 11639, 240, 256, 0},  {21, Lecture::PartB, 11640, 12695, 257, 263, 0},
    {22, Lecture::PartB, 12696, 13813, 264, 274, 0}, {23, Lecture::PartB, 13814, 15666, 275, 287, 0},
};

void PrintTo(const ChapterCase& c, std::ostream* out) { *out << "state " << c.state; }

class ChapterTable : public testing::TestWithParam<ChapterCase> {
 protected:
  const ChapterCase& c = GetParam();
  const intro::ChapterEntry& chapter = intro::chapterOfState(c.state);
  const std::vector<TableRow> rows = rowsOf(c.state);
};

// The tick a row jumps to (setStepCounter), if it does.
std::optional<int32_t> jumpOfRow(const TableRow& row) {
  for (const ScriptStep* step : row.steps)
    if (step->kind == StepKind::SetStepCounter) return step->number;
  return std::nullopt;
}

TEST_P(ChapterTable, RowsTileTheChapterLeavingOutOnlyWhatAJumpSkips) {
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(chapter.steps().front().kind, StepKind::Row) << "no step before the first row";
  EXPECT_EQ(chapter.state, c.state);
  EXPECT_EQ(rows.front().marker->first, c.firstRow);
  EXPECT_EQ(rows.back().marker->last, c.lastRow);
  // The chapter's last tick lies in its last row.
  EXPECT_LE(rows.back().marker->first, chapter.lastTick);
  EXPECT_GE(rows.back().marker->last, chapter.lastTick);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].marker->first, rows[i].marker->last);
    if (i == 0) continue;
    const int32_t expected = rows[i - 1].marker->last + 1;
    if (rows[i].marker->first == expected) continue;
    // A gap is allowed only where the row before jumps over it to this row.
    const std::optional<int32_t> jump = jumpOfRow(rows[i - 1]);
    EXPECT_TRUE(jump.has_value() && *jump == rows[i].marker->first && rows[i].marker->first > expected)
        << "rows " << rows[i - 1].marker->last << " and " << rows[i].marker->first;
  }
}

TEST_P(ChapterTable, EveryStepRunsInsideItsRowAndTheChapterEndsOnceAtItsLastTick) {
  int32_t ends = 0;
  for (const TableRow& row : rows) {
    for (const ScriptStep* step : row.steps) {
      const intro::StepWindow window = intro::stepWindow(*step, *row.marker);
      EXPECT_GE(window.first, row.marker->first) << "a step of row " << row.marker->first;
      EXPECT_LE(window.last, row.marker->last) << "a step of row " << row.marker->first;
      EXPECT_LE(window.first, window.last) << "a step of row " << row.marker->first;
      if (step->kind == StepKind::EndChapter) {
        ++ends;
        EXPECT_EQ(window.first, chapter.lastTick);
        // The closing row of the last chapter asks on every tick up to its end.
        if (c.state != intro::LastChapterState) {
          EXPECT_EQ(window.last, chapter.lastTick);
        }
      }
    }
  }
  EXPECT_EQ(ends, 1);
}

TEST_P(ChapterTable, ItsNarratedClipsStartInOrderAtTheirPlannedTicks) {
  std::vector<std::pair<int32_t, int32_t>> started;  // (clip, tick)
  int32_t bells = 0;
  for (const TableRow& row : rows) {
    if (row.marker->number != 0) started.emplace_back(row.marker->number, row.marker->first);
    for (const ScriptStep* step : row.steps) {
      if (step->kind != StepKind::StartClip && step->kind != StepKind::StartClipOnly) continue;
      const intro::StepWindow window = intro::stepWindow(*step, *row.marker);
      EXPECT_EQ(window.first, window.last) << "clip " << step->number << " starts on one tick";
      if (step->number >= intro::FirstNarratedClip) {
        EXPECT_EQ(step->kind, StepKind::StartClip) << step->number;
        // In part B a narrated clip starts its row (in part A clip 28 follows the bell into its row).
        if (c.lecture == Lecture::PartB) {
          EXPECT_EQ(window.first, row.marker->first) << "a narrated clip starts its row: " << step->number;
        }
        started.emplace_back(step->number, window.first);
      } else if (step->number == intro::BellClip) {
        ++bells;
      } else {
        EXPECT_EQ(step->number, intro::MouseClickClip);
      }
    }
  }
  ASSERT_EQ(started.size(), static_cast<size_t>(c.lastClip - c.firstClip + 1));
  for (size_t i = 0; i < started.size(); ++i) {
    const int32_t clip = c.firstClip + static_cast<int32_t>(i);
    EXPECT_EQ(started[i].first, clip);
    EXPECT_EQ(started[i].second, intro::narratedClip(clip).startTick) << clip;
    EXPECT_EQ(intro::narratedClip(clip).state, c.state) << clip;
  }
  EXPECT_EQ(bells, c.bells);
}

// The number of lines a bubble shows: up to its last non-empty line.
int32_t linesShown(const ScriptStep& step) {
  int32_t lines = 0;
  for (int32_t i = 0; i < 3; ++i)
    if (std::string_view(step.texts[static_cast<size_t>(i)]).size() > 0) lines = i + 1;
  return lines;
}

// A row that starts a narrated clip shows that clip's words in one bubble, exactly as the narration
// plan (the source of the spoken clips and the lip sync) holds them, typos and trailing blanks
// included; a row that does not shows none. The lines fit the bubble's height, 20 px a line.
TEST_P(ChapterTable, EachNarratedRowShowsItsClipsLinesInOneBubbleOfTheirHeight) {
  for (const TableRow& row : rows) {
    SCOPED_TRACE(row.marker->first);
    const int32_t clip = narratedClipOf(row);
    std::vector<const ScriptStep*> bubbles;
    for (const ScriptStep* step : row.steps)
      if (isBubble(*step)) bubbles.push_back(step);
    ASSERT_EQ(bubbles.size(), clip != 0 ? 1u : 0u);
    if (clip == 0) continue;
    const ScriptStep& bubble = *bubbles.front();
    const intro::NarratedClip& planned = intro::narratedClip(clip);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(std::string_view(bubble.texts[i]), std::string_view(planned.lines[i])) << clip << " line " << i;
    EXPECT_NE(*bubble.texts[0], '\0') << "a bubble without a first line shows nothing";
    const int32_t height = bubble.values[3].base;
    EXPECT_GE(linesShown(bubble), 1) << clip;
    EXPECT_LE(20 * linesShown(bubble), height) << clip;
    // Part A's bubbles come in three heights: 30 px take one line, 50 two, 70 three.
    if (c.lecture == Lecture::PartA) {
      EXPECT_TRUE(height == 30 || height == 50 || height == 70) << clip;
      EXPECT_LE(linesShown(bubble), (height - 10) / 20) << clip << " height " << height;
    }
  }
}

// The pixels a line of bubble text takes in the 9 x 15 font: 9 a character, the last one without
// its blank right column; trailing blanks draw nothing.
int32_t inkWidth(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text.empty() ? 0 : 9 * static_cast<int32_t>(text.size()) - 1;
}

// Every bubble of part B: its text fits its width and its tail its edge. Where it lies in the window
// is the drawing's business (the placement of intro/speech_bubbles.h, tested over the whole
// introduction).
class PartBChapterTable : public ChapterTable {};

TEST_P(PartBChapterTable, BubblesFitTheirText) {
  for (const TableRow& row : rows) {
    for (const ScriptStep* step : row.steps) {
      if (!isBubble(*step)) continue;
      SCOPED_TRACE(row.marker->first);
      const auto& v = step->values;
      for (int32_t i = 0; i < 5; ++i) ASSERT_EQ(v[static_cast<size_t>(i)].form, intro::ValueForm::Constant);
      const int32_t width = v[2].base, height = v[3].base, tail = v[4].base;
      for (const char* text : step->texts) EXPECT_LE(5 + inkWidth(text), width) << text;
      EXPECT_LE(tail + 12, step->draw == DrawKind::BubbleRight ? height : width);
    }
  }
}

// The headline boxes: in part A a box with two lines is 60 px high and one with a single line 40
// or 60; in part B every box lies within the window, 35 px high or more (60 with two lines).
TEST_P(ChapterTable, HeadlineBoxesHoldTheirLines) {
  for (const ScriptStep& step : chapter.steps()) {
    if (step.kind != StepKind::Draw) continue;
    if (step.draw != DrawKind::TextBox && (c.lecture == Lecture::PartB || step.draw != DrawKind::NumberBox)) continue;
    const auto& v = step.values;
    SCOPED_TRACE(step.texts[0]);
    const bool twoLines = *step.texts[1] != '\0';
    if (c.lecture == Lecture::PartA) {
      if (twoLines) {
        EXPECT_EQ(v[3].base, 60);
      } else {
        EXPECT_TRUE(v[3].base == 40 || v[3].base == 60);
      }
    } else {
      EXPECT_NE(*step.texts[0], '\0');
      EXPECT_GE(v[0].base, 0);
      EXPECT_GE(v[1].base, 0);
      EXPECT_LE(v[0].base + v[2].base, 1124);
      EXPECT_LE(v[1].base + v[3].base, 765);
      EXPECT_GE(v[3].base, twoLines ? 60 : 35);
    }
  }
}

std::string chapterName(const testing::TestParamInfo<ChapterCase>& info) {
  return "State" + std::to_string(info.param.state);
}

INSTANTIATE_TEST_SUITE_P(AllChapters, ChapterTable, testing::ValuesIn(Chapters), chapterName);
INSTANTIATE_TEST_SUITE_P(PartB, PartBChapterTable, testing::ValuesIn(std::begin(Chapters) + 14, std::end(Chapters)),
                         chapterName);

// Together the chapters start every narrated clip 4..287 once, part A 4..167 and part B 168..287,
// show 284 bubbles, and part B's chapters follow one another on one time line from tick 1.
TEST(ChapterTables, TheChaptersCoverTheNarrationPlanAndTheirTimeLines) {
  int32_t nextClip = intro::FirstNarratedClip;
  int32_t bubbles = 0;
  for (const ChapterCase& c : Chapters) {
    EXPECT_EQ(c.firstClip, nextClip) << c.state;
    nextClip = c.lastClip + 1;
    EXPECT_EQ(c.lecture, c.state <= 15 ? Lecture::PartA : Lecture::PartB);
    for (const TableRow& row : rowsOf(c.state))
      for (const ScriptStep* step : row.steps) bubbles += isBubble(*step);
    if (c.state >= 3 && c.lecture == Lecture::PartA) {
      EXPECT_EQ(c.firstRow, intro::chapterOfState(c.state).startTick);
    }
    if (c.state > 16) {
      EXPECT_EQ(intro::chapterOfState(c.state).startTick, intro::chapterOfState(c.state - 1).lastTick + 1);
    }
  }
  EXPECT_EQ(nextClip, intro::LastNarratedClip + 1);
  EXPECT_EQ(bubbles, intro::NarratedClipCount);
  EXPECT_EQ(intro::chapterOfState(16).startTick, 1);
  EXPECT_EQ(intro::chapterOfState(intro::LastChapterState).lastTick, 15604);
  EXPECT_EQ(intro::narratedClip(167).state, 15);
  EXPECT_EQ(intro::narratedClip(168).state, 16);
}

}  // namespace
