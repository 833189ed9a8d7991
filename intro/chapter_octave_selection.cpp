#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"
#include "lessons/lesson_choice_screen.h"

namespace intro {

namespace {

// On grid level 3 each cell is a minor third: cells 16..32 are the answer locations of the four
// octaves C2..C6, cells 24..28 those of octave 4.
constexpr ScriptStep AllOctavesCells = cells(16, 32, 2, 3);
constexpr ScriptStep OctaveFourCells = cells(24, 28, 2, 3);

// The red arrows of the minor-third multiples, in front of the panel.
constexpr ScriptStep thirdsArrow(int32_t x1, int32_t y1, int32_t x2) { return arrow(RedArrow, x1, y1, x2, y1, 3, -3); }

// "ZelvaroOctaveSelection" (state 20): ticks 9511..11639. It writes the shared OctaveMask, which the
// demonstration test screen draws its octave picture from.
constexpr ScriptStep Steps20[] {
    row(9511, 9574),
    loadPictures(IntroPictureSet::Images44),
    startClip(240),
    ellipse(810, 140, 50, 20, 20, 3),
    row(9575, 9678),
    startClip(241),
    ellipse(690, 145, 50, 140, 20, 3),
    row(9679, 9783),
    startClip(242),
    // Three clicks narrow the octaves to octave 4.
    row(9784, 9875),
    stopNarration(),
    at(9800, startClip(2)),
    at(9827, startClip(2)),
    at(9854, startClip(2)),
    row(9876, 10037),
    startClip(243),
    setWidgetFlag(DemoDistanceTestBox, 1),
    set(DemoDistanceTest, 0),
    set(DemoDoDistanceTest, 0),
    set(DemoGridLevel, 3),
    AllOctavesCells,
    row(10038, 10180),
    startClip(244),
    set(OctaveMask, 2),
    OctaveFourCells,
    // Multiples of minor thirds from various starting locations, up and down.
    row(10181, 10281),
    startClip(245),
    set(OctaveMask, 15),
    set(DemoReferenceCell, 24),
    AllOctavesCells,
    thirdsArrow(170, 400, 63),
    thirdsArrow(170, 400, 294),
    thirdsArrow(410, 400, 294),
    thirdsArrow(410, 400, 526),
    thirdsArrow(650, 400, 526),
    thirdsArrow(650, 400, 759),
    thirdsArrow(890, 400, 759),
    thirdsArrow(890, 400, 985),
    thirdsArrow(410, 320, 63),
    thirdsArrow(410, 320, 526),
    thirdsArrow(650, 240, 63),
    thirdsArrow(650, 240, 759),
    thirdsArrow(890, 160, 63),
    thirdsArrow(890, 160, 985),
    row(10282, 10362),
    startClip(246),
    at(10282, set(DemoReferenceCell, 24)),
    at(10302, set(DemoReferenceCell, 25)),
    at(10317, set(DemoReferenceCell, 26)),
    at(10332, set(DemoReferenceCell, 27)),
    at(10347, set(DemoReferenceCell, 28)),
    AllOctavesCells,
    row(10363, 10406),
    startClip(247),
    set(DemoReferenceCell, 26),
    AllOctavesCells,
    arrow(RedArrow, 510, 440, 670, 440, 3),
    during(10382, 10406, arrow(RedArrow, 510, 440, 350, 440, 3)),
    redLine(530, 410, 530, 470, 2, -5),
    row(10407, 10523),
    startClip(248),
    set(OctaveMask, 2),
    OctaveFourCells,
    row(10524, 10645),
    startClip(249),
    // Two clicks move the selection to octave 5, a third adds octave 4.
    row(10646, 10681),
    at(10652, startClip(2)),
    at(10670, startClip(2)),
    row(10682, 10751),
    startClip(250),
    row(10752, 10769),
    at(10758, startClip(2)),
    row(10770, 10965),
    startClip(251),
    row(10966, 11031),
    startClip(252),
    row(11032, 11194),
    startClip(253),
    row(11195, 11296),
    startClip(254),
    row(11297, 11489),
    startClip(255),
    row(11490, 11599),
    startClip(256),
    row(11600, 11639),
    stopNarration(),
    at(11639, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroOctaveSelectionScript() { return Steps20; }

}  // namespace intro
