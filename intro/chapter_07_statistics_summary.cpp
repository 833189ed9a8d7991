#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

constexpr ScriptStep Summary = statisticSummary();

// "StatsSummery" (state 7): ticks 7048..8177. The rest of a block of ten answers runs down the
// "Notes To Do" count, and the statistic summary of the tested grid sensitivity explains its
// colours.
constexpr ScriptStep Steps7[] {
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
    bubbleUp(610, 455, 330, 50, 215, "Now, let us see what happens ", "when we have answered ten questions.", ""),

    row(7142, 7261),
    startClip(63),
    testScreen(1, 0),
    mascotA(780, 495),
    bubbleUp(610, 455, 480, 50, 215, "A summary of the performance ",
             "for the tested grid sensitivity level is displayed.", ""),

    row(7262, 7301),
    stopNarration(),
    Summary,
    mascotA(780, 495),

    row(7302, 7415),
    startClip(64),
    Summary,
    mascotA(780, 495),
    bubbleUp(610, 435, 310, 70, 215, "All ten tones tested  ", "for the current sensitivity level",
             "are shown on the grid again."),

    row(7416, 7509),
    startClip(65),
    Summary,
    mascotA(250, 240),
    bubbleUp(90, 195, 370, 50, 235, "Green means: you gave the correct answer ", "for the tested tone.", ""),

    row(7510, 7645),
    startClip(66),
    Summary,
    mascotA(500, 240),
    bubbleUp(340, 195, 500, 50, 235, "Yellow means you selected a tone above the tested area ",
             "instead of the expected yellow answer area.", ""),

    row(7646, 7723),
    startClip(67),
    Summary,
    mascotA(500, 80),
    bubbleUp(340, 60, 495, 30, 235, "Red means you selected a tone below the expected area.", "", ""),

    row(7724, 7853),
    startClip(68),
    Summary,
    mascotA(510, 70),
    bubbleUp(340, 32, 465, 50, 250, "White means that for this tone, you did not answer ",
             "within six seconds, and therefore timed out.", ""),

    row(7854, 7928),
    startClip(69),
    Summary,
    mascotA(270, 230),
    bubbleUp(135, 195, 265, 50, 210, "Unfilled areas mean:", "those tones were not tested.", ""),

    row(7929, 7968),
    stopNarration(),
    Summary,
    mascotA(linear(300, 300, 40), linear(230, 270, 40)),

    row(7969, 8177),
    startClip(70),
    set(DemoAllowedErrors, 0),
    Summary,
    mascotA(600, 500),
    bubbleUp(340, 445, 520, 70, 335, "If you did not exceed the number of allowed errors, ",
             "- meaning your Allowed Errors count is still positive -",
             "then the test continues with a narrower grid sensitivity."),
    at(8177, endChapter()),
};

}  // namespace

std::span<const ScriptStep> statsSummeryScript() { return Steps7; }

}  // namespace intro
