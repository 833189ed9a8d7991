/*
 * Scripts chapter state 19, ticks 6996..9510. The first row sets the demo widgets and values, and
 * a circle marks the box. A six-tick row swaps that circle for a blue one of the same size while
 * clip 2 plays. Later rows show one of two pictures alongside their clips.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The circle around the box beside "EasyTest: " and the loudspeaker pictures.
constexpr ScriptStep EasyTestCircle = ellipse(810, 140, 50, 20, 20, 3);
// Drawn at the same position as HousingPicture; only the third value picks the picture, and it is
// shown in rows 7472..8012.
constexpr ScriptStep LaptopPicture = draw(DrawKind::Picture54Choice, {155, 100, 1});
// Shown from row 8013..8207 to the chapter's end; like the other drawings here, it is repeated in
// each row that should show it.
constexpr ScriptStep HousingPicture = draw(DrawKind::Picture54Choice, {155, 100, 2});

// "VeskonTestEasyTest" (state 19): ticks 6996..9510. The last clip's row runs up to the chapter
// change.
constexpr ScriptStep Steps19[] {
    // The first row carries the whole demo widget setup together with the pictures and clip 224.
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
    EasyTestCircle,
    row(7115, 7193),
    startClip(225),
    EasyTestCircle,
    // The click that ticks the box.
    row(7194, 7199),
    startClip(2),
    blueEllipse(810, 140, 50, 20, 20, 3),
    row(7200, 7308),
    startClip(226),
    EasyTestCircle,
    row(7309, 7471),
    startClip(227),
    row(7472, 7542),
    startClip(228),
    LaptopPicture,
    row(7543, 7706),
    startClip(229),
    LaptopPicture,
    row(7707, 7834),
    startClip(230),
    LaptopPicture,
    row(7835, 8012),
    startClip(231),
    LaptopPicture,
    row(8013, 8207),
    startClip(232),
    HousingPicture,
    row(8208, 8453),
    startClip(233),
    HousingPicture,
    row(8454, 8592),
    startClip(234),
    HousingPicture,
    ellipse(270, 180, 40, 25, 25, 3),
    row(8593, 8779),
    startClip(235),
    HousingPicture,
    row(8780, 8944),
    startClip(236),
    HousingPicture,
    row(8945, 9128),
    startClip(237),
    HousingPicture,
    row(9129, 9280),
    startClip(238),
    HousingPicture,
    row(9281, 9510),
    startClip(239),
    HousingPicture,
    at(9510, endChapter()),
};

}  // namespace

std::span<const ScriptStep> veskonTestEasyTestScript() { return Steps19; }

}  // namespace intro
