/*
 * Builds the chapter-7 script as one constant table of ScriptStep entries and hands it out through
 * statsSummeryScript. Each row opens with row or narratedRow, and the drawings that follow belong
 * to that row until the next row begins.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// Built once and placed in every row from tick 7262 on, so each of those rows redraws the same
// summary.
constexpr ScriptStep Summary = statisticSummary();

// "StatsSummery" (state 7): ticks 7048..8177. The rest of a block of ten answers runs down the
// "Notes To Do" count, and the statistic summary of the tested grid sensitivity explains its
// colours.
constexpr ScriptStep Steps7[] {
    // This row spans ticks 7048..7141, and the seven countDown steps fall inside it, five ticks
    // apart from 7053 to 7083.
    row(7048, 7141),
    loadPictures(IntroPictureSet::Images44),
    startClip(62),
    at(7053, countDown(DemoNotesToDo)),
    at(7058, countDown(DemoNotesToDo)),
    at(7063, countDown(DemoNotesToDo)),
    at(7068, countDown(DemoNotesToDo)),
    at(7073, countDown(DemoNotesToDo)),
    at(7078, countDown(DemoNotesToDo)),
    at(7083, countDown(DemoNotesToDo)),
    testScreen(1, 0),
    mascotA(750, 495),
    bubbleUp(610, 455, 330, 50, 215, linesOf(62)),

    narratedRow(63),
    testScreen(1, 0),
    mascotA(780, 495),
    bubbleUp(610, 455, 480, 50, 215, linesOf(63)),

    row(7262, 7301),
    stopNarration(),
    Summary,
    mascotA(780, 495),

    narratedRow(64),
    Summary,
    mascotA(780, 495),
    bubbleUp(610, 435, 310, 70, 215, linesOf(64)),

    narratedRow(65),
    Summary,
    mascotA(250, 240),
    bubbleUp(90, 195, 370, 50, 235, linesOf(65)),

    narratedRow(66),
    Summary,
    mascotA(500, 240),
    bubbleUp(340, 195, 500, 50, 235, linesOf(66)),

    narratedRow(67),
    Summary,
    mascotA(500, 80),
    bubbleUp(340, 60, 495, 30, 235, linesOf(67)),

    narratedRow(68),
    Summary,
    mascotA(510, 70),
    bubbleUp(340, 32, 465, 50, 250, linesOf(68)),

    narratedRow(69),
    Summary,
    mascotA(270, 230),
    bubbleUp(135, 195, 265, 50, 210, linesOf(69)),

    row(7929, 7968),
    stopNarration(),
    Summary,
    mascotA(linear(300, 300, 40), linear(230, 270, 40)),

    lastNarratedRow(70),
    set(DemoAllowedErrors, 0),
    Summary,
    mascotA(600, 500),
    bubbleUp(340, 445, 520, 70, 335, linesOf(70)),
    at(8177, endChapter()),
};

}  // namespace

// The span points at a namespace-scope constexpr array, so it stays valid after the call returns.
std::span<const ScriptStep> statsSummeryScript() { return Steps7; }

}  // namespace intro
