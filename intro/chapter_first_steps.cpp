/*
 * Holds the step table for chapter state 10, ticks 11291..13197, with clips 98..110.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "FirstSteps" (state 10): ticks 11291..13197.
constexpr ScriptStep Steps10[] {
    // Up to row 11689..11788 each left-column step belongs to the row above. That row stops
    // narration and plays clip 2 at 11759, and from row 11789 on the row is written first.
    row(11291, 11522),       loadPictures(IntroPictureSet::Images44),
    startClip(98),           row(11523, 11633),
    startClip(99),           row(11634, 11688),
    startClip(100),          row(11689, 11788),
    stopNarration(),         at(11759, startClip(2)),
    row(11789, 11827),       startClip(101),
    row(11828, 11962),       startClip(102),
    row(11963, 12067),       startClip(103),
    row(12068, 12246),       startClip(104),
    row(12247, 12343),       startClip(105),
    row(12344, 12563),       startClip(106),
    row(12564, 12750),       startClip(107),
    row(12751, 12926),       startClip(108),
    row(12927, 13078),       startClip(109),
    row(13079, 13197),       startClip(110),
    at(13197, endChapter()),
};

}  // namespace

std::span<const ScriptStep> firstStepsScript() { return Steps10; }

}  // namespace intro
