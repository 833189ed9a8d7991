#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The new reference D#4 as a half-step cell, in blue.
constexpr ScriptStep NewReference = cell(85, 1, 3, 0, 5);
// The two arrows that point at the new reference from both sides.
constexpr ScriptStep FromAbove = arrow(350, 440, 295, 440);
constexpr ScriptStep FromBelow = arrow(230, 440, 295, 440);
constexpr ScriptStep IdleScreen = testScreen(1, 0);

// "LoggingAndFeedback" (state 5): ticks 4608..6210. The feedback of a right answer, a wrong answer
// and a timeout, and the last heard tone becoming the new reference. Where the feedback runs, the
// screen gets a tick counted from the row's start (its tones sound once, on the row's first tick);
// elsewhere it stands still at a constant tick.
constexpr ScriptStep Steps5[] {
    row(4608, 4690),
    loadPictures(IntroPictureSet::Images44),
    startClip(43),
    testScreen(5, 0),
    mascotA(550, 250),
    bubbleUp(490, 205, 280, 50, 110, linesOf(43)),

    // A right answer: D#4 asked, D#4 answered.
    narratedRow(44),
    set(DemoTargetCell, 25),
    set(DemoAnsweredCell, 25),
    testScreen(5, 41),
    mascotA(270, 240),
    bubbleUp(115, 195, 310, 50, 235, linesOf(44)),

    narratedRow(45),
    testScreen(5, 41),
    mascotA(300, 240),
    bubbleUp(115, 195, 330, 50, 235, linesOf(45)),

    row(4860, 4899),
    stopNarration(),
    countDown(DemoNotesToDo),
    liveTestScreen(5, tickValue(40 - 4860)),
    mascotA(300, 240),

    row(4900, 4924),
    stopNarration(),
    testScreen(5, 40),
    mascotA(linear(300, 210, 25), 240),

    // A wrong answer: D#4 asked, F#4 answered.
    narratedRow(46),
    set(DemoTargetCell, 25),
    set(DemoAnsweredCell, 26),
    testScreen(5, 39),
    mascotA(510, 240),
    bubbleUp(490, 175, 455, 70, 100, linesOf(46)),

    narratedRow(47),
    testScreen(5, 40),
    mascotA(540, 240),
    bubbleUp(490, 195, 410, 50, 100, linesOf(47)),

    narratedRow(48),
    testScreen(5, 40),
    mascotA(540, 240),
    bubbleUp(490, 195, 425, 50, 100, linesOf(48)),

    row(5263, 5302),
    stopNarration(),
    liveTestScreen(5, tickValue(40 - 5263)),
    mascotA(540, 240),

    narratedRow(49),
    testScreen(5, 81),
    mascotA(250, 240),
    bubbleUp(90, 195, 480, 50, 235, linesOf(49)),

    row(5421, 5470),
    stopNarration(),
    countDown(DemoNotesToDo),
    liveTestScreen(5, tickValue(100 - 5421)),
    mascotA(280, 240),

    // A timeout.
    row(5471, 5490),
    stopNarration(),
    set(DemoClickFlag, 0),
    set(DemoPointerFlag, 0),
    set(DemoTimePhase, 0),
    testScreen(1, tickValue()),
    mascotA(280, 240),

    narratedRow(50),
    set(DemoTimePhase, 5),
    set(DemoTimeBarStep, 80),
    set(DemoShownTime, 6000),
    set(DemoTimeoutFlag, 1),
    testScreen(6, 39),
    mascotA(280, 240),
    bubbleUp(90, 195, 580, 50, 235, linesOf(50)),

    row(5651, 5730),
    stopNarration(),
    at(5671, set(DemoMaximumResponsTime, 6000)),
    at(5671, countDown(DemoNotesToDo)),
    liveTestScreen(5, tickValue(-5651)),
    mascotA(280, 240),

    narratedRow(51),
    set(DemoTimeoutFlag, 1),
    testScreen(5, 80),
    mascotA(280, 240),
    bubbleUp(90, 195, 390, 50, 235, linesOf(51)),

    narratedRow(52),
    set(DemoTimePhase, 0),
    set(DemoTimeoutFlag, 0),
    IdleScreen,
    mascotA(280, 240),
    bubbleUp(90, 175, 310, 70, 235, linesOf(52)),

    // The correct answer D#4 becomes the new reference.
    narratedRow(53),
    IdleScreen,
    during(5967, 5991, cell(25, 6, 2, 0, 3)),
    during(5992, 6056, cell(25, 6, 3, 0, 3)),
    mascotA(250, 240),
    bubbleUp(90, 195, 400, 50, 235, linesOf(53)),

    narratedRow(54),
    IdleScreen,
    NewReference,
    mascotA(280, 240),
    bubbleUp(170, 215, 295, 30, 155, linesOf(54)),

    lastNarratedRow(55),
    IdleScreen,
    NewReference,
    mascotA(280, 240),
    bubbleUp(170, 195, 445, 50, 155, linesOf(55)),
    at(6210, endChapter()),
};

// "EmphasizingRelativeness" (state 6): ticks 6211..7047. The moving reference: every distance is
// heard from the last tone.
constexpr ScriptStep Steps6[] {
    row(6211, 6319),
    loadPictures(IntroPictureSet::Images44),
    startClip(56),
    IdleScreen,
    NewReference,
    mascotA(280, 240),
    bubbleUp(90, 195, 430, 50, 235, linesOf(56)),

    narratedRow(57),
    IdleScreen,
    NewReference,
    ellipse(755, 430, 100, 40, 80),
    mascotA(750, 240),
    bubbleUp(570, 195, 370, 50, 265, linesOf(57)),

    narratedRow(58),
    IdleScreen,
    NewReference,
    mascotA(280, 240),
    bubbleUp(90, 195, 380, 50, 235, linesOf(58)),

    narratedRow(59),
    IdleScreen,
    NewReference,
    FromAbove,
    FromBelow,
    mascotA(250, 240),
    bubbleUp(90, 195, 305, 50, 235, linesOf(59)),

    // From the new reference, distances open to both sides.
    narratedRow(60),
    IdleScreen,
    NewReference,
    during(6645, 6684, arrow(270, 440, linear(210, -160, 40), 440)),
    during(6645, 6684, areaMarker(linear(180, -160, 40), 440)),
    during(6645, 6684, arrow(270, 440, linear(370, 160, 40), 440)),
    during(6645, 6684, areaMarker(linear(340, 160, 40), 440)),
    during(6685, 6835, arrow(270, 440, 50, 440)),
    during(6685, 6835, areaMarker(20, 440)),
    during(6685, 6835, arrow(270, 440, 530, 440)),
    during(6685, 6835, areaMarker(500, 440)),
    FromAbove,
    FromBelow,
    mascotA(280, 240),
    bubbleUp(90, 175, 560, 70, 235, linesOf(60)),

    // The next tone is tested the same way: "Ready", "Set", "Go!".
    narratedRow(61),
    set(DemoReferenceCell, 85),
    during(6836, 6842, testScreen(3, 5)),
    during(6843, 6848, testScreen(3, 10)),
    during(6849, 7007, testScreen(3, 18)),
    NewReference,
    mascotA(280, 240),
    bubbleUp(90, 175, 430, 70, 235, linesOf(61)),

    row(7008, 7047),
    stopNarration(),
    IdleScreen,
    mascotA(linear(280, 500, 40), linear(240, 255, 40)),
    at(7047, endChapter()),
};

}  // namespace

std::span<const ScriptStep> loggingAndFeedbackScript() { return Steps5; }
std::span<const ScriptStep> emphasizingRelativenessScript() { return Steps6; }

}  // namespace intro
