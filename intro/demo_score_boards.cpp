/*
 * Builds draw lists for the demonstration's text boards (the option list and the score formula)
 * and for the mock-up score page. board draws a white panel, reveals the title and numbered lines
 * up to a given count, and frames the panel in red. demoScoreOverviewList draws the fixed header
 * and score table, then a verdict box for a passed level 0..13, and appends the result buttons
 * from demoScoreButtonsList. The draw* functions only pass their arguments to drawListScene, and
 * the score page converts the time to whole hundredths first.
 */
#include "intro/demo_score_boards.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "frame/globals.h"
#include "intro/demo_state.h"
#include "intro/scene_lists.h"
#include "users/user_records.h"

namespace intro {

namespace {

// Opaque colours for board text and frames; the 0.4 variants are used on the score page.
constexpr Rgba Black {0.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba Black04 {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba Red {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba Red04 {1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba Blue04 {0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba Green04 {0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba LineColour {0.5f, 0.5f, 0.1f, 0.4f};
// The board background: white at 0.9 alpha, drawn at depth -6 under the text.
constexpr Rgba White09 {1.0f, 1.0f, 1.0f, 0.9f};

// The small font (TextFont 2) is 9 pixels wide per character.
constexpr float SmallCharWidth = 9.0f;

// One revealed line of a board: its text and its height above the board's bottom edge.
struct BoardLine {
  const char* text;
  int32_t y;
};

void board(int32_t x, int32_t y, int32_t width, int32_t height, const char* title, int32_t titleY,
           const BoardLine* lines, int32_t lineCount, int32_t upTo, GridDrawList& list) {
  list = GridDrawList {};
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  const float right = left + static_cast<float>(width);
  const float top = bottom + static_cast<float>(height);
  list.begin(GridCommandKind::Quads, -6.0f);
  list.add(left, bottom, White09);
  list.add(right, bottom, White09);
  list.add(right, top, White09);
  list.add(left, top, White09);
  if (upTo >= 0) list.text(title, true, left + 8, bottom + static_cast<float>(titleY), Black);
  for (int32_t n = 1; n <= lineCount && n <= upTo; ++n) {
    const BoardLine& line = lines[n - 1];
    list.text(line.text, true, left + 8, bottom + static_cast<float>(line.y), n == upTo ? Red : Black);
  }
  // The strip repeats the first corner as its fifth vertex to close the red frame, drawn with
  // width 5 at depth -5, above the background.
  list.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
  for (const auto& [px, py] : {std::pair {left, bottom}, std::pair {right, bottom}, std::pair {right, top},
                               std::pair {left, top}, std::pair {left, bottom}}) {
    list.add(px, py, Red);
  }
}

// Four separate lines around a rectangle.
void lineFrame(GridDrawList& list, float left, float bottom, float right, float top, Rgba colour) {
  // Independent segments, two vertices per side, so eight vertices in all. The caller chooses the
  // colour, unlike board's fixed red frame.
  list.begin(GridCommandKind::Lines, -6.0f);
  for (const auto& [x1, y1, x2, y2] : {std::array {left, bottom, right, bottom}, std::array {right, bottom, right, top},
                                       std::array {right, top, left, top}, std::array {left, top, left, bottom}}) {
    list.add(x1, y1, colour);
    list.add(x2, y2, colour);
  }
}

void smallText(GridDrawList& list, const std::string& text, float x, float y, Rgba colour) {
  list.text(text, false, x, y, colour);
}

}  // namespace

// Six entries spaced 25 apart, from y 140 down to 15, below a title at 185 on a 280 x 225 board.
void demoOptionListList(int32_t x, int32_t y, int32_t upToEntry, GridDrawList& list) {
  static constexpr BoardLine Entries[] = {
      {"1. More errors allowed", 140}, {"2. Force Distance selection", 115}, {"3. Identify Grid-Distance", 90},
      {"4. Octave selection", 65},     {"5. Equal tempered setting", 40},    {"6. Timeline statistic", 15},
  };
  board(x, y, 280, 225, "Zelvaro Options:", 185, Entries, 6, upToEntry, list);
}

// Five formula lines spaced 25 apart, from 115 down to 15, on a 400 x 200 board.
void scoreFormulaList(int32_t x, int32_t y, int32_t upToLine, GridDrawList& list) {
  static constexpr BoardLine Lines[] = {
      {"Score =", 115},
      {"(120 - NoOfExercisesToDo) *", 90},
      {"NoOfOctaves *", 65},
      {"((6.0 - MaximumResponsTime)+1) *", 40},
      {"(NoOfAllowedErrors+2)", 15},
  };
  board(x, y, 400, 200, "Veskon Score:", 160, Lines, 5, upToLine, list);
}

// Kind 2 shows a personal score of 384, and every other kind shows 8592. The header, the tessitura
// and the score table do not depend on the passed level.
void demoScoreOverviewList(int32_t kind, int32_t passedLevel, double maximumTime, GridDrawList& list) {
  list = GridDrawList {};
  const std::string score = kind == 2 ? "384" : "8592";
  // Guards the index into TessituraNames. A tessitura outside the table shows an empty name
  // instead of reading past its end.
  const bool knownTessitura = CurrentTessitura >= 0 && CurrentTessitura < static_cast<int32_t>(TessituraNames.size());
  smallText(list, "User:", 30, 630, Black04);
  smallText(list, "Zorbo", 90, 630, Black04);
  smallText(list, "Tessitura:", 470, 630, Black04);
  smallText(list, knownTessitura ? std::string(TessituraNames[static_cast<size_t>(CurrentTessitura)]) : "", 605, 630,
            Black04);
  list.begin(GridCommandKind::Lines, -6.0f);
  list.add(25, 623, LineColour);
  list.add(930, 623, LineColour);
  smallText(list, "Score Overview: ", 30, 587, Green04);
  lineFrame(list, 25, 532, 912, 580, Green04);
  // Both tessitura columns of the table show the fixed entry 2, whatever CurrentTessitura is.
  const std::string medium(TessituraNames[2]);
  smallText(list, "Lesson:", 30, 560, Black04);
  smallText(list, "PersonalScore", 300, 560, Black04);
  smallText(list, "Tessit.", 430, 560, Black04);
  smallText(list, "HighScore ", 530, 560, Black04);
  smallText(list, "Tessit. ", 620, 560, Black04);
  smallText(list, "Who: ", 710, 560, Black04);
  smallText(list, "Relative Pitch Score", 30, 540, Black04);
  smallText(list, score, 300, 540, Black04);
  smallText(list, medium, 430, 540, Black04);
  smallText(list, "28576", 530, 540, Black04);
  smallText(list, medium, 620, 540, Black04);
  smallText(list, "Zorbo", 710, 540, Blue04);

  // A level outside 0..13 stops with 7011 and returns. The verdict, the buttons and the popup list
  // are then never added.
  if (passedLevel < 0 || passedLevel > 13) {
    list.stop(7011);
    return;
  }
  smallText(list, "Veskon sensitivity passed: " + std::string(GridLevelNames[static_cast<size_t>(passedLevel)]), 30,
            480, Blue04);
  smallText(list, "No of Octaves covered: 3", 30, 460, Blue04);
  smallText(list, "Remaining Allowed errors count: 3", 30, 440, Blue04);
  // These four result lines are fixed texts and do not depend on the arguments.
  smallText(list, "Maximum time used: 3.44 Sec", 30, 420, Blue04);

  std::string verdict;
  if (passedLevel == 0) {
    verdict = "You failed the Veskon Test";
  } else if (passedLevel == 13) {
    verdict = "Unknown Grid Sensitivity";
  } else {
    verdict = "You passed the Veskon Test for a grid sensitivite of " +
              std::string(GridLevelNames[static_cast<size_t>(passedLevel)]);
  }
  // Only a failed test (level 0) turns the verdict box red; level 13 and any passed level draw it
  // green.
  const Rgba colour = passedLevel == 0 ? Red04 : Green04;
  char time[64];
  // One decimal is written, so a time of 3.44 seconds shows as 3.4.
  std::snprintf(time, sizeof time, " Your Maximum Time used: %.1f sec;", maximumTime);
  smallText(list, verdict, 30, 325, colour);
  // The time continues the verdict's line.
  smallText(list, time, 30 + SmallCharWidth * static_cast<float>(verdict.size()), 325, colour);
  smallText(list, "Your score for this session: ", 30, 300, colour);
  list.text(" " + score, true, 290, 300, colour);
  lineFrame(list, 25, 280, 912, 348, colour);
  GridDrawList buttons;
  demoScoreButtonsList(buttons);
  list.append(buttons);
  list.popupList();
}

// The list is cleared first. Exit, New Test and Repeat Test always appear; the number field, its
// arrows and Start Test appear only while VeskonTestLevel is above 0.
void demoScoreButtonsList(GridDrawList& list) {
  list = GridDrawList {};
  list.widget(DemoScoreExitButton);
  if (VeskonTestLevel > 0) {
    list.widget(DemoScoreNumberField);
    list.widget(DemoScoreDownButton);
    list.widget(DemoScoreUpButton);
    list.widget(DemoScoreStartTestButton);
  }
  list.widget(DemoScoreNewTestButton);
  list.widget(DemoScoreRepeatTestButton);
}

void drawDemoOptionList(int32_t x, int32_t y, int32_t upToEntry) {
  drawListScene(DrawKind::OptionList, {x, y, upToEntry});
}

void drawScoreFormula(int32_t x, int32_t y, int32_t upToLine) {
  drawListScene(DrawKind::ScoreFormula, {x, y, upToLine});
}

// The time is rounded to the nearest hundredth, so 3.44 seconds goes to the scene as 344. `unused`
// is passed through unchanged, and the function always returns 0.
int32_t drawDemoScoreOverview(int32_t kind, int32_t passedLevel, int32_t unused, double maximumTime) {
  // The time goes to the scene in hundredths of a second (the page writes one decimal).
  drawListScene(DrawKind::ScoreOverview,
                {kind, passedLevel, unused, static_cast<int32_t>(std::lrint(maximumTime * 100.0))});
  return 0;
}

void drawDemoScoreButtons() { drawListScene(DrawKind::ScoreButtons); }

}  // namespace intro
