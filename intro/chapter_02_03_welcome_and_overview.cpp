/*
 * Scripts for the Welcome and Test Program Overview chapters, each a constant array of script
 * steps returned as a span by welcomeScript and testProgramOverviewScript. Each array is a run of
 * tick rows, row(first, last) or narratedRow(n), each followed by the steps drawn or run within
 * it. at(t, ...) limits a step to tick t. The shared Title, Picture and OptionPage steps are
 * listed again in each row that shows them. Each mascot walk uses linear values whose end point
 * equals the next row's fixed position, so a change to one position must be matched in its
 * neighbour.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"
#include "lessons/lesson_choice_screen.h"

namespace intro {

namespace {

// Drawn in every row up to and including the walk of ticks 377..416; from narratedRow(7) on,
// OptionPage takes the place of both Title and Picture.
constexpr ScriptStep Title = draw(DrawKind::LargeText, {40, 660}, {"Zelvaro", "", ""});
// The picture set Images54 is loaded at tick 3 of the preparation row, before the first row that
// draws this step.
constexpr ScriptStep Picture = draw(DrawKind::Picture54, {30, 120});
// Used from narratedRow(7) to the chapter's end, including the click rows in which
// DemoStartTestButton turns hovered at 1025 and idle again at 1030.
constexpr ScriptStep OptionPage = testTitle(1);

// "Welcome" (state 2): ticks 1..1031. The loading of ticks 1..3 jumps to 54; the mascot greets
// beside the title, walks over to the option page's mock-up and clicks "Start Test" at 1025.
constexpr ScriptStep Steps2[] {
    // Tick 0 gets a row with no steps of its own. Ticks 4..53 have no row at all, which is why the
    // preparation row jumps from 3 to 54. Its progress bar takes tickValue(-1) against 3, giving
    // 0, 1 and 2 at ticks 1, 2 and 3.
    row(0, 0),
    // The last loading steps of the preparation.
    row(1, 3),
    at(1, stopNarration()),
    at(1, stopSource(MusicSource)),
    at(2, loadPictures(IntroPictureSet::Images1)),
    at(3, loadPictures(IntroPictureSet::Images53)),
    at(3, loadPictures(IntroPictureSet::Images54)),
    at(3, loadPictures(IntroPictureSet::Images50)),
    at(3, restartGrid()),
    at(3, chordVoices(27)),
    at(3, jumpTo(54)),
    draw(DrawKind::ProgressBar, {tickValue(-1), 3}),

    row(54, 63),
    stopNarration(),
    Title,
    Picture,
    mascotW(580, 390),

    row(64, 65),
    stopNarration(),
    Title,
    Picture,
    mascotW(580, 390),

    narratedRow(4),
    Title,
    Picture,
    mascotW(580, 390),
    bubbleDown(610, 555, 300, 70, 50, linesOf(4)),

    narratedRow(5),
    Title,
    Picture,
    mascotW(580, 390),
    bubbleDown(610, 555, 365, 70, 50, linesOf(5)),

    narratedRow(6),
    Title,
    Picture,
    mascotW(580, 390),
    bubbleDown(610, 555, 290, 50, 50, linesOf(6)),

    // The walk over to the option page.
    row(377, 416),
    stopNarration(),
    Title,
    Picture,
    mascotW(linear(580, 360, 40), linear(390, -230, 40)),

    narratedRow(7),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 410, 70, 170, linesOf(7)),

    narratedRow(8),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 265, 50, 170, linesOf(8)),

    narratedRow(9),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 230, 50, 170, linesOf(9)),

    narratedRow(10),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 275, 50, 170, linesOf(10)),

    narratedRow(11),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 295, 50, 170, linesOf(11)),

    narratedRow(12),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 380, 70, 170, linesOf(12)),

    // Down to the "Start Test" button, which lights up under the click.
    row(994, 1018),
    stopNarration(),
    OptionPage,
    mascotW(linear(940, 10, 25), linear(160, -92, 25)),

    row(1019, 1030),
    at(1025, startClip(MouseClickClip)),
    at(1025, setWidgetState(DemoStartTestButton, WidgetHovered)),
    at(1030, setWidgetState(DemoStartTestButton, WidgetIdle)),
    OptionPage,
    mascotW(920, 68),

    row(1031, 1031),
    endChapter(),
    OptionPage,
    mascotW(950, 68),
};

// "Test Program Overview" (state 3): ticks 1071..2397. One test step on the demonstration test
// screen: the reference and its place on the grid, the task, the count-in, the timer and the
// highlight that follows the pointer in steps of 300 cents.
constexpr ScriptStep Steps3[] {
    // Every demo setting is set at 1071, the row's first tick, so the test screen already sees
    // them when it is first drawn. The jump at 1073 leaves this row for 1111, so of its ticks only
    // 1071..1073 are reached. DemoFineStepShift 2, set before the reference tone, is the one shift
    // for which fineLevelCellLayout narrows neither sub-cell. The last walk ends at 760, 240 (220
    // + 540, 490 - 250), the position where the next chapter's first row places the mascot.
    row(1071, 1110),
    at(1071, stopNarration()),
    at(1071, stopSource(MusicSource)),
    at(1071, set(OctaveMask, 15)),
    at(1071, set(DemoShownTime, 4444)),
    at(1071, set(DemoTimeoutFlag, 0)),
    at(1071, set(DemoTimePhase, 0)),
    at(1071, set(DemoGridLevel, 3)),
    at(1071, set(DemoAllowedErrors, 1)),
    at(1071, set(DemoDistanceTest, 0)),
    at(1071, set(DemoTestShowGridPosition, 0)),
    at(1071, set(DemoEqualTemperedCenter, 0)),
    at(1071, set(DemoFixedNote, 74)),
    at(1072, loadPictures(IntroPictureSet::Images44)),
    at(1073, jumpTo(1111)),
    testScreen(1, tickValue()),
    mascotA(950, 68),

    narratedRow(13),
    set(DemoTargetCell, 27),
    set(DemoReferenceCell, 27),
    testScreen(2, 40),
    mascotA(950, 68),
    bubbleDown(830, 235, 270, 50, 200, linesOf(13)),

    narratedRow(14),
    testScreen(2, 40),
    ellipse(755, 430, 100, 40, 80),
    mascotA(720, 168),
    bubbleUp(640, 105, 315, 70, 150, linesOf(14)),

    // The reference tone.
    row(1286, 1325),
    stopNarration(),
    set(DemoFineStepShift, 2),
    toneOfCellIn(DemoTargetCell),
    demoTestScreen(2, true, false, tickValue(-1286)),
    mascotA(750, 168),

    narratedRow(15),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 105, 415, 70, 150, linesOf(15)),

    narratedRow(16),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 125, 350, 50, 150, linesOf(16)),

    narratedRow(17),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 125, 415, 50, 150, linesOf(17)),

    narratedRow(18),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 125, 435, 50, 150, linesOf(18)),

    // The count-in "Ready", "Set", "Go!".
    row(1842, 1891),
    stopNarration(),
    testScreen(3, tickValue(-1842)),
    mascotA(750, 168),

    row(1892, 1916),
    stopNarration(),
    set(DemoTimePhase, 0),
    set(DemoClickFlag, 0),
    set(DemoPointerFlag, 0),
    testScreen(4, 0),
    mascotA(linear(750, -690, 25), linear(168, -210, 25)),

    narratedRow(19),
    testScreen(4, 0),
    ellipse(70, 30, 30, 18, 18),
    mascotA(60, -42),
    bubbleDown(80, 125, 300, 50, 90, linesOf(19)),

    narratedRow(20),
    testScreen(4, 0),
    ellipse(570, 28, 40, 120, 20),
    mascotA(660, -42),
    bubbleDown(720, 125, 235, 30, 60, linesOf(20)),

    narratedRow(21),
    testScreen(4, 0),
    mascotA(690, -42),
    bubbleDown(720, 125, 290, 30, 60, linesOf(21)),

    narratedRow(22),
    set(DemoClickFlag, 1),
    set(DemoClickPhase, 1),
    set(DemoAnsweredCell, 19),
    set(DemoTimePhase, 2),
    testScreen(4, 0),
    mascotA(710, -42),
    bubbleDown(820, 125, 335, 30, 5, linesOf(22)),

    narratedRow(23),
    set(DemoClickFlag, 0),
    set(DemoClickPhase, 1),
    set(DemoTimePhase, 0),
    testScreen(4, 0),
    ellipse(130, 700, 50, 120, 20),
    mascotA(180, 500),
    bubbleUp(200, 465, 495, 50, 60, linesOf(23)),

    narratedRow(24),
    testScreen(4, 0),
    mascotA(210, 500),
    bubbleUp(200, 465, 290, 50, 60, linesOf(24)),

    row(2373, 2397),
    stopNarration(),
    testScreen(4, 0),
    mascotA(linear(220, 540, 25), linear(490, -250, 25)),
    at(2397, endChapter()),
};

}  // namespace

// Both functions return views over namespace-scope arrays with static storage, so the spans stay
// valid for the whole run of the program.
std::span<const ScriptStep> welcomeScript() { return Steps2; }
std::span<const ScriptStep> testProgramOverviewScript() { return Steps3; }

}  // namespace intro
