/*
 * Holds the step table for chapter state 18, ticks 4166..6995, with clips 200..223 and five rows
 * that play clip 2.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "VeskonIdentifyGridDistance" (state 18): ticks 4166..6995.
constexpr ScriptStep Steps18[] {
    // Each left-column step acts in the row on the line above. The clip-2 rows start that clip six
    // ticks in, e.g. 4284 + 6 = 4290. Four of them are 12 ticks long, while 5736..5755 runs 20
    // ticks, right after the silent row 5696..5735. The last row, 6971..6995, stops narration and
    // ends the chapter at 6995.
    row(4166, 4283),        loadPictures(IntroPictureSet::Images44),
    startClip(200),         row(4284, 4295),
    at(4290, startClip(2)), row(4296, 4362),
    startClip(201),         row(4363, 4421),
    startClip(202),         row(4422, 4555),
    startClip(203),         row(4556, 4745),
    startClip(204),         row(4746, 4853),
    startClip(205),         row(4854, 4915),
    startClip(206),         row(4916, 4927),
    at(4922, startClip(2)), row(4928, 5009),
    startClip(207),         row(5010, 5094),
    startClip(208),         row(5095, 5175),
    startClip(209),         row(5176, 5262),
    startClip(210),         row(5263, 5331),
    startClip(211),         row(5332, 5459),
    startClip(212),         row(5460, 5566),
    startClip(213),         row(5567, 5578),
    at(5573, startClip(2)), row(5579, 5695),
    startClip(214),         row(5696, 5735),
    stopNarration(),        row(5736, 5755),
    at(5742, startClip(2)), row(5756, 5890),
    startClip(215),         row(5891, 6052),
    startClip(216),         row(6053, 6064),
    at(6059, startClip(2)), row(6065, 6187),
    startClip(217),         row(6188, 6293),
    startClip(218),         row(6294, 6374),
    startClip(219),         row(6375, 6472),
    startClip(220),         row(6473, 6630),
    startClip(221),         row(6631, 6773),
    startClip(222),         row(6774, 6970),
    startClip(223),         row(6971, 6995),
    stopNarration(),        at(6995, endChapter()),
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const ScriptStep> veskonIdentifyGridDistanceScript() { return Steps18; }

}  // namespace intro
