/*
 * Runs the Veskon Test as a state machine, with one state per value of lessonprogress and
 * StepCounter counting the frames within a state. drawVeskonTestScreen is called each frame and
 * dispatches to the state's routine. Most routines first hand a pending button action to
 * getVeskonTestButtonAction and return; otherwise they do their step's work, draw one frame
 * through the layout routines between beginTestFrame and finishTestFrame, and advance StepCounter.
 * A state moves on either through NextStep and gotoNextStep, or by setting lessonprogress and
 * StepCounter directly, as the answer time does for feedback and feedback does for statistics. The
 * run's data lives in globals shared with the layout, answer and reference routines.
 */
#include "veskon/veskon_test_run.h"

#include <AL/al.h>
#include <string>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/trace.h"
#include "grid/area_to_pitch_cell.h"
#include "grid/distance_area.h"
#include "grid/grid_levels.h"
#include "grid/pitch_cell_frequency.h"
#include "grid/pitch_cell_label.h"
#include "lessons/lesson_choice_screen.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "platform/clock.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"
#include "veskon/answer_evaluation.h"
#include "veskon/reference_choice.h"
#include "veskon/screen_panels.h"
#include "veskon/veskon_test_layout.h"
#include "veskon/veskon_test_screen.h"
#include "veskon/veskon_test_state.h"

namespace {

// Only this lesson sizes the run from the starting level; any other lesson gets 32 notes.
constexpr int32_t VeskonTestLesson = 3;

bool actionPending() { return PendingAction18 != 0 || ReleasedAction18 != 0; }

// Each caller passes its own stop number, so a failed stop of source 4 shows where it happened.
void stopSource4Checked(int32_t stopNumber) {
  alSourceStop(SoundSources[4]);
  LastAlError = alGetError();
  if (LastAlError != AL_NO_ERROR) stopProgram(0, stopNumber);
}

// The notes of the lesson's parts, part 0 up to the first end mark 9, at most parts 0..100.
int32_t notesOfLessonParts() {
  int32_t notes = 0;
  for (int32_t part = 0; part <= 100; ++part) {
    const ExercisePart& p = ExerciseParts[static_cast<size_t>(part)];
    // Start and End are inclusive, so a part from 1 to 8 adds 8 notes; the part carrying end mark
    // 9 is counted before the loop ends.
    notes += p.End - p.Start + 1;
    if (p.EndMark == 9) break;
  }
  return notes;
}

// A run starts without results: whatever way it leaves (Quit while it prepares included), a run
// that completes no block has no score, level or time, and never the last run's.
void clearRunResults() {
  resetVeskonRunState(VeskonRunScope::Results);
  VeskonTestLevel = 0;
  PassedGridLevel = 0;
  MaxTimeUsed = 0.0;
}

void setUpRun() {
  NoOfExercisesToDo = notesOfLessonParts();
  const ExercisePart& first = ExerciseParts[0];
  CurrentPartStart = first.Start;
  CurrentPartEnd = first.End;
  CurrentPartValue = first.Value;
  CurrentPartRandomPitch = first.RandomPitch;
  CurrentPartMode = first.Mode;
  // Only identify-distance mode sets the strip here: it is used exactly when add mode is off.
  if (TestIdentifyDistance) TestDistanceTest = !AddTest;
  // The pointer records of an earlier run (perhaps in the other answer mode) do not count.
  resetVeskonRunState(VeskonRunScope::Pointer);
  stopSource4Checked(18740);
  setAlert("", "", "");
  setFocus(&VeskonTestQuitWidget);
}

// The feedback sounds are made once per program run: a buffer that a source still holds cannot
// be refilled, and new buffers for every run would never be freed.
void loadFeedbackSounds() {
  // Of the four generated buffers only 1 and 2 are filled here; buffer 1 is the one played when
  // feedback starts. The alert below is set on every call, whether the sounds were just loaded or
  // not.
  if (!FeedbackSoundsLoaded) {
    generateSoundBuffers(4, FeedbackBuffers.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, 18738);
    FeedbackSoundNames[1] = SoundsFolder + "ZorboDingDong.ogg";
    FeedbackSoundNames[2] = SoundsFolder + "ZorboWhiteNoise.ogg";
    for (size_t i = 1; i <= 2; ++i) {
      if (!loadOggFile(FeedbackSoundNames[i], FeedbackBuffers[i])) stopProgram(0, 18739);
    }
    FeedbackSoundsLoaded = true;
  }
  setAlert("", "Please wait - loading animation images", "Please wait - loading animation sounds");
}

void runPreparation() {
  setUpChordVoices(27);
  // Step 0 always runs, so the run's reset happens before any button action is taken; on later
  // steps a frame with a pending action only handles that action and draws nothing.
  if (StepCounter != 0 && actionPending()) {
    getVeskonTestButtonAction();
    return;
  }
  beginTestFrame();
  drawPreparationScreen();
  // Steps 0, 2, 3, 20, 21 and 40 do work: step 3 jumps to 20, step 21 jumps to 40, and step 40
  // moves the run to state 1.
  switch (StepCounter) {
    case 0:
      clearRunResults();
      resetVeskonRunState(VeskonRunScope::Run);
      MelodyNotePlaying = 0;
      ChordPlaying = 0;
      FrameCounter = 0;
      FrameClockStart = platform::elapsedMs();
      RecordedFrames = 0;
      ToolTipLine.clear();
      PromptLine.clear();
      setAlert("", "Please wait - loading animation images", "");
      stopSource4Checked(18737);
      break;
    case 2: clearCellCounters(OctaveMask); break;
    case 3:
      // Images are loaded only when drawing, so a headless run needs no GL context.
      if (VeskonTestDrawing) loadImages53();
      setStepCounter(20);
      break;
    case 20: loadFeedbackSounds(); break;
    case 21: setStepCounter(40); break;
    case 40:
      FrameClockStart = platform::elapsedMs();
      setUpRun();
      lessonprogress = 1;
      break;
    default: break;
  }
  drawPreparationRest();
  finishTestFrame(false);
  advanceStepCounter();
}

void runWaitInitialisation() {
  // Does nothing until NextDelay reaches 20.
  if (NextDelay < 20) return;
  resetTuneCursors();
  GridLevel = TestStartingSensitivity;
  if (SelectedLesson == VeskonTestLesson) {
    // Ten notes per level from the start level through level 12, so start level 6 gives 70 notes.
    // This replaces the count that setUpRun took from the lesson parts.
    if (isGridLevel(GridLevel)) NoOfExercisesToDo = 10 * (13 - GridLevel);
    resetVeskonRunState(VeskonRunScope::Lesson);
  } else {
    NoOfExercisesToDo = 32;
  }
  ReplaySync = false;
  resetVeskonRunState(VeskonRunScope::Run);
  NextStep = 3;
  gotoNextStep();
}

void runReference() {
  FineStepShift = 2;
  // A count of notes left that is a multiple of ten marks a block start, where the reference is
  // always played; between block starts only equal-tempered runs play it again.
  const bool blockStart = NoOfExercisesToDo % 10 == 0;
  if (!blockStart && !TestEqualTempered) {
    setStepCounter(0);
    NextStep = 2;
    gotoNextStep();
    return;
  }
  // The tone starts on step 0, step 40 stops it and from step 60 the state moves on, so it sounds
  // for 40 frames.
  if (StepCounter == 0) {
    stopAllVoices();
    // The reference is chosen once per visit: a frame repeated for a pending action only
    // restarts its tone.
    if (!ReferenceChosen) {
      const ReferenceChoice choice =
          chooseReference(veskonTestGridOwner(), blockStart, TestEqualTempered, TestFixedNote, GridLevel, TargetCell);
      if (choice.changed) {
        TargetCell = choice.cell;
        ReferenceNoteCell = choice.noteCell;
        if (choice.noteIndex >= 0) ReferenceNoteIndex = choice.noteIndex;
      }
      ReferenceChosen = true;
    }
    pitchCellLabel(veskonTestGridOwner(), TargetCell, ReferenceNoteName, ReferenceCentsText);
    startTestTone(TargetCell, true);
  }
  if (actionPending()) {
    getVeskonTestButtonAction();
    return;
  }
  beginTestFrame();
  drawReferenceScreen(blockStart);
  TimePhase = 0;
  if (StepCounter == 40) stopAllVoices();
  finishTestFrame(true);
  if (StepCounter >= 60) {
    setStepCounter(0);
    NextStep = 2;
    gotoNextStep();
  }
  advanceStepCounter();
}

void prepareNote() {
  stopAllVoices();
  AnswerFrames = 0;
  // BlockCounter runs 1..10; after the tenth note a new set of block targets and a new order are
  // drawn, so each block plays ten targets.
  if (BlockCounter == 10) {
    BlockCounter = 1;
    drawBlockTargets(GridLevel, OctaveMask, BlockTargets, BlockOrder);
  } else {
    ++BlockCounter;
  }
  // Each note's reference is the note heard before it: the previous target, or the cell the
  // reference state played.
  ReferenceCell = TargetCell;
  TargetCell = BlockOrder[static_cast<size_t>(BlockCounter)];
  if (isGridLevel(GridLevel)) {
    areaToPitchCell(veskonTestGridOwner(), GridLevel, ReferenceCell,
                    GridLevelLayouts[static_cast<size_t>(GridLevel)].centreArea, TargetArea);
  }
  // The tone is set up silent; it starts sounding in phase 2 of the answer time.
  startTestTone(TargetCell, false);
  TimePhase = 0;
  TimeoutFlag = false;
  AnsweredCell = NoCell;
  NotePrepared = true;
}

void runCountdown() {
  // NotePrepared limits the preparation to the first frame of each note; nextNoteOrEnd clears it.
  if (!NotePrepared) prepareNote();
  if (actionPending()) {
    getVeskonTestButtonAction();
    return;
  }
  beginTestFrame();
  drawCountdownScreen();
  TimePhase = 0;
  finishTestFrame(true);
  // The countdown lasts 24 frames.
  if (StepCounter >= 24) {
    // A button held or released during the countdown counts as hovering.
    if (GridClickFlag) GridClickState = PointerHovering;
    if (DistanceClickFlag) DistanceClickState = PointerHovering;
    setStepCounter(0);
    NextStep = 4;
    gotoNextStep();
  }
  advanceStepCounter();
}

// Where the target lies, for the test build's trace: its cell, its area on the strip, and the
// middle of each on the screen (window pixels, y from the bottom).
void traceTarget() {
  if constexpr (!TraceEnabled) return;
  int32_t stripX = 0;
  if (TargetArea >= 1 && TargetArea < DistanceAreaCount) {
    const AreaBorders borders = areaBorders(TargetArea);
    // The middle of the area's borders, converted to pixels.
    stripX = static_cast<int32_t>((borders.lower + borders.upper) / 2 / StripXUnitsPerPixel);
  }
  traceLine("target", "cell=%d area=%d level=%d reference=%d strip_x=%d strip_y=%d", TargetCell, TargetArea, GridLevel,
            ReferenceCell, stripX, VeskonTestStripBottom + 33);
}

void runAnswerTime() {
  if (actionPending()) {
    getVeskonTestButtonAction();
    // Quit or abort ended the answer time: nothing of it runs any more in this frame.
    if (lessonprogress != 5 || CurrentScreen != ScreenVeskonTest) return;
  }
  const int32_t previousPhase = TimePhase;
  TimePhase = timePhaseOfStep(StepCounter);
  // The phase comes from the step alone; the first frame, leaving phase 0, traces the target.
  if (previousPhase == 0) traceTarget();
  switch (TimePhase) {
    case 1:
      ClickTime = 0;  // a release before the test tone does not answer
      break;
    case 2:
      if (previousPhase != 2) {
        shakeAllVoices();
        startVoiceSequence(6, 0);
        ResponseStart = platform::elapsedMs();
        ClickTime = 0;
        // Set to -1 so that the increment below makes this first tone frame frame 0.
        AnswerFrames = -1;
        traceLine("testtone", "start=%d", ResponseStart);
      }
      ++AnswerFrames;
      break;
    case 3:
      // The tone is stopped once, on entering phase 3.
      if (previousPhase != 3) stopAllVoices();
      ++AnswerFrames;
      break;
    default:
      FrameCounter = 0;
      FrameClockStart = DrawTime;
      TimeoutFlag = true;
      AnsweredCell = NoCell;
      // ClickTime is set 6000 ms after the tone began, so the feedback's ResponseDuration also
      // comes out as 6000; feedback then starts at step 60.
      ClickTime = ResponseStart + 6000;
      ResponseDuration = 6000;
      AnswerStep = StepCounter;
      setStepCounter(60);
      lessonprogress = 6;
      break;
  }
  trackAnswer();
  beginTestFrame();
  drawAnswerScreen();
  finishTestFrame(true);
  if (TimePhase >= 1 && TimePhase <= 4) takeReleasedAnswer();
  // The answer time has ended: by a release (the answer is logged) or by the timeout.
  if (lessonprogress == 6) {
    traceLine("answer", "cell=%d target=%d timeout=%d", AnsweredCell, TargetCell, TimeoutFlag ? 1 : 0);
  }
  // Abort skips to feedback step 443, where the sounds are stopped and the run heads for its end.
  if (AbortFlag) {
    setStepCounter(443);
    lessonprogress = 6;
  }
  advanceStepCounter();
}

// Step 353: the next note, or the end of the run.
void nextNoteOrEnd() {
  // Goes to step 443 instead when no notes are left, the allowed errors have gone below zero, or
  // the run was aborted.
  if (NoOfExercisesToDo < 1 || NoOfAllowedErrors < 0 || AbortFlag) {
    setStepCounter(443);
    return;
  }
  NotePrepared = false;
  // When the notes left are a multiple of ten, the next block runs one level finer and that level
  // is stored for the user; a rise beyond level 12 stops the program.
  if (NoOfExercisesToDo % 10 == 0) {
    if (GridLevel == 12) stopProgram(0, 18745);
    ++GridLevel;
    setUserTestSettings(CurrentUserId, OctaveMask, GridLevel, TestDistanceTest ? 1 : 0);
  }
  NextStep = 3;
  gotoNextStep();
}

void runFeedback() {
  if (actionPending()) {
    getVeskonTestButtonAction();
    return;
  }
  const int32_t step = StepCounter;
  // Recomputed every frame from the click time and the tone start; a timeout gives 6000.
  ResponseDuration = ClickTime - ResponseStart;
  TimePhase = 5;
  // Step 60 plays the first feedback sound, step 61 loads images when drawing and step 62 jumps to
  // 103; steps 143..292 run the feedback animation.
  if (step == 60) {
    stopAllVoices();
    stopSource(SoundSources[1]);
    playSample(SoundSources[1], FeedbackBuffers[1]);
    startVoiceSequence(1, 0);
  } else if (step == 61) {
    if (VeskonTestDrawing) loadImages44();
  } else if (step == 62) {
    FrameCounter = 0;
    FrameClockStart = platform::elapsedMs();
    setStepCounter(103);
  } else if (step >= 143 && step <= 292) {
    runFeedbackStep(step);
  } else if (step >= 293 && step <= 442) {
    // Step 293 counts the note and decides whether a block ends. A note that ends no block goes on
    // at once via step 353, while a block end shows the statistics until step 353.
    bool blockEnd = NotesDone % 10 == 0;
    if (step == 293) blockEnd = countNoteAndCloseBlock();
    if (!blockEnd) {
      setStepCounter(353);
      nextNoteOrEnd();
    } else if (step == 353) {
      nextNoteOrEnd();
    }
  } else if (step == 443) {
    stopSource(SoundSources[1]);
    stopSource(SoundSources[4]);
  } else if (step >= 483) {
    setStepCounter(0);
    lessonprogress = 7;
  }
  beginTestFrame();
  drawFeedbackScreen(step);
  finishTestFrame(true);
  advanceStepCounter();
}

void runStatistics() {
  stopAllVoices();
  beginTestStatistics();
  FrameCounter = 0;
  FrameClockStart = DrawTime;
  for (int32_t v = 1; v <= 4; ++v) voiceRecord(v).ToneFrequency = 0.0;
  clearFocus();
  lessonprogress = 0;
  // Resetting lessonprogress to 0 makes the next visit start at preparation.
  CurrentScreen = ScreenExerciseOverview;
  traceLine("result", "score=%d level=%d passed=%d maxtime=%.3f notes=%d errors=%d", VeskonTestScore, VeskonTestLevel,
            PassedGridLevel, MaxTimeUsed, NotesDone, NoOfAllowedErrors);
}

void runFinish() {
  for (size_t i = 1; i <= 7; ++i) alSourceStop(SoundSources[i]);
  // Only the names that exist: the twelve sources and the sample buffers.
  alDeleteSources(static_cast<ALsizei>(SoundSources.size()), SoundSources.data());
  alDeleteBuffers(static_cast<ALsizei>(SoundBuffers.size()), SoundBuffers.data());
}

}  // namespace

// An unknown state gives an empty name, on which drawVeskonTestScreen stops.
std::string_view progressNameOfState(int32_t state) {
  switch (state) {
    case 0: return "preparation";
    case 1: return "waitInitialisation";
    case 2: return "Welcome";
    case 3: return "prepareExercise";
    case 4: return "SoundReferenceA4";
    case 5: return "GetExerciseAnswer";
    case 6: return "ExerciseFeedback";
    case 7: return "statistics";
    case 10: return "finish";
    default: return {};
  }
}

int32_t timePhaseOfStep(int32_t step) {
  const double s = step;
  // Steps are whole numbers, so the bounds fall between steps 10 and 11, 53 and 54, and 139 and
  // 140.
  if (s <= 10.7666015625) return 1;
  if (s <= 53.8330078125) return 2;
  if (s <= 139.9658203125) return 3;
  return 4;
}

void startTestTone(int32_t cell, bool soundNow) {
  // The shake and sequence start below are the same calls the answer time's phase 2 uses to sound
  // a tone that was set up silent here.
  stopShakingVoices();
  setUpChordVoices(27);
  FineStepShift = 2;
  ToneFrequency = pitchCellFrequency(veskonTestGridOwner(), cell);
  Voice1.Instrument = InstrumentSine;
  Voice1.ToneFrequency = ToneFrequency;
  Voice1.ToneLength = 2000;
  // The snapshot is taken after the voice is set up, so it holds this tone.
  VoiceSnapshot1 = Voice1;
  findLastShownVoice();
  if (soundNow) {
    shakeAllVoices();
    startVoiceSequence(6, 0);
  }
}

void drawVeskonTestScreen() {
  const std::string_view name = progressNameOfState(lessonprogress);
  if (name.empty()) {
    ProgressName = std::to_string(lessonprogress) + "unknown lessonprogress";
    // The unknown state's number goes into ProgressName before the stop.
    stopProgram(0, 18736);
  }
  ProgressName = name;
  switch (lessonprogress) {
    case 0: runPreparation(); break;
    case 1: runWaitInitialisation(); break;
    // State 2 has no routine and stops the program.
    case 2: stopProgram(0, 18746);
    case 3: runCountdown(); break;
    case 4: runReference(); break;
    case 5: runAnswerTime(); break;
    case 6: runFeedback(); break;
    case 7: runStatistics(); break;
    case 10: runFinish(); break;
    default: break;
  }
}
