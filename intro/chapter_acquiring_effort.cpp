/*
 * Holds the step table for chapter state 9, ticks 10042..11290, and hands it out as a span.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "AquiringEffort" (state 9): ticks 10042..11290.
constexpr ScriptStep Steps9[] {
    // Steps after a row belong to that row, so each clip in the left column plays in the row on
    // the line above; row 10042..10169 loads pictures and starts clip 86.
    row(10042, 10169), loadPictures(IntroPictureSet::Images44),
    startClip(86),     row(10170, 10253),
    startClip(87),     row(10254, 10360),
    startClip(88),     row(10361, 10410),
    startClip(89),     row(10411, 10559),
    startClip(90),     row(10560, 10635),
    startClip(91),     row(10636, 10748),
    startClip(92),     row(10749, 10804),
    startClip(93),     row(10805, 10893),
    startClip(94),     row(10894, 11026),
    startClip(95),     row(11027, 11111),
    startClip(96),     row(11112, 11250),
    startClip(97),     row(11251, 11290),
    stopNarration(),   at(11290, endChapter()),
};

}  // namespace

std::span<const ScriptStep> aquiringEffortScript() { return Steps9; }

}  // namespace intro
