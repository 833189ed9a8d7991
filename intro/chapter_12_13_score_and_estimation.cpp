#include "frame/toolkit/popup_list.h"
#include "intro/chapter_scripts.h"
#include "intro/demo_state.h"
#include "intro/scene_steps.h"

namespace intro {

namespace {

constexpr ScriptStep Screen = testScreen(1, tickValue());
constexpr ScriptStep Title = testTitle(1);
// The score on the result page, circled.
constexpr ScriptStep Score = ellipse(320, 310, 40, 40, 20);
constexpr ScriptStep Level = ellipse(570, 330, 40, 45, 20);
// A red line from the formula's line on the result page to a circled value.
constexpr ScriptStep lineTo(int32_t x, int32_t y) { return redLine(364, 452, x, y, 3, -11); }

// The title page with the starting-level list open under its drop-down, entry `hovered` hovered:
// the list is open while the title draws it and closed again after.
constexpr ScriptStep OpenList = everyTick(set(PopupOpen, 1));
constexpr ScriptStep CloseList = everyTick(set(PopupOpen, 0));
constexpr ScriptStep levelList(int32_t hovered) { return draw(DrawKind::LevelList, {hovered}); }

// "ScoreCalculation" (state 12): ticks 15259..15993. The allowed errors, the end of the test below
// zero, and the score from the last level passed, the octaves, the remaining errors and the
// maximum answer time.
constexpr ScriptStep Steps12[] {
    row(15259, 15330),
    loadPictures(IntroPictureSet::Images44),
    startClip(129),
    set(DemoAllowedErrors, 1),
    Screen,
    mascotA(590, 500),
    bubbleUp(430, 465, 305, 50, 245, linesOf(129)),

    narratedRow(130),
    set(DemoAllowedErrors, -1),
    Screen,
    mascotA(620, 500),
    bubbleUp(430, 465, 415, 50, 215, linesOf(130)),

    narratedRow(131),
    resultPage(1),
    Score,
    mascotA(280, 120),
    bubbleUp(230, 95, 385, 30, 135, linesOf(131)),

    // The values of the score, circled one after the other beside the formula.
    narratedRow(132),
    resultPage(1),
    during(15496, 15547, ellipse(330, 485, 40, 40, 20)),
    during(15496, 15547, lineTo(360, 470)),
    during(15548, 15587, ellipse(240, 465, 40, 20, 20)),
    during(15548, 15587, lineTo(260, 466)),
    during(15588, 15627, ellipse(325, 445, 40, 20, 20)),
    during(15588, 15627, lineTo(344, 448)),
    during(15628, 15704, ellipse(240, 425, 40, 50, 20)),
    during(15628, 15704, lineTo(286, 436)),
    draw(DrawKind::ScoreFormula, {30, 50, 6}),
    mascotA(350, 380),
    bubbleDown(100, 545, 555, 70, 365, linesOf(132)),

    narratedRow(133),
    set(DemoAllowedErrors, 1),
    Screen,
    mascotA(760, 500),
    bubbleUp(300, 435, 690, 70, 540, linesOf(133)),

    row(15969, 15993),
    stopNarration(),
    Screen,
    mascotA(linear(790, 250, 25), linear(520, -120, 25)),
    at(15993, endChapter()),
};

// "EstimationOfRelativePitchSense" (state 13): ticks 15994..17900. The test's length from its
// starting sensitivity (the mascot walks down the drop-down's list), what it measures, and why a
// low first score is normal.
constexpr ScriptStep Steps13[] {
    row(15994, 16167),
    loadPictures(IntroPictureSet::Images44),
    startClip(134),
    setWidgetCaption(DemoStartingSensitivityDropDown, "Grid1200"),
    Title,
    mascotA(1000, 410),
    bubbleDown(900, 575, 360, 70, 205, linesOf(134)),

    // The click on the starting-sensitivity drop-down.
    row(16168, 16179),
    at(16174, startClip(MouseClickClip)),
    at(16174, setWidgetState(DemoStartingSensitivityDropDown, WidgetHovered)),
    at(16179, setWidgetState(DemoStartingSensitivityDropDown, WidgetIdle)),
    Title,
    mascotA(1000, 410),

    narratedRow(135),
    OpenList,
    levelList(0),
    Title,
    CloseList,
    mascotA(1000, 410),
    bubbleDown(900, 575, 350, 50, 205, linesOf(135)),

    // Down the list to Grid50, the mascot stepping with the hovered entry.
    narratedRow(136),
    OpenList,
    during(16288, 16318, levelList(1)),
    during(16319, 16333, levelList(2)),
    during(16334, 16348, levelList(3)),
    during(16349, 16363, levelList(4)),
    during(16364, 16404, levelList(5)),
    Title,
    CloseList,
    during(16288, 16318, mascotA(1000, 360)),
    during(16319, 16333, mascotA(1000, 340)),
    during(16334, 16348, mascotA(1000, 320)),
    during(16349, 16363, mascotA(1000, 300)),
    during(16364, 16404, mascotA(1000, 280)),
    bubbleDown(900, 525, 360, 50, 205, linesOf(136)),

    narratedRow(137),
    OpenList,
    levelList(5),
    Title,
    CloseList,
    mascotA(1000, 270),
    bubbleUp(1040, 230, 230, 50, 35, linesOf(137)),

    narratedRow(138),
    OpenList,
    levelList(5),
    Title,
    CloseList,
    mascotA(1030, 270),
    bubbleUp(1040, 210, 200, 70, 35, linesOf(138)),

    narratedRow(139),
    OpenList,
    levelList(5),
    Title,
    CloseList,
    mascotA(1000, 270),
    bubbleUp(1040, 210, 240, 70, 35, linesOf(139)),

    // On down to Grid7.
    row(16657, 16706),
    stopNarration(),
    OpenList,
    during(16657, 16664, levelList(6)),
    during(16665, 16672, levelList(7)),
    during(16673, 16680, levelList(8)),
    during(16681, 16688, levelList(9)),
    during(16689, 16696, levelList(10)),
    during(16697, 16706, levelList(11)),
    Title,
    CloseList,
    during(16657, 16664, mascotA(1000, 250)),
    during(16665, 16672, mascotA(1000, 230)),
    during(16673, 16680, mascotA(1000, 210)),
    during(16681, 16688, mascotA(1000, 190)),
    during(16689, 16696, mascotA(1000, 170)),
    during(16697, 16706, mascotA(1000, 150)),

    narratedRow(140),
    Title,
    mascotA(1030, 150),
    bubbleDown(850, 315, 410, 70, 255, linesOf(140)),

    narratedRow(141),
    Title,
    mascotA(1030, 150),
    bubbleDown(850, 315, 410, 70, 255, linesOf(141)),

    narratedRow(142),
    Title,
    mascotA(1030, 150),
    bubbleDown(920, 315, 320, 50, 185, linesOf(142)),

    // A low first score is normal, also for musicians.
    narratedRow(143),
    resultPage(2),
    Score,
    mascotA(275, 120),
    bubbleRight(85, 175, 270, 50, 10, linesOf(143)),

    narratedRow(144),
    resultPage(2),
    Score,
    mascotA(305, 120),
    bubbleRight(45, 175, 310, 50, 10, linesOf(144)),

    narratedRow(145),
    resultPage(2),
    Level,
    mascotA(550, 120),
    bubbleRight(260, 155, 380, 70, 10, linesOf(145)),

    narratedRow(146),
    resultPage(2),
    mascotA(580, 120),
    bubbleRight(130, 175, 500, 50, 10, linesOf(146)),

    narratedRow(147),
    resultPage(2),
    mascotA(580, 120),
    bubbleRight(200, 155, 430, 70, 10, linesOf(147)),

    lastNarratedRow(148),
    resultPage(2),
    mascotA(580, 120),
    bubbleRight(115, 155, 515, 70, 10, linesOf(148)),
    at(17900, endChapter()),
};

}  // namespace

std::span<const ScriptStep> scoreCalculationScript() { return Steps12; }
std::span<const ScriptStep> estimationOfRelativePitchSenseScript() { return Steps13; }

}  // namespace intro
