/*
 * Draws the Veskon Test screen for each state of a run, and computes the two pure parts the screen
 * needs: the add-mode distance readout and the feedback caption. Each public draw routine returns
 * at once when VeskonTestDrawing is false, so a headless run still steps through its states. The
 * routines read the run's globals (GridLevel, TargetCell, ReferenceCell, StepCounter, the answer
 * flags) and change no run state. The one exception is drawOnSemitoneLayout, which swaps GridLevel
 * for a single call. A frame is bracketed by beginTestFrame and finishTestFrame, with one state's
 * draw routine between them.
 */
#include "veskon/veskon_test_layout.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "frame/fatal_stop.h"
#include "frame/sound/staff_notation.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"
#include "grid/answer_area_highlight.h"
#include "grid/cell_statistics_bar.h"
#include "grid/distance_bar.h"
#include "grid/grid_levels.h"
#include "grid/marker_pictures.h"
#include "grid/pitch_cell_highlight.h"
#include "grid/pitch_cell_label.h"
#include "lessons/lesson_choice_screen.h"
#include "music/notes.h"
#include "users/user_records.h"
#include "veskon/screen_panels.h"
#include "veskon/veskon_test_screen.h"
#include "veskon/veskon_test_state.h"

// When false, the draw routines and the frame bracketing skip all GL calls, while the voice steps
// in finishTestFrame still run.
bool VeskonTestDrawing = true;

namespace {

constexpr DrawColour Green {0.0f, 1.0f, 0.0f, 1.0f};
constexpr DrawColour Red {1.0f, 0.0f, 0.0f, 1.0f};
constexpr DrawColour Yellow {0.8f, 0.8f, 0.0f, 1.0f};
constexpr DrawColour Blue {0.0f, 0.0f, 1.0f, 1.0f};
// Grey is black at 40% alpha; it is also the colour feedbackCaption returns when there is no
// caption.
constexpr DrawColour Grey {0.0f, 0.0f, 0.0f, 0.4f};
constexpr DrawColour FrameBlue {0.0f, 0.0f, 0.8f, 0.4f};

// Cells per octave, semitones per cell (levels 1..5), cells per semitone and cents per cell
// (levels 6..12).
constexpr std::array<int32_t, 13> CellsPerOctave {0, 1, 2, 4, 6, 12, 24, 36, 48, 36, 36, 36, 36};
// Index 0 is unused and each table is indexed by grid level. Levels 1..5 have a whole number of
// semitones per cell and levels 6..12 split a semitone, so distanceReadout uses SemitonesPerCell
// when it is nonzero and CellsPerSemitone otherwise.
constexpr std::array<int32_t, 13> SemitonesPerCell {0, 12, 6, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int32_t, 13> CellsPerSemitone {0, 0, 0, 0, 0, 0, 2, 3, 4, 3, 3, 3, 3};
constexpr std::array<int32_t, 13> CentsPerCell {0, 0, 0, 0, 0, 0, 50, 33, 25, 20, 16, 12, 7};

// Restores the width to 1 after the strip, so later lines are drawn thin whatever width was asked
// for here.
void lineStrip(std::initializer_list<LinePoint> points, double z, float width, const DrawColour& c) {
  glLineWidth(width);
  drawLineStrip(c, points, z);
  glLineWidth(1.0f);
}

void largeText(std::string_view text, double x, double y, DrawColour c) {
  setColour(c);
  drawLargeText(LessonTextFont, text, x, y);
}

// Draws in whatever colour was set last, which drawMaxText and the time texts rely on.
void largeTextNoColour(std::string_view text, double x, double y) { drawLargeText(LessonTextFont, text, x, y); }

const GridOwner& owner() { return veskonTestGridOwner(); }

// A pitch-cell highlight; "no cell" (a board position between cells) has no place to show, so it
// draws nothing (the painter would take it for a cell outside the level).
void highlightCell(int32_t cell, int32_t fineStepShift, int32_t fill, int32_t outline, int32_t markerPhase) {
  if (cell == NoCell) return;
  drawPitchCellHighlight(owner(), cell, fineStepShift, fill, outline, markerPhase);
}

// The frame of the note states: title, octave picture, boxes, "Max", small marker, Quit.
void drawTitle() {
  // A level outside the grid levels shows 0 instead of indexing GridLevelCents.
  const int32_t cents = isGridLevel(GridLevel) ? GridLevelCents[static_cast<size_t>(GridLevel)] : 0;
  largeText("Veskon Test: " + std::to_string(cents), 30, 690, Grey);
}

void drawOctavePictureOfTest() { drawOctavePicture(owner(), 20, 50, 1, OctaveMask); }

void drawCounterBoxes() {
  drawNotesToDoBox(NoOfExercisesToDo);
  drawAllowedErrorsBox(NoOfAllowedErrors);
}

void drawMaxText() { largeTextNoColour("Max         =" + secondsText(MaximumResponsTime / 1000.0) + " sec", 710, 17); }

// A pitch-cell highlight drawn as if the grid level were 5 (the semitone layout).
void drawOnSemitoneLayout(int32_t cell, int32_t fill, int32_t outline, int32_t markerPhase) {
  // The painter takes the level from the GridLevel global, so it is swapped for this one call and
  // put back at once; any drawing between the two assignments would use level 5.
  const int32_t level = GridLevel;
  GridLevel = 5;
  drawPitchCellHighlight(owner(), cell, 2, fill, outline, markerPhase);
  GridLevel = level;
}

// The reference of the current note in blue (its place on the board, the pure part).
void drawReferenceHighlight() {
  // At levels 1..4 referenceMark gives the reference note's semitone cell, drawn on the level-5
  // layout; at other levels it gives the reference cell itself on the current layout.
  const ReferenceMark mark = referenceMark(GridLevel, ReferenceCell);
  if (mark.cell == NoCell) return;
  if (mark.onSemitoneLayout) {
    drawOnSemitoneLayout(mark.cell, 1, 0, 0);
  } else {
    highlightCell(mark.cell, 2, 1, 0, 0);
  }
}

void drawStatisticsBars() {
  const GridCounterBlock* block = userCounterBlock(OctaveMask);
  // With no counter block for the octave mask, or a level outside 1..12, no bars are drawn.
  if (!block || !isGridLevel(GridLevel)) return;
  const GridLevelLayout& layout = GridLevelLayouts[static_cast<size_t>(GridLevel)];
  setColour(Grey);
  for (int32_t cell = layout.firstCell; cell <= layout.lastCell; ++cell) {
    // Cells are numbered from 1 and counters from 0, hence cell - 1; a cell never tested gets no
    // bar.
    const CellCounters& c = block->CellCounters[static_cast<size_t>(cell - 1)];
    if (c.Tested > 0) {
      drawCellStatisticsBar(owner(), GridLevel, cell, c.Tested, c.TimedOut, c.AnsweredHigher, c.AnsweredLower);
    }
  }
}

void drawStripFrame(bool withTab, DrawColour c) {
  // The tab hangs below the strip between x 368 and 688, down to y 266: the same box that
  // drawDistancePanel fills white for the Last Pitch text.
  if (withTab) {
    lineStrip({{8, 127}, {1048, 127}, {1048, 196}, {688, 196}, {688, 266}, {368, 266}, {368, 196}, {8, 196}, {8, 131}},
              -5, 5.0f, c);
  } else {
    lineStrip({{8, 127}, {1048, 127}, {1048, 196}, {8, 196}, {8, 131}}, -5, 5.0f, c);
  }
}

void drawDistancePanel() {
  drawDistanceBar(owner());
  drawFilledRectangle(DrawColour {1.0f, 1.0f, 1.0f, 1.0f}, 368, 196, 688, 266, -6);
  drawStripFrame(true, AddTest ? LineRed : FrameBlue);
  setColour(FrameBlue);
  // With cents the longer text starts at x 393, without them at 458, so both fit in the tab.
  if (!ReferenceCentsText.empty()) {
    drawLargeTextAtDepth(LessonTextFont, "Last Pitch=" + ReferenceNoteName + ReferenceCentsText, -4, 393, 236);
  } else {
    drawLargeTextAtDepth(LessonTextFont, "Last Pitch=" + ReferenceNoteName, -4, 458, 236);
  }
  // The readout is computed in every mode, so its stops (a level outside 1..12, an octave count
  // beyond ±4) apply even when its texts are not drawn.
  const DistanceReadout readout = distanceReadout(GridLevel, TargetCell, ReferenceCell);
  if (AddTest) {
    setColour(LineRed);
    for (int32_t i = 0; i < readout.count; ++i) {
      const PlacedText& t = readout.texts[static_cast<size_t>(i)];
      drawLargeTextAtDepth(LessonTextFont, t.text, -4, t.x, t.y);
    }
  }
  drawArrowAtDepth(7, 524, 236, 524, 161, 4, -4);
  // Stops the program when the target's area, folded to within an octave of the reference, falls
  // off the strip.
  checkTargetAreaOnStrip(GridLevel, TargetCell, ReferenceCell);
  // Add mode shows where the target lies on the strip: the area the grid model gave for it.
  if (AddTest) drawAnswerAreaHighlight(owner(), TargetArea, 6, 1, 0, 0);
}

}  // namespace

std::string secondsText(double seconds) {
  char text[64];
  // Two decimals with printf rounding, e.g. 1.5 gives "1.50"; the reference screen also uses this
  // for the frequency in Hz.
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

ReferenceMark referenceMark(int32_t level, int32_t referenceCell) {
  // Levels outside 1..4, invalid ones included, mark the reference cell itself on the current
  // layout.
  if (level < 1 || level > 4) return {referenceCell, false};
  // A cell of the coarse levels spans several notes: the reference's own note is marked instead.
  std::string name;
  std::string cents;
  pitchCellLabel(owner(), referenceCell, name, cents);
  // An empty label becomes -1 and so falls outside the range checked below.
  const int32_t note = name.empty() ? -1 : parseNoteName(name);
  if (note < 3 || note > 51) return {NoCell, false};
  // Note index 3 maps to cell 58 and index 51 to cell 106, one semitone cell per index.
  return {58 + note - 3, true};
}

DistanceReadout distanceReadout(int32_t level, int32_t targetCell, int32_t referenceCell) {
  if (!isGridLevel(level)) stopProgram(0, 18735);
  const size_t l = static_cast<size_t>(level);
  // d counts cells from the reference to the target and is negative when the target lies below.
  const int32_t d = targetCell - referenceCell;
  DistanceReadout readout;
  auto add = [&readout](std::string text, int32_t x, int32_t y) {
    readout.texts[static_cast<size_t>(readout.count++)] = PlacedText {std::move(text), x, y};
  };
  // Integer division truncates toward zero, so at level 5 (12 cells per octave) d = -14 gives -1
  // octave and d = 11 gives none.
  const int32_t octaves = d / CellsPerOctave[l];
  if (octaves < -4 || octaves > 4) stopProgram(0, 18745);
  if (octaves <= -2)
    add(std::to_string(octaves) + " Octaves", 388, 206);
  else if (octaves == -1)
    add(std::to_string(octaves) + " Octave", 388, 206);
  else if (octaves == 1)
    add("+1 Octave", 563, 191);
  else if (octaves >= 2)
    add("+" + std::to_string(octaves) + " Octaves", 563, 191);
  int32_t halfSteps = 0;
  int32_t cents = 0;
  if (SemitonesPerCell[l] != 0) {
    // Coarse levels give the whole distance in half-steps, not what is left after the octaves: at
    // level 5, d = -14 shows "-1 Octave" and "-14 Halfsteps".
    halfSteps = d * SemitonesPerCell[l];
  } else {
    halfSteps = d / CellsPerSemitone[l];
    // At level 7 (3 cells per semitone, 33 cents per cell), d = 7 gives 2 half-steps and (7 % 3) *
    // 33 = 33 cents. d = -7 gives -2 half-steps and again 33 cents, because the rest is taken from
    // |d| and the sign is added when the text is built.
    cents = (std::abs(d) % CellsPerSemitone[l]) * CentsPerCell[l];
  }
  // Downward distances are drawn at x 541 and upward ones at x 383; d = 0 still shows "+0
  // Halfsteps". At most three texts are added, which is the size of texts.
  if (d < 0) {
    add(std::to_string(halfSteps) + " Halfsteps", 541, 206);
    if (cents != 0) add("-" + std::to_string(cents) + " Cents", 541, 181);
  } else {
    add("+" + std::to_string(halfSteps) + " Halfsteps", 383, 206);
    if (cents != 0) add("+" + std::to_string(cents) + " Cents", 383, 181);
  }
  return readout;
}

void checkTargetAreaOnStrip(int32_t level, int32_t targetCell, int32_t referenceCell) {
  if (!isGridLevel(level)) stopProgram(0, 18735);
  const GridLevelLayout& layout = GridLevelLayouts[static_cast<size_t>(level)];
  const int32_t perOctave = CellsPerOctave[static_cast<size_t>(level)];
  int32_t d = targetCell - referenceCell;
  if (d != 0) {
    // A nonzero d is brought within one octave keeping its sign, and a whole number of octaves
    // becomes a full octave rather than 0: at level 5, d = 14 gives 2, d = 24 gives 12 and d = -12
    // gives -12.
    int32_t within = std::abs(d) % perOctave;
    if (within == 0) within = perOctave;
    d = d > 0 ? within : -within;
  }
  // The target's area is the centre area plus the folded distance; the stop texts carry the centre
  // area, d, the bound that was crossed and both cells.
  const int32_t area = layout.centreArea + d;
  const std::string numbers = " " + std::to_string(layout.centreArea) + " " + std::to_string(d) + " ";
  const std::string cells = " " + std::to_string(targetCell) + " " + std::to_string(referenceCell);
  if (area > layout.lastArea) {
    stopProgramWithText(0, 18736, " Z D H" + numbers + std::to_string(layout.lastArea) + cells);
  }
  if (area < layout.firstArea) {
    stopProgramWithText(0, 18737, " Z D L" + numbers + std::to_string(layout.firstArea) + cells);
  }
}

FeedbackCaption feedbackCaption(int32_t step, AnswerOutcome outcome, bool blockEnd) {
  // The thresholds match drawFeedbackScreen's phases: before step 143 every answer is shown only
  // as logged.
  if (step < 143) return FeedbackCaption {"Answer logged", Yellow};
  // Only a wrong answer gets the red caption, and only until step 203. From then on, while the
  // target is shown, a wrong answer gets the green caption, as a timeout does from step 143.
  if (step < 203 && outcome == AnswerOutcome::Wrong) return FeedbackCaption {"Feedback: wrong Answer", Red};
  if (step < 293) return FeedbackCaption {"Feedback: correct Answer", Green};
  if (blockEnd) return FeedbackCaption {"Statistic for Sensitivity", Blue};
  // From step 293 with no block end the text is empty and nothing is drawn.
  return FeedbackCaption {{}, Grey};
}

void drawPreparationScreen() {
  if (!VeskonTestDrawing) return;
  // The first 20 steps show animation frames 0..3, five steps each (step 12 gives frame 2); later
  // steps pass StepCounter itself.
  drawLoopAnimation(StepCounter < 20 ? StepCounter / 5 : StepCounter);
  largeText("Veskon Test ", 30, 690, Grey);
}

void drawPreparationRest() {
  if (!VeskonTestDrawing) return;
  const DrawColour navigation {0.1f, 0.5f, 0.1f, 0.4f};
  setColour(navigation);
  drawText(LessonTextFont, "Navigation:", 620, 77);
  lineStrip({{615, 70}, {1067, 70}, {1067, 22}, {615, 22}, {615, 70}}, -6, 1.0f, navigation);
  setColour(Grey);
  drawText(LessonTextFont, "Quit Exercise ... ", 620, 28);
  drawVeskonTestButtons();
  drawPopupList();
  drawNarrowStatusBar(1, "Please wait: Initializing");
  // The bar runs from x 615 to 865 and its fill grows by 250/29 pixels a step, reaching the end at
  // step 29.
  drawProgressBar(615, 865, 615 + StepCounter / 29.0 * 250.0);
}

void drawReferenceScreen(bool blockStart) {
  if (!VeskonTestDrawing) return;
  drawTitle();
  largeText("Listen To Reference", 300, 680, DrawColour {0.0f, 0.0f, 1.0f, 0.4f});
  drawFilledRectangle(DrawColour {1.0f, 1.0f, 1.0f, 0.9f}, 280, 370, 675, 450, -7);
  lineStrip({{280, 370}, {675, 370}, {675, 450}, {280, 450}, {280, 370}}, -5, 5.0f, FrameBlue);
  const std::string levelName(isGridLevel(GridLevel) ? GridLevelNames[static_cast<size_t>(GridLevel)] : "");
  setColour(DrawColour {0.0f, 0.0f, 1.0f, 0.4f});
  // At a block start the Grey set here also colours the reference sound line below; otherwise that
  // line keeps the blue set above.
  if (blockStart) {
    drawLargeText(LessonTextFont, "Prepare for Grid Sensitivity " + levelName, 300, 415);
    setColour(Grey);
  } else if (TestFixedNote != NoFixedNote) {
    drawLargeText(LessonTextFont, "Prepare fixed reference note " + levelName, 300, 415);
  } else {
    drawLargeText(LessonTextFont, "Prepare equal reference note " + levelName, 300, 415);
  }
  std::string frequency = "?";
  // Without a note name the frequency shows "?" and the frequency table is not indexed.
  if (!ReferenceNoteName.empty())
    frequency = secondsText(NoteFrequencies[static_cast<size_t>(parseNoteName(ReferenceNoteName))]);
  drawLargeText(LessonTextFont, "Reference sound " + ReferenceNoteName + " = " + frequency + " Hz", 300, 380);
  drawOctavePictureOfTest();
  drawTimePhasePanel(0, 0);
  drawMaxText();
  drawSmallMarker(owner(), 760, 4);
  drawCounterBoxes();
  drawVeskonTestButtons();
  drawAnswerTimeBar(0, 0, false);
  // The reference note's marker animates, with StepCounter as its phase, until step 40; it stands
  // still until step 50 and is not drawn after that.
  if (StepCounter < 40)
    drawOnSemitoneLayout(ReferenceNoteCell, 1, 3, StepCounter);
  else if (StepCounter < 50)
    drawOnSemitoneLayout(ReferenceNoteCell, 1, 3, 0);
}

void drawCountdownScreen() {
  if (!VeskonTestDrawing) return;
  const DrawColour redLight {1.0f, 0.2f, 0.2f, 0.4f};
  // The light at the top right is red for steps 0..6, green for 7..12, red again for 13..18, and
  // absent afterwards.
  if (StepCounter <= 6)
    drawFilledRectangle(redLight, 715, 663, 865, 718, -12);
  else if (StepCounter <= 12)
    drawFilledRectangle(DrawColour {0.2f, 1.0f, 0.2f, 0.4f}, 715, 663, 865, 718, -12);
  else if (StepCounter <= 18)
    drawFilledRectangle(redLight, 715, 663, 865, 718, -12);
  drawTitle();
  largeText("Get Ready", 300, 680, Yellow);
  drawOctavePictureOfTest();
  drawReferenceHighlight();
  drawTimePhasePanel(0, 0);
  drawMaxText();
  drawSmallMarker(owner(), 760, 4);
  drawCounterBoxes();
  if (StepCounter >= 1) {
    drawFilledRectangle(DrawColour {1.0f, 1.0f, 1.0f, 0.9f}, 410, 340, 670, 450, -6);
    // The box frame takes the colour of the last word shown: red after Ready, yellow after Set,
    // green after Go!.
    DrawColour last {1.0f, 0.0f, 0.0f, 0.4f};
    largeText("Ready", 460, 380, last);
    if (StepCounter >= 7) {
      last = DrawColour {0.8f, 0.8f, 0.0f, 0.4f};
      largeText("Set", 540, 380, last);
    }
    if (StepCounter >= 13) {
      last = DrawColour {0.0f, 1.0f, 0.0f, 0.4f};
      largeText("Go!", 590, 380, last);
    }
    lineStrip({{410, 340}, {670, 340}, {670, 450}, {410, 450}, {410, 340}}, -5, 5.0f, last);
  }
  drawVeskonTestButtons();
  drawAnswerTimeBar(TimePhase, 0, false);
}

void drawAnswerScreen() {
  if (!VeskonTestDrawing) return;
  drawTitle();
  largeText("Test", 300, 680, Red);
  drawOctavePictureOfTest();
  drawReferenceHighlight();
  // In identify-distance mode without add mode, the target cell itself is highlighted.
  if (TestIdentifyDistance && !AddTest) highlightCell(TargetCell, 2, 6, 0, 0);
  if (TestDistanceTest || AddTest) drawDistancePanel();
  drawCounterBoxes();
  drawTimePhasePanel(TimePhase, StepCounter);
  // Up to phase 3 the time is counted in answer frames of 2048000 / 44100 / 1000 seconds each,
  // about 0.046 s, so 100 frames show 4.64 sec. After phase 3 the measured ResponseDuration in ms
  // is shown instead.
  const double seconds = TimePhase <= 3 ? AnswerFrames * 2048000.0 / 44100.0 / 1000.0 : ResponseDuration / 1000.0;
  largeTextNoColour("Time gone=" + secondsText(seconds) + " sec", 470, 17);
  drawMaxText();
  drawSmallMarker(owner(), 760, 4);
  drawVeskonTestButtons();
  drawAnswerTimeBar(TimePhase, StepCounter, TimeoutFlag);
  drawPopupList();
  // The cell or area under the pointer.
  if (GridClickFlag) highlightCell(AnsweredCell, 2, PointerFill, 0, 0);
  if (DistanceClickFlag) {
    drawAnswerAreaHighlight(owner(), AnswerArea, PointerFill, 0, 0, 0);
    // The grid cell of a strip answer is shown only for an area on the strip and only when
    // TestShowGridPosition is set; it is shifted by FineStepShift.
    if (AnswerArea != NotInDistance && TestShowGridPosition) {
      highlightCell(AnsweredCell, FineStepShift, PointerFill, 0, 0);
    }
  }
  drawFieldCaret();
}

void drawFeedbackScreen(int32_t step) {
  if (!VeskonTestDrawing) return;
  const AnswerOutcome outcome = answerOutcome(AnsweredCell, TargetCell, TimeoutFlag);
  // A block ends every ten notes done (10, 20, 30 …); NotesDone 0 also counts as a block end.
  const bool blockEnd = NotesDone % 10 == 0;
  drawTitle();
  const FeedbackCaption caption = feedbackCaption(step, outcome, blockEnd);
  if (!caption.text.empty()) largeText(caption.text, 280, 680, caption.colour);
  setColour(RuleOlive);
  drawTimePhasePanel(5, step);
  drawOctavePictureOfTest();
  if (TestDistanceTest) {
    drawDistanceBar(owner());
    drawStripFrame(false, FrameBlue);
  }
  drawCounterBoxes();
  // Until step 293 the response time, or Timeout, is shown at the top right.
  if (step < 293) {
    if (TimeoutFlag) {
      largeText("Timeout", 920, 680, Red);
    } else {
      drawSmallMarker(owner(), 880, 670);
      largeText(" = " + secondsText(ResponseDuration / 1000.0) + " Sec", 920, 680, DrawColour {0.0f, 0.0f, 1.0f, 0.4f});
    }
  }
  // Texturing is switched off so the highlights that follow are drawn untextured.
  glDisable(GL_TEXTURE_2D);
  const bool strip = TestDistanceTest;
  // Before step 143 only the answer given is shown: the timeout overlay, or the answered cell
  // together with its area when the strip is used.
  if (step < 143) {
    if (outcome == AnswerOutcome::Timeout) {
      drawTimeoutOverlay(owner());
    } else {
      highlightCell(AnsweredCell, FineStepShift, 5, 4, 0);
      if (strip) drawAnswerAreaHighlight(owner(), AnswerArea, 5, 0, 0, 0);
    }
  } else if (step < 293) {
    switch (outcome) {
      case AnswerOutcome::Correct:
        // Marker phases animate when the step is passed and stop when 0 is passed: a correct
        // answer moves until step 192, a timeout until step 182.
        highlightCell(TargetCell, 2, 6, 2, step <= 192 ? step : 0);
        if (strip) drawAnswerAreaHighlight(owner(), TargetArea, 6, 0, 3, 0);
        break;
      case AnswerOutcome::Timeout:
        highlightCell(TargetCell, 2, 6, 2, step <= 182 ? step : 0);
        if (strip) drawAnswerAreaHighlight(owner(), TargetArea, 6, 0, 3, 0);
        break;
      case AnswerOutcome::Wrong: {
        // The wrong cell moves in two runs, 143..162 and 173..192, and stands still in between;
        // the target joins it from step 203 and moves until step 242.
        const bool moving = (step >= 143 && step <= 162) || (step >= 173 && step <= 192);
        highlightCell(AnsweredCell, FineStepShift, 7, 1, moving ? step : 0);
        if (step >= 203) highlightCell(TargetCell, 2, 6, 2, step <= 242 ? step : 0);
        if (strip) {
          drawAnswerAreaHighlight(owner(), AnswerArea, 7, 0, 2, 0);
          if (step >= 203) drawAnswerAreaHighlight(owner(), TargetArea, 6, 0, 3, 0);
        }
        break;
      }
    }
  } else if (step < 443) {
    // Steps 293..442 show the statistics bars at a block end and a Continue box otherwise.
    if (blockEnd) {
      drawStatisticsBars();
    } else {
      drawFilledRectangle(DrawColour {1.0f, 1.0f, 1.0f, 0.9f}, 280, 370, 640, 420, -7);
      largeText("Continue", 300, 380, Grey);
    }
  }
  // From step 443 on, the buttons, the popup list and the answer bar are no longer drawn.
  if (step < 443) {
    drawVeskonTestButtons();
    drawPopupList();
    drawAnswerTimeBar(TimePhase, AnswerStep, TimeoutFlag);
  }
  if (step < 293) largeTextNoColour("Time gone=" + secondsText(ResponseDuration / 1000.0) + " sec", 470, 17);
  drawMaxText();
  drawSmallMarker(owner(), 760, 4);
}

void finishTestFrame(bool withVoices) {
  if (VeskonTestDrawing) {
    showScreenFrame();
  }
  if (withVoices) {
    nextShakeOffset(ShakeStep);
    stepVoiceSequence();
  }
}

void beginTestFrame() {
  if (VeskonTestDrawing) beginScreenDrawing();
}
