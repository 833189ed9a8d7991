/*
 * Holds the step table for chapter state 7, ticks 7048..8177, with clips 62..70.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "StatsSummery" (state 7): ticks 7048..8177.
constexpr ScriptStep Steps7[] {
    // Each left-column step acts in the row above. Rows 7262..7301 and 7929..7968 are silent, and
    // clip 70 plays up to the end at 8177.
    row(7048, 7141), loadPictures(IntroPictureSet::Images44),
    startClip(62),   row(7142, 7261),
    startClip(63),   row(7262, 7301),
    stopNarration(), row(7302, 7415),
    startClip(64),   row(7416, 7509),
    startClip(65),   row(7510, 7645),
    startClip(66),   row(7646, 7723),
    startClip(67),   row(7724, 7853),
    startClip(68),   row(7854, 7928),
    startClip(69),   row(7929, 7968),
    stopNarration(), row(7969, 8177),
    startClip(70),   at(8177, endChapter()),
};

}  // namespace

std::span<const ScriptStep> statsSummeryScript() { return Steps7; }

}  // namespace intro
