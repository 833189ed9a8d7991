/*
 * Holds the step tables for chapter states 5 and 6, ticks 4608..6210 and 6211..7047, which meet
 * with no gap.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "LoggingAndFeedback" (state 5): ticks 4608..6210.
constexpr ScriptStep Steps5[] {
    // Steps follow their row, so each left-column step acts in the row above. Rows 4860..4899 and
    // 4900..4924 both stop narration, as do 5421..5470 and 5471..5490; the last row plays clip 55
    // up to the end at 6210.
    row(4608, 4690), loadPictures(IntroPictureSet::Images44),
    startClip(43),   row(4691, 4774),
    startClip(44),   row(4775, 4859),
    startClip(45),   row(4860, 4899),
    stopNarration(), row(4900, 4924),
    stopNarration(), row(4925, 5056),
    startClip(46),   row(5057, 5150),
    startClip(47),   row(5151, 5262),
    startClip(48),   row(5263, 5302),
    stopNarration(), row(5303, 5420),
    startClip(49),   row(5421, 5470),
    stopNarration(), row(5471, 5490),
    stopNarration(), row(5491, 5650),
    startClip(50),   row(5651, 5730),
    stopNarration(), row(5731, 5855),
    startClip(51),   row(5856, 5966),
    startClip(52),   row(5967, 6056),
    startClip(53),   row(6057, 6104),
    startClip(54),   row(6105, 6210),
    startClip(55),   at(6210, endChapter()),
};

// "EmphasizingRelativeness" (state 6): ticks 6211..7047.
constexpr ScriptStep Steps6[] {
    // Unlike state 5, the last row, 7008..7047, is silent before the end at 7047.
    row(6211, 6319), loadPictures(IntroPictureSet::Images44),
    startClip(56),   row(6320, 6450),
    startClip(57),   row(6451, 6559),
    startClip(58),   row(6560, 6644),
    startClip(59),   row(6645, 6835),
    startClip(60),   row(6836, 7007),
    startClip(61),   row(7008, 7047),
    stopNarration(), at(7047, endChapter()),
};

}  // namespace

std::span<const ScriptStep> loggingAndFeedbackScript() { return Steps5; }
std::span<const ScriptStep> emphasizingRelativenessScript() { return Steps6; }

}  // namespace intro
