#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The deviation group on grid level 7: the answer logged a third of a half-step below F#4, three
// half-steps and a third from the reference A4.
constexpr ScriptStep LoggedAnswerScreen = testScreen(5, 39);  // the answer just before its feedback
constexpr ScriptStep DeviationReference = cell(304, 1, 3);
constexpr ScriptStep DeviationArrowDown = arrow(PinkArrow, 670, 440, 502, 440, 3);
constexpr ScriptStep DeviationArrowUp = arrow(PinkArrow, 670, 440, 756, 440, 3);
constexpr ScriptStep DeviationBox = textBox(518, 450, 218, 60, "Three half-steps and", "a third of a half-step");

// The accuracy group over the timeline page: the grid accuracy of D4 on grid level 5 against F#4
// on grid level 4, a band for the accuracy and an arrow for the precision of the pitch distance.
constexpr ScriptStep AccuracyOnGridLevel5 = everyTick(set(DemoGridLevel, 5));
constexpr ScriptStep AccuracyCell5 = cell(84, 1, 3);
constexpr ScriptStep AccuracyOnGridLevel4 = everyTick(set(DemoGridLevel, 4));
constexpr ScriptStep AccuracyCell4 = cell(48, 2, 0);
constexpr ScriptStep accuracyBand(Value right) { return band(451, 400, right, 480); }
constexpr ScriptStep AccuracyBox = textBox(441, 520, 165, 60, "Grid Accuracy", "200 cents");
constexpr ScriptStep precisionArrow(Value tip) { return arrow(PinkArrow, 276, 440, tip, 440, 3); }
constexpr ScriptStep PrecisionArrowBack = arrow(PinkArrow, 276, 440, 219, 440, 3);
constexpr ScriptStep PrecisionBox = textBox(274, 450, 160, 60, "Pitch Distance", "Precision");

// The closing screen: the product name and the picture.
constexpr ScriptStep ProductName = draw(DrawKind::LargeText, {40, 660}, {"Zelvaro"});
constexpr ScriptStep ClosingPicture = draw(DrawKind::Picture54, {30, 120});

// "ZelvaroGridLayout" (state 23): ticks 13814..15604, the last chapter. The first frame at tick
// 15604 or later draws the closing screen and the mascot, sets the notes to do back to 4 and ends
// the introduction.
constexpr ScriptStep Steps23[] {
    row(13814, 13938),
    loadPictures(IntroPictureSet::Images44),
    startClip(275),
    during(13835, 13938, testScreen(1)),
    draw(DrawKind::GridLayoutLines),
    mascotB(610, 60),
    bubbleDown(470, 215, 320, 70, 215, linesOf(275)),
    narratedRow(276),
    testScreen(4),
    mascotB(610, 60),
    bubbleDown(400, 215, 455, 50, 285, linesOf(276)),
    narratedRow(277),
    testScreen(4),
    mascotB(610, 60),
    bubbleDown(400, 215, 570, 70, 285, linesOf(277)),
    narratedRow(278),
    set(DemoGridLevel, 7),
    set(DemoReferenceCell, 304),
    set(DemoAnsweredCell, 294),
    LoggedAnswerScreen,
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    mascotB(610, 260),
    bubbleRight(180, 295, 480, 70, 15, linesOf(278)),
    narratedRow(279),
    LoggedAnswerScreen,
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    mascotB(610, 260),
    bubbleRight(360, 315, 300, 50, 15, linesOf(279)),
    narratedRow(280),
    LoggedAnswerScreen,
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    mascotB(610, 260),
    bubbleRight(270, 335, 390, 30, 15, linesOf(280)),
    narratedRow(281),
    LoggedAnswerScreen,
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    mascotB(610, 260),
    bubbleRight(250, 315, 410, 50, 15, linesOf(281)),
    narratedRow(282),
    LoggedAnswerScreen,
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    mascotB(610, 260),
    bubbleRight(180, 315, 480, 50, 15, linesOf(282)),
    narratedRow(283),
    LoggedAnswerScreen,
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    mascotB(580, 260),
    bubbleRight(270, 315, 390, 50, 15, linesOf(283)),
    // A minor third between two tones 50 cents off the equal-tempered notes.
    narratedRow(284),
    set(DemoGridLevel, 6),
    testScreen(1, tickValue()),
    cell(164, 1, 3),
    cell(170, 2, 0),
    textBox(460, 450, 135, 60, "minor third", "3 half-steps"),
    arrow(PinkArrow, 480, 440, 640, 440, 3),
    arrow(PinkArrow, 480, 440, 410, 440, 3),
    mascotB(370, 260),
    bubbleUp(200, 195, 330, 70, 245, linesOf(284)),
    narratedRow(285),
    set(DemoGridLevel, 7),
    LoggedAnswerScreen,
    DeviationReference,
    ellipse(960, 690, 50, 84, 20, 3),
    DeviationArrowDown,
    DeviationArrowUp,
    DeviationBox,
    ellipse(630, 480, 60, 120, 50, 4),
    ellipse(495, 430, 100, 40, 80, 4),
    arrow(RedArrow, 630, 385, 630, 425, 4),
    arrow(RedArrow, 630, 385, 535, 385, 4),
    mascotB(990, 500),
    bubbleRight(700, 545, 360, 70, 15, linesOf(285)),
    // The band grows, shrinks and grows again; the arrow follows it, the last time only halfway.
    narratedRow(286),
    timelinePage(),
    AccuracyOnGridLevel5,
    AccuracyCell5,
    AccuracyOnGridLevel4,
    AccuracyCell4,
    during(15255, 15269, accuracyBand(linear(451, 149, 15, 15255))),
    during(15270, 15284, accuracyBand(linear(600, -149, 15, 15270))),
    during(15285, 15299, accuracyBand(linear(451, 149, 15, 15285))),
    during(15300, 15414, accuracyBand(600)),
    AccuracyBox,
    during(15255, 15269, precisionArrow(linear(450, 149, 15, 15255))),
    during(15270, 15284, precisionArrow(linear(599, -149, 15, 15270))),
    during(15285, 15299, precisionArrow(linear(450, 74, 15, 15285))),
    during(15300, 15414, precisionArrow(524)),
    PrecisionArrowBack,
    PrecisionBox,
    mascotB(610, 140),
    bubbleDown(620, 295, 435, 70, 65, linesOf(286)),
    narratedRow(287),
    timelinePage(),
    AccuracyOnGridLevel5,
    AccuracyCell5,
    AccuracyOnGridLevel4,
    AccuracyCell4,
    accuracyBand(600),
    AccuracyBox,
    precisionArrow(524),
    PrecisionArrowBack,
    PrecisionBox,
    mascotB(610, 140),
    bubbleDown(620, 295, 360, 50, 65, linesOf(287)),
    row(15527, 15566),
    stopNarration(),
    ProductName,
    ClosingPicture,
    mascotB(610, 140),
    row(15567, 15666),
    ProductName,
    ClosingPicture,
    mascotB(610, 140),
    during(15604, 15666, set(DemoNotesToDo, 4)),
    during(15604, 15666, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroGridLayoutScript() { return Steps23; }

}  // namespace intro
