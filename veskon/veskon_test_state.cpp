#include "veskon/veskon_test_state.h"

#include "frame/frame_step_counter.h"
#include "lessons/lesson_choice_screen.h"
#include "veskon/screen_panels.h"

int32_t lessonprogress = 0;
int32_t NextStep = 1;
int32_t StepCounter = 0;
bool StepCounterSet = false;
int32_t PendingAction18 = 0;
int32_t ReleasedAction18 = 0;
int32_t LessonTextFont = 2;

int32_t GridClickX = 0, GridClickY = 0;
bool GridClickFlag = false;
int32_t GridClickState = 0;
int32_t XDistanceTestPosition = 0, YDistanceTestPosition = 0;
bool DistanceClickFlag = false;
int32_t DistanceClickState = 0;
int32_t ClickTime = 0;

bool NotePrepared = false;
bool ReferenceChosen = false;
int32_t GridLevel = 1;
int32_t FineStepShift = 2;
int32_t TargetCell = 1;
int32_t ReferenceCell = 1;
int32_t ReferenceNoteCell = 91;
int32_t ReferenceNoteIndex = 36;
std::string ReferenceNoteName;
std::string ReferenceCentsText;
double ToneFrequency = 0.0;
BlockSlots BlockTargets {};
BlockSlots BlockOrder {};
int32_t BlockCounter = 10;
int32_t NotesDone = 0;
int32_t NoOfExercisesToDo = 0;
int32_t TimePhase = 0;
int32_t AnswerFrames = 0;
bool AbortFlag = false;
std::array<uint32_t, 4> FeedbackBuffers {};
std::array<std::string, 4> FeedbackSoundNames;
bool FeedbackSoundsLoaded = false;
int32_t LastAlError = 0;

int32_t AnsweredCell = 1;
int32_t AnswerArea = 0;
int32_t TargetArea = 0;
int32_t PointerFill = 0;
int32_t ResponseStart = 0;
int32_t ResponseDuration = 0;
int32_t AnswerStep = 0;
bool TimeoutFlag = false;
int32_t MaximumResponsTime = 0;
int32_t NoOfAllowedErrors = 8;
int32_t LastCompletedLevel = 0;
int32_t VeskonTestScore = 0;

const GridOwner& veskonTestGridOwner() {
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

void setStepCounter(int32_t n) { setFrameStep(StepCounter, StepCounterSet, n); }

void advanceStepCounter() { advanceFrameStep(StepCounter, StepCounterSet); }
