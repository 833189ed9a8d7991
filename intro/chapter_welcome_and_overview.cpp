/*
 * The tick scripts of the first two chapters, states 2 and 3, which share lecture part A's time
 * line. Both open with `at` steps that stop the narration and the music source, load picture sets
 * and then jump forward. After that come consecutive rows with clip starts and narration stops,
 * and each ends the chapter at its last tick. welcomeScript and testProgramOverviewScript return
 * the arrays as spans.
 */
#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// "Welcome" (state 2): ticks 1..1031.
constexpr ScriptStep Steps2[] {
    // Ticks 1..3 do the setup: stopping sound, loading four picture sets, restarting the grid and
    // setting chord voices. jumpTo(54) then lands on the start of the next row, and no row covers
    // ticks 4..53.
    row(0, 0),
    row(1, 3),
    at(1, stopNarration()),
    at(1, stopSource(MusicSource)),
    at(2, loadPictures(IntroPictureSet::Images1)),
    at(3, loadPictures(IntroPictureSet::Images53)),
    at(3, loadPictures(IntroPictureSet::Images54)),
    at(3, loadPictures(IntroPictureSet::Images50)),
    at(3, restartGrid()),
    at(3, chordVoices(27)),
    at(3, jumpTo(54)),
    draw(DrawKind::ProgressBar, {linear(0, 250, 3, 1)}),
    row(54, 63),
    stopNarration(),
    row(64, 65),
    stopNarration(),
    row(66, 173),
    startClip(4),
    row(174, 315),
    startClip(5),
    row(316, 376),
    startClip(6),
    row(377, 416),
    stopNarration(),
    row(417, 586),
    startClip(7),
    row(587, 650),
    startClip(8),
    row(651, 710),
    startClip(9),
    row(711, 771),
    startClip(10),
    row(772, 848),
    startClip(11),
    row(849, 993),
    startClip(12),
    row(994, 1018),
    stopNarration(),
    row(1019, 1030),
    at(1025, startClip(2)),
    row(1031, 1031),
    at(1031, endChapter()),
};

// "Test Program Overview" (state 3): ticks 1071..2397.
constexpr ScriptStep Steps3[] {
    // The chapter starts at 1071, its start tick in the chapter table. Setup runs on ticks
    // 1071..1073, and jumpTo(1111) lands on the start of the next row, past the rest of the first
    // row's range.
    row(1071, 1110),
    at(1071, stopNarration()),
    at(1071, stopSource(MusicSource)),
    at(1072, loadPictures(IntroPictureSet::Images44)),
    at(1073, jumpTo(1111)),
    row(1111, 1183),
    startClip(13),
    row(1184, 1285),
    startClip(14),
    row(1286, 1325),
    stopNarration(),
    row(1326, 1478),
    startClip(15),
    row(1479, 1589),
    startClip(16),
    row(1590, 1716),
    startClip(17),
    row(1717, 1841),
    startClip(18),
    row(1842, 1891),
    stopNarration(),
    row(1892, 1916),
    stopNarration(),
    row(1917, 1981),
    startClip(19),
    row(1982, 2024),
    startClip(20),
    row(2025, 2063),
    startClip(21),
    row(2064, 2116),
    startClip(22),
    row(2117, 2285),
    startClip(23),
    row(2286, 2372),
    startClip(24),
    row(2373, 2397),
    stopNarration(),
    at(2397, endChapter()),
};

}  // namespace

// Both return spans over static arrays, so they stay valid for the whole run.
std::span<const ScriptStep> welcomeScript() { return Steps2; }
std::span<const ScriptStep> testProgramOverviewScript() { return Steps3; }

}  // namespace intro
