#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "VeskonTestEasyTest" (state 19): ticks 6996..9510.
constexpr ScriptStep Steps19[] {
    row(6996, 7114), loadPictures(IntroPictureSet::Images44),
    startClip(224),  row(7115, 7193),
    startClip(225),  row(7194, 7199),
    startClip(2),    row(7200, 7308),
    startClip(226),  row(7309, 7471),
    startClip(227),  row(7472, 7542),
    startClip(228),  row(7543, 7706),
    startClip(229),  row(7707, 7834),
    startClip(230),  row(7835, 8012),
    startClip(231),  row(8013, 8207),
    startClip(232),  row(8208, 8453),
    startClip(233),  row(8454, 8592),
    startClip(234),  row(8593, 8779),
    startClip(235),  row(8780, 8944),
    startClip(236),  row(8945, 9128),
    startClip(237),  row(9129, 9280),
    startClip(238),  row(9281, 9510),
    startClip(239),  at(9510, endChapter()),
};

}  // namespace

std::span<const ScriptStep> veskonTestEasyTestScript() { return Steps19; }

}  // namespace intro
