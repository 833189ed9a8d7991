#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The distance from A4 down to the lowered F#4 on the 33-cent grid, drawn in every row after the
// screen.
constexpr ScriptStep DistanceDown = arrow(670, 440, 504, 440);
constexpr ScriptStep DistanceUp = arrow(670, 440, 755, 440);
// The logged answer with the reference A4 in blue.
constexpr ScriptStep Logged = testScreen(5, 39);
constexpr ScriptStep ReferenceA4 = cell(304, 1, 3);
constexpr ScriptStep AnswerTime = testScreen(4, 0);

// "AquiringEffort" (state 9): ticks 10042..11290. Practice until the answers come without thinking;
// the pointer sweeps the 33-cent grid, and the mouse allows answers between fixed frequencies.
constexpr ScriptStep Steps9[] {
    row(10042, 10169),
    loadPictures(IntroPictureSet::Images44),
    set(DemoGridLevel, 7),
    set(DemoReferenceCell, 304),
    set(DemoAnsweredCell, 294),
    startClip(86),
    Logged,
    DistanceDown,
    DistanceUp,
    ReferenceA4,
    mascotA(600, 210),
    bubbleRight(250, 265, 400, 70, 15, linesOf(86)),

    narratedRow(87),
    Logged,
    DistanceDown,
    DistanceUp,
    ReferenceA4,
    mascotA(600, 210),
    bubbleRight(340, 285, 310, 50, 15, linesOf(87)),

    narratedRow(88),
    Logged,
    DistanceDown,
    DistanceUp,
    ReferenceA4,
    mascotA(600, 210),
    bubbleRight(250, 265, 400, 70, 15, linesOf(88)),

    narratedRow(89),
    Logged,
    DistanceDown,
    DistanceUp,
    ReferenceA4,
    mascotA(600, 210),
    bubbleRight(310, 305, 340, 30, 15, linesOf(89)),

    narratedRow(90),
    Logged,
    DistanceDown,
    DistanceUp,
    ReferenceA4,
    mascotA(600, 210),
    bubbleRight(305, 265, 345, 70, 15, linesOf(90)),

    narratedRow(91),
    Logged,
    DistanceDown,
    DistanceUp,
    ReferenceA4,
    mascotA(750, 290),
    bubbleUp(580, 265, 390, 30, 215, linesOf(91)),

    // The pointer sweeps from the lowered A4 down to the lowered F#4, one cell every six ticks.
    narratedRow(92),
    set(DemoClickFlag, 1),
    set(DemoClickPhase, 1),
    at(10636, set(DemoAnsweredCell, 303)),
    at(10642, set(DemoAnsweredCell, 302)),
    at(10648, set(DemoAnsweredCell, 301)),
    at(10654, set(DemoAnsweredCell, 300)),
    at(10660, set(DemoAnsweredCell, 299)),
    at(10666, set(DemoAnsweredCell, 298)),
    at(10672, set(DemoAnsweredCell, 297)),
    at(10678, set(DemoAnsweredCell, 296)),
    at(10684, set(DemoAnsweredCell, 295)),
    at(10690, set(DemoAnsweredCell, 294)),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    mascotA(720, 290),
    bubbleUp(580, 245, 460, 50, 215, linesOf(92)),

    narratedRow(93),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    mascotA(750, 290),
    bubbleUp(580, 265, 400, 30, 215, linesOf(93)),

    narratedRow(94),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    mascotA(750, 290),
    bubbleUp(580, 245, 305, 50, 215, linesOf(94)),

    narratedRow(95),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    mascotA(750, 290),
    bubbleUp(580, 245, 420, 50, 215, linesOf(95)),

    // The pointer on F#4 while the lowered F#4 blinks green: four ticks off, four ticks on.
    narratedRow(96),
    everyTick(set(DemoAnsweredCell, 295)),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    during(11031, 11111, blinking(4, cell(294, 6, 3))),
    mascotA(480, 290),
    bubbleUp(340, 255, 340, 50, 215, linesOf(96)),

    narratedRow(97),
    set(DemoAnsweredCell, 294),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    mascotA(460, 290),
    bubbleUp(340, 245, 490, 50, 195, linesOf(97)),

    row(11251, 11290),
    stopNarration(),
    AnswerTime,
    DistanceDown,
    DistanceUp,
    mascotA(linear(490, -280, 40), linear(290, 220, 40)),
    at(11290, endChapter()),
};

}  // namespace

std::span<const ScriptStep> aquiringEffortScript() { return Steps9; }

}  // namespace intro
