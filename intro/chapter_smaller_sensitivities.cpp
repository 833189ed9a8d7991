/*
 * Holds the step table for chapter state 11, ticks 13198..15258, with clips 111..128 in order.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "SmallerGridSensitivities" (state 11): ticks 13198..15258.
constexpr ScriptStep Steps11[] {
    // Each left-column step acts in the row on the line above. Four rows stop narration instead of
    // starting a clip: 13627..13651, 14376..14415, 15024..15063 and the last one, 15234..15258,
    // which ends the chapter at 15258.
    row(13198, 13272), loadPictures(IntroPictureSet::Images44),
    startClip(111),    row(13273, 13395),
    startClip(112),    row(13396, 13503),
    startClip(113),    row(13504, 13569),
    startClip(114),    row(13570, 13626),
    startClip(115),    row(13627, 13651),
    stopNarration(),   row(13652, 13806),
    startClip(116),    row(13807, 13857),
    startClip(117),    row(13858, 14003),
    startClip(118),    row(14004, 14102),
    startClip(119),    row(14103, 14220),
    startClip(120),    row(14221, 14293),
    startClip(121),    row(14294, 14375),
    startClip(122),    row(14376, 14415),
    stopNarration(),   row(14416, 14621),
    startClip(123),    row(14622, 14696),
    startClip(124),    row(14697, 14820),
    startClip(125),    row(14821, 14934),
    startClip(126),    row(14935, 15023),
    startClip(127),    row(15024, 15063),
    stopNarration(),   row(15064, 15233),
    startClip(128),    row(15234, 15258),
    stopNarration(),   at(15258, endChapter()),
};

}  // namespace

std::span<const ScriptStep> smallerGridSensitivitiesScript() { return Steps11; }

}  // namespace intro
