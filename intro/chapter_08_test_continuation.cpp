#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

constexpr ScriptStep AnswerTime = testScreen(4, 0);
// The level box, "Grid Sensitivity" over the cents of the grid.
constexpr ScriptStep levelBox(const char* cents) { return box(400, 530, 216, 60, "Grid Sensitivity", cents); }
// The converging arrows that mark the comprised area of a grid.
constexpr ScriptStep Converging200[] {redArrow(360, 440, 447, 440), redArrow(685, 440, 602, 440)};
constexpr ScriptStep Converging100[] {redArrow(360, 440, 487, 440), redArrow(685, 440, 562, 440)};
// The distance of three half-steps and a third from A4 down to the lowered F#4 on the 33-cent grid,
// against the plain third from A4 down to F#4, and their boxes.
constexpr ScriptStep DistanceDown = arrow(670, 440, 504, 440);
constexpr ScriptStep DistanceUp = arrow(670, 440, 755, 440);
constexpr ScriptStep ThirdDown = arrow(670, 440, 526, 440);
constexpr ScriptStep ThirdAndAThird = box(518, 450, 218, 60, "Three half-steps and", "a third of a half-step");
constexpr ScriptStep PlainThird = box(548, 450, 178, 40, "Three half-steps ");
constexpr ScriptStep AThird = box(548, 450, 178, 60, "One third  ", "of a half-step");
// The maximum time and the two time components of an answer.
constexpr ScriptStep MaximumTime = ellipse(960, 690, 50, 84, 20);
constexpr ScriptStep IdentifyDistance[] {ellipse(630, 480, 60, 120, 50, 4), pointerArrow(630, 385, 630, 425),
                                         blackText("Time Components:", 1050, 685),
                                         blackText("1. Identify Distance", 1050, 655)};
constexpr ScriptStep TransformToGrid[] {ellipse(495, 430, 100, 40, 80, 4), pointerArrow(630, 385, 535, 385),
                                        blackText("2. Transform to Grid", 1050, 630)};

// The tone of a cell of the demonstration grid: the narration and the voices stop first.
constexpr std::array<ScriptStep, 4> toneOfCell(int32_t tick, int32_t cellNumber) {
  return {at(tick, stopNarration()), at(tick, stopVoices()), at(tick, set(DemoFineStepShift, 2)),
          at(tick, cellTone(cellNumber))};
}

// The tone pair of cells a and b from tick t, over ticks t..t + 89, on the answer-time screen: a
// sounds for 40 ticks, a pause of five, b sounds for 40 ticks, a pause of five; the marker of the
// sounding cell moves. The row's other drawings follow the pair's.
constexpr std::array<ScriptStep, 22> tonePair(int32_t t, int32_t a, int32_t b) {
  constexpr auto start = [](int32_t first) {
    return std::to_array<ScriptStep>({row(first, first + 89), at(first, stopNarration()),
                                      at(first, set(DemoAnsweredCell, 1)), at(first, set(DemoReferenceCell, 1))});
  };
  constexpr auto pause = [](int32_t tick) {
    return std::to_array<ScriptStep>({at(tick, stopNarration()), at(tick, stopVoices())});
  };
  const auto highlights = std::to_array<ScriptStep>({
      AnswerTime,
      during(t, t + 39, cell(a, 1, 3, tickValue(-t))),
      during(t + 40, t + 89, cell(a, 1, 3)),
      during(t, t + 44, cell(b, 2, 3)),
      during(t + 45, t + 84, cell(b, 2, 3, tickValue(-t))),
      during(t + 85, t + 89, cell(b, 2, 3)),
  });
  return joinSteps(start(t), toneOfCell(t, a), pause(t + 40), toneOfCell(t + 45, b), pause(t + 85), highlights);
}

// "TestContinuation" (state 8): ticks 8178..10041. The grid narrows from 300 to 200, 100 and 33
// cents; tone pairs let the user hear a third of a half-step; the two time components close it.
constexpr auto NarrowingGrid = std::to_array<ScriptStep>({
    row(8178, 8277),
    loadPictures(IntroPictureSet::Images44),
    startClip(71),
    statisticSummary(),
    ellipse(130, 700, 50, 120, 20),
    mascotA(180, 500),
    bubbleUp(140, 465, 340, 50, 115, linesOf(71)),

    // From 300 to 200 cents: the comprised area shrinks between red marks.
    narratedRow(72),
    set(DemoTimeUsed, 2850),
    set(DemoResponseStart, 0),
    set(DemoTimeBarStep, 80),
    set(DemoShownTime, 2850),
    set(DemoClickFlag, 1),
    set(DemoClickPhase, 1),
    set(DemoAnsweredCell, 26),
    set(DemoReferenceCell, 91),
    at(8348, set(DemoGridLevel, 4)),
    at(8348, set(DemoAnsweredCell, 48)),
    AnswerTime,
    during(8339, 8367, draw(DrawKind::RedFrame, {412, 357, 445, 505})),
    during(8339, 8367, draw(DrawKind::RedFrame, {605, 357, 638, 505})),
    during(8369, 8418, Converging200[0]),
    during(8369, 8418, Converging200[1]),
    during(8278, 8347, levelBox("300 cents")),
    during(8348, 8418, levelBox("200 cents")),
    mascotA(490, 240),
    bubbleUp(340, 195, 420, 50, 230, linesOf(72)),

    // The box reads 100 cents thirty ticks before the grid changes to it.
    narratedRow(73),
    at(8449, set(DemoGridLevel, 5)),
    at(8449, set(DemoReferenceCell, 91)),
    at(8449, set(DemoAnsweredCell, 88)),
    AnswerTime,
    during(8419, 8448, Converging200[0]),
    during(8419, 8448, Converging200[1]),
    during(8449, 8540, Converging100[0]),
    during(8449, 8540, Converging100[1]),
    levelBox("100 cents"),
    mascotA(490, 240),
    bubbleUp(490, 195, 405, 50, 80, linesOf(73)),

    narratedRow(74),
    AnswerTime,
    Converging100[0],
    Converging100[1],
    levelBox("100 cents"),
    mascotA(520, 240),
    bubbleUp(430, 195, 310, 50, 140, linesOf(74)),

    narratedRow(75),
    set(DemoGridLevel, 7),
    set(DemoReferenceCell, 304),
    set(DemoAnsweredCell, 295),
    AnswerTime,
    redArrow(360, 440, 512, 440),
    redArrow(685, 440, 537, 440),
    levelBox("33 cents"),
    mascotA(490, 240),
    bubbleUp(340, 215, 325, 30, 230, linesOf(75)),

    // The pointer on the 33-cent grid; visited cells keep a brown mark for a while.
    narratedRow(76),
    at(8700, set(DemoAnsweredCell, 295)),
    at(8720, set(DemoAnsweredCell, 296)),
    at(8740, set(DemoAnsweredCell, 295)),
    at(8760, set(DemoAnsweredCell, 294)),
    AnswerTime,
    during(8720, 8778, cell(295, 2, 0)),
    during(8740, 8778, cell(296, 2, 0)),
    levelBox("33 cents"),
    mascotA(490, 240),
    bubbleUp(340, 215, 370, 30, 230, linesOf(76)),

    narratedRow(77),
    AnswerTime,
    during(8779, 8799, cell(295, 2, 0)),
    during(8779, 8829, cell(296, 2, 0)),
    levelBox("33 cents"),
    mascotA(490, 240),
    bubbleUp(340, 195, 350, 50, 230, linesOf(77)),

    narratedRow(78),
    set(DemoAnsweredCell, 294),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    mascotA(600, 260),
    bubbleUp(440, 195, 410, 70, 235, linesOf(78)),
});

// The rest of the first pair's row, and the plain third to compare.
constexpr auto AgainstTheThird = std::to_array<ScriptStep>({
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    mascotA(630, 260),

    narratedRow(79),
    set(DemoAnsweredCell, 295),
    set(DemoReferenceCell, 304),
    AnswerTime,
    ThirdDown,
    DistanceUp,
    PlainThird,
    mascotA(600, 260),
    bubbleUp(440, 235, 450, 30, 240, linesOf(79)),
});

// The rest of the second pair's row, and the difference of a third of a half-step alone.
constexpr auto AThirdOfAHalfStep = std::to_array<ScriptStep>({
    ThirdDown,
    DistanceUp,
    PlainThird,
    mascotA(630, 260),

    narratedRow(80),
    set(DemoAnsweredCell, 294),
    set(DemoReferenceCell, 295),
    AnswerTime,
    AThird,
    mascotA(600, 260),
    bubbleUp(440, 195, 390, 70, 240, linesOf(80)),

    narratedRow(81),
    set(DemoAnsweredCell, 294),
    set(DemoReferenceCell, 295),
    AnswerTime,
    AThird,
    mascotA(600, 260),
    bubbleUp(440, 195, 350, 70, 240, linesOf(81)),
});

// The rest of the third pair's row, the naming rules and the two time components.
constexpr auto TimeComponents = std::to_array<ScriptStep>({
    AThird,
    mascotA(630, 260),

    narratedRow(82),
    set(DemoAnsweredCell, 294),
    set(DemoReferenceCell, 304),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    mascotA(630, 260),
    bubbleUp(550, 215, 460, 50, 125, linesOf(82)),

    row(9770, 9809),
    stopNarration(),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    mascotA(linear(630, 390, 40), linear(260, 220, 40)),

    narratedRow(83),
    testScreen(5, 39),
    cell(304, 1, 3),
    MaximumTime,
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    mascotA(990, 500),
    bubbleUp(820, 455, 420, 50, 245, linesOf(83)),

    narratedRow(84),
    testScreen(5, 39),
    cell(304, 1, 3),
    MaximumTime,
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    IdentifyDistance[0],
    IdentifyDistance[1],
    IdentifyDistance[2],
    IdentifyDistance[3],
    mascotA(580, 210),
    bubbleRight(400, 285, 270, 30, 10, linesOf(84)),

    lastNarratedRow(85),
    testScreen(5, 39),
    cell(304, 1, 3),
    MaximumTime,
    DistanceDown,
    DistanceUp,
    ThirdAndAThird,
    IdentifyDistance[0],
    IdentifyDistance[1],
    IdentifyDistance[2],
    IdentifyDistance[3],
    TransformToGrid[0],
    TransformToGrid[1],
    TransformToGrid[2],
    mascotA(570, 210),
    bubbleRight(290, 265, 360, 50, 10, linesOf(85)),
    at(10041, endChapter()),
});

constexpr auto Steps8 = joinSteps(NarrowingGrid, tonePair(9078, 304, 294), AgainstTheThird, tonePair(9230, 304, 295),
                                  AThirdOfAHalfStep, tonePair(9555, 295, 294), TimeComponents);

}  // namespace

std::span<const ScriptStep> testContinuationScript() { return Steps8; }

}  // namespace intro
