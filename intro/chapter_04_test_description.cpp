/*
 * Script of the TestDescription chapter: one constant array of tick rows, returned as a span by
 * testDescriptionScript. Its steps replay an answer on the demonstration test screen, show the
 * logged feedback and count six half-steps down from the reference. Scene pieces used in many rows
 * (the feedback screen, the reference cell, the distance arrows and the count box) are named
 * constants, and each row lists them again where it shows them. The answer is staged through demo
 * variables set at fixed ticks: first the hovered cell, then the click and time phases, then the
 * time used and shown.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The logged answer's feedback screen.
constexpr ScriptStep Logged = testScreen(5, 0);
// The reference A4 on the half-step grid, drawn in blue.
constexpr ScriptStep ReferenceA4 = cell(91, 1, 3, 0, 5);
// The distance of six half-steps down from the reference, and its headline.
constexpr ScriptStep DistanceToReference = arrow(630, 440, 755, 440);
// DistanceToReference and DistanceDown both start at x 630, under the count box. One reaches right
// to 755, the origin of the count's arrows; the other reaches left to 294, where the count ends at
// -6. The row of ticks 3621..3660 grows its arrow to that same end: 695 - 401 = 294 after its 40
// ticks.
constexpr ScriptStep DistanceDown = arrow(630, 440, 294, 440);
// Every count text is drawn in the same 180 by 40 box at 475, 450, so during the count of ticks
// 3906..3989 only the text changes.
constexpr ScriptStep countBox(const char* count) { return box(475, 450, 180, 40, count); }
// Shown at the last stage of the count (ticks 3966..3989) and kept in each later row, so the
// result stays on screen while the narration goes on.
constexpr ScriptStep SixDown = countBox("-6 half-steps");
// The maximum answer time on the feedback screen.
constexpr ScriptStep MaximumTime = ellipse(960, 690, 50, 84, 20);

// "TestDescription" (state 4): ticks 2398..4607. The mascot plays one answer through on the
// demonstration test screen, explains why speed matters and counts the distance of six half-steps
// down from the reference.
constexpr ScriptStep Steps4[] {
    // The chapter opens with a plain row that reloads Images44 and starts clip 25 itself, where
    // later rows use narratedRow. The mascot stands at 760, 240, where the previous chapter's last
    // walk ends. The hovered cells 27, 26, 25 and 24 step from A4 down by three half-steps each.
    // In the answer rows, tickValue(-2733) counts from the hover start and reaches 80 at the
    // release tick 2813, the value DemoTimeBarStep takes there; after that the screen holds at 81.
    row(2398, 2531),
    loadPictures(IntroPictureSet::Images44),
    startClip(25),
    testScreen(4, 0),
    mascotA(760, 240),
    bubbleUp(760, 175, 330, 70, 50, linesOf(25)),

    narratedRow(26),
    set(DemoTimePhase, 0),
    testScreen(4, 0),
    mascotA(760, 240),
    bubbleUp(760, 215, 255, 30, 50, linesOf(26)),

    narratedRow(27),
    testScreen(4, 0),
    mascotA(730, 240),
    bubbleUp(760, 175, 435, 70, 50, linesOf(27)),

    // The answer time runs while the demonstrated pointer hovers: A4, F#4, D#4, C4, D#4.
    row(2733, 2806),
    stopNarration(),
    set(DemoClickFlag, 1),
    set(DemoClickPhase, 1),
    at(2733, set(DemoAnsweredCell, 27)),
    at(2753, set(DemoAnsweredCell, 26)),
    at(2767, set(DemoAnsweredCell, 25)),
    at(2781, set(DemoAnsweredCell, 24)),
    at(2796, set(DemoAnsweredCell, 25)),
    liveTestScreen(4, tickValue(-2733)),
    during(2733, 2743, mascotA(730, 240)),
    during(2744, 2786, mascotA(linear(730, -700, 43), 240)),
    during(2787, 2806, mascotA(linear(30, 150, 12), 240)),

    // Pressed at 2807, released with the click at 2813: the answer is taken with 2850 ms.
    row(2807, 2818),
    stopNarration(),
    set(DemoClickPhase, 2),
    at(2813, startClipOnly(MouseClickClip)),
    at(2813, set(DemoClickPhase, 4)),
    at(2813, set(DemoTimePhase, 5)),
    at(2813, set(DemoTimeUsed, 2850)),
    at(2813, set(DemoResponseStart, 0)),
    at(2813, set(DemoTimeBarStep, 80)),
    at(2813, set(DemoShownTime, 2850)),
    during(2807, 2813, testScreen(4, tickValue(-2733))),
    during(2814, 2818, testScreen(4, 81)),
    during(2807, 2813, mascotA(270, 250)),
    during(2814, 2818, mascotA(270, 240)),

    row(2819, 2908),
    startClip(BellClip),
    set(DemoClickPhase, 2),
    at(2827, startClip(28)),
    Logged,
    ellipse(355, 690, 50, 80, 20),
    mascotA(270, 240),
    bubbleUp(90, 195, 350, 50, 225, linesOf(28)),

    narratedRow(29),
    Logged,
    ellipse(570, 28, 40, 120, 20),
    MaximumTime,
    during(2909, 2928, arrow(590, 50, linear(590, 370, 20), linear(50, 620, 20))),
    during(2929, 2989, arrow(590, 50, 960, 670)),
    mascotA(990, 500),
    bubbleUp(900, 455, 270, 50, 170, linesOf(29)),

    narratedRow(30),
    Logged,
    MaximumTime,
    mascotA(990, 500),
    bubbleUp(900, 435, 270, 70, 170, linesOf(30)),

    narratedRow(31),
    Logged,
    mascotA(1020, 500),
    bubbleUp(900, 455, 330, 50, 170, linesOf(31)),

    narratedRow(32),
    Logged,
    mascotA(1020, 500),
    bubbleUp(900, 455, 290, 50, 170, linesOf(32)),

    narratedRow(33),
    Logged,
    mascotA(1020, 500),
    bubbleUp(660, 435, 500, 70, 410, linesOf(33)),

    narratedRow(34),
    Logged,
    ReferenceA4,
    mascotA(720, 240),
    bubbleUp(560, 175, 475, 70, 245, linesOf(34)),

    row(3621, 3660),
    stopNarration(),
    Logged,
    ReferenceA4,
    arrow(755, 440, linear(695, -401, 40), 440),
    mascotA(linear(720, -400, 40), 240),

    narratedRow(35),
    Logged,
    ReferenceA4,
    arrow(755, 440, 294, 440),
    mascotA(320, 240),
    bubbleUp(90, 175, 440, 70, 275, linesOf(35)),

    narratedRow(36),
    Logged,
    ReferenceA4,
    DistanceToReference,
    DistanceDown,
    SixDown,
    mascotA(520, 260),
    bubbleUp(480, 245, 375, 30, 115, linesOf(36)),

    narratedRow(37),
    Logged,
    ReferenceA4,
    SixDown,
    mascotA(520, 260),
    bubbleUp(480, 245, 220, 30, 115, linesOf(37)),

    // The count from the reference down, one half-step every ten ticks.
    narratedRow(38),
    Logged,
    ReferenceA4,
    during(3906, 3915, countBox("0 half-steps")),
    during(3916, 3925, countBox("-1 half-steps")),
    during(3916, 3925, arrow(755, 440, 685, 440)),
    during(3926, 3935, countBox("-2 half-steps")),
    during(3926, 3935, arrow(755, 440, 615, 440)),
    during(3936, 3945, countBox("-3 half-steps")),
    during(3936, 3945, arrow(755, 440, 535, 440)),
    during(3946, 3955, countBox("-4 half-steps")),
    during(3946, 3955, arrow(755, 440, 455, 440)),
    during(3956, 3965, countBox("-5 half-steps")),
    during(3956, 3965, arrow(755, 440, 375, 440)),
    during(3966, 3989, SixDown),
    during(3966, 3989, arrow(755, 440, 294, 440)),
    during(3906, 3915, mascotA(720, 240)),
    during(3916, 3925, mascotA(660, 240)),
    during(3926, 3935, mascotA(580, 240)),
    during(3936, 3945, mascotA(500, 240)),
    during(3946, 3955, mascotA(420, 240)),
    during(3956, 3965, mascotA(340, 240)),
    during(3966, 3989, mascotA(260, 240)),
    bubbleUp(530, 195, 330, 50, 265, linesOf(38)),

    narratedRow(39),
    Logged,
    ReferenceA4,
    DistanceToReference,
    DistanceDown,
    SixDown,
    MaximumTime,
    mascotA(990, 500),
    bubbleUp(855, 450, 370, 50, 215, linesOf(39)),

    narratedRow(40),
    Logged,
    ReferenceA4,
    DistanceToReference,
    DistanceDown,
    SixDown,
    mascotA(1020, 500),
    bubbleUp(855, 430, 405, 70, 215, linesOf(40)),

    narratedRow(41),
    Logged,
    ReferenceA4,
    DistanceToReference,
    DistanceDown,
    SixDown,
    mascotA(1020, 500),
    bubbleUp(855, 430, 380, 70, 215, linesOf(41)),

    lastNarratedRow(42),
    Logged,
    ReferenceA4,
    DistanceToReference,
    DistanceDown,
    SixDown,
    mascotA(520, 250),
    bubbleUp(490, 185, 440, 70, 110, linesOf(42)),
    at(4607, endChapter()),
};

}  // namespace

// Returns a view over the static array, which stays valid after the call.
std::span<const ScriptStep> testDescriptionScript() { return Steps4; }

}  // namespace intro
