/*
 * Scripts state 19 as one constant ScriptStep table returned by veskonTestEasyTestScript. Its
 * first row clears several demo values and widget flags. Every row then redraws the title and
 * FourthOption before its picture, ellipse, mascot and bubble. A short click row with clip 2
 * switches the title from FullTestTitle to EasyTestTitle, and every row after it keeps the ticked
 * title.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The circle around the box beside "EasyTest: " and the loudspeaker pictures.
constexpr ScriptStep EasyTestCircle = ellipse(810, 140, 50, 20, 20, 3);
// Both picture steps use the same place and differ only in choice 1 or 2. The laptop rows run for
// clips 228 to 231, and the housing rows from clip 232 to the end.
constexpr ScriptStep LaptopPicture = draw(DrawKind::Picture54Choice, {155, 100, 1});
constexpr ScriptStep HousingPicture = draw(DrawKind::Picture54Choice, {155, 100, 2});

// The title with the box beside "EasyTest: " unticked (kind 1) or ticked (kind 3), and the option
// list that every row draws after it.
constexpr ScriptStep FullTestTitle = testTitle(1);
// Kind 3 appears only from the click row on; the rows for clips 224 and 225 use kind 1.
constexpr ScriptStep EasyTestTitle = testTitle(3);
// Drawn in every row of the chapter, right after the title.
constexpr ScriptStep FourthOption = optionList(4);

// "VeskonTestEasyTest" (state 19): ticks 6996..9510. The last clip's row runs up to the chapter
// change.
constexpr ScriptStep Steps19[] {
    // Before the first draw, the identify-distance, grid-position and distance-test box flags are
    // set to 1 and the four related values to 0, so the first frame draws with these values. The
    // row then starts clip 224 and circles the easy-test box.
    row(6996, 7114),
    loadPictures(IntroPictureSet::Images44),
    startClip(224),
    setWidgetFlag(DemoIdentifyDistanceBox, 1),
    set(DemoIdentifyDistance, 0),
    set(DemoAddTest, 0),
    setWidgetFlag(DemoShowGridPositionBox, 1),
    setWidgetFlag(DemoDistanceTestBox, 1),
    set(DemoDistanceTest, 0),
    set(DemoDoDistanceTest, 0),
    FullTestTitle,
    FourthOption,
    EasyTestCircle,
    mascotB(810, 70),
    bubbleDown(500, 230, 550, 50, 415, linesOf(224)),
    narratedRow(225),
    FullTestTitle,
    FourthOption,
    EasyTestCircle,
    mascotB(870, 200),
    bubbleDown(900, 360, 285, 50, 75, linesOf(225)),
    // The click that ticks the box.
    row(7194, 7199),
    startClip(2),
    EasyTestTitle,
    FourthOption,
    blueEllipse(810, 140, 50, 20, 20, 3),
    mascotB(870, 200),
    narratedRow(226),
    EasyTestTitle,
    FourthOption,
    EasyTestCircle,
    mascotB(870, 320),
    bubbleDown(900, 480, 340, 70, 75, linesOf(226)),
    narratedRow(227),
    EasyTestTitle,
    FourthOption,
    mascotB(900, 320),
    bubbleDown(880, 480, 380, 70, 95, linesOf(227)),
    narratedRow(228),
    EasyTestTitle,
    FourthOption,
    LaptopPicture,
    mascotB(610, 260),
    bubbleDown(700, 420, 220, 50, 15, linesOf(228)),
    narratedRow(229),
    EasyTestTitle,
    FourthOption,
    LaptopPicture,
    mascotB(610, 260),
    bubbleDown(340, 420, 630, 50, 375, linesOf(229)),
    narratedRow(230),
    EasyTestTitle,
    FourthOption,
    LaptopPicture,
    mascotB(640, 260),
    bubbleDown(340, 420, 505, 50, 375, linesOf(230)),
    narratedRow(231),
    EasyTestTitle,
    FourthOption,
    LaptopPicture,
    mascotB(640, 100),
    bubbleDown(700, 265, 575, 50, 45, linesOf(231)),
    narratedRow(232),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(640, 260),
    bubbleDown(340, 425, 710, 50, 405, linesOf(232)),
    narratedRow(233),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(640, 140),
    bubbleDown(700, 305, 525, 70, 35, linesOf(233)),
    narratedRow(234),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    ellipse(270, 180, 40, 25, 25, 3),
    mascotB(640, 60),
    bubbleDown(700, 225, 470, 50, 35, linesOf(234)),
    narratedRow(235),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(670, 60),
    bubbleDown(700, 225, 445, 70, 35, linesOf(235)),
    narratedRow(236),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(670, 60),
    bubbleDown(700, 225, 460, 70, 35, linesOf(236)),
    narratedRow(237),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(670, 60),
    bubbleDown(700, 225, 400, 70, 35, linesOf(237)),
    narratedRow(238),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(670, 60),
    bubbleDown(700, 225, 470, 50, 35, linesOf(238)),
    lastNarratedRow(239),
    EasyTestTitle,
    FourthOption,
    HousingPicture,
    mascotB(670, 60),
    bubbleDown(700, 225, 550, 70, 35, linesOf(239)),
    at(9510, endChapter()),
};

}  // namespace

// Steps19 has static storage, so the returned span stays valid.
std::span<const ScriptStep> veskonTestEasyTestScript() { return Steps19; }

}  // namespace intro
