#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "ZelvaroFixedReference" (state 21): ticks 11640..12695.
constexpr ScriptStep Steps21[] {
    row(11640, 11740),       loadPictures(IntroPictureSet::Images44),
    startClip(257),          row(11741, 11752),
    at(11747, startClip(2)), row(11753, 11928),
    startClip(258),          row(11929, 12087),
    startClip(259),          row(12088, 12277),
    startClip(260),          row(12278, 12375),
    startClip(261),          row(12376, 12387),
    at(12382, startClip(2)), row(12388, 12482),
    startClip(262),          row(12483, 12655),
    startClip(263),          row(12656, 12695),
    stopNarration(),         at(12695, endChapter()),
};

// "ZelvaroTimeLine" (state 22): ticks 12696..13813.
constexpr ScriptStep Steps22[] {
    row(12696, 12866),       loadPictures(IntroPictureSet::Images44),
    startClip(264),          row(12867, 12974),
    startClip(265),          row(12975, 12986),
    at(12981, startClip(2)), row(12987, 13104),
    startClip(266),          row(13105, 13191),
    startClip(267),          row(13192, 13252),
    startClip(268),          row(13253, 13301),
    startClip(269),          row(13302, 13371),
    startClip(270),          row(13372, 13470),
    startClip(271),          row(13471, 13587),
    startClip(272),          row(13588, 13672),
    startClip(273),          row(13673, 13773),
    startClip(274),          row(13774, 13813),
    stopNarration(),         at(13813, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroFixedReferenceScript() { return Steps21; }
std::span<const ScriptStep> zelvaroTimeLineScript() { return Steps22; }

}  // namespace intro
