/*
 * Holds the step tables for chapter states 12 and 13, ticks 15259..15993 and 15994..17900, which
 * meet with no gap.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "ScoreCalculation" (state 12): ticks 15259..15993.
constexpr ScriptStep Steps12[] {
    // Each left-column step acts in the row on the line above; clips 129..133 run in order, and
    // the silent 25-tick row 15969..15993 ends the chapter.
    row(15259, 15330), loadPictures(IntroPictureSet::Images44),
    startClip(129),    row(15331, 15429),
    startClip(130),    row(15430, 15495),
    startClip(131),    row(15496, 15704),
    startClip(132),    row(15705, 15968),
    startClip(133),    row(15969, 15993),
    stopNarration(),   at(15993, endChapter()),
};

// "EstimationOfRelativePitchSense" (state 13): ticks 15994..17900.
constexpr ScriptStep Steps13[] {
    // Row 16168..16179 plays clip 2 at 16174, six ticks in, and row 16657..16706 is silent. The
    // last row plays clip 148 up to the end at 17900.
    row(15994, 16167),       loadPictures(IntroPictureSet::Images44),
    startClip(134),          row(16168, 16179),
    at(16174, startClip(2)), row(16180, 16287),
    startClip(135),          row(16288, 16404),
    startClip(136),          row(16405, 16468),
    startClip(137),          row(16469, 16548),
    startClip(138),          row(16549, 16656),
    startClip(139),          row(16657, 16706),
    stopNarration(),         row(16707, 16867),
    startClip(140),          row(16868, 17032),
    startClip(141),          row(17033, 17122),
    startClip(142),          row(17123, 17190),
    startClip(143),          row(17191, 17265),
    startClip(144),          row(17266, 17404),
    startClip(145),          row(17405, 17506),
    startClip(146),          row(17507, 17684),
    startClip(147),          row(17685, 17900),
    startClip(148),          at(17900, endChapter()),
};

}  // namespace

std::span<const ScriptStep> scoreCalculationScript() { return Steps12; }
std::span<const ScriptStep> estimationOfRelativePitchSenseScript() { return Steps13; }

}  // namespace intro
