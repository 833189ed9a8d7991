/*
 * Builds each frame of the demonstration's pitch test screen as a GridDrawList, together with
 * DemoEvents for sound and step control, driven by the shared Demo* globals. demoTestScreenFrame
 * resets both outputs, draws the head, and dispatches by phase: 1 shows only the panel and bar, 2
 * the reference, 3 the count-in, 4 the answer time, and 5 and 6 the feedback. It draws the foot
 * only when the phase did not stop the list. Phase 4 sets the time phase, answer area and answered
 * cell, which the feedback phases then score tick by tick. Helpers return false once a painter has
 * put a fatal stop into the list, and each caller then returns at once, so nothing is appended
 * after it.
 */
#include "intro/demo_test_screen.h"

#include <cstdio>
#include <cstdlib>

#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "grid/answer_area_highlight.h"
#include "grid/answer_time_panels.h"
#include "grid/area_to_pitch_cell.h"
#include "grid/distance_area.h"
#include "grid/distance_bar.h"
#include "grid/grid_levels.h"
#include "grid/pitch_cell_frequency.h"
#include "grid/pitch_cell_highlight.h"
#include "grid/pitch_cell_label.h"
#include "intro/demo_state.h"
#include "intro/introduction_screen.h"
#include "intro/scene_lists.h"
#include "lessons/lesson_choice_screen.h"
#include "music/note_spelling.h"
#include "users/user_records.h"

namespace intro {

namespace {

constexpr Rgba Black04 {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba Blue04 {0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba FrameBlue {0.0f, 0.0f, 0.8f, 0.4f};
constexpr Rgba Red04 {1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba Red {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba Yellow {0.8f, 0.8f, 0.0f, 1.0f};
constexpr Rgba Yellow04 {0.8f, 0.8f, 0.0f, 0.4f};
constexpr Rgba Green {0.0f, 1.0f, 0.0f, 1.0f};
constexpr Rgba Green04 {0.0f, 1.0f, 0.0f, 0.4f};
constexpr Rgba Blue {0.0f, 0.0f, 1.0f, 1.0f};
constexpr Rgba White {1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba White09 {1.0f, 1.0f, 1.0f, 0.9f};
constexpr Rgba FeedbackPanel {0.5f, 0.5f, 0.1f, 0.4f};

// The time-phase thresholds 500, 2500 and 6500 ms in frames.
constexpr double FirstPhaseFrames = 10.7666015625;
// Each threshold is ms·44100/2048000, the inverse of the frame length in foot. For example, 2500
// ms is 2500·44100/2048000 ≈ 53.83 frames.
constexpr double SecondPhaseFrames = 53.8330078125;
constexpr double ThirdPhaseFrames = 139.9658203125;

// Every grid painter in this file gets the same introduction grid owner.
const GridOwner& owner() { return introductionGridOwner(); }

// The valid grid levels; they index GridLevelNames and the interval Levels table, whose row 0 is
// all zeros.
bool isLevel(int32_t level) { return level >= 1 && level <= 12; }

// Corners go bottom-left, bottom-right, top-right, top-left, at depth z.
void quad(GridDrawList& list, float left, float bottom, float right, float top, float z, Rgba colour) {
  list.begin(GridCommandKind::Quads, z);
  list.add(left, bottom, colour);
  list.add(right, bottom, colour);
  list.add(right, top, colour);
  list.add(left, top, colour);
}

// Repeats the first corner so the line strip closes; the strip is drawn at width 5.
void frame(GridDrawList& list, float left, float bottom, float right, float top, Rgba colour) {
  list.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
  list.add(left, bottom, colour);
  list.add(right, bottom, colour);
  list.add(right, top, colour);
  list.add(left, top, colour);
  list.add(left, bottom, colour);
}

void largeText(GridDrawList& list, const std::string& text, float x, float y, Rgba colour) {
  list.text(text, true, x, y, colour);
}

// Appends a painter's list; false when it ended in a fatal stop (nothing may follow it).
template <typename Painter>
bool paint(GridDrawList& list, Painter&& painter) {
  // The painter writes into a fresh list. The check after the append covers the whole list, so a
  // stop set earlier also yields false.
  GridDrawList part;
  painter(part);
  list.append(part);
  return !list.stopped();
}

// The shift, fill, outline and marker arguments go unchanged to pitchCellHighlightList.
bool cellHighlight(GridDrawList& list, int32_t cell, int32_t shift, int32_t fill, int32_t outline, int32_t marker) {
  return paint(list,
               [&](GridDrawList& part) { pitchCellHighlightList(owner(), cell, shift, fill, outline, marker, part); });
}

bool areaHighlight(GridDrawList& list, int32_t area, int32_t fill, int32_t outline, int32_t picture) {
  return paint(list, [&](GridDrawList& part) { answerAreaHighlightList(owner(), area, fill, outline, picture, part); });
}

// A cell highlighted as if the grid level were 5 (a semitone cell).
bool semitoneHighlight(GridDrawList& list, int32_t cell, int32_t outline, int32_t marker) {
  // DemoGridLevel is set to 5 only for this one call, and the saved level is restored whether or
  // not the highlight stopped the list.
  DemoSavedGridLevel = DemoGridLevel;
  DemoGridLevel = 5;
  const bool drawn = cellHighlight(list, cell, 2, 1, outline, marker);
  DemoGridLevel = DemoSavedGridLevel;
  return drawn;
}

// The fill kind of a pointer state: hover, pressed, released (4 on the board, 5 on the strip).
void takePointerFill(int32_t state, int32_t released) {
  // Example: state 4 gives fill 4 when a click is shown in answerTimePhase and fill 5 for the
  // pointer. A state outside 0..8 keeps the previous DemoHighlightFill.
  switch (state) {
    case 0:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8: DemoHighlightFill = 0; break;
    case 1: DemoHighlightFill = 2; break;
    case 2: DemoHighlightFill = 3; break;
    case 4: DemoHighlightFill = released; break;
    default: break;
  }
}

// Appends the notes-to-do and allowed-errors boxes built by demoCounterBoxesList.
void counterBoxes(GridDrawList& list) {
  GridDrawList part;
  demoCounterBoxesList(part);
  list.append(part);
}

void timePhasePanel(GridDrawList& list, int32_t timePhase, int32_t tick) {
  GridDrawList part;
  demoTimePhasePanelList(timePhase, tick, part);
  list.append(part);
}

void answerTimeBar(GridDrawList& list, int32_t timePhase, int32_t tick) {
  GridDrawList part;
  demoAnswerTimeBarList(timePhase, tick, part);
  list.append(part);
}

// The reference highlighted on the board; below level 5 as its semitone cell (none outside C2..C6).
bool referenceMark(GridDrawList& list) {
  // From level 5 up the reference cell is itself drawable, so it is highlighted directly.
  if (DemoGridLevel >= 5) return cellHighlight(list, DemoReferenceCell, 2, 1, 0, 0);
  std::string name, cents;
  pitchCellLabel(owner(), DemoReferenceCell, name, cents);
  // A reference with no note (cells 0, 1, 1136) has no semitone cell either.
  if (name.empty()) return true;
  const int32_t note = parseNoteName(name);
  // Notes 3..51 map to cells 58..106. Note 10, for example, becomes cell 65, drawn with the
  // level-5 swap; any other note draws nothing but lets the frame go on.
  if (note < 3 || note > 51) return true;
  return semitoneHighlight(list, 55 + note, 0, 0);
}

// ---- Phase 2 ----

bool referencePhase(GridDrawList& list) {
  // The panel of time phase 0 and a white box with a blue frame hold the two preparation lines.
  timePhasePanel(list, 0, 0);
  largeText(list, "Listen To Reference", 300, 680, Blue04);
  quad(list, 280, 370, 675, 450, -7, White09);
  frame(list, 280, 370, 675, 450, FrameBlue);
  // Guards the GridLevelNames index. The stop ends the frame, and because false is returned, the
  // foot is not drawn.
  if (!isLevel(DemoGridLevel)) {
    list.stop(7242);
    return false;
  }
  largeText(list, "Prepare for Grid Sensitivity " + std::string(GridLevelNames[static_cast<size_t>(DemoGridLevel)]),
            300, 415, FrameBlue);
  // Levels 1, 2 and 4 announce C4, and every other valid level announces A4; referencePhaseFoot
  // picks its cell by the same rule.
  const bool c4 = DemoGridLevel == 1 || DemoGridLevel == 2 || DemoGridLevel == 4;
  largeText(list, c4 ? "Reference sound C4 = 261.63 Hz" : "Reference sound A4 = 440.00 Hz", 300, 380, FrameBlue);
  answerTimeBar(list, DemoTimePhase, 0);
  return true;
}

bool referencePhaseFoot(GridDrawList& list, DemoEvents& events, int32_t tick) {
  // At tick 40 the reference voices are stopped; from tick 50 the foot draws no reference mark.
  if (tick == 40) events.add(DemoEventKind::StopAllVoices);
  if (tick >= 50) return true;
  if (!isLevel(DemoGridLevel)) {
    // The stop code tells whether the invalid level was met before or after tick 40.
    list.stop(tick < 40 ? 7243 : 7244);
    return false;
  }
  const bool c4 = DemoGridLevel == 1 || DemoGridLevel == 2 || DemoGridLevel == 4;
  // Cell 82 marks C4 and cell 91 marks A4, both as semitone cells. The marker follows the tick
  // until 40, then stays 0.
  return semitoneHighlight(list, c4 ? 82 : 91, 3, tick < 40 ? tick : 0);
}

// ---- Phase 3 ----

bool countInPhase(GridDrawList& list, int32_t tick) {
  // The reference stays marked during the count-in; a stop there ends the frame.
  if (!referenceMark(list)) return false;
  timePhasePanel(list, 0, 0);
  largeText(list, "Get Ready", 300, 680, Yellow);
  // Tick 0 shows only "Get Ready". After 6 ticks "Set" is added and after 12 "Go!". The frame
  // takes the colour of the last word, so at tick 10 it is yellow.
  if (tick > 0) {
    quad(list, 410, 340, 670, 450, -6, White09);
    Rgba last = Red04;
    largeText(list, "Ready", 460, 380, Red04);
    if (tick > 6) {
      largeText(list, "Set", 540, 380, Yellow04);
      last = Yellow04;
    }
    if (tick > 12) {
      largeText(list, "Go!", 590, 380, Green04);
      last = Green04;
    }
    frame(list, 410, 340, 670, 450, last);
  }
  answerTimeBar(list, DemoTimePhase, 0);
  return true;
}

// ---- Phase 4 ----

bool distanceTestBox(GridDrawList& list) {
  // The distance bar comes first, so the white box and its outline are drawn over it.
  if (!paint(list, [](GridDrawList& part) { distanceBarList(owner(), part); })) return false;
  quad(list, 368, 348, 688, 418, -6, White);
  // The outline is red while the add test runs and blue otherwise.
  const Rgba colour = DemoAddTest ? Red04 : FrameBlue;
  list.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
  const float points[9][2] = {{8, 279},   {1048, 279}, {1048, 348}, {688, 348}, {688, 418},
                              {368, 418}, {368, 348},  {8, 348},    {8, 283}};
  for (const auto& p : points) list.add(p[0], p[1], colour);
  std::string name, cents;
  pitchCellLabel(owner(), DemoReferenceCell, name, cents);
  if (list.stopped()) return false;
  // Without cents the text starts at x = 458 instead of 393.
  if (cents.empty()) {
    list.largeTextAtDepth("Last Pitch=" + name, -4.0f, 458, 388, FrameBlue);
  } else {
    list.largeTextAtDepth("Last Pitch=" + name + cents, -4.0f, 393, 388, FrameBlue);
  }
  // Only the add test shows the octave, halfstep and cent lines of the interval.
  if (DemoAddTest && !paint(list, [](GridDrawList& part) { demoIntervalTextList(part); })) return false;
  list.arrow(7, 524, 388, 524, 313, 4.0f, -4.0f);
  return true;
}

bool answerTimePhase(GridDrawList& list, DemoEvents& events, bool withSound, bool advanceTime, int32_t tick,
                     int32_t elapsedMs) {
  largeText(list, "Test", 300, 680, Red);
  if (!referenceMark(list)) return false;
  if (DemoDistanceTest && !distanceTestBox(list)) return false;
  counterBoxes(list);
  if (advanceTime) {
    DemoPreviousTimePhase = DemoTimePhase;
    // The tick counts frames. Tick 30 is above 10.77 and at most 53.83, so it gives time phase 2;
    // beyond 139.97 it gives phase 4.
    const double frames = tick;
    DemoTimePhase = frames <= FirstPhaseFrames    ? 1
                    : frames <= SecondPhaseFrames ? 2
                    : frames <= ThirdPhaseFrames  ? 3
                                                  : 4;
  }
  // The panels by time phase: the phase's own tick while the answer time runs, the shown time after.
  auto panelTick = [&](bool bar) -> int32_t {
    // While the time advances the panels follow the tick. Afterwards phase 0..1 shows nothing
    // elapsed, phase 2..3 shows the tick, and phase 4 and up shows the stored bar step or shown
    // time.
    if (advanceTime) return tick;
    if (DemoTimePhase <= 1) return 0;
    if (DemoTimePhase <= 3) return tick;
    return bar ? DemoTimeBarStep : DemoShownTime;
  };
  // Without advancing, a stored phase outside 0..5 hides both the panel and the bar.
  const bool panelShown = advanceTime || (DemoTimePhase >= 0 && DemoTimePhase <= 5);
  if (panelShown) timePhasePanel(list, DemoTimePhase, panelTick(false));

  switch (DemoTimePhase) {
    case 0:
      DemoAnswerFrames = 0;
      DemoClickFlag = 0;
      break;
    case 1: DemoTimeUsed = 0; break;
    case 2:
      // Only the first frame of phase 2 starts the answer time and records its start. Setting -1
      // lets the increment below make that frame count 0.
      if (DemoPreviousTimePhase != 2) {
        events.add(DemoEventKind::StartAnswerTime, 0, 0.0, withSound);
        DemoResponseStart = elapsedMs;
        DemoTimeUsed = 0;
        DemoAnswerFrames = -1;
      }
      ++DemoAnswerFrames;
      break;
    case 3:
      // Voices are stopped once, on entering phase 3; the frame count keeps rising.
      if (DemoPreviousTimePhase != 3) events.add(DemoEventKind::StopAllVoices);
      ++DemoAnswerFrames;
      break;
    case 4:
      // The demonstration shows timeouts only through values the chapters set; an answer time that
      // runs out here is a state that must not happen.
      events.add(DemoEventKind::RestartFrameGrid);
      DemoTimeoutFlag = 1;
      DemoAnsweredCell = 1;
      // Setting time used to start + 6000 makes the answer time 6000 ms for the maximum check in
      // scoredAnswer.
      DemoTimeUsed = DemoResponseStart + 6000;
      DemoShownTime = 6000;
      DemoTimeBarStep = tick;
      list.stop(7011);
      return false;
    default: break;
  }
  navigationButtonsList(list);
  if (panelShown) answerTimeBar(list, DemoTimePhase, panelTick(true));
  list.popupList();
  // A click shows the answered cell: pressed, hover, or fill 4 once released.
  if (DemoClickFlag) {
    takePointerFill(DemoClickPhase, 4);
    if (!cellHighlight(list, DemoAnsweredCell, 2, DemoHighlightFill, 0, 0)) return false;
  }
  if (DemoPointerFlag) {
    takePointerFill(DemoPointerState, 5);
    // The pointer's area is found again on every frame. A release on the strip (fill 5) gets
    // outline 4 as the logged answer.
    DemoAnswerArea = determineDistanceArea(owner(), DemoGridLevel);
    const bool logged = DemoHighlightFill == 5;
    if (!areaHighlight(list, DemoAnswerArea, DemoHighlightFill, logged ? 4 : 0, 0)) return false;
    if (DemoAnswerArea != 0) {
      // A nonzero area becomes a cell relative to the reference, which is then moved by octaves
      // toward the target cell.
      DemoAnsweredCell = areaToPitchCell(owner(), DemoGridLevel, DemoReferenceCell, DemoAnswerArea, DemoTargetArea);
      DemoAnsweredCell = shiftCellByOctaves(owner(), DemoGridLevel, DemoAnswerArea, DemoAnsweredCell, DemoReferenceCell,
                                            DemoTargetCell);
      if (DemoTestShowGridPosition &&
          !cellHighlight(list, DemoAnsweredCell, DemoFineStepShift, DemoHighlightFill, 0, 0)) {
        return false;
      }
    }
  }
  return true;
}

// ---- Phases 5 and 6 ----

enum class Outcome { Correct, Timeout, Wrong };

Outcome outcome() {
  // A timeout wins over any answered cell, even one equal to the target.
  if (DemoTimeoutFlag) return Outcome::Timeout;
  return DemoAnsweredCell == DemoTargetCell ? Outcome::Correct : Outcome::Wrong;
}

// Before tick 40 the answer is shown as logged. A timeout then shows the correct-answer text. A
// wrong answer shows red until tick 100 and green until 190. After that, only every tenth note
// shows the statistics title.
void feedbackHeader(GridDrawList& list, int32_t tick) {
  const Outcome answer = outcome();
  if (tick < 40) {
    largeText(list, "Answer logged", 280, 680, Yellow);
  } else if (answer == Outcome::Timeout) {
    largeText(list, "Feedback: correct Answer", 280, 680, Green);
  } else if (tick < 190) {
    if (answer == Outcome::Wrong && tick < 100) {
      largeText(list, "Feedback: wrong Answer", 280, 680, Red);
    } else {
      largeText(list, "Feedback: correct Answer", 280, 680, Green);
    }
  } else if (DemoNotesDone % 10 == 0) {
    largeText(list, "Statistic for Sensitivity", 280, 680, Blue);
  }
}

void playTone(DemoEvents& events, double frequency, int32_t lengthMs, bool withSound) {
  // The frequency is kept so the tick-70 repeat in scoredAnswer can see whether a tone was played.
  DemoToneFrequency = frequency;
  events.add(DemoEventKind::PlayTone, lengthMs, frequency, withSound);
}

bool targetShown(GridDrawList& list, int32_t marker) {
  // The target cell (fill 6, outline 2) and, in the distance test, the target area.
  if (!cellHighlight(list, DemoTargetCell, 2, 6, 2, marker)) return false;
  return !DemoDistanceTest || areaHighlight(list, DemoTargetArea, 6, 0, 3);
}

bool scoredAnswer(GridDrawList& list, DemoEvents& events, bool withSound, bool advanceTime, int32_t tick) {
  const Outcome answer = outcome();
  if (tick == 40) {
    events.add(DemoEventKind::StopAllVoices);
    // Example: response start 1000 and time used 3500 give 2500 ms, which becomes the new maximum
    // if the old one is lower.
    if (DemoTimeUsed - DemoResponseStart > DemoMaximumResponsTime) {
      DemoMaximumResponsTime = DemoTimeUsed - DemoResponseStart;
    }
    // A wrong answer or a timeout uses up an allowed error, below 0 too: -1 is what ends a run of the
    // real test. A chapter entered again with "<<" plays its answers, and so its decrements, once more.
    if (answer != Outcome::Correct && advanceTime) --DemoAllowedErrors;
  }
  const auto inRange = [tick](int32_t first, int32_t last) { return tick >= first && tick <= last; };
  switch (answer) {
    case Outcome::Correct:
    case Outcome::Timeout:
      // A correct answer or a timeout plays the target for 2000 ms at tick 40. A timeout stops it
      // at 80. The target marker runs until 79 or 89, and tick 90 jumps the step counter to 190.
      if (tick == 40) playTone(events, pitchCellFrequency(owner(), DemoTargetCell), 2000, withSound);
      if (tick == 80 && answer == Outcome::Timeout) events.add(DemoEventKind::StopAllVoices);
      if (!targetShown(list, inRange(40, answer == Outcome::Timeout ? 79 : 89) ? tick : 0)) return false;
      if (tick == 90) events.add(DemoEventKind::SetStepCounter, 190);
      break;
    case Outcome::Wrong: {
      if (tick == 40) {
        const double frequency = pitchCellFrequency(owner(), DemoAnsweredCell);
        if (list.stopped()) return false;
        if (frequency != 0.0) {
          playTone(events, frequency, 1000, withSound);
        } else {
          // No tone for an answer off the board, neither now nor as the repetition at tick 70.
          DemoToneFrequency = 0.0;
        }
      }
      // A wrong answer plays the answered cell at 40 and repeats it at 70. It plays the target
      // from 100, stops voices at 60, 90, 100 and 140, and jumps to step 190 at tick 150.
      if (tick == 60 || tick == 90 || tick == 140) events.add(DemoEventKind::StopAllVoices);
      if (tick == 70 && DemoToneFrequency != 0.0) events.add(DemoEventKind::RepeatTone, 0, 0.0, withSound);
      if (tick == 100) {
        events.add(DemoEventKind::StopAllVoices);
        playTone(events, pitchCellFrequency(owner(), DemoTargetCell), 2000, withSound);
      }
      // The answered cell blinks during both plays of its tone, ticks 40..59 and 70..89.
      const int32_t marker = inRange(40, 59) || inRange(70, 89) ? tick : 0;
      if (!cellHighlight(list, DemoAnsweredCell, DemoFineStepShift, 7, 1, marker)) return false;
      if (DemoDistanceTest && !areaHighlight(list, DemoAnswerArea, 7, 0, 2)) return false;
      if (tick >= 100 && !targetShown(list, inRange(100, 139) ? tick : 0)) return false;
      if (tick == 150) events.add(DemoEventKind::SetStepCounter, 190);
      break;
    }
  }
  answerTimeBar(list, DemoTimePhase, DemoTimeBarStep);
  return !list.stopped();
}

bool countedNote(GridDrawList& list, DemoEvents& events, int32_t tick) {
  // Tick 190 counts the note once: one fewer to do, one more done.
  if (tick == 190) {
    --DemoNotesToDo;
    ++DemoNotesDone;
  }
  // Unless the done count is a multiple of ten, every frame shows "Continue" and requests step
  // 250. At a multiple of ten no jump is requested, and feedbackHeader shows the statistics title
  // instead.
  if (DemoNotesDone % 10 != 0) {
    events.add(DemoEventKind::SetStepCounter, 250);
    quad(list, 280, 370, 640, 420, -7, White09);
    largeText(list, "Continue", 300, 380, Black04);
  }
  if (tick == 250) {
    // The run goes on while notes remain, the errors have not fallen below 0, and no abort is
    // flagged. It rises one level whenever the remaining count reaches a multiple of ten, for
    // example 11 going to 10.
    if (DemoNotesToDo > 0 && DemoAllowedErrors >= 0 && !DemoAbortFlag) {
      if (DemoNotesToDo % 10 == 0) {
        if (DemoGridLevel == 12) {
          // Level 12 has no level above it, so the rise stops the frame instead.
          list.stop(7245);
          return false;
        }
        ++DemoGridLevel;
      }
      events.add(DemoEventKind::RestartChapter);
    } else {
      // The run ends, passed only when the allowed errors are still 0 or more, and moves to step
      // 340.
      DemoPassedFlag = DemoAllowedErrors >= 0 ? 1 : 0;
      events.add(DemoEventKind::SetStepCounter, 340);
    }
  }
  counterBoxes(list);
  navigationButtonsList(list);
  answerTimeBar(list, DemoTimePhase, DemoTimeBarStep);
  list.popupList();
  return true;
}

// Tick ranges select the feedback step: before 40 the logged answer, until 189 scoring, until 339
// counting, and at 340 the sources are stopped.
bool feedbackPhase(GridDrawList& list, DemoEvents& events, int32_t phase, bool withSound, bool advanceTime,
                   int32_t tick) {
  feedbackHeader(list, tick);
  timePhasePanel(list, DemoTimePhase, tick);
  if (DemoDistanceTest) {
    if (!paint(list, [](GridDrawList& part) { distanceBarList(owner(), part); })) return false;
    list.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
    const float points[5][2] = {{8, 279}, {1048, 279}, {1048, 348}, {8, 348}, {8, 283}};
    for (const auto& p : points) list.add(p[0], p[1], FrameBlue);
  }
  counterBoxes(list);
  // The answer time or "Timeout" stays in the corner until tick 190.
  if (tick < 190) {
    if (!DemoTimeoutFlag) {
      list.smallMarker(880, 670);
      largeText(list, " = " + twoDecimals(DemoShownTime / 1000.0) + " Sec", 920, 680, Blue04);
    } else {
      largeText(list, "Timeout", 920, 680, Red);
    }
  }
  list.texturingOff();
  if (tick < 40) {
    // Only phase 5 marks the logged answer, either the timeout overlay or the answered cell with
    // fill 5 and outline 4.
    if (phase == 5) {
      const bool marked = DemoTimeoutFlag ? paint(list, [](GridDrawList& part) { timeoutOverlayList(part); })
                                          : cellHighlight(list, DemoAnsweredCell, DemoFineStepShift, 5, 4, 0);
      if (!marked) return false;
    }
    if (DemoDistanceTest && !DemoTimeoutFlag && !areaHighlight(list, DemoAnswerArea, 5, 4, 0)) return false;
    answerTimeBar(list, DemoTimePhase, DemoTimeBarStep);
    return true;
  }
  if (tick < 190) return scoredAnswer(list, events, withSound, advanceTime, tick);
  if (tick < 340) return countedNote(list, events, tick);
  if (tick == 340) {
    events.add(DemoEventKind::StopSource, 1);
    events.add(DemoEventKind::StopSource, 4);
    counterBoxes(list);
  }
  return true;
}

// ---- Head and foot ----

void head(GridDrawList& list) {
  // Guards the GridLevelCents index; an unknown level shows the title without cents.
  const bool known = DemoGridLevel >= 0 && DemoGridLevel < static_cast<int32_t>(GridLevelCents.size());
  const std::string cents = known ? std::to_string(GridLevelCents[static_cast<size_t>(DemoGridLevel)]) : "";
  largeText(list, "Veskon Test: " + cents, 30, 690, Black04);
  list.octavePicture(20, 50, 1, OctaveMask);
}

bool foot(GridDrawList& list, DemoEvents& events, int32_t phase, int32_t tick) {
  if (phase >= 4) {
    if (DemoTimePhase >= 0 && DemoTimePhase <= 3) {
      // Frames times 2048000/44100 ms, so 20 frames give 928.8 ms, shown as "0.93".
      largeText(list, "Time gone=" + twoDecimals(DemoAnswerFrames * 2048000.0 / 44100.0 / 1000.0) + " sec", 470, 17,
                Black04);
    } else if (DemoTimePhase == 4 || DemoTimePhase == 5) {
      largeText(list, "Time gone=" + twoDecimals(DemoShownTime / 1000.0) + " sec", 470, 17, Black04);
    }
    largeText(list, "Max         =" + twoDecimals(DemoMaximumResponsTime / 1000.0) + " sec", 710, 17, Black04);
    list.smallMarker(760, 4);
  }
  counterBoxes(list);
  list.texturingOff();
  switch (phase) {
    case 2: return referencePhaseFoot(list, events, tick);
    case 3:
      if (DemoDistanceTest && !DemoTimeoutFlag) return areaHighlight(list, DemoAnswerArea, 5, 4, 0);
      return true;
    case 4:
      if (DemoDistanceTest) {
        // On the board a released pointer (fill 4) is drawn as the logged area, with fill 5 and
        // outline 4.
        takePointerFill(DemoPointerState, 4);
        if (!DemoTimeoutFlag) {
          const bool released = DemoHighlightFill == 4;
          return areaHighlight(list, DemoAnswerArea, released ? 5 : DemoHighlightFill, released ? 4 : 0, 0);
        }
      }
      return true;
    case 5:
      if (DemoDistanceTest && !DemoTimeoutFlag) return areaHighlight(list, DemoAnswerArea, 5, 4, 0);
      return true;
    default: return true;
  }
}

}  // namespace

std::string twoDecimals(double value) {
  char text[64];
  // A 64-byte buffer with "%.2f" turns 6000/1000.0 into "6.00".
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The chapter buttons and the quit button, added as widgets in this order.
void navigationButtonsList(GridDrawList& list) {
  list.widget(PreviousChapterButton);
  list.widget(NextChapterButton);
  list.widget(QuitIntroductionButton);
}

// Resets the list and passes DemoAnswerStepMs to the panel painter.
void demoTimePhasePanelList(int32_t timePhase, int32_t tick, GridDrawList& list) {
  list = GridDrawList {};
  if (timePhase < 0 || timePhase > 5) {
    // Another time phase draws the axis without a bar.
    timePhasePanelList(0, 0, list, DemoAnswerStepMs);
    return;
  }
  timePhasePanelList(timePhase, tick, list, DemoAnswerStepMs);
}

void demoAnswerTimeBarList(int32_t timePhase, int32_t tick, GridDrawList& list) {
  // The bar shows the elapsed fill and is told whether a timeout is flagged.
  answerTimeBarList(timePhase, tick, DemoTimeoutFlag != 0, list, AnswerBarFill::Elapsed, DemoAnswerStepMs);
}

void demoCounterBoxesList(GridDrawList& list) {
  GridDrawList part;
  // The notes box goes straight into the list, and the errors box is built in part and appended
  // after it.
  notesToDoBoxList(DemoNotesToDo, list);
  allowedErrorsBoxList(DemoAllowedErrors, part);
  list.append(part);
}

void demoIntervalTextList(GridDrawList& list) {
  list = GridDrawList {};
  struct LevelSteps {
    int32_t perOctave;
    int32_t semitonesPerCell;
    int32_t cellsPerSemitone;
    int32_t centsPerCell;
  };
  // The columns are: cells per octave, semitones per cell (levels 1..5), cells per semitone
  // (levels 6 and up), and cents per cell.
  static constexpr LevelSteps Levels[13] = {
      {0, 0, 0, 0},   {1, 12, 0, 1200}, {2, 6, 0, 600}, {4, 3, 0, 300}, {6, 2, 0, 200}, {12, 1, 0, 100}, {24, 0, 2, 50},
      {36, 0, 3, 33}, {48, 0, 4, 25},   {36, 0, 3, 20}, {36, 0, 3, 16}, {36, 0, 3, 12}, {36, 0, 3, 7}};
  // Guards the table index; row 0's zeros would otherwise be divisors.
  if (!isLevel(DemoGridLevel)) {
    list.stop(7235);
    return;
  }
  const LevelSteps& steps = Levels[DemoGridLevel];
  const int32_t d = DemoTargetCell - DemoReferenceCell;
  // Example at level 7 with d = 40: 40/36 gives 1 octave, 40/3 gives 13 halfsteps, and 40%3 = 1
  // cell gives 33 cents. For d = -40, truncation gives -1 octave, -13 halfsteps and 33 cents shown
  // as "-33".
  const int32_t octaves = d / steps.perOctave;
  const int32_t halfsteps = steps.semitonesPerCell > 0 ? d * steps.semitonesPerCell : d / steps.cellsPerSemitone;
  const int32_t cents = steps.semitonesPerCell > 0 ? 0 : (std::abs(d) % steps.cellsPerSemitone) * steps.centsPerCell;
  // Intervals of more than four octaves either way stop the frame.
  if (octaves < -4 || octaves > 4) {
    list.stop(7245);
    return;
  }
  auto line = [&](const std::string& text, float x, float y) { list.largeTextAtDepth(text, -4.0f, x, y, Red04); };
  // Octave lines for a falling interval sit left at x = 388, and those for a rising one sit right
  // at x = 563.
  if (octaves <= -2) line(std::to_string(octaves) + " Octaves", 388, 358);
  if (octaves == -1) line("-1 Octave", 388, 358);
  if (octaves == 1) line("+1 Octave", 563, 343);
  if (octaves >= 2) line("+" + std::to_string(octaves) + " Octaves", 563, 343);
  // Halfsteps and cents of a falling interval go right at x = 541, and those of a rising one go
  // left at x = 383.
  if (d < 0) {
    line(std::to_string(halfsteps) + " Halfsteps", 541, 358);
    if (cents != 0) line("-" + std::to_string(cents) + " Cents", 541, 333);
  } else {
    line("+" + std::to_string(halfsteps) + " Halfsteps", 383, 358);
    if (cents != 0) line("+" + std::to_string(cents) + " Cents", 383, 333);
  }
}

void demoTestScreenFrame(int32_t phase, bool withSound, bool advanceTime, int32_t tick, int32_t elapsedMs,
                         GridDrawList& list, DemoEvents& events) {
  // Both outputs start empty on every frame, so events fire only on the frames that add them.
  list = GridDrawList {};
  events = DemoEvents {};
  head(list);
  bool goOn = true;
  switch (phase) {
    case 1:
      timePhasePanel(list, 0, 0);
      answerTimeBar(list, DemoTimePhase, 0);
      break;
    case 2: goOn = referencePhase(list); break;
    case 3: goOn = countInPhase(list, tick); break;
    case 4: goOn = answerTimePhase(list, events, withSound, advanceTime, tick, elapsedMs); break;
    case 5:
    case 6: goOn = feedbackPhase(list, events, phase, withSound, advanceTime, tick); break;
    default: break;
  }
  // A phase that stopped the list returns false, and then the foot is skipped.
  if (goOn) foot(list, events, phase, tick);
}

void drawDemoTestScreen(int32_t phase, bool withSound, bool advanceTime, int32_t tick) {
  // The bools travel as 1 or 0, because the scene takes only integer arguments.
  drawListScene(DrawKind::DemoTestScreen, {phase, withSound ? 1 : 0, advanceTime ? 1 : 0, tick});
}

// Passes the time phase and tick to the scene under DrawKind::TimePhasePanel.
void drawTimePhasePanel(int32_t timePhase, int32_t tick) { drawListScene(DrawKind::TimePhasePanel, {timePhase, tick}); }

// Passes the time phase and tick to the scene under DrawKind::AnswerTimeBar.
void drawAnswerTimeBar(int32_t timePhase, int32_t tick) { drawListScene(DrawKind::AnswerTimeBar, {timePhase, tick}); }

// The scene is called with no arguments, only DrawKind::NotesToDoBox.
void drawNotesToDoBox() { drawListScene(DrawKind::NotesToDoBox); }

// The scene is called with no arguments, only DrawKind::AllowedErrorsBox.
void drawAllowedErrorsBox() { drawListScene(DrawKind::AllowedErrorsBox); }

}  // namespace intro
