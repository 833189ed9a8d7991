#pragma once
// What the Veskon Test screen shows in each state of its run: texts, panels and the highlights on
// the pitch board and the distance strip. The run calls one routine per state after its frame's
// logic; the pure parts (the distance readout of add mode, the feedback caption) are computed
// apart from the drawing.
//
// Stops: 18735 the distance panel at a level outside 1..12; 18736 / 18737 the target's area
// check (" Z D H " / " Z D L " and the numbers); 18745 the add-mode octave count outside -4..4.

#include <array>
#include <cstdint>
#include <string>

#include "frame/toolkit/screen_drawing.h"
#include "grid/grid_draw_list.h"
#include "veskon/answer_evaluation.h"

// False: the run's frames compute everything and draw nothing (no GL context needed); the
// headless tests run whole runs so. True in the program.
extern bool VeskonTestDrawing;

// One text of the distance readout, in the large font.
struct PlacedText {
  std::string text;
  int32_t x;
  int32_t y;
};

// Where the reference of a note is marked on the pitch board. At the coarse levels 1..4 a cell
// spans several notes (an octave at level 1), so the reference's own note is marked: its semitone
// cell (58 = C2 .. 106 = C6), drawn on the level-5 layout. From level 5 on, the reference cell
// itself. NoCell: a reference whose note lies outside C2..C6 is not marked.
struct ReferenceMark {
  int32_t cell;
  bool onSemitoneLayout;
};
ReferenceMark referenceMark(int32_t level, int32_t referenceCell);

// The distance of the target from the reference as add mode shows it: the octaves, the
// half-steps and the cents, each where it is drawn. Reads the level's cell numbers; stops as above.
struct DistanceReadout {
  int32_t count = 0;
  std::array<PlacedText, 3> texts {};
};
DistanceReadout distanceReadout(int32_t level, int32_t targetCell, int32_t referenceCell);

// The check that the target, brought within one octave of the reference, lies on the strip.
void checkTargetAreaOnStrip(int32_t level, int32_t targetCell, int32_t referenceCell);

// The caption of the feedback state: empty when none is shown.
struct FeedbackCaption {
  std::string_view text;
  DrawColour colour;
};
FeedbackCaption feedbackCaption(int32_t step, AnswerOutcome outcome, bool blockEnd);

// "Max         =2.35 sec" and the like: seconds with exactly two decimals.
std::string secondsText(double seconds);

// The states' screens. Every drawing frame begins with beginTestFrame.
void beginTestFrame();
// State 0: the animation and title before the step's action, the rest after it.
void drawPreparationScreen();
void drawPreparationRest();
void drawReferenceScreen(bool blockStart);
void drawCountdownScreen();
void drawAnswerScreen();
// The feedback of the step the frame began with (the step's action may have moved on).
void drawFeedbackScreen(int32_t step);
// The end of a drawing frame: flush, swap, and (withVoices) the tone player's shake and sequence
// steps. The voice steps run also when nothing is drawn.
void finishTestFrame(bool withVoices);
