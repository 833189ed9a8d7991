#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "ZelvaroGridLayout" (state 23): ticks 13814..15604.
constexpr ScriptStep Steps23[] {
    row(13814, 13938),
    loadPictures(IntroPictureSet::Images44),
    startClip(275),
    row(13939, 14062),
    startClip(276),
    row(14063, 14284),
    startClip(277),
    row(14285, 14458),
    startClip(278),
    row(14459, 14550),
    startClip(279),
    row(14551, 14605),
    startClip(280),
    row(14606, 14738),
    startClip(281),
    row(14739, 14868),
    startClip(282),
    row(14869, 14983),
    startClip(283),
    row(14984, 15123),
    startClip(284),
    row(15124, 15254),
    startClip(285),
    row(15255, 15414),
    startClip(286),
    row(15415, 15526),
    startClip(287),
    row(15527, 15566),
    stopNarration(),
    row(15567, 15666),
    during(15604, 15666, endChapter()),
};

}  // namespace

std::span<const ScriptStep> zelvaroGridLayoutScript() { return Steps23; }

}  // namespace intro
