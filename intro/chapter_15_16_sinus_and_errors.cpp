/*
 * Holds the scripts for states 15 and 16 as two constant ScriptStep tables, each returned as a
 * span by its own function. Rows open with row, narratedRow or lastNarratedRow, followed by the
 * steps drawn in order over their ticks. State 15 reuses small named steps for the lowest-octave
 * cells, the cross and the loudspeaker picture. State 16 starts its ticks again at 1 and writes
 * its screens out in place.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The lowest octave, C2 up to A#2, in blue.
constexpr ScriptStep lowNote(int32_t k) { return cell(58 + k, 1, 3); }
// A red cross over the lowest octave.
constexpr ScriptStep CrossUp = redLine(50, 70, 820, 170, 2, -5);
// Mirrors CrossUp over the same box, x 50..820 and y 70..170, so the pair forms an X. The two
// appear together only after all eleven lowNote cells, cells 58 through 68.
constexpr ScriptStep CrossDown = redLine(50, 170, 820, 70, 2, -5);
constexpr ScriptStep Screen = testScreen(1, tickValue());
// Picture choice 1 at 30,100, drawn in the rows for clips 163 to 165.
constexpr ScriptStep Loudspeakers = draw(DrawKind::Picture54Choice, {30, 100, 1});

// "UsingSinusWaves" (state 15): ticks 19666..20477. Why the test plays pure sine tones, and why
// low sine tones need good loudspeakers.
constexpr ScriptStep Steps15[] {
    // In the clip-166 row each note turns on 5 ticks after the one before, from 20263 for cell 58
    // to 20313 for cell 68. All of them stay on until 20339, so the octave fills from left to
    // right.
    row(19666, 19834),
    loadPictures(IntroPictureSet::Images44),
    startClip(162),
    Screen,
    mascotA(560, 120),
    bubbleRight(165, 145, 435, 70, 10, linesOf(162)),

    narratedRow(163),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    cell(91, 1, 0),
    cell(103, 2, 0),
    box(300, 520, 145, 60, "1 Octave", "12 half-steps"),
    arrow(60, 600, 758, 600),
    arrow(984, 440, 758, 440),
    Loudspeakers,
    mascotA(510, 260),
    bubbleUp(560, 195, 220, 70, 35, linesOf(163)),

    narratedRow(164),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    cell(91, 1, 0),
    cell(103, 2, 0),
    box(300, 520, 145, 60, "1 Octave", "12 half-steps"),
    arrow(60, 600, 758, 600),
    arrow(984, 440, 758, 440),
    Loudspeakers,
    mascotA(510, 100),
    bubbleUp(560, 35, 435, 70, 35, linesOf(164)),

    narratedRow(165),
    Screen,
    Loudspeakers,
    mascotA(510, 260),
    bubbleUp(560, 195, 380, 70, 35, linesOf(165)),

    // The lowest octave lights up note by note.
    narratedRow(166),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    during(20263, 20339, lowNote(0)),
    during(20268, 20339, lowNote(1)),
    during(20273, 20339, lowNote(2)),
    during(20278, 20339, lowNote(3)),
    during(20283, 20339, lowNote(4)),
    during(20288, 20339, lowNote(5)),
    during(20293, 20339, lowNote(6)),
    during(20298, 20339, lowNote(7)),
    during(20303, 20339, lowNote(8)),
    during(20308, 20339, lowNote(9)),
    during(20313, 20339, lowNote(10)),
    mascotA(540, 260),
    bubbleUp(460, 215, 230, 50, 125, linesOf(166)),

    narratedRow(167),
    Screen,
    everyTick(set(DemoGridLevel, 5)),
    lowNote(0),
    lowNote(1),
    lowNote(2),
    lowNote(3),
    lowNote(4),
    lowNote(5),
    lowNote(6),
    lowNote(7),
    lowNote(8),
    lowNote(9),
    lowNote(10),
    CrossUp,
    CrossDown,
    mascotA(540, 260),
    bubbleUp(320, 215, 385, 50, 265, linesOf(167)),

    row(20438, 20477),
    stopNarration(),
    Screen,
    mascotA(linear(560, 150, 40), linear(240, 120, 40)),
    at(20477, endChapter()),
};

// "ZelvaroErrorEncouraging" (state 16): ticks 1..482, the first chapter of lecture part B.
constexpr ScriptStep Steps16[] {
    // Clip 168 opens over Picture54. The allowed-errors value then goes from 1 to 8 while the
    // option list goes from entry 0 to 1. The closing row switches to testTitle(2) with option
    // list 2.
    row(1, 124),
    loadPictures(IntroPictureSet::Images44),
    startClip(168),
    draw(DrawKind::Picture54, {200, 120}),
    mascotB(710, 360),
    bubbleDown(590, 520, 365, 70, 195, linesOf(168)),
    row(125, 149),
    stopNarration(),
    set(DemoAllowedErrors, 1),
    testScreen(1, tickValue()),
    optionList(0),
    mascotB(710, 360),
    narratedRow(169),
    set(DemoAllowedErrors, 8),
    testScreen(1, tickValue()),
    optionList(1),
    mascotB(590, 500),
    bubbleUp(510, 440, 520, 70, 155, linesOf(169)),
    narratedRow(170),
    testScreen(1, tickValue()),
    optionList(1),
    mascotB(620, 500),
    bubbleUp(510, 440, 330, 70, 155, linesOf(170)),
    row(458, 482),
    stopNarration(),
    testTitle(2),
    optionList(2),
    mascotB(620, 500),
    at(482, endChapter()),
};

}  // namespace

// Both tables have static storage, so the returned spans stay valid.
std::span<const ScriptStep> usingSinusWavesScript() { return Steps15; }
std::span<const ScriptStep> zelvaroErrorEncouragingScript() { return Steps16; }

}  // namespace intro
