#pragma once
// Speech bubbles and text boxes of the introduction. A speech bubble is a translucent white box
// with up to three lines of blue text, 20 px apart from its top edge down, and a tail on one edge
// that points towards the mascot or the thing being explained; a text box is an opaque white box
// with a thick coloured frame and one or two lines in the large font (headlines and labels).
// Texts are not clipped or wrapped: a line longer than its box runs past the right edge.

#include <cstdint>
#include <string_view>

#include "grid/grid_draw_list.h"

namespace intro {

enum class BubbleTail : int32_t {
  Down,   // on the bottom edge, starting `tail` px right of the left edge, pointing 10 px down
  Up,     // on the top edge, starting `tail` px right of the left edge, pointing 50 px up
  Right,  // on the right edge, ending `tail` px below the top edge, pointing 18 px to the right
};

// What a bubble draws: the box and its tail (blended), the lines when line 1 is not empty (depth
// -2, in front of the mascot's body), and the outline around box and tail. The colour stays black
// at alpha 0.5 afterwards.
void speechBubbleList(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                      std::string_view line1, std::string_view line2, std::string_view line3, GridDrawList& list);

// What a text box draws: the box (depth -6), one line 10 px above the bottom edge or two lines (35
// and 10 px above it) at the depth of a bubble's lines, and the frame of line width 5 (depth -5).
// The mascot's body (depth -3 or -4) may stand in front of a box, but not in front of its words.
void introTextBoxList(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                      std::string_view line2, GridDrawList& list);

// ---- Placement in the window ----
//
// The chapter tables give every bubble and box where the lecture wants it; some of them reach past
// the window's edges, or their lines run past their box and out of the window. On the way to the
// screen each one is moved the least whole pixels that brings all it draws inside the window: the
// box, the tail and the lines as the bitmap fonts draw them (the 9 x 15 font of the bubbles, Times
// Roman 24 of the boxes, each character as wide as its bitmap), and a box's frame of width 5. A
// bubble's tail keeps its tip where the table points it: a move along the tail's edge slides the
// tail back along the edge by as much. Only a tip outside the window itself, or a move the tail's
// edge cannot follow, moves the tip, again by the least that puts the tail in the window on its
// edge. Something larger than the window keeps its left and lower edges in.

inline constexpr int32_t IntroWindowWidth = 1124;
inline constexpr int32_t IntroWindowHeight = 765;

struct BubblePlacement {
  int32_t x;
  int32_t y;
  int32_t tail;
};
struct BoxPlacement {
  int32_t x;
  int32_t y;
};

BubblePlacement placeSpeechBubble(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                                  std::string_view line1, std::string_view line2, std::string_view line3);
BoxPlacement placeIntroTextBox(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                               std::string_view line2);

// The same lists drawn where the placement puts them: what the introduction shows.
void placedSpeechBubbleList(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                            std::string_view line1, std::string_view line2, std::string_view line3, GridDrawList& list);
void placedIntroTextBoxList(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                            std::string_view line2, GridDrawList& list);

// The pixels a text takes across as drawn in the bubbles' 9 x 15 font or in Times Roman 24 (the
// sum of the characters' bitmap widths); blanks at its end draw nothing and do not count.
int32_t bubbleTextWidth(std::string_view text);
int32_t largeTextWidth(std::string_view text);

void drawSpeechBubbleTailDown(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail, std::string_view line1,
                              std::string_view line2, std::string_view line3);
void drawSpeechBubbleTailUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail, std::string_view line1,
                            std::string_view line2, std::string_view line3);
void drawSpeechBubbleTailRight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                               std::string_view line1, std::string_view line2, std::string_view line3);
void drawIntroTextBox(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                      std::string_view line2);

}  // namespace intro
