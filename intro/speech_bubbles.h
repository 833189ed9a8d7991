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

// What a bubble draws: the box and its tail (blended), the lines when line 1 is not empty, and
// the outline around box and tail. The colour stays black at alpha 0.5 afterwards.
void speechBubbleList(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                      std::string_view line1, std::string_view line2, std::string_view line3, GridDrawList& list);

// What a text box draws: the box, one line 10 px above the bottom edge or two lines (35 and 10 px
// above it), and the frame of line width 5.
void introTextBoxList(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                      std::string_view line2, GridDrawList& list);

void drawSpeechBubbleTailDown(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail, std::string_view line1,
                              std::string_view line2, std::string_view line3);
void drawSpeechBubbleTailUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail, std::string_view line1,
                            std::string_view line2, std::string_view line3);
void drawSpeechBubbleTailRight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                               std::string_view line1, std::string_view line2, std::string_view line3);
void drawIntroTextBox(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                      std::string_view line2);

}  // namespace intro
