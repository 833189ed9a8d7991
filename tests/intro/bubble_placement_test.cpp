// Speech bubbles and text boxes inside the window: where the placement moves a bubble or a box (the
// least whole pixels, the tail's tip kept), and the whole introduction played headless with every
// bubble and box of every frame, as drawn, checked to lie inside the window with its lines. The
// font widths the placement counts with are checked against the window library's own.

#include <GL/freeglut.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "intro/chapter_table.h"
#include "intro/introduction_state.h"
#include "intro/speech_bubbles.h"
#include "support/gl_test_window.h"
#include "support/intro_recording_effects.h"

namespace intro {
namespace {

struct BubbleCase {
  const char* what;
  BubbleTail side;
  int32_t x, y, width, height, tail;
  const char* line1;
  const char* line2;
  const char* line3;
  BubblePlacement placed;
};

const std::string Forty(40, 'w');  // 360 px in the bubbles' font

TEST(BubblePlacement, MovesTheLeastAndKeepsTheTailsTip) {
  const BubbleCase cases[] {
      {"inside: as the table has it", BubbleTail::Up, 90, 195, 580, 50, 235, "a", "b", "", {90, 195, 235}},
      // Lecture part A, state 13: 136 px past the right edge; the tip stays at x 1112.
      {"past the right edge", BubbleTail::Down, 850, 315, 410, 70, 255, "Since", "you", "", {714, 315, 391}},
      {"one pixel past the right edge", BubbleTail::Down, 850, 325, 275, 50, 170, "a", "", "", {849, 325, 171}},
      {"past the left edge", BubbleTail::Down, -20, 300, 200, 50, 100, "a", "", "", {0, 300, 80}},
      {"tail up past the top", BubbleTail::Up, 100, 700, 200, 50, 50, "a", "", "", {100, 665, 50}},
      {"tail down below the bottom", BubbleTail::Down, 100, 5, 200, 50, 50, "a", "", "", {100, 10, 50}},
      {"tail right past the right edge", BubbleTail::Right, 900, 300, 210, 50, 10, "a", "", "", {896, 300, 10}},
      // A line longer than the box: the line decides, and the tail cannot keep its tip on the box's
      // edge, so it ends up at the edge's end.
      {"a line past the box", BubbleTail::Up, 900, 100, 100, 50, 20, Forty.c_str(), "", "", {759, 100, 88}},
      {"blanks at a line's end draw nothing", BubbleTail::Up, 800, 100, 300, 50, 20, "a          ", "", "",
       {800, 100, 20}},
      {"no lines without a first line", BubbleTail::Up, 900, 100, 200, 50, 20, "", Forty.c_str(), "",
       {900, 100, 20}},
      // Three lines in a box of two: the third stands below the box, 4 px of it under the baseline.
      {"a line below the box", BubbleTail::Down, 100, 5, 200, 50, 50, "a", "b", "c", {100, 14, 50}},
      // The tip itself outside the window: it comes in by the least, onto the edge's end.
      {"tip past the right edge", BubbleTail::Down, 1100, 300, 200, 50, 30, "a", "", "", {924, 300, 188}},
      {"tail right above the top", BubbleTail::Right, 300, 740, 200, 50, 15, "a", "", "", {300, 715, 0}},
      {"tail right keeps its tip when the box goes down", BubbleTail::Right, 300, 730, 200, 60, 30, "a", "", "",
       {300, 705, 5}},
      {"wider than the window: the left edge in", BubbleTail::Up, 10, 100, 1200, 50, 20, "a", "", "", {0, 100, 30}},
  };
  for (const BubbleCase& c : cases) {
    const BubblePlacement placed =
        placeSpeechBubble(c.side, c.x, c.y, c.width, c.height, c.tail, c.line1, c.line2, c.line3);
    EXPECT_EQ(placed.x, c.placed.x) << c.what;
    EXPECT_EQ(placed.y, c.placed.y) << c.what;
    EXPECT_EQ(placed.tail, c.placed.tail) << c.what;
  }
}

TEST(BoxPlacement, CountsTheFrameAndTheLargeFontsLines) {
  struct BoxCase {
    const char* what;
    int32_t x, y, width, height;
    const char* line1;
    const char* line2;
    BoxPlacement placed;
  };
  const int32_t longLine = largeTextWidth("Three half-steps and");
  const BoxCase cases[] {
      {"inside", 300, 400, 250, 40, "a", "", {300, 400}},
      // The frame of width 5 reaches 3 whole pixels past the box.
      {"frame past the right edge", 1000, 400, 130, 40, "Grid", "", {991, 400}},
      {"frame below the bottom", 100, 1, 100, 40, "a", "", {100, 3}},
      {"frame past the top", 100, 740, 100, 60, "a", "b", {100, 702}},
      {"a line past the box", 1000, 400, 50, 40, "Three half-steps and", "", {1124 - 8 - longLine, 400}},
      {"the second line too", 1000, 400, 50, 60, "a", "Three half-steps and", {1124 - 8 - longLine, 400}},
  };
  for (const BoxCase& c : cases) {
    const BoxPlacement placed = placeIntroTextBox(c.x, c.y, c.width, c.height, c.line1, c.line2);
    EXPECT_EQ(placed.x, c.placed.x) << c.what;
    EXPECT_EQ(placed.y, c.placed.y) << c.what;
  }
  EXPECT_EQ(largeTextWidth("Wi "), 23 + 6);
  EXPECT_EQ(bubbleTextWidth("Wi "), 18);
}

// ---- The whole introduction as drawn ----

using introharness::RecordingEffects;

bool isBubble(DrawKind kind) {
  return kind == DrawKind::BubbleDown || kind == DrawKind::BubbleUp || kind == DrawKind::BubbleRight;
}
bool isBox(DrawKind kind) { return kind == DrawKind::TextBox || kind == DrawKind::NumberBox; }

// A bubble's or box's list that reaches outside the window, described; empty when all is inside: the
// vertices (lines wider than 1 px by half their width), and every text as the font draws it.
std::string outsideTheWindow(const GridDrawList& list) {
  std::string found;
  const auto check = [&](double low, double high, double limit, const std::string& what) {
    if (low < 0 || high > limit) found += what + " " + std::to_string(low) + ".." + std::to_string(high) + "; ";
  };
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    if (command.kind == GridCommandKind::Text) {
      const std::string text(list.textOf(command));
      const double width = command.large ? largeTextWidth(text) : bubbleTextWidth(text);
      const double descent = command.large ? 7 : 4;
      const double height = command.large ? 29 : 16;
      check(command.x, command.x + width, IntroWindowWidth, "text \"" + text + "\" across");
      check(command.y - descent, command.y - descent + height, IntroWindowHeight, "text \"" + text + "\" upwards");
      continue;
    }
    const double reach = command.lineWidth > 1 ? command.lineWidth / 2 : 0;
    for (int32_t i = 0; i < command.count; ++i) {
      const GridVertex& v = list.vertex(command, i);
      check(v.x - reach, v.x + reach, IntroWindowWidth, "vertex across");
      check(v.y - reach, v.y + reach, IntroWindowHeight, "vertex upwards");
    }
  }
  return found;
}

// The tip of a bubble's tail in its list: the triangle's corner off the box's edge.
GridVertex tipOf(const GridDrawList& list, DrawKind kind) {
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    if (command.kind == GridCommandKind::Triangles) return list.vertex(command, kind == DrawKind::BubbleUp ? 2 : 1);
  }
  ADD_FAILURE() << "a bubble without a tail";
  return {};
}

// The recording effects, with every bubble and box checked as it is drawn.
class CheckingEffects final : public IntroEffects {
 public:
  explicit CheckingEffects(RecordingEffects& inner) : inner_(inner) {}

  int32_t checked = 0;
  int32_t moved = 0;
  std::vector<std::string> faults;
  int32_t drawnAt714 = 0;  // frames of state 13, ticks 16707..17032, whose bubble from x 850 was drawn at x 714

  void drawList(const DrawCall& call, const GridDrawList& list) override {
    if (isBubble(call.kind) || isBox(call.kind)) check(call, list);
    inner_.drawList(call, list);
  }

  void clearFrame() override { inner_.clearFrame(); }
  void texturingOff() override { inner_.texturingOff(); }
  void draw(const DrawCall& call) override { inner_.draw(call); }
  void showFrame() override { inner_.showFrame(); }
  void restartFrameGrid() override { inner_.restartFrameGrid(); }
  void holdFrameClock() override { inner_.holdFrameClock(); }
  void stopSource(int32_t source) override { inner_.stopSource(source); }
  void stopSourceChecked(int32_t source, int32_t stop) override { inner_.stopSourceChecked(source, stop); }
  void stopAndDetachSource(int32_t source, int32_t stopStop, int32_t detachStop) override {
    inner_.stopAndDetachSource(source, stopStop, detachStop);
  }
  void playClip(int32_t source, int32_t clip) override { inner_.playClip(source, clip); }
  void startPreparationMusic() override { inner_.startPreparationMusic(); }
  void generateNarrationBuffers() override { inner_.generateNarrationBuffers(); }
  void loadNarrationClip(int32_t clip) override { inner_.loadNarrationClip(clip); }
  void deleteNarrationBuffers() override { inner_.deleteNarrationBuffers(); }
  void openArchive(std::string_view name) override { inner_.openArchive(name); }
  uint32_t readPicture(int32_t width, int32_t height) override { return inner_.readPicture(width, height); }
  void closeArchive() override { inner_.closeArchive(); }
  void deleteTexture(uint32_t texture) override { inner_.deleteTexture(texture); }
  void setUpChordVoices(int32_t note) override { inner_.setUpChordVoices(note); }
  void stepTonePlayer() override { inner_.stepTonePlayer(); }
  void playDemoSound(const DemoEvent& event) override { inner_.playDemoSound(event); }
  void stopCapture() override { inner_.stopCapture(); }
  void setWidgetState(Widget& widget, int32_t state) override { inner_.setWidgetState(widget, state); }
  void setWidgetFlag(Widget& widget, int32_t flag) override { inner_.setWidgetFlag(widget, flag); }
  void setWidgetCaption(Widget& widget, std::string_view caption) override {
    inner_.setWidgetCaption(widget, caption);
  }

 private:
  void check(const DrawCall& call, const GridDrawList& list) {
    ++checked;
    const std::string where = "state " + std::to_string(lessonprogress) + " tick " + std::to_string(NarrationTick) +
                              " \"" + std::string(call.texts[0]) + "\": ";
    const std::string outside = outsideTheWindow(list);
    if (!outside.empty()) faults.push_back(where + outside);
    const float drawnX = list.vertices[0].x;  // the box's lower left corner
    const float drawnY = list.vertices[0].y;
    const auto& v = call.values;
    if (drawnX != static_cast<float>(v[0]) || drawnY != static_cast<float>(v[1])) ++moved;
    if (lessonprogress == 13 && NarrationTick >= 16707 && NarrationTick <= 17032 && v[0] == 850 && drawnX == 714)
      ++drawnAt714;
    if (!isBubble(call.kind)) return;
    // Every tail of the introduction keeps the tip the table gives it along its edge.
    const GridVertex tip = tipOf(list, call.kind);
    if (call.kind == DrawKind::BubbleRight) {
      if (tip.y != static_cast<float>(v[1] + v[3] - v[4] - 7)) faults.push_back(where + "the tip moved");
    } else if (tip.x != static_cast<float>(v[0] + v[4] + 7)) {
      faults.push_back(where + "the tip moved");
    }
  }

  RecordingEffects& inner_;
};

TEST(BubblePlacementOverTheIntroduction, EveryBubbleAndBoxOfEveryFrameLiesInsideTheWindow) {
  introharness::IntroHarness harness;
  CheckingEffects effects(harness.effects);
  useIntroEffects(&effects);
  harness.enter();
  harness.prepare();
  int32_t frames = 0;
  while (CurrentScreen == ScreenIntroduction && frames < 60000) {
    harness.effects.clear();
    harness.frame();
    ++frames;
  }
  useIntroEffects(&harness.effects);
  EXPECT_NE(CurrentScreen, ScreenIntroduction) << "the introduction ran to its end";
  EXPECT_GT(effects.checked, 30000);
  EXPECT_GT(effects.moved, 0);
  EXPECT_EQ(effects.drawnAt714, 17032 - 16707 + 1);
  for (size_t i = 0; i < std::min<size_t>(effects.faults.size(), 30); ++i) ADD_FAILURE() << effects.faults[i];
  EXPECT_TRUE(effects.faults.empty()) << effects.faults.size() << " drawings reach outside the window";
}

// The widths the placement counts with are the window library's own (under Xvfb).
TEST(BubblePlacementFonts, WidthsAreTheWindowLibrarys) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  for (int32_t c = 33; c <= 126; ++c) {
    const std::string text(1, static_cast<char>(c));
    EXPECT_EQ(largeTextWidth(text), glutBitmapWidth(GLUT_BITMAP_TIMES_ROMAN_24, c)) << text;
    EXPECT_EQ(bubbleTextWidth(text), glutBitmapWidth(GLUT_BITMAP_9_BY_15, c)) << text;
  }
  const char* sentence = "Three half-steps and a third of a half-step.";
  EXPECT_EQ(largeTextWidth(sentence),
            glutBitmapLength(GLUT_BITMAP_TIMES_ROMAN_24, reinterpret_cast<const unsigned char*>(sentence)));
  EXPECT_EQ(bubbleTextWidth(sentence),
            glutBitmapLength(GLUT_BITMAP_9_BY_15, reinterpret_cast<const unsigned char*>(sentence)));
  EXPECT_EQ(glutBitmapHeight(GLUT_BITMAP_TIMES_ROMAN_24), 29);
  EXPECT_EQ(glutBitmapHeight(GLUT_BITMAP_9_BY_15), 16);
}

}  // namespace
}  // namespace intro
