/*
 * The tick script of chapter state 8, a constant list of steps that pairs narration rows with clip
 * starts, one narration stop and one picture load, and that ends the chapter at 10041, its last
 * tick; testContinuationScript hands the whole list out as a span.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "TestContinuation" (state 8): ticks 8178..10041.
constexpr ScriptStep Steps8[] {
    // The rows follow on without gaps, each starting one tick after the one before ends (8277,
    // then 8278), from the chapter's start tick up to 10041.
    row(8178, 8277),         loadPictures(IntroPictureSet::Images44),
    startClip(71),           row(8278, 8418),
    startClip(72),           row(8419, 8540),
    startClip(73),           row(8541, 8630),
    startClip(74),           row(8631, 8699),
    startClip(75),           row(8700, 8778),
    startClip(76),           row(8779, 8892),
    startClip(77),           row(8893, 9077),
    startClip(78),           row(9078, 9167),
    row(9168, 9229),         startClip(79),
    row(9230, 9319),         row(9320, 9445),
    startClip(80),           row(9446, 9554),
    startClip(81),           row(9555, 9644),
    row(9645, 9769),         startClip(82),
    row(9770, 9809),         stopNarration(),
    row(9810, 9914),         startClip(83),
    row(9915, 9959),         startClip(84),
    row(9960, 10041),        startClip(85),
    at(10041, endChapter()),
};

}  // namespace

// Returns a span over the static array, so it stays valid for the whole run.
std::span<const ScriptStep> testContinuationScript() { return Steps8; }

}  // namespace intro
