/*
 * Builds the script for state 14 as one constant table of ScriptStep values and hands it out as a
 * span through relativePitchAbilityDeterminationScript. Each row or narratedRow entry opens a
 * group of steps that run in listed order over that row's ticks. The during and at steps narrow a
 * step to part of that range. Named steps at the top are reused across rows, so a repeated arrow,
 * box or ellipse has one definition. Order within a row carries state: the grid level is set to 5
 * before ReferenceC4 and changed before the next cell, so the two cells in one frame sit on
 * different grid levels.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The reference C4 on the half-step grid, in blue.
constexpr ScriptStep ReferenceC4 = cell(82, 1, 3);
// Starts from the same point, 120,440, as MajorThird, toTip and the fifth's arrow, but points left
// to x 63. Every row that draws a forward interval arrow also draws this one.
constexpr ScriptStep BackToTheStart = arrow(120, 440, 63, 440);
constexpr ScriptStep MajorThird = arrow(120, 440, 370, 440);
constexpr ScriptStep Screen = testScreen(1, tickValue());
// Drawn next to MajorThird in the two major-third rows that light cell 86.
constexpr ScriptStep MajorThirdBox = box(130, 450, 135, 60, "Major third", "4 half-steps");
// Only the caption changes between uses: 200, 100, 33 and 7 cents all go into the same box at
// 285,520.
constexpr ScriptStep accuracyBox(const char* cents) { return box(285, 520, 165, 60, "Grid Accuracy", cents); }
// The score and the level on the result page, circled.
constexpr ScriptStep Score = ellipse(320, 310, 40, 40, 20);
// Same ellipse values as the Level step of states 12 and 13; here it is drawn only in the row for
// clip 159.
constexpr ScriptStep Level = ellipse(570, 330, 40, 45, 20);

// The accepted range of an answer and the arrow to its middle, over y 400..480.
constexpr ScriptStep band(Value left, Value right) { return draw(DrawKind::RangeBand, {left, right}); }
// Takes a Value so the tip can follow a linear animation. In the 200-cent row the band edge runs
// from 295 to 444 (295 + 149) and the tip follows it from 294. On the third pass the tip only adds
// 74, ending at 368, the held tip about halfway across the band. The 100-cent row (335 + 36) and
// the 33-cent row (361 + 10) both end their tips at 371 the same way.
constexpr ScriptStep toTip(Value x) { return arrow(120, 440, x, 440); }

// "RelativePitchAbilityDetermination" (state 14): ticks 17901..19665. Not single intervals but
// distances within an accuracy: the accepted ranges at 200, 100 and 33 cents, all intervals from
// the start, and a simple score that shows progress.
constexpr ScriptStep Steps14[] {
    // The opening row loads the picture set and starts clip 149 before anything draws. The rows
    // after it are numbered by their clip, and the last, lastNarratedRow(161), ends the chapter
    // with at(19665, endChapter()) on the chapter's final tick.
    row(17901, 18066),
    loadPictures(IntroPictureSet::Images44),
    startClip(149),
    Screen,
    mascotA(580, 120),
    bubbleRight(170, 155, 460, 70, 10, linesOf(149)),

    narratedRow(150),
    set(DemoGridLevel, 5),
    Screen,
    ReferenceC4,
    cell(89, 2, 0),
    box(200, 450, 135, 60, "Perfect Fifth", "7 half-steps"),
    arrow(120, 440, 600, 440),
    BackToTheStart,
    mascotA(250, 280),
    bubbleUp(100, 255, 380, 30, 235, linesOf(150)),

    narratedRow(151),
    Screen,
    ReferenceC4,
    cell(86, 2, 0),
    MajorThirdBox,
    MajorThird,
    BackToTheStart,
    mascotA(150, 280),
    bubbleUp(100, 255, 280, 30, 135, linesOf(151)),

    narratedRow(152),
    Screen,
    ReferenceC4,
    cell(86, 2, 0),
    accuracyBox("100 cents"),
    MajorThirdBox,
    MajorThird,
    BackToTheStart,
    mascotA(410, 480),
    bubbleUp(460, 425, 470, 70, 25, linesOf(152)),

    // 200 cents: the band grows to its width, shrinks back, grows again and stays.
    narratedRow(153),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    ReferenceC4,
    everyTick(set(DemoGridLevel, 4)),
    cell(47, 2, 0),
    during(18353, 18367, band(295, linear(295, 149, 15))),
    during(18353, 18367, toTip(linear(294, 149, 15))),
    during(18368, 18382, band(295, linear(444, -149, 15))),
    during(18368, 18382, toTip(linear(443, -149, 15))),
    during(18383, 18397, band(295, linear(295, 149, 15))),
    during(18383, 18397, toTip(linear(294, 74, 15))),
    during(18398, 18566, band(295, 444)),
    during(18398, 18566, toTip(368)),
    BackToTheStart,
    accuracyBox("200 cents"),
    during(18353, 18367, mascotA(linear(250, 149, 15), 260)),
    during(18368, 18374, mascotA(linear(399, -149, 15), 260)),
    during(18375, 18566, mascotA(334, 260)),
    bubbleUp(100, 200, 540, 70, 235, linesOf(153)),

    // 100 cents.
    narratedRow(154),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    ReferenceC4,
    cell(86, 2, 3),
    during(18567, 18581, band(335, linear(335, 72, 15))),
    during(18567, 18581, toTip(linear(335, 72, 15))),
    during(18582, 18596, band(335, linear(407, -72, 15))),
    during(18582, 18596, toTip(linear(407, -72, 15))),
    during(18597, 18611, band(335, linear(335, 72, 15))),
    during(18597, 18611, toTip(linear(335, 36, 15))),
    during(18612, 18745, band(335, 407)),
    during(18612, 18745, toTip(371)),
    BackToTheStart,
    accuracyBox("100 cents"),
    mascotA(375, 260),
    bubbleUp(180, 200, 390, 70, 235, linesOf(154)),

    // 33 cents: a precision of 16 cents.
    narratedRow(155),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    ReferenceC4,
    everyTick(set(DemoGridLevel, 7)),
    cell(289, 2, 3),
    during(18746, 18760, band(360, linear(360, 21, 15))),
    during(18746, 18760, toTip(linear(361, 21, 15))),
    during(18761, 18775, band(360, linear(381, -21, 15))),
    during(18761, 18775, toTip(linear(382, -21, 15))),
    during(18776, 18790, band(360, linear(360, 21, 15))),
    during(18776, 18790, toTip(linear(361, 10, 15))),
    during(18791, 18898, band(360, 381)),
    during(18791, 18898, toTip(371)),
    BackToTheStart,
    accuracyBox("33 cents"),
    mascotA(375, 260),
    bubbleUp(180, 220, 550, 50, 235, linesOf(155)),

    narratedRow(156),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    ReferenceC4,
    everyTick(set(DemoGridLevel, 7)),
    cell(289, 2, 3),
    accuracyBox("7 cents"),
    MajorThird,
    BackToTheStart,
    mascotA(375, 260),
    bubbleUp(180, 220, 490, 50, 235, linesOf(156)),

    // All intervals from the start: the five octave cells light up one after the other.
    narratedRow(157),
    Screen,
    everyTick(set(DemoGridLevel, 1)),
    during(19016, 19153, cell(4, 2, 0)),
    during(19026, 19153, cell(5, 2, 0)),
    during(19036, 19153, cell(6, 2, 0)),
    during(19046, 19153, cell(3, 2, 0)),
    during(19056, 19153, cell(2, 2, 0)),
    mascotA(375, 260),
    bubbleUp(180, 220, 510, 50, 235, linesOf(157)),

    narratedRow(158),
    resultPage(1),
    Score,
    mascotA(275, 120),
    bubbleUp(145, 55, 455, 70, 210, linesOf(158)),

    narratedRow(159),
    resultPage(1),
    Level,
    mascotA(530, 120),
    bubbleRight(270, 165, 350, 50, 20, linesOf(159)),

    narratedRow(160),
    resultPage(1),
    mascotA(560, 120),
    bubbleRight(170, 165, 430, 50, 10, linesOf(160)),

    lastNarratedRow(161),
    resultPage(1),
    mascotA(560, 120),
    bubbleRight(220, 145, 380, 70, 10, linesOf(161)),
    at(19665, endChapter()),
};

}  // namespace

// Steps14 has static storage, so the returned span stays valid for the whole run.
std::span<const ScriptStep> relativePitchAbilityDeterminationScript() { return Steps14; }

}  // namespace intro
