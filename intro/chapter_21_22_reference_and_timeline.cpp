/*
 * Scripts states 21 and 22 as two constant ScriptStep tables, each returned as a span. State 21
 * draws the lesson-choice title with FifthOption, switches once to a grid screen to show the fixed
 * reference, then opens the fixed-note list and sets its caption. Its final row already draws
 * SixthOption, which every row of state 22 uses, and state 22 starts on the next tick, 12696 after
 * 12695. State 22 moves from the title to the timeline and day pages, then sets grid level 5 and
 * reference cell 91 again, after state 21 set 7 and 292.
 */
#include "frame/toolkit/popup_list.h"
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"
#include "lessons/lesson_choice_screen.h"

namespace intro {

namespace {

// The lesson-choice mock-up with octave 4 selected, and the option board.
constexpr ScriptStep OctaveFourTitle = testTitle(6);
constexpr ScriptStep FifthOption = optionList(5);
// First used in the last row of state 21, so the option board stays the same across the switch to
// state 22.
constexpr ScriptStep SixthOption = optionList(6);

// From a third of a half-step below F4 to the nearest equal-tempered note, on grid level 7.
constexpr ScriptStep ToEqualTemperedArrow = arrow(RedArrow, 380, 440, 446, 440, 3);

// The fixed-note list drawn open over the title: the shared popup list is open only while the
// title is drawn.
constexpr ScriptStep OpenPopup = everyTick(set(PopupOpen, 1));
// Wrapped in everyTick like OpenPopup. In the click row both run only from tick 12382, the click
// tick, so the list shows from then on.
constexpr ScriptStep ClosePopup = everyTick(set(PopupOpen, 0));

// "ZelvaroFixedReference" (state 21): ticks 11640..12695.
constexpr ScriptStep Steps21[] {
    // At tick 11747 the click clip and four settings land in the same frame: the fixed note
    // becomes 74 with caption "No", and the equal-tempered flag and box change. The caption turns
    // to "C4" in the clip-263 row. The clip-260 row sets the reference cell to 292, the cell the
    // clip-259 row lights during 11969..12087.
    row(11640, 11740),
    loadPictures(IntroPictureSet::Images44),
    startClip(257),
    OctaveFourTitle,
    FifthOption,
    mascotB(770, 50),
    bubbleDown(500, 215, 420, 50, 365, linesOf(257)),
    row(11741, 11752),
    at(11747, startClip(2)),
    at(11747, set(DemoEqualTemperedCenter, 1)),
    at(11747, setWidgetFlag(DemoEqualTemperedBox, 0)),
    at(11747, set(DemoFixedNote, 74)),
    at(11747, setWidgetCaption(DemoFixedNoteDropDown, "No")),
    OctaveFourTitle,
    FifthOption,
    mascotB(770, 50),
    narratedRow(258),
    OctaveFourTitle,
    FifthOption,
    mascotB(770, 50),
    bubbleDown(400, 215, 630, 70, 445, linesOf(258)),
    narratedRow(259),
    set(OctaveMask, 15),
    set(DemoGridLevel, 7),
    testScreen(1, tickValue()),
    cell(291, 6, 3),
    during(11969, 12087, cell(292, 1, 3)),
    during(11969, 12087, ToEqualTemperedArrow),
    FifthOption,
    mascotB(410, 260),
    bubbleUp(100, 215, 650, 50, 385, linesOf(259)),
    narratedRow(260),
    set(DemoReferenceCell, 292),
    testScreen(4),
    ToEqualTemperedArrow,
    FifthOption,
    mascotB(440, 260),
    bubbleUp(100, 195, 450, 70, 385, linesOf(260)),
    narratedRow(261),
    OctaveFourTitle,
    FifthOption,
    mascotB(930, 50),
    bubbleDown(850, 215, 395, 50, 185, linesOf(261)),
    // The fixed-note list opened by a click.
    row(12376, 12387),
    at(12382, startClip(2)),
    during(12382, 12387, OpenPopup),
    during(12382, 12387, fixedNoteList(0)),
    during(12382, 12387, OctaveFourTitle),
    during(12382, 12387, ClosePopup),
    OctaveFourTitle,
    FifthOption,
    mascotB(930, 50),
    narratedRow(262),
    OpenPopup,
    fixedNoteList(3),
    OctaveFourTitle,
    ClosePopup,
    FifthOption,
    mascotB(930, 50),
    bubbleDown(850, 215, 280, 70, 185, linesOf(262)),
    narratedRow(263),
    setWidgetCaption(DemoFixedNoteDropDown, "C4"),
    OctaveFourTitle,
    FifthOption,
    mascotB(960, 50),
    bubbleDown(810, 215, 390, 70, 215, linesOf(263)),
    row(12656, 12695),
    stopNarration(),
    OctaveFourTitle,
    SixthOption,
    mascotB(960, 50),
    at(12695, endChapter()),
};

// "ZelvaroTimeLine" (state 22): ticks 12696..13813.
constexpr ScriptStep Steps22[] {
    // The statistics button goes to state 1 at the click, tick 12981, and back to 0 at 12986, the
    // last tick of that row. The closing row sets grid level 5 and reference cell 91 before
    // testScreen(1), replacing the 7 and 292 set during state 21.
    row(12696, 12866),
    loadPictures(IntroPictureSet::Images44),
    startClip(264),
    OctaveFourTitle,
    SixthOption,
    mascotB(230, 45),
    bubbleDown(100, 210, 550, 50, 205, linesOf(264)),
    narratedRow(265),
    OctaveFourTitle,
    SixthOption,
    mascotB(200, 45),
    bubbleDown(100, 210, 370, 50, 205, linesOf(265)),
    // The pointer on "Statistics last test" and its click.
    row(12975, 12986),
    at(12981, startClip(2)),
    at(12981, setWidgetState(DemoStatisticsButton, 1)),
    at(12986, setWidgetState(DemoStatisticsButton, 0)),
    OctaveFourTitle,
    SixthOption,
    mascotB(200, 45),
    narratedRow(266),
    timelinePage(),
    SixthOption,
    mascotB(610, 190),
    bubbleUp(500, 145, 450, 50, 155, linesOf(266)),
    narratedRow(267),
    timelinePage(),
    SixthOption,
    mascotB(610, 190),
    bubbleUp(500, 145, 400, 50, 155, linesOf(267)),
    narratedRow(268),
    timelinePage(),
    SixthOption,
    mascotB(610, 190),
    bubbleUp(500, 165, 410, 30, 155, linesOf(268)),
    narratedRow(269),
    timelinePage(),
    SixthOption,
    mascotB(610, 190),
    bubbleUp(500, 165, 245, 30, 155, linesOf(269)),
    narratedRow(270),
    timelinePage(),
    SixthOption,
    mascotB(790, 200),
    bubbleUp(750, 175, 380, 30, 115, linesOf(270)),
    narratedRow(271),
    timelinePage(),
    SixthOption,
    mascotB(700, 190),
    bubbleUp(620, 145, 300, 50, 155, linesOf(271)),
    narratedRow(272),
    timelinePage(),
    ellipse(620, 39, 50, 160, 20, 3),
    SixthOption,
    mascotB(750, -30),
    bubbleDown(650, 135, 335, 50, 185, linesOf(272)),
    narratedRow(273),
    dayPage(),
    SixthOption,
    mascotB(610, 60),
    bubbleDown(400, 215, 320, 50, 275, linesOf(273)),
    narratedRow(274),
    dayPage(),
    SixthOption,
    mascotB(610, 60),
    bubbleDown(400, 215, 430, 50, 285, linesOf(274)),
    row(13774, 13813),
    stopNarration(),
    set(DemoGridLevel, 5),
    set(DemoReferenceCell, 91),
    testScreen(1),
    mascotB(610, 60),
    at(13813, endChapter()),
};

}  // namespace

// Both arrays have static storage, so the returned spans stay valid.
std::span<const ScriptStep> zelvaroFixedReferenceScript() { return Steps21; }
std::span<const ScriptStep> zelvaroTimeLineScript() { return Steps22; }

}  // namespace intro
