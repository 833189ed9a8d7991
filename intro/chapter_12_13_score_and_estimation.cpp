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
    bubbleUp(430, 465, 305, 50, 245, "During the test, you are allowed  ", "to make one error.", ""),

    row(15331, 15429),
    startClip(130),
    set(DemoAllowedErrors, -1),
    Screen,
    mascotA(620, 500),
    bubbleUp(430, 465, 415, 50, 215, "If the allowed errors count falls below zero, ", "the test stops,", ""),

    row(15430, 15495),
    startClip(131),
    resultPage(1),
    Score,
    mascotA(280, 120),
    bubbleUp(230, 95, 385, 30, 135, "and your pitch ability is calculated from: ", "", ""),

    // The values of the score, circled one after the other beside the formula.
    row(15496, 15704),
    startClip(132),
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
    bubbleDown(100, 545, 555, 70, 365, "The last grid sensitivity you passed,  ",
               "the number of octaves selected, the remaining allowed errors,",
               "and the maximum time you needed to answer a question."),

    row(15705, 15968),
    startClip(133),
    set(DemoAllowedErrors, 1),
    Screen,
    mascotA(760, 500),
    bubbleUp(300, 435, 690, 70, 540, "If the allowed errors count is positive and you have answered ten questions, ",
             "then the grid sensitivity statistic is displayed, and ",
             "the test continues automatically thereafter with the next sensitivity level."),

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
    bubbleDown(900, 575, 360, 70, 205, "The test starts with a grid sensitivity ", "of 1,200 cents, meaning ",
               "you have to answer 120 questions."),

    // The click on the starting-sensitivity drop-down.
    row(16168, 16179),
    at(16174, startClip(MouseClickClip)),
    at(16174, setWidgetState(DemoStartingSensitivityDropDown, WidgetHovered)),
    at(16179, setWidgetState(DemoStartingSensitivityDropDown, WidgetIdle)),
    Title,
    mascotA(1000, 410),

    row(16180, 16287),
    startClip(135),
    OpenList,
    levelList(0),
    Title,
    CloseList,
    mascotA(1000, 410),
    bubbleDown(900, 575, 350, 50, 205, "You can shorten the test by selecting ", "another starting grid sensitivity.",
               ""),

    // Down the list to Grid50, the mascot stepping with the hovered entry.
    row(16288, 16404),
    startClip(136),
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
    bubbleDown(900, 525, 360, 50, 205, "Each sensitivity level skipped ", "reduces the number of questions by ten.",
               ""),

    row(16405, 16468),
    startClip(137),
    OpenList,
    levelList(5),
    Title,
    CloseList,
    mascotA(1000, 270),
    bubbleUp(1040, 230, 230, 50, 35, "In going beyond the  ", "precision of half-steps,", ""),

    row(16469, 16548),
    startClip(138),
    OpenList,
    levelList(5),
    Title,
    CloseList,
    mascotA(1030, 270),
    bubbleUp(1040, 210, 200, 70, 35, "the Veskon-Test   ", "is a listening test", "that quantifies your: "),

    row(16549, 16656),
    startClip(139),
    OpenList,
    levelList(5),
    Title,
    CloseList,
    mascotA(1000, 270),
    bubbleUp(1040, 210, 240, 70, 35, "distance-hearing ability", "beyond the usual relative",
             "interval hearing accuracy."),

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

    row(16707, 16867),
    startClip(140),
    Title,
    mascotA(1030, 150),
    bubbleDown(850, 315, 410, 70, 255, "Since you do not need any musical education,  ",
               "this test has the advantage of ", "being usable by non-musicians as well."),

    row(16868, 17032),
    startClip(141),
    Title,
    mascotA(1030, 150),
    bubbleDown(850, 315, 410, 70, 255, "Of course, if you are not used ",
               "listening for pitch, you will probably reach ", "a Veskon sensitivity of only one octave."),

    row(17033, 17122),
    startClip(142),
    Title,
    mascotA(1030, 150),
    bubbleDown(920, 315, 320, 50, 185, "To make progress, you need ", "appropriate feedback and training.", ""),

    // A low first score is normal, also for musicians.
    row(17123, 17190),
    startClip(143),
    resultPage(2),
    Score,
    mascotA(275, 120),
    bubbleRight(85, 175, 270, 50, 10, "A low score in the beginning  ", "should not discourage you.", ""),

    row(17191, 17265),
    startClip(144),
    resultPage(2),
    Score,
    mascotA(305, 120),
    bubbleRight(45, 175, 310, 50, 10, "Even for musicians the Veskon  ", "test is challenging.", ""),

    row(17266, 17404),
    startClip(145),
    resultPage(2),
    Level,
    mascotA(550, 120),
    bubbleRight(260, 155, 380, 70, 10, "Many musicians will be disappointed  ",
                "when they do the test for the first time, ", "and see a low grid sensitivity."),

    row(17405, 17506),
    startClip(146),
    resultPage(2),
    mascotA(580, 120),
    bubbleRight(130, 175, 500, 50, 10, "They base their own assessment of relative pitch sense ",
                "on simple interval recognition.", ""),

    row(17507, 17684),
    startClip(147),
    resultPage(2),
    mascotA(580, 120),
    bubbleRight(200, 155, 430, 70, 10, "And of course, they identify simple intervals  ",
                "with their instruments - that produce a lot of ", "familiar overtones - quite easily."),

    row(17685, 17900),
    startClip(148),
    resultPage(2),
    mascotA(580, 120),
    bubbleRight(115, 155, 515, 70, 10, "Or, they base their own pitch-sense evaluation ",
                "on complex real situations - within a musical context -",
                "from which they obtain related information."),
    at(17900, endChapter()),
};

}  // namespace

std::span<const ScriptStep> scoreCalculationScript() { return Steps12; }
std::span<const ScriptStep> estimationOfRelativePitchSenseScript() { return Steps13; }

}  // namespace intro
