#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The deviation group on grid level 7: from A4 down three half-steps and a third to the answer.
constexpr ScriptStep DeviationReference = cell(304, 1, 3);
constexpr ScriptStep DeviationArrowDown = arrow(PinkArrow, 670, 440, 502, 440, 3);
constexpr ScriptStep DeviationArrowUp = arrow(PinkArrow, 670, 440, 756, 440, 3);

// The accuracy group over the timeline page: the grid accuracy of D4 on grid level 5 against F#4
// on grid level 4, a band for the accuracy and an arrow for the precision of the pitch distance.
constexpr ScriptStep AccuracyOnGridLevel5 = everyTick(set(DemoGridLevel, 5));
constexpr ScriptStep AccuracyCell5 = cell(84, 1, 3);
constexpr ScriptStep AccuracyOnGridLevel4 = everyTick(set(DemoGridLevel, 4));
constexpr ScriptStep AccuracyCell4 = cell(48, 2, 0);
constexpr ScriptStep accuracyBand(Value right) { return band(451, 400, right, 480); }
constexpr ScriptStep precisionArrow(Value tip) { return arrow(PinkArrow, 276, 440, tip, 440, 3); }
constexpr ScriptStep PrecisionArrowBack = arrow(PinkArrow, 276, 440, 219, 440, 3);

// The closing screen: the product name and the picture.
constexpr ScriptStep ProductName = draw(DrawKind::LargeText, {40, 660}, {"Zelvaro"});
constexpr ScriptStep ClosingPicture = draw(DrawKind::Picture54, {30, 120});

// "ZelvaroGridLayout" (state 23): ticks 13814..15604, the last chapter. The first frame at tick
// 15604 or later ends the introduction.
constexpr ScriptStep Steps23[] {
    row(13814, 13938),
    loadPictures(IntroPictureSet::Images44),
    startClip(275),
    draw(DrawKind::GridLayoutLines),
    row(13939, 14062),
    startClip(276),
    row(14063, 14284),
    startClip(277),
    row(14285, 14458),
    startClip(278),
    set(DemoGridLevel, 7),
    set(DemoReferenceCell, 304),
    set(DemoAnsweredCell, 294),
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    row(14459, 14550),
    startClip(279),
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    row(14551, 14605),
    startClip(280),
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    row(14606, 14738),
    startClip(281),
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    row(14739, 14868),
    startClip(282),
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    row(14869, 14983),
    startClip(283),
    DeviationReference,
    DeviationArrowDown,
    DeviationArrowUp,
    // A minor third between two tones 50 cents off the equal-tempered notes.
    row(14984, 15123),
    startClip(284),
    set(DemoGridLevel, 6),
    cell(164, 1, 3),
    cell(170, 2, 0),
    arrow(PinkArrow, 480, 440, 640, 440, 3),
    arrow(PinkArrow, 480, 440, 410, 440, 3),
    row(15124, 15254),
    startClip(285),
    set(DemoGridLevel, 7),
    DeviationReference,
    ellipse(960, 690, 50, 84, 20, 3),
    DeviationArrowDown,
    DeviationArrowUp,
    ellipse(630, 480, 60, 120, 50, 4),
    ellipse(495, 430, 100, 40, 80, 4),
    arrow(RedArrow, 630, 385, 630, 425, 4),
    arrow(RedArrow, 630, 385, 535, 385, 4),
    // The band grows, shrinks and grows again; the arrow follows it, the last time only halfway.
    row(15255, 15414),
    startClip(286),
    AccuracyOnGridLevel5,
    AccuracyCell5,
    AccuracyOnGridLevel4,
    AccuracyCell4,
    during(15255, 15269, accuracyBand(linear(451, 149, 15, 15255))),
    during(15270, 15284, accuracyBand(linear(600, -149, 15, 15270))),
    during(15285, 15299, accuracyBand(linear(451, 149, 15, 15285))),
    during(15300, 15414, accuracyBand(600)),
    during(15255, 15269, precisionArrow(linear(450, 149, 15, 15255))),
    during(15270, 15284, precisionArrow(linear(599, -149, 15, 15270))),
    during(15285, 15299, precisionArrow(linear(450, 74, 15, 15285))),
    during(15300, 15414, precisionArrow(524)),
    PrecisionArrowBack,
    row(15415, 15526),
    startClip(287),
    AccuracyOnGridLevel5,
    AccuracyCell5,
    AccuracyOnGridLevel4,
    AccuracyCell4,
    accuracyBand(600),
    precisionArrow(524),
    PrecisionArrowBack,
    row(15527, 15566),
    stopNarration(),
    ProductName,
    ClosingPicture,
    row(15567, 15666),
    ProductName,
    ClosingPicture,
    during(15604, 15666, set(DemoNotesToDo, 4)),
    during(15604, 15666, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroGridLayoutScript() { return Steps23; }

}  // namespace intro
