/*
 * Holds the step tables for chapter states 21 and 22, ticks 11640..12695 and 12696..13813. Besides
 * clips, they set shared demo values and widget flags, captions and states, several of them at the
 * tick where clip 2 plays.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"
#include "lessons/lesson_choice_screen.h"

namespace intro {

namespace {

// From a third of a half-step below F4 to the nearest equal-tempered note, on grid level 7.
constexpr ScriptStep ToEqualTemperedArrow = arrow(RedArrow, 380, 440, 446, 440, 3);

// "ZelvaroFixedReference" (state 21): ticks 11640..12695.
constexpr ScriptStep Steps21[] {
    // At 11747, six ticks into the 12-tick row 11741..11752, clip 2 and four widget changes fire
    // together, including fixed note 74 and its caption. Row 11929..12087 adds cell 292 and the
    // arrow only from 11969, 40 ticks in, and the next row keeps the arrow with reference cell
    // 292.
    row(11640, 11740),
    loadPictures(IntroPictureSet::Images44),
    startClip(257),
    row(11741, 11752),
    at(11747, startClip(2)),
    at(11747, set(DemoEqualTemperedCenter, 1)),
    at(11747, setWidgetFlag(DemoEqualTemperedBox, 0)),
    at(11747, set(DemoFixedNote, 74)),
    at(11747, setWidgetCaption(DemoFixedNoteDropDown, "No")),
    row(11753, 11928),
    startClip(258),
    row(11929, 12087),
    startClip(259),
    set(OctaveMask, 15),
    set(DemoGridLevel, 7),
    cell(291, 6, 3),
    during(11969, 12087, cell(292, 1, 3)),
    during(11969, 12087, ToEqualTemperedArrow),
    row(12088, 12277),
    startClip(260),
    set(DemoReferenceCell, 292),
    ToEqualTemperedArrow,
    row(12278, 12375),
    startClip(261),
    // The fixed-note list opened by a click.
    row(12376, 12387),
    at(12382, startClip(2)),
    row(12388, 12482),
    startClip(262),
    row(12483, 12655),
    startClip(263),
    setWidgetCaption(DemoFixedNoteDropDown, "C4"),
    row(12656, 12695),
    stopNarration(),
    at(12695, endChapter()),
};

// "ZelvaroTimeLine" (state 22): ticks 12696..13813.
constexpr ScriptStep Steps22[] {
    // The statistics button state goes to 1 with clip 2 at 12981 and back to 0 at 12986, the last
    // tick of its row. The last row stops narration and leaves grid level 5 and reference cell 91
    // set as the chapter ends at 13813.
    row(12696, 12866),
    loadPictures(IntroPictureSet::Images44),
    startClip(264),
    row(12867, 12974),
    startClip(265),
    // The pointer on "Statistics last test" and its click.
    row(12975, 12986),
    at(12981, startClip(2)),
    at(12981, setWidgetState(DemoStatisticsButton, 1)),
    at(12986, setWidgetState(DemoStatisticsButton, 0)),
    row(12987, 13104),
    startClip(266),
    row(13105, 13191),
    startClip(267),
    row(13192, 13252),
    startClip(268),
    row(13253, 13301),
    startClip(269),
    row(13302, 13371),
    startClip(270),
    row(13372, 13470),
    startClip(271),
    row(13471, 13587),
    startClip(272),
    ellipse(620, 39, 50, 160, 20, 3),
    row(13588, 13672),
    startClip(273),
    row(13673, 13773),
    startClip(274),
    row(13774, 13813),
    stopNarration(),
    set(DemoGridLevel, 5),
    set(DemoReferenceCell, 91),
    at(13813, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroFixedReferenceScript() { return Steps21; }
std::span<const ScriptStep> zelvaroTimeLineScript() { return Steps22; }

}  // namespace intro
