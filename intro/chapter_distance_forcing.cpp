/*
 * Holds the step table for chapter state 17, ticks 483..4165, the second chapter of lecture part
 * B, whose ticks follow state 16's 1..482.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "ZelvaroDistanceForcing" (state 17): ticks 483..4165.
constexpr ScriptStep Steps17[] {
    // Steps belong to the row before them, so each left-column entry acts in the row on the line
    // above. The 12-tick rows 621..632, 3498..3509 and 3911..3922 each play clip 2 six ticks in,
    // e.g. 621 + 6 = 627. Rows 750..814, 3851..3910 and 4126..4165 stop narration instead of
    // starting a clip, and the last of them ends the chapter at 4165, the table's last tick.
    row(483, 620),          loadPictures(IntroPictureSet::Images44),
    startClip(171),         row(621, 632),
    at(627, startClip(2)),  row(633, 749),
    startClip(172),         row(750, 814),
    stopNarration(),        row(815, 914),
    startClip(173),         row(915, 1031),
    startClip(174),         row(1032, 1205),
    startClip(175),         row(1206, 1259),
    startClip(176),         row(1260, 1359),
    startClip(177),         row(1360, 1424),
    startClip(178),         row(1425, 1521),
    startClip(179),         row(1522, 1688),
    startClip(180),         row(1689, 1792),
    startClip(181),         row(1793, 1905),
    startClip(182),         row(1906, 2018),
    startClip(183),         row(2019, 2139),
    startClip(184),         row(2140, 2188),
    startClip(185),         row(2189, 2345),
    startClip(186),         row(2346, 2425),
    startClip(187),         row(2426, 2547),
    startClip(188),         row(2548, 2632),
    startClip(189),         row(2633, 2811),
    startClip(190),         row(2812, 2978),
    startClip(191),         row(2979, 3113),
    startClip(192),         row(3114, 3215),
    startClip(193),         row(3216, 3294),
    startClip(194),         row(3295, 3497),
    startClip(195),         row(3498, 3509),
    at(3504, startClip(2)), row(3510, 3665),
    startClip(196),         row(3666, 3850),
    startClip(197),         row(3851, 3910),
    stopNarration(),        row(3911, 3922),
    at(3917, startClip(2)), row(3923, 4048),
    startClip(198),         row(4049, 4125),
    startClip(199),         row(4126, 4165),
    stopNarration(),        at(4165, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroDistanceForcingScript() { return Steps17; }

}  // namespace intro
