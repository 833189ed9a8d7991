#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "ZelvaroOctaveSelection" (state 20): ticks 9511..11639.
constexpr ScriptStep Steps20[] {
    row(9511, 9574),         loadPictures(IntroPictureSet::Images44),
    startClip(240),          row(9575, 9678),
    startClip(241),          row(9679, 9783),
    startClip(242),          row(9784, 9875),
    stopNarration(),         at(9800, startClip(2)),
    at(9827, startClip(2)),  at(9854, startClip(2)),
    row(9876, 10037),        startClip(243),
    row(10038, 10180),       startClip(244),
    row(10181, 10281),       startClip(245),
    row(10282, 10362),       startClip(246),
    row(10363, 10406),       startClip(247),
    row(10407, 10523),       startClip(248),
    row(10524, 10645),       startClip(249),
    row(10646, 10681),       at(10652, startClip(2)),
    at(10670, startClip(2)), row(10682, 10751),
    startClip(250),          row(10752, 10769),
    at(10758, startClip(2)), row(10770, 10965),
    startClip(251),          row(10966, 11031),
    startClip(252),          row(11032, 11194),
    startClip(253),          row(11195, 11296),
    startClip(254),          row(11297, 11489),
    startClip(255),          row(11490, 11599),
    startClip(256),          row(11600, 11639),
    stopNarration(),         at(11639, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroOctaveSelectionScript() { return Steps20; }

}  // namespace intro
