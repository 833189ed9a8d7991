/*
 * Holds the step tables for chapter states 15 and 16. State 15 ends lecture part A at tick 20477,
 * and state 16 starts part B over at tick 1.
 */
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// "UsingSinusWaves" (state 15): ticks 19666..20477.
constexpr ScriptStep Steps15[] {
    // Each left-column step acts in the row on the line above; clips 162..167 run in order, and
    // the silent row 20438..20477 ends the chapter.
    row(19666, 19834), loadPictures(IntroPictureSet::Images44),
    startClip(162),    row(19835, 19953),
    startClip(163),    row(19954, 20132),
    startClip(164),    row(20133, 20261),
    startClip(165),    row(20262, 20339),
    startClip(166),    row(20340, 20437),
    startClip(167),    row(20438, 20477),
    stopNarration(),   at(20477, endChapter()),
};

// "ZelvaroErrorEncouraging" (state 16): ticks 1..482, the first chapter of lecture part B.
constexpr ScriptStep Steps16[] {
    // This table builds its scene itself, and each row restates the mascot plus the test screen
    // and option list where they show. Allowed errors go from 1 in row 125..149 to 8 in row
    // 150..339, and row 340..457 sets none. The last row swaps the test screen for testTitle(2)
    // before the end at 482.
    row(1, 124),
    loadPictures(IntroPictureSet::Images44),
    startClip(168),
    draw(DrawKind::Picture54, {200, 120}),
    mascotB(710, 360),
    bubbleDown(590, 520, 365, 70, 195, "Now, let me show the differences  ", "between the training program Zelvaro",
               "and the Veskon Test."),
    row(125, 149),
    stopNarration(),
    set(DemoAllowedErrors, 1),
    testScreen(1, tickValue()),
    optionList(0),
    mascotB(710, 360),
    row(150, 339),
    startClip(169),
    set(DemoAllowedErrors, 8),
    testScreen(1, tickValue()),
    optionList(1),
    mascotB(590, 500),
    bubbleUp(510, 440, 520, 70, 155, "First, Zelvaro is not a test:",
             "Instead of evaluating your score after the second error,", "Zelvaro allows you to make eight errors."),
    row(340, 457),
    startClip(170),
    testScreen(1, tickValue()),
    optionList(1),
    mascotB(620, 500),
    bubbleUp(510, 440, 330, 70, 155, "This invites you to keep trying, as ", "a minor error does not block you",
             "from reaching the next level."),
    row(458, 482),
    stopNarration(),
    testTitle(2),
    optionList(2),
    mascotB(620, 500),
    at(482, endChapter()),
};

}  // namespace

std::span<const ScriptStep> usingSinusWavesScript() { return Steps15; }
std::span<const ScriptStep> zelvaroErrorEncouragingScript() { return Steps16; }

}  // namespace intro
