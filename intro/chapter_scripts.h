#pragma once
// The steps of the 22 chapter scripts (intro/script_steps.h), one routine per chapter; the chapter
// table (intro/chapter_table.h) holds their states, names and tick ranges. The tables live in files
// named for the states they hold: state 12 in intro/chapter_12_13_score_and_estimation.cpp, state 17
// in intro/chapter_17_distance_forcing.cpp.

#include <span>

#include "intro/introduction_effects.h"
#include "intro/narration_plan.h"
#include "intro/script_steps.h"

namespace intro {

std::span<const ScriptStep> welcomeScript();                            // state 2, "Welcome"
std::span<const ScriptStep> testProgramOverviewScript();                // state 3, "Test Program Overview"
std::span<const ScriptStep> testDescriptionScript();                    // state 4, "TestDescription"
std::span<const ScriptStep> loggingAndFeedbackScript();                 // state 5, "LoggingAndFeedback"
std::span<const ScriptStep> emphasizingRelativenessScript();            // state 6, "EmphasizingRelativeness"
std::span<const ScriptStep> statsSummeryScript();                       // state 7, "StatsSummery"
std::span<const ScriptStep> testContinuationScript();                   // state 8, "TestContinuation"
std::span<const ScriptStep> aquiringEffortScript();                     // state 9, "AquiringEffort"
std::span<const ScriptStep> firstStepsScript();                         // state 10, "FirstSteps"
std::span<const ScriptStep> smallerGridSensitivitiesScript();           // state 11, "SmallerGridSensitivities"
std::span<const ScriptStep> scoreCalculationScript();                   // state 12, "ScoreCalculation"
std::span<const ScriptStep> estimationOfRelativePitchSenseScript();     // state 13, "EstimationOfRelativePitchSense"
std::span<const ScriptStep> relativePitchAbilityDeterminationScript();  // state 14, "RelativePitchAbilityDetermination"
std::span<const ScriptStep> usingSinusWavesScript();                    // state 15, "UsingSinusWaves"
std::span<const ScriptStep> zelvaroErrorEncouragingScript();            // state 16, "ZelvaroErrorEncouraging"
std::span<const ScriptStep> zelvaroDistanceForcingScript();             // state 17, "ZelvaroDistanceForcing"
std::span<const ScriptStep> veskonIdentifyGridDistanceScript();         // state 18, "VeskonIdentifyGridDistance"
std::span<const ScriptStep> veskonTestEasyTestScript();                 // state 19, "VeskonTestEasyTest"
std::span<const ScriptStep> zelvaroOctaveSelectionScript();             // state 20, "ZelvaroOctaveSelection"
std::span<const ScriptStep> zelvaroFixedReferenceScript();              // state 21, "ZelvaroFixedReference"
std::span<const ScriptStep> zelvaroTimeLineScript();                    // state 22, "ZelvaroTimeLine"
std::span<const ScriptStep> zelvaroGridLayoutScript();                  // state 23, "ZelvaroGridLayout"

}  // namespace intro
