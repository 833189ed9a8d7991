/*
 * Defines each run-state variable from the shared list and puts values back by scope. It builds
 * the test's grid owner once, as pointers into that state, and routes the step counter through the
 * shared frame-step helpers.
 */
#include "veskon/veskon_test_state.h"

#include "frame/frame_step_counter.h"
#include "lessons/lesson_choice_screen.h"
#include "veskon/screen_panels.h"

#define ZELVARO_DEFINE_VESKON_RUN_STATE(type, name, start, scope) type name = start;
ZELVARO_VESKON_RUN_STATE(ZELVARO_DEFINE_VESKON_RUN_STATE)
#undef ZELVARO_DEFINE_VESKON_RUN_STATE

std::array<uint32_t, 4> FeedbackBuffers {};
std::array<std::string, 4> FeedbackSoundNames;
bool FeedbackSoundsLoaded = false;

void resetVeskonRunState(VeskonRunScope cleared) {
// Each list entry whose scope equals the argument gets its start value back; entries of other
// scopes stay untouched.
#define ZELVARO_RESET_VESKON_RUN_STATE(type, name, start, scope) \
  if (VeskonRunScope::scope == cleared) name = start;
  ZELVARO_VESKON_RUN_STATE(ZELVARO_RESET_VESKON_RUN_STATE)
#undef ZELVARO_RESET_VESKON_RUN_STATE
}

const GridOwner& veskonTestGridOwner() {
  // A function-local static, built on the first call; painters later read the live run values
  // through these pointers rather than copies.
  static const GridOwner owner = [] {
    GridOwner o {};
    o.gridLevel = &GridLevel;
    o.fineStepShift = &FineStepShift;
    o.targetCell = &TargetCell;
    o.referenceCell = &ReferenceCell;
    o.xDistanceTestPosition = &XDistanceTestPosition;
    o.yDistanceTestPosition = &YDistanceTestPosition;
    o.distanceTest = &TestDistanceTest;
    o.distanceStripBottom = VeskonTestStripBottom;
    o.stopBase = VeskonTestStopBase;
    o.statisticsBarStop = VeskonTestStopBase + 19;
    o.images44Textures = Images44Textures.data();
    o.images53Textures = Images53Textures.data();
    o.areaMarkerDepth = -8.0f;
    return o;
  }();
  return owner;
}

// Sets StepCounterSet, so the next advance is skipped.
void setStepCounter(int32_t n) { setFrameStep(StepCounter, StepCounterSet, n); }

void advanceStepCounter() { advanceFrameStep(StepCounter, StepCounterSet); }
