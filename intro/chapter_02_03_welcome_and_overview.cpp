#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"
#include "lessons/lesson_choice_screen.h"

namespace intro {

namespace {

constexpr ScriptStep Title = draw(DrawKind::LargeText, {40, 660}, {"Zelvaro", "", ""});
constexpr ScriptStep Picture = draw(DrawKind::Picture54, {30, 120});
constexpr ScriptStep OptionPage = testTitle(1);

// "Welcome" (state 2): ticks 1..1031. The loading of ticks 1..3 jumps to 54; the mascot greets
// beside the title, walks over to the option page's mock-up and clicks "Start Test" at 1025.
constexpr ScriptStep Steps2[] {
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

    row(66, 173),
    startClip(4),
    Title,
    Picture,
    mascotW(580, 390),
    bubbleDown(610, 555, 300, 70, 50, "Zelvaro is a training program", "that prepares you for ", "the Veskon Test."),

    row(174, 315),
    startClip(5),
    Title,
    Picture,
    mascotW(580, 390),
    bubbleDown(610, 555, 365, 70, 50, "Therefore, before I explain the ", "differences between the Veskon Test ",
               "and the training program Zelvaro,"),

    row(316, 376),
    startClip(6),
    Title,
    Picture,
    mascotW(580, 390),
    bubbleDown(610, 555, 290, 50, 50, "Let me give you an overview of  ", "the Veskon Test.", ""),

    // The walk over to the option page.
    row(377, 416),
    stopNarration(),
    Title,
    Picture,
    mascotW(linear(580, 360, 40), linear(390, -230, 40)),

    row(417, 586),
    startClip(7),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 410, 70, 170, "The Veskon Test is a relative pitch test",
               "that evaluates your ability to discriminate ", "relative pitch in a sensitivity grid."),

    row(587, 650),
    startClip(8),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 265, 50, 170, "Don't be misled ", "by the displayed Veskon.", ""),

    row(651, 710),
    startClip(9),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 230, 50, 170, "While this may seem like ", "an absolute pitch test,", ""),

    row(711, 771),
    startClip(10),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 275, 50, 170, "and you do have to click ", "the correct tone in the grid,", ""),

    row(772, 848),
    startClip(11),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 295, 50, 170, "which is an easy task for those ", "who possess absolute pitch,", ""),

    row(849, 993),
    startClip(12),
    OptionPage,
    mascotW(940, 160),
    bubbleDown(850, 325, 380, 70, 170, "the Veskon Test is in fact a relative", "pitch test, since you identify",
               "a tone relative to a given pitch."),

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

    row(1111, 1183),
    startClip(13),
    set(DemoTargetCell, 27),
    set(DemoReferenceCell, 27),
    testScreen(2, 40),
    mascotA(950, 68),
    bubbleDown(830, 235, 270, 50, 200, "The Veskon Test starts ", "by playing a reference tone.", ""),

    row(1184, 1285),
    startClip(14),
    testScreen(2, 40),
    ellipse(755, 430, 100, 40, 80),
    mascotA(720, 168),
    bubbleUp(640, 105, 315, 70, 150, "At the same time, ", "the position of the reference tone",
             "is also shown on the grid."),

    // The reference tone.
    row(1286, 1325),
    stopNarration(),
    set(DemoFineStepShift, 2),
    toneOfCellIn(DemoTargetCell),
    demoTestScreen(2, true, false, tickValue(-1286)),
    mascotA(750, 168),

    row(1326, 1478),
    startClip(15),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 105, 415, 70, 150, "With this reference tone in mind,", "your task is to identify a new pitch and",
             "click the appropriate pitch area in the grid."),

    row(1479, 1589),
    startClip(16),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 125, 350, 50, 150, "Your task is not to identify the tone ", "by means of absolute pitch techniques,",
             ""),

    row(1590, 1716),
    startClip(17),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 125, 415, 50, 150, "but to, through relative pitch techniques ",
             "identify the distance to the tone just heard.", ""),

    row(1717, 1841),
    startClip(18),
    testScreen(2, 40),
    mascotA(750, 168),
    bubbleUp(640, 125, 435, 50, 150, "Before the tone to identify is played, there is ",
             "a short pause, which allows you to get ready.", ""),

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

    row(1917, 1981),
    startClip(19),
    testScreen(4, 0),
    ellipse(70, 30, 30, 18, 18),
    mascotA(60, -42),
    bubbleDown(80, 125, 300, 50, 90, "As soon as the tone to identify  ", "starts playing,", ""),

    row(1982, 2024),
    startClip(20),
    testScreen(4, 0),
    ellipse(570, 28, 40, 120, 20),
    mascotA(660, -42),
    bubbleDown(720, 125, 235, 30, 60, "the timer starts running.", "", ""),

    row(2025, 2063),
    startClip(21),
    testScreen(4, 0),
    mascotA(690, -42),
    bubbleDown(720, 125, 290, 30, 60, "Moving the mouse over the grid,", "", ""),

    row(2064, 2116),
    startClip(22),
    set(DemoClickFlag, 1),
    set(DemoClickPhase, 1),
    set(DemoAnsweredCell, 19),
    set(DemoTimePhase, 2),
    testScreen(4, 0),
    mascotA(710, -42),
    bubbleDown(820, 125, 335, 30, 5, "highlights the selected pitch area.", "", ""),

    row(2117, 2285),
    startClip(23),
    set(DemoClickFlag, 0),
    set(DemoClickPhase, 1),
    set(DemoTimePhase, 0),
    testScreen(4, 0),
    ellipse(130, 700, 50, 120, 20),
    mascotA(180, 500),
    bubbleUp(200, 465, 495, 50, 60, "Here a grid sensitivity of 300 cents has been chosen.",
             "So, the comprised area is three half-steps.", ""),

    row(2286, 2372),
    startClip(24),
    testScreen(4, 0),
    mascotA(210, 500),
    bubbleUp(200, 465, 290, 50, 60, "Therefore, the highlighted area ", "jumps by three half-steps.", ""),

    row(2373, 2397),
    stopNarration(),
    testScreen(4, 0),
    mascotA(linear(220, 540, 25), linear(490, -250, 25)),
    at(2397, endChapter()),
};

}  // namespace

std::span<const ScriptStep> welcomeScript() { return Steps2; }
std::span<const ScriptStep> testProgramOverviewScript() { return Steps3; }

}  // namespace intro
