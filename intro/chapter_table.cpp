/*
 * Maps each chapter state to its table entry and gives states a name. Chapters holds the 22
 * chapters in state order; chapterOfState indexes it by offset, and stateName adds three
 * non-chapter states.
 */
#include "intro/chapter_table.h"

#include <array>

#include "intro/chapter_scripts.h"

namespace intro {

namespace {

// Each entry holds the state, its name, its first and last tick, and the routine returning its
// steps. States must run 2..23 in order without gaps, because lookups index by state offset.
// States 16..23 restart ticks at 1, so their ranges overlap those of states 2..15.
constexpr std::array<ChapterEntry, ChapterCount> Chapters {{
    {2, "Welcome", 1, 1031, welcomeScript},
    {3, "Test Program Overview", 1071, 2397, testProgramOverviewScript},
    {4, "TestDescription", 2398, 4607, testDescriptionScript},
    {5, "LoggingAndFeedback", 4608, 6210, loggingAndFeedbackScript},
    {6, "EmphasizingRelativeness", 6211, 7047, emphasizingRelativenessScript},
    {7, "StatsSummery", 7048, 8177, statsSummeryScript},
    {8, "TestContinuation", 8178, 10041, testContinuationScript},
    {9, "AquiringEffort", 10042, 11290, aquiringEffortScript},
    {10, "FirstSteps", 11291, 13197, firstStepsScript},
    {11, "SmallerGridSensitivities", 13198, 15258, smallerGridSensitivitiesScript},
    {12, "ScoreCalculation", 15259, 15993, scoreCalculationScript},
    {13, "EstimationOfRelativePitchSense", 15994, 17900, estimationOfRelativePitchSenseScript},
    {14, "RelativePitchAbilityDetermination", 17901, 19665, relativePitchAbilityDeterminationScript},
    {15, "UsingSinusWaves", 19666, 20477, usingSinusWavesScript},
    {16, "ZelvaroErrorEncouraging", 1, 482, zelvaroErrorEncouragingScript},
    {17, "ZelvaroDistanceForcing", 483, 4165, zelvaroDistanceForcingScript},
    {18, "VeskonIdentifyGridDistance", 4166, 6995, veskonIdentifyGridDistanceScript},
    {19, "VeskonTestEasyTest", 6996, 9510, veskonTestEasyTestScript},
    {20, "ZelvaroOctaveSelection", 9511, 11639, zelvaroOctaveSelectionScript},
    {21, "ZelvaroFixedReference", 11640, 12695, zelvaroFixedReferenceScript},
    {22, "ZelvaroTimeLine", 12696, 13813, zelvaroTimeLineScript},
    {23, "ZelvaroGridLayout", 13814, 15604, zelvaroGridLayoutScript},
}};

}  // namespace

// Any state outside the chapter range falls back to the first entry, state 2, instead of failing.
// Inside the range, state n is taken at index n - FirstChapterState.
const ChapterEntry& chapterOfState(int32_t state) {
  if (state < FirstChapterState || state > LastChapterState) return Chapters[0];
  return Chapters[static_cast<size_t>(state - FirstChapterState)];
}

// The three special states are checked before the range test. Other states outside the chapters
// get an empty view, and chapter states get their entry's name.
std::string_view stateName(int32_t state) {
  if (state == PreparationState) return "preparation";
  if (state == WaitInitialisationState) return "waitInitialisation";
  if (state == FinishState) return "finish";
  if (state < FirstChapterState || state > LastChapterState) return {};
  return chapterOfState(state).progressName;
}

}  // namespace intro
