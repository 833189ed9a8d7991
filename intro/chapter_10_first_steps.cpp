#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// C4 on the half-step grid, in blue.
constexpr ScriptStep ReferenceC4 = cell(82, 1, 3, 0, 5);
// The arrow back to the left end of the board (x 63) from the marks' start at x 120.
constexpr ScriptStep BackToTheStart = arrow(120, 440, 63, 440);
// The arrow along the first octave from its right end back to the start (compound intervals).
constexpr ScriptStep FirstOctaveBack = arrow(984, 440, 63, 440);
// The idle test screen, its title showing the cents of the grid level.
constexpr ScriptStep Screen = testScreen(1, tickValue());
// The interval boxes, 60 high.
constexpr ScriptStep intervalBox(int32_t x, int32_t width, const char* name, const char* halfSteps) {
  return box(x, 450, width, 60, name, halfSteps);
}
constexpr ScriptStep MinorThird = intervalBox(80, 135, "minor third", "3 half-steps");
constexpr ScriptStep compoundBox(const char* name, const char* halfSteps) {
  return intervalBox(460, 216, name, halfSteps);
}

// "FirstSteps" (state 10): ticks 11291..13197. The test begins with one-octave cells, chosen by a
// click anywhere in the octave; the cell shrinks level by level; the answers are the multiples of
// the grid distance, beyond the octave the compound intervals.
constexpr ScriptStep Steps10[] {
    row(11291, 11522),
    loadPictures(IntroPictureSet::Images44),
    startClip(98),
    set(DemoGridLevel, 1),
    Screen,
    ellipse(220, 700, 50, 40, 20, 4),
    mascotA(180, 510),
    bubbleUp(100, 470, 710, 50, 155, linesOf(98)),

    // The comprised area spans the octave: two arrows run towards x 530.
    narratedRow(99),
    Screen,
    ReferenceC4,
    arrow(63, 440, linear(123, 407, 111), 440),
    arrow(986, 290, linear(926, -396, 111), 290),
    mascotA(180, 265),
    bubbleUp(100, 205, 270, 70, 155, linesOf(99)),

    narratedRow(100),
    Screen,
    ReferenceC4,
    arrow(63, 440, 530, 440),
    arrow(986, 290, 530, 290),
    line(530, 400, 530, 480),
    line(530, 250, 530, 330),
    mascotA(210, 265),
    bubbleUp(100, 225, 340, 50, 155, linesOf(100)),

    // The mouse demonstration on the level-1 cells: hovering, then the click at 11759.
    row(11689, 11788),
    stopNarration(),
    at(11759, startClip(MouseClickClip)),
    Screen,
    during(11689, 11696, cell(4, 2, 0)),
    during(11697, 11711, cell(3, 2, 0)),
    during(11712, 11714, cell(2, 2, 0)),
    during(11715, 11727, cell(3, 2, 0)),
    during(11728, 11738, cell(4, 2, 0)),
    during(11739, 11747, cell(5, 2, 0)),
    during(11748, 11759, cell(4, 2, 0)),
    during(11760, 11788, cell(4, 5, 4)),
    during(11689, 11714, mascotA(180, linear(250, -240, 25))),
    during(11715, 11744, mascotA(180, linear(10, 400, 30, 11714))),
    during(11745, 11754, mascotA(180, linear(410, -160, 10, 11744))),
    during(11755, 11759, mascotA(180, 250)),
    during(11760, 11762, mascotA(180, 255)),
    during(11763, 11788, mascotA(180, 250)),

    narratedRow(101),
    Screen,
    everyTick(set(DemoGridLevel, 1)),
    cell(4, 2, 0),
    mascotA(210, 250),
    bubbleUp(100, 225, 190, 30, 155, linesOf(101)),

    // The C4 cell shrinks level by level; the panel's title follows one frame later.
    narratedRow(102),
    Screen,
    during(11828, 11838, set(DemoGridLevel, 1)),
    during(11828, 11838, cell(4, 2, 0)),
    during(11839, 11878, set(DemoGridLevel, 2)),
    during(11839, 11878, cell(11, 2, 0)),
    during(11879, 11898, set(DemoGridLevel, 3)),
    during(11879, 11898, cell(24, 2, 0)),
    during(11899, 11908, set(DemoGridLevel, 4)),
    during(11899, 11908, cell(45, 2, 0)),
    during(11909, 11918, set(DemoGridLevel, 5)),
    during(11909, 11918, cell(82, 2, 0)),
    during(11919, 11928, set(DemoGridLevel, 6)),
    during(11919, 11928, cell(155, 2, 0)),
    during(11929, 11962, set(DemoGridLevel, 7)),
    during(11929, 11962, cell(277, 2, 0)),
    mascotA(210, 250),
    bubbleUp(100, 205, 345, 50, 155, linesOf(102)),

    narratedRow(103),
    Screen,
    cell(277, 2, 0),
    mascotA(210, 250),
    bubbleUp(100, 205, 360, 50, 155, linesOf(103)),

    narratedRow(104),
    Screen,
    cell(277, 2, 0),
    mascotA(210, 250),
    bubbleUp(100, 205, 605, 50, 155, linesOf(104)),

    narratedRow(105),
    Screen,
    cell(277, 2, 0),
    mascotA(210, 250),
    bubbleUp(100, 205, 335, 50, 155, linesOf(105)),

    // The five octave cells light up one after the other and stay lit.
    narratedRow(106),
    Screen,
    everyTick(set(DemoGridLevel, 1)),
    during(12345, 12563, cell(4, 2, 0)),
    during(12355, 12563, cell(5, 2, 0)),
    during(12365, 12563, cell(6, 2, 0)),
    during(12375, 12563, cell(3, 2, 0)),
    during(12385, 12563, cell(2, 2, 0)),
    mascotA(210, 250),
    bubbleUp(100, 185, 420, 70, 155, linesOf(106)),

    narratedRow(107),
    set(DemoGridLevel, 3),
    Screen,
    mascotA(210, 250),
    bubbleUp(100, 185, 435, 70, 155, linesOf(107)),

    narratedRow(108),
    Screen,
    MinorThird,
    arrow(120, 440, 294, 440),
    BackToTheStart,
    mascotA(180, 250),
    bubbleUp(100, 205, 600, 50, 155, linesOf(108)),

    // The multiples of 300 cents from C4: minor third, tritone, major sixth, octave.
    narratedRow(109),
    Screen,
    cell(24, 1, 3),
    during(12927, 12974, MinorThird),
    during(12927, 12974, arrow(120, 440, 294, 440)),
    during(12927, 12974, BackToTheStart),
    during(12927, 12974, mascotA(180, 250)),
    during(12975, 13000, cell(25, 2, 0)),
    during(12975, 13000, MinorThird),
    during(12975, 13000, arrow(120, 440, 294, 440)),
    during(12975, 13000, BackToTheStart),
    during(12975, 13000, mascotA(252, 250)),
    during(13001, 13022, cell(26, 2, 0)),
    during(13001, 13022, intervalBox(260, 135, "tritone", "6 half-steps")),
    during(13001, 13022, arrow(120, 440, 528, 440)),
    during(13001, 13022, BackToTheStart),
    during(13001, 13022, mascotA(484, 250)),
    during(13023, 13050, cell(27, 2, 0)),
    during(13023, 13050, intervalBox(360, 135, "Major 6", "9 half-steps")),
    during(13023, 13050, arrow(120, 440, 756, 440)),
    during(13023, 13050, BackToTheStart),
    during(13023, 13050, mascotA(716, 250)),
    during(13051, 13078, cell(28, 2, 0)),
    during(13051, 13078, intervalBox(460, 155, "octave", "12 half-steps")),
    during(13051, 13078, arrow(120, 440, 984, 440)),
    during(13051, 13078, BackToTheStart),
    during(13051, 13078, mascotA(948, 250)),
    bubbleUp(100, 205, 465, 50, 155, linesOf(109)),

    // Beyond the octave: the compound intervals up to two octaves.
    lastNarratedRow(110),
    Screen,
    cell(24, 1, 3),
    during(13079, 13094, cell(28, 2, 0)),
    during(13079, 13094, compoundBox("octave", "12 half-steps")),
    during(13079, 13094, arrow(120, 440, 984, 440)),
    during(13079, 13094, BackToTheStart),
    during(13095, 13109, cell(29, 2, 0)),
    during(13095, 13109, compoundBox("octave + minor third", "15 half-steps")),
    during(13095, 13109, FirstOctaveBack),
    during(13095, 13109, arrow(63, 600, 294, 600)),
    during(13110, 13124, cell(30, 2, 0)),
    during(13110, 13124, compoundBox("octave + tritone", "18 half-steps")),
    during(13110, 13124, FirstOctaveBack),
    during(13110, 13124, arrow(63, 600, 528, 600)),
    during(13125, 13139, cell(31, 2, 0)),
    during(13125, 13139, compoundBox("octave + major sixth", "21 half-steps")),
    during(13125, 13139, FirstOctaveBack),
    during(13125, 13139, arrow(63, 600, 756, 600)),
    during(13140, 13197, cell(32, 2, 0)),
    during(13140, 13197, compoundBox("octave + octave", "24 half-steps")),
    during(13140, 13197, FirstOctaveBack),
    during(13140, 13197, arrow(63, 600, 984, 600)),
    mascotA(520, 250),
    bubbleUp(440, 205, 415, 50, 155, linesOf(110)),
    at(13197, endChapter()),
};

}  // namespace

std::span<const ScriptStep> firstStepsScript() { return Steps10; }

}  // namespace intro
