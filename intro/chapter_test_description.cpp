/*
 * The tick script of chapter state 4, running from 2398 to 4607 as consecutive rows with a clip
 * start after most of them, a few narration stops and one picture load. The chapter ends at 4607
 * through the last step; testDescriptionScript hands the list out as a span.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "TestDescription" (state 4): ticks 2398..4607.
constexpr ScriptStep Steps4[] {
    // Two steps use `at` to fall inside a row rather than at its edge: 2813 lies within
    // 2807..2818, and 2827 lies within 2819..2908, after that row's startClip(1).
    row(2398, 2531),         loadPictures(IntroPictureSet::Images44),
    startClip(25),           row(2532, 2586),
    startClip(26),           row(2587, 2732),
    startClip(27),           row(2733, 2806),
    stopNarration(),         row(2807, 2818),
    stopNarration(),         at(2813, startClipOnly(2)),
    row(2819, 2908),         startClip(1),
    at(2827, startClip(28)), row(2909, 2989),
    startClip(29),           row(2990, 3095),
    startClip(30),           row(3096, 3186),
    startClip(31),           row(3187, 3268),
    startClip(32),           row(3269, 3437),
    startClip(33),           row(3438, 3620),
    startClip(34),           row(3621, 3660),
    stopNarration(),         row(3661, 3798),
    startClip(35),           row(3799, 3861),
    startClip(36),           row(3862, 3905),
    startClip(37),           row(3906, 3989),
    startClip(38),           row(3990, 4105),
    startClip(39),           row(4106, 4253),
    startClip(40),           row(4254, 4421),
    startClip(41),           row(4422, 4607),
    startClip(42),           at(4607, endChapter()),
};

}  // namespace

// Returns a span over the static array, so it stays valid for the whole run.
std::span<const ScriptStep> testDescriptionScript() { return Steps4; }

}  // namespace intro
