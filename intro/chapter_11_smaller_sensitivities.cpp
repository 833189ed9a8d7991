#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

// The reference C4 on the 200-cent grid, in blue.
constexpr ScriptStep ReferenceC4 = cell(45, 1, 3);
constexpr ScriptStep BackToTheStart = arrow(120, 440, 63, 440);
// The distances of a half-step and a quarter-step at the left end of the board: the arrow from the
// left and the mark at x 60 where the distance starts.
constexpr ScriptStep FromTheLeft = arrow(95, 440, 60, 440);
constexpr ScriptStep StartMark = line(60, 400, 60, 480);
constexpr ScriptStep QuarterStep = arrow(65, 440, 101, 440);
// One mark per half-step over the octave, 76.917 px apart.
constexpr int32_t HalfStepWidth = 76917;  // thousandths of a pixel
constexpr ScriptStep HalfStepMarks = marks(60, HalfStepWidth, 13);
// The in-between reference (50 cents above E4) and the minor third from it.
constexpr ScriptStep InBetweenReference = cell(164, 1, 3);
constexpr ScriptStep ThirdUp = arrow(480, 440, 640, 440);
constexpr ScriptStep ThirdBack = arrow(480, 440, 410, 440);
// The idle test screen, drawn first in every row.
constexpr ScriptStep Screen = testScreen(1, tickValue());
// The interval boxes, 60 high, and the boxes of a half-step's cents at the left end of the board.
constexpr ScriptStep intervalBox(int32_t x, const char* name, const char* halfSteps) {
  return box(x, 450, 135, 60, name, halfSteps);
}
constexpr ScriptStep Octave = intervalBox(460, "octave", "12 half-steps");
constexpr ScriptStep MinorThird = intervalBox(460, "minor third", "3 half-steps");
constexpr ScriptStep HalfStep = box(60, 485, 125, 60, "1 half-step ", "= 100 cents");
constexpr ScriptStep FiftyCents = box(60, 485, 125, 60, "50 cents");

// "SmallerGridSensitivities" (state 11): ticks 13198..15258. Finer grids: more answers at 200
// cents, the quarter-step of a 50-cent grid, and tones between the notes of the equal-tempered
// system.
constexpr ScriptStep Steps11[] {
    row(13198, 13272),
    loadPictures(IntroPictureSet::Images44),
    startClip(111),
    set(DemoGridLevel, 4),
    Screen,
    during(13198, 13228, set(DemoGridLevel, 3)),
    during(13198, 13228, cell(24, 1, 3)),
    during(13229, 13272, set(DemoGridLevel, 4)),
    during(13229, 13272, ReferenceC4),
    mascotA(130, 250),
    bubbleUp(50, 225, 415, 30, 155, linesOf(111)),

    // The multiples of 200 cents from C4 up to the octave.
    narratedRow(112),
    set(DemoGridLevel, 4),
    Screen,
    ReferenceC4,
    during(13273, 13303, cell(46, 2, 0)),
    during(13273, 13303, intervalBox(100, "Major 2", "2 half-steps")),
    during(13273, 13303, arrow(120, 440, 217, 440)),
    during(13273, 13303, BackToTheStart),
    during(13304, 13318, cell(47, 2, 0)),
    during(13304, 13318, intervalBox(160, "Major 3", "4 half-steps")),
    during(13304, 13318, arrow(120, 440, 371, 440)),
    during(13304, 13318, BackToTheStart),
    during(13319, 13333, cell(48, 2, 0)),
    during(13319, 13333, intervalBox(200, "Tritone", "6 half-steps")),
    during(13319, 13333, arrow(120, 440, 530, 440)),
    during(13319, 13333, BackToTheStart),
    during(13334, 13348, cell(49, 2, 0)),
    during(13334, 13348, intervalBox(330, "minor 6", "8 half-steps")),
    during(13334, 13348, arrow(120, 440, 680, 440)),
    during(13334, 13348, BackToTheStart),
    during(13349, 13363, cell(50, 2, 0)),
    during(13349, 13363, intervalBox(360, "minor 7", "10 half-steps")),
    during(13349, 13363, arrow(120, 440, 836, 440)),
    during(13349, 13363, BackToTheStart),
    during(13364, 13395, cell(51, 2, 0)),
    during(13364, 13395, Octave),
    during(13364, 13395, arrow(120, 440, 985, 440)),
    during(13364, 13395, BackToTheStart),
    mascotA(210, 250),
    bubbleUp(100, 205, 270, 50, 155, linesOf(112)),

    narratedRow(113),
    Screen,
    ReferenceC4,
    cell(51, 2, 0),
    Octave,
    arrow(120, 440, 985, 440),
    BackToTheStart,
    mascotA(210, 250),
    bubbleUp(100, 205, 320, 50, 155, linesOf(113)),

    narratedRow(114),
    Screen,
    ReferenceC4,
    cell(51, 2, 0),
    Octave,
    arrow(120, 440, 985, 440),
    BackToTheStart,
    mascotA(210, 250),
    bubbleUp(100, 225, 390, 30, 155, linesOf(114)),

    narratedRow(115),
    Screen,
    ReferenceC4,
    cell(51, 2, 0),
    Octave,
    arrow(120, 440, 985, 440),
    BackToTheStart,
    mascotA(210, 250),
    bubbleUp(100, 225, 315, 30, 155, linesOf(115)),

    row(13627, 13651),
    stopNarration(),
    Screen,
    mascotA(linear(210, -120, 25), 250),

    narratedRow(116),
    set(DemoGridLevel, 6),
    Screen,
    mascotA(90, 250),
    bubbleUp(100, 185, 420, 70, 35, linesOf(116)),

    // A half-step of 100 cents, then the twelve half-steps of the octave counted.
    narratedRow(117),
    Screen,
    HalfStep,
    arrow(65, 440, 140, 440),
    FromTheLeft,
    StartMark,
    line(140, 400, 140, 480),
    mascotA(60, 250),
    bubbleUp(100, 225, 270, 30, 35, linesOf(117)),

    narratedRow(118),
    Screen,
    HalfStep,
    during(13858, 13935, arrow(65, 440, stepped(140, HalfStepWidth, 7, 13859, 1000), 440)),
    during(13936, 14003, arrow(65, 440, 986, 440)),
    FromTheLeft,
    StartMark,
    during(13858, 13935, marks(140, HalfStepWidth, stepped(1, 1, 7, 13859))),
    during(13936, 14003, marks(140, HalfStepWidth, 12)),
    during(13858, 13935, mascotA(stepped(90, 78, 7, 13859), 250)),
    during(13936, 14003, mascotA(90 + 78 * 11, 250)),
    bubbleUp(100, 205, 490, 50, 35, linesOf(118)),

    // The half-step shrinks to the quarter-step of 50 cents.
    narratedRow(119),
    Screen,
    during(14004, 14033, draw(DrawKind::NumberBox, {60, 485, 125, 60, linear(100, -50, 30)}, {" cents", "", ""})),
    during(14034, 14102, FiftyCents),
    during(14004, 14033, arrow(65, 440, linear(141, -40, 30), 440)),
    during(14034, 14102, QuarterStep),
    FromTheLeft,
    StartMark,
    during(14004, 14033, line(linear(141, -40, 30), 400, linear(141, -40, 30), 480)),
    during(14034, 14102, line(101, 400, 101, 480)),
    mascotA(60, 250),
    bubbleUp(100, 205, 350, 50, 35, linesOf(119)),

    // The quarter-step mark blinks over the half-steps (six ticks on, six off, from 14103).
    narratedRow(120),
    Screen,
    FiftyCents,
    QuarterStep,
    FromTheLeft,
    blinking(6, redLine(101, 400, 101, 480, 3, -6)),
    HalfStepMarks,
    mascotA(60, 250),
    bubbleUp(100, 205, 460, 50, 35, linesOf(120)),

    narratedRow(121),
    Screen,
    FiftyCents,
    QuarterStep,
    FromTheLeft,
    HalfStepMarks,
    during(14223, 14250, blinking(6, redMarks(101, HalfStepWidth, 13))),
    during(14251, 14293, redMarks(101, HalfStepWidth, 13)),
    mascotA(90, 250),
    bubbleUp(100, 225, 365, 30, 35, linesOf(121)),

    // A tone between E4 and F4.
    narratedRow(122),
    Screen,
    cell(164, 6, 3),
    mascotA(370, 250),
    bubbleUp(220, 205, 340, 50, 235, linesOf(122)),

    row(14376, 14415),
    stopNarration(),
    cellTone(164),
    Screen,
    cell(164, 6, 3, tickValue()),
    mascotA(400, 250),

    row(14416, 14621),
    stopVoices(),
    startClip(123),
    Screen,
    cell(164, 6, 3),
    mascotA(400, 250),
    bubbleUp(220, 185, 585, 70, 235, linesOf(123)),

    // It becomes the new reference; a minor third from it lands between G4 and G#4.
    narratedRow(124),
    Screen,
    InBetweenReference,
    mascotA(370, 250),
    bubbleUp(240, 205, 295, 50, 215, linesOf(124)),

    narratedRow(125),
    Screen,
    InBetweenReference,
    mascotA(400, 250),
    bubbleUp(220, 185, 370, 70, 235, linesOf(125)),

    narratedRow(126),
    Screen,
    InBetweenReference,
    MinorThird,
    ThirdUp,
    ThirdBack,
    mascotA(490, 270),
    bubbleUp(340, 225, 375, 50, 235, linesOf(126)),

    narratedRow(127),
    Screen,
    InBetweenReference,
    cell(170, 2, 0),
    MinorThird,
    ThirdUp,
    ThirdBack,
    mascotA(600, 250),
    bubbleUp(450, 225, 345, 30, 235, linesOf(127)),

    row(15024, 15063),
    stopNarration(),
    cellTone(170),
    Screen,
    InBetweenReference,
    cell(170, 2, 0, tickValue()),
    MinorThird,
    ThirdUp,
    ThirdBack,
    mascotA(630, 250),

    narratedRow(128),
    Screen,
    InBetweenReference,
    cell(170, 2, 0),
    MinorThird,
    ThirdUp,
    ThirdBack,
    mascotA(630, 250),
    bubbleUp(450, 185, 460, 70, 235, linesOf(128)),

    row(15234, 15258),
    stopNarration(),
    Screen,
    mascotA(linear(630, -10, 25), linear(250, 250, 25)),
    at(15258, endChapter()),
};

}  // namespace

std::span<const ScriptStep> smallerGridSensitivitiesScript() { return Steps11; }

}  // namespace intro
