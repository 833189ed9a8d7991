/*
 * Holds the step table for chapter state 14, ticks 17901..19665, with clips 149..161 in order.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "RelativePitchAbilityDetermination" (state 14): ticks 17901..19665.
constexpr ScriptStep Steps14[] {
    // Each left-column step acts in the row on the line above. The last row, 19505..19665, plays
    // clip 161 right up to the end at 19665, so no silent row precedes the end.
    row(17901, 18066), loadPictures(IntroPictureSet::Images44),
    startClip(149),    row(18067, 18138),
    startClip(150),    row(18139, 18185),
    startClip(151),    row(18186, 18352),
    startClip(152),    row(18353, 18566),
    startClip(153),    row(18567, 18745),
    startClip(154),    row(18746, 18898),
    startClip(155),    row(18899, 19014),
    startClip(156),    row(19015, 19153),
    startClip(157),    row(19154, 19292),
    startClip(158),    row(19293, 19400),
    startClip(159),    row(19401, 19504),
    startClip(160),    row(19505, 19665),
    startClip(161),    at(19665, endChapter()),
};

}  // namespace

std::span<const ScriptStep> relativePitchAbilityDeterminationScript() { return Steps14; }

}  // namespace intro
