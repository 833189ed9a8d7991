/*
 * Runs the replay screen as a state machine that drawReplayScreen steps once per frame,
 * dispatching on replayprogress. Preparation loads and re-scores the recording over several
 * frames, and initialisation then resets the cursors and loads the recording. An optional bar
 * count-off runs on saved analysis state and restores it, and playback then scores and draws each
 * frame until the recording's last frame. Pause freezes the positions. In Freeze the analyze
 * cursor re-scores up to any frame, and Resume restarts the sources at the current frame. Input
 * arrives through ReplayInput as pending action codes, which the two action handlers consume. All
 * drawing goes through replayScreenPainter.
 */
#include "tunes/replay_screen.h"

#include <array>
#include <cmath>
#include <string>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget_drawing.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/abc_records.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "pitch/capture_block.h"
#include "platform/clock.h"
#include "tunes/beat_curve.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"
#include "tunes/play_along_scheduler.h"
#include "tunes/play_along_sound.h"
#include "tunes/recording_analysis.h"
#include "tunes/recording_file.h"
#include "tunes/replay_decisions.h"
#include "tunes/replay_devices.h"
#include "tunes/replay_options_screen.h"
#include "tunes/replay_positions.h"
#include "tunes/replay_screen_painter.h"
#include "tunes/view_count_off.h"
#include "tunes/view_time_axis.h"

// Each state handler moves the screen on by assigning this value, and the next frame's dispatch
// follows it.
int32_t replayprogress = 0;

Widget ReplayQuitWidget;
Widget ReplayPauseWidget;
Widget AnalyzeCursorSlider;
// A non-zero value in either slot makes actionPending true, and that frame then goes to the action
// handlers instead of its normal work.
int32_t ReplayPendingAction = 0;
int32_t ReplayReleasedAction = 0;

// The start value is used and the scope is ignored, so every listed variable is defined exactly
// once.
#define ZELVARO_DEFINE_REPLAY_SCREEN_STATE(type, name, start, scope) type name = start;
ZELVARO_REPLAY_SCREEN_STATE(ZELVARO_DEFINE_REPLAY_SCREEN_STATE)
#undef ZELVARO_DEFINE_REPLAY_SCREEN_STATE

void resetReplayScreenState(ReplayScreenScope scope) {
// Each entry compares its own scope with the one asked for, so a reset touches only that scope's
// variables.
#define ZELVARO_RESET_REPLAY_SCREEN_STATE(type, name, start, listed) \
  if (ReplayScreenScope::listed == scope) name = start;
  ZELVARO_REPLAY_SCREEN_STATE(ZELVARO_RESET_REPLAY_SCREEN_STATE)
#undef ZELVARO_RESET_REPLAY_SCREEN_STATE
}

namespace {

constexpr int32_t ReplayTextFont = 2;
constexpr int32_t TimerSlackMs = 20;
constexpr int32_t CountOffShowMs = 200;
// Stop numbers for stopProgram: a state with no name, a named state with no handler, and frames
// beyond the recording.
constexpr int32_t StopUnknownState = 9261;
constexpr int32_t StopUnusedState = 9269;
constexpr int32_t StopFramesBeyondRecording = 9265;

constexpr std::string_view PlaybackTitle = "Analyze your performance -> learn";
constexpr std::string_view CountOffTitle = "Prepare for listening to the replay";
constexpr int32_t PlaybackPicture = 10;
constexpr int32_t CountOffStatusPicture = 6;

// The note the count-off of kind 2 ("withFirstNote") plays; nothing chooses it.
constexpr int32_t CountOffFirstNote = 0;

// How the last load of the recording went; a failure is told when the replay ends.
RecordingLoadResult LastLoad {};
// The work one frame of the preparation may do.
constexpr uint32_t PreparationFrameWorkMs = 120;

// What the count-off saves before it runs and restores when it ends.
struct SavedAnalysis {
  // The aggregate in saveAnalysisState is filled by position, so a field added here must take the
  // same place in that list.
  int32_t recordedFrames, sampleBase, audioClock, nextBeatEvent, nextMelodyNote, nextChord, currentNoteIndex,
      analysisChordIndex, tuneTimeOrigin, analysisTimeMs, pageStartTime, viewLeftTime, scrollStartTime;
  bool scrollStarting, scrolling;
};
SavedAnalysis SavedAnalysisState {};

// Taken before the count-off changes the time origin, scores, part and cursor and advances
// SampleBase, so playback starts from the analysis as it stood.
void saveAnalysisState() {
  SavedAnalysisState = {RecordedFrames, SampleBase,       AudioClock,         NextBeatEvent,  NextMelodyNote,
                        NextChord,      CurrentNoteIndex, AnalysisChordIndex, TuneTimeOrigin, AnalysisTimeMs,
                        PageStartTime,  ViewLeftTime,     ScrollStartTime,    ScrollStarting, Scrolling};
}

void restoreAnalysisState() {
  const SavedAnalysis& s = SavedAnalysisState;
  RecordedFrames = s.recordedFrames;
  SampleBase = s.sampleBase;
  AudioClock = s.audioClock;
  NextBeatEvent = s.nextBeatEvent;
  NextMelodyNote = s.nextMelodyNote;
  NextChord = s.nextChord;
  CurrentNoteIndex = s.currentNoteIndex;
  AnalysisChordIndex = s.analysisChordIndex;
  TuneTimeOrigin = s.tuneTimeOrigin;
  AnalysisTimeMs = s.analysisTimeMs;
  PageStartTime = s.pageStartTime;
  ViewLeftTime = s.viewLeftTime;
  ScrollStartTime = s.scrollStartTime;
  ScrollStarting = s.scrollStarting;
  Scrolling = s.scrolling;
}

// Flag 1 is set by setPauseButton(true), so this reads whether the replay is playing.
bool pauseShown() { return ReplayPauseWidget.Flag == 1; }
// The pause button is hidden only during the bar count-off; the controls table and
// drawReplayButtons both use this.
bool pauseButtonShown() { return replayprogress != ReplayBarCountOff; }

// The cursor raises separate press and release actions, so Freeze can tell a held knob from a
// released one.
const ScreenControl ReplayControls[] {
    {&ReplayPauseWidget,
     {.leftRelease = ReplayPauseAction},
     "Release Button to start / stop replay",
     "Click to start / stop replay",
     pauseButtonShown},
    {&ReplayQuitWidget,
     {.leftRelease = ReplayQuitAction},
     "Release Button to return to the lessons choice menu",
     "Click to return to the lessons choice menu"},
    {&AnalyzeCursorSlider,
     {.leftPress = ReplayCursorPressAction, .leftRelease = ReplayCursorReleaseAction},
     "Release Button to move analyze cursor to desired location",
     "Click to move analyze cursor to desired location"},
};
}  // namespace

const ScreenInput ReplayInput {&ReplayPendingAction, &ReplayReleasedAction, ReplayControls};

namespace {
const ScreenActionHooks ReplayHooks {.helpText = "Click \"Quit\" to select"};

// Flag and caption change together, so pauseShown and the drawn caption never disagree.
void setPauseButton(bool playing) {
  ReplayPauseWidget.Flag = playing ? 1 : 0;
  ReplayPauseWidget.Caption = playing ? "Pause" : "Resume";
}

bool actionPending() { return ReplayPendingAction != 0 || ReplayReleasedAction != 0; }

// Plays whatever is due at AudioClock on each track, starting from that track's cursor.
void playDueTracks() {
  playDueAccompaniment(AudioClock, NextBeatEvent);
  playDueMelodyNote(AudioClock, NextMelodyNote);
  playDueChord(AudioClock, NextChord);
}

// A source whose flag is clear is left alone, and the flag is cleared after stopping, so repeated
// calls do nothing.
void stopIfPlaying(int32_t source, int32_t& playing) {
  if (playing == 0) return;
  playAlongSound().stopSource(source);
  playing = 0;
}

// The note that a count-off of kind 2..4 plays with its first beat, in the assistance voice.
void playCountOffNote() {
  // Kinds other than 2..4 play no note. A voice outside 1..4 picks its note but sounds nothing.
  int32_t note = 0;
  switch (CountOffType) {
    case 2: note = CountOffFirstNote; break;
    case 3: note = CurrentPartValue; break;
    case 4: note = CurrentPartRandomPitch; break;
    default: return;
  }
  switch (AssistanceVoice) {
    case 1: playFluteNote(note, ' '); break;
    case 2: playMaleVoiceNote(note, ' '); break;
    case 3: playSineNote(note, ' '); break;
    case 4: playFemaleVoiceNote(note, ' '); break;
    default: break;
  }
}

// replayprogress goes back to preparation, so the next entry loads and re-scores the recording
// again.
void leaveReplay() {
  stopReplaySound();
  restartFrameGrid();
  clearFocus();
  EarlyWake = false;
  replayprogress = ReplayPreparation;
  CurrentScreen = ScreenReplayOptions;
  // Told by the options screen once it has prepared itself (that clears the Alert).
  if (LastLoad.Status != RecordingLoadStatus::Loaded) alertOnReplayOptionsEntry(recordingLoadAlertLines(LastLoad));
}

// The positions are recorded at the current frame, so Resume restarts exactly there.
void freezeReplay() {
  setPauseButton(false);
  freezeReplayPositions();
  stopReplaySound();
  restartFrameGrid();
  replayprogress = ReplayFreeze;
}

void drawPlaybackControls(int32_t frame) {
  // drawAnalyzeCursor places the knob from CursorFrame, so it must be set before the controls are
  // drawn.
  CursorFrame = frame;
  replayScreenPainter().controls();
  replayScreenPainter().statusBar(PlaybackPicture, PlaybackTitle);
}

// Between the frames the jump re-scores: now and then the cursor at the frame, and the frame shown.
void showJumpFrame(int32_t frame) {
  const uint32_t now = platform::tickCountMs();
  // jumpShowsFrame compares now with the last show, which keeps re-scoring from redrawing every
  // frame.
  if (!jumpShowsFrame(now, LastJumpShow)) return;
  LastJumpShow = now;
  drawPlaybackControls(frame);
  replayScreenPainter().show();
}

// ---- States ----

// A long recording is read, measured and re-scored over several frames, each showing the tune and
// the preparation's progress, so that the window never stands still for long.
void runPreparation() {
  // The preparation begins only once; the reset when it ends clears the flag, so the next entry
  // begins it again.
  if (!PreparationRunning) {
    AlertFollowUp = 0;
    beginReplayPreparation();
    PreparationRunning = true;
  }
  // Each frame gives the preparation at most 120 ms of work and learns whether it has finished.
  const bool done = continueReplayPreparation(PreparationFrameWorkMs);
  // A preparation that has shown its progress shows its end as well.
  if (!done || PreparationShown) {
    const ReplayPreparationProgress progress = replayPreparationProgress();
    replayScreenPainter().plainView();
    replayScreenPainter().statusBar(CountOffStatusPicture, CountOffTitle);
    replayScreenPainter().progress(progress.done, progress.of);
    replayScreenPainter().show();
    PreparationShown = true;
  }
  if (!done) return;
  // The preparation flags are cleared and the load result is kept, so leaveReplay can report a
  // failed load when the replay ends.
  resetReplayScreenState(ReplayScreenScope::Preparation);
  LastLoad = replayPreparationResult();
  enterScreen();
  setFocus(&ReplayQuitWidget);
  restartFrameGrid();
  replayprogress = ReplayWaitInitialisation;
}

void runWaitInitialisation() {
  setFocus(&ReplayQuitWidget);
  // Initialisation waits until the frame timer has at least 20 ms of slack.
  if (NextDelay < TimerSlackMs) return;
  resetTuneCursors();
  resetPlayAlongTracks();
  resetReplayScreenState(ReplayScreenScope::Run);
  ReplaySync = false;
  SampleBase = 0;
  AudioClock = 0;
  ReplayStartSample = 0;
  setPauseButton(true);
  restartFrameGrid();
  RecordedFrames = 0;
  // The accompaniment source plays only what the replay gives it: nothing another screen left.
  replayDevices().clearAccompaniment();
  // The recording and the silence the analysis put behind it; the playback ends with its last frame.
  replayDevices().loadRecording(ReplayStartSample, RecordedSampleCount + 2 * CaptureBlockSamples + 1);
  CountOffStart = FrameClockStart;
  CountOffFrames = initialCountOffFrames(BeatDurationMs);
  // Count-off kind 0 goes straight to playback.
  replayprogress = CountOffType != 0 ? ReplayPrepareBarCountOff : ReplayPlaying;
  setScrollPeriods();
  ScrollOffset = 0;
  WindowSampleBase = 0;
}

void runPrepareBarCountOff() {
  saveAnalysisState();
  TuneTimeOrigin = 0;
  resetScores();
  ReplayPartIndex = 0;
  selectExercisePart(0);
  CursorFrame = RecordedFrames;
  replayScreenPainter().plainView();
  replayScreenPainter().controls();
  replayScreenPainter().show();
  // The plain view is held for more than 200 ms of DrawTime. The count-off then restarts with a
  // bar's length, and CountOffFrame is set to -1 so the next increment reaches frame 0.
  if (CountOffStart + CountOffShowMs < DrawTime) {
    CountOffStart = DrawTime;
    CountOffFrames = barCountOffFrames(BeatDurationMs, PickupOffset, MeterNumerator, MeterDenominator);
    CountOffFrame = -1;
    replayprogress = ReplayBarCountOff;
  }
}

void runBarCountOff() {
  CountOffFrame += 1;
  // Frame 0 starts the capture, the first click and the count-off note, and draws nothing.
  if (CountOffFrame == 0) {
    EventTime1 = 0;
    CountOffStart = DrawTime;
    replayDevices().startCapture();
    playDueCountOff(0, NextBeatEvent);
    playCountOffNote();
    return;
  }
  // The frame counter has already moved on, which is why the end test below uses "<" instead of
  // "==".
  if (actionPending()) {
    getReplayButtonAction();
    return;
  }
  // Each drawn count-off frame consumes one capture block and advances SampleBase by one block's
  // samples.
  drainCaptureBlock();
  SampleBase += CaptureBlockSamples;
  replayScreenPainter().plainView();
  // The animation frame comes from the milliseconds since frame 0 began.
  replayScreenPainter().countOff(countOffFrameAt(DrawTime - CountOffStart));
  CursorFrame = RecordedFrames;
  replayScreenPainter().controls();
  replayScreenPainter().statusBar(CountOffStatusPicture, CountOffTitle);
  replayScreenPainter().show();
  // At or past the last frame: a frame spent on an action must not let the count-off run on.
  if (CountOffFrame < CountOffFrames) return;
  stopIfPlaying(ClickSource, ClickPlaying);
  stopIfPlaying(MelodySource, MelodyNotePlaying);
  setScrollPeriods();
  // While ReplaySync is set, runEarlyWake does nothing; startPlayback clears it.
  ReplaySync = true;
  ReplaySyncTime = AudioClock;
  restoreAnalysisState();
  restartAccompanimentTrack();
  // With ReplayStarted cleared, the next playback frame runs startPlayback.
  ReplayStarted = 0;
  replayprogress = ReplayPlaying;
}

// Both the replay source and the accompaniment start from sample 0, and the tune cursors are reset
// to match.
void startPlayback() {
  ReplaySync = false;
  ReplayStarted = 1;
  resetPlaybackScoring();  // the page at its start too
  replayDevices().startCapture();
  ReplayResumeOffset = 0;
  replayDevices().playFrom(0);
  if (PlayAccompaniment) {
    AccompanimentOffset = 0;
    playAlongSound().playSourceFrom(AccompanimentSource, 0);
    AccompanimentPaused = 0;
  }
  // The recording is played and analysed as it was loaded: its first samples stay as they are.
  ReplayAnalysisPos = 0;
  SampleBase = 0;
  WindowSampleBase = 0;
  AudioClock = 0;
  // Set to the same -1 that setUpReplayScreen gives it.
  RecordedFrames = -1;
  NoteHits = 0;
  NextMelodyNote = 0;
  NextChord = 0;
  // Whatever is due at clock 0 plays in this same frame.
  playDueTracks();
}

// Uses the offsets that prepareReplayResume set in runResume. The pending flag is cleared first,
// so only one frame restarts the sources.
void resumePlayback() {
  ReplaySync = false;
  ReplayResumePending = 0;
  replayDevices().startCapture();
  replayDevices().playFrom(ReplayResumeOffset);
  if (PlayAccompaniment) {
    playAlongSound().playSourceFrom(AccompanimentSource, AccompanimentOffset);
    AccompanimentPaused = 0;
  }
  playDueTracks();
}

// The order matters: start, resume and pending actions each take the whole frame before any
// scoring or drawing happens.
void runPlayback() {
  if (!ReplayStarted) {
    startPlayback();
    return;
  }
  if (ReplayResumePending) {
    resumePlayback();
    return;
  }
  if (actionPending()) {
    getReplayButtonAction();
    return;
  }
  beginPlaybackFrame();
  judgePlaybackFrame();
  updateBeatCurve();
  replayScreenPainter().performanceView(AudioClock, NextMelodyNote, NextChord);
  drawPlaybackControls(RecordedFrames);
  replayScreenPainter().show();
  checkReplayViewScroll(NextMelodyNote);
  // The frame that reaches RecordingFrameCount is drawn but not finished. Overshooting the count
  // stops the program unless the count is -1.
  if (RecordedFrames >= RecordingFrameCount) {
    if (RecordedFrames > RecordingFrameCount && RecordingFrameCount != -1) stopProgram(0, StopFramesBeyondRecording);
    leaveReplay();
    return;
  }
  finishPlaybackFrame();
}

void runFreeze() {
  // An action may leave Freeze (Resume or Quit), so the state is checked again before drawing.
  if (actionPending()) getReplayFreezeButtonAction();
  if (replayprogress != ReplayFreeze) return;
  if (AnalyzeCursorMoved) {
    AnalyzeCursorMoved = 0;
    CursorHeld = false;
    // The knob offset is turned into a frame, and the recording is re-scored up to it, showing
    // progress through showJumpFrame.
    RecordedFrames = analyzeCursorFrame(AnalyzeCursorSlider.OffsetX, RecordingFrameCount);
    // Starting the clock now makes the first progress show wait for jumpShowsFrame.
    LastJumpShow = platform::tickCountMs();
    rescoreRecordingUpTo(RecordedFrames, showJumpFrame);
    updateViewScroll();
    updateBeatCurve();
    // The view keeps the frozen time and cursors, while the controls follow the new frame.
    replayScreenPainter().performanceView(FreezeTime, FreezeNote, FreezeChord);
    drawPlaybackControls(RecordedFrames);
    replayScreenPainter().show();
    checkViewScroll(FreezeNote);
    return;
  }
  replayScreenPainter().performanceView(FreezeTime, FreezeNote, FreezeChord);
  drawPlaybackControls(RecordedFrames);
  replayScreenPainter().show();
}

// Takes a single frame; runPlayback then sees ReplayResumePending and restarts the sources.
void runResume() {
  prepareReplayResume();
  setPauseButton(true);
  ReplayResumePending = 1;
  replayprogress = ReplayPlaying;
}

void runFinish() { replayDevices().releaseAll(); }

// The frames the frame timer schedules at a track's due time only play what is due.
bool runEarlyWake() {
  // Returns true whenever it takes the frame, so the state handler is skipped. In states other
  // than the count-off, playback and resume, that frame therefore does nothing.
  if (!EarlyWake || ReplaySync) return false;
  if (replayprogress == ReplayPlaying && !ReplayStarted) return false;
  if (replayprogress == ReplayBarCountOff) {
    // Before frame 0 the count-off has not started, so no click is due.
    if (CountOffFrame >= 0) playDueCountOff(AudioClock, NextBeatEvent);
  } else if (replayprogress == ReplayPlaying || replayprogress == ReplayResume) {
    playDueTracks();
    getReplayButtonAction();
  }
  return true;
}

}  // namespace

void setUpReplayScreen() {
  replayprogress = ReplayPreparation;
  ReplayPartIndex = 0;
  resetTuneCursors();
  RecordedFrames = -1;
  replayDevices().createSource();
  BeatDurationMs = 2000;
  // With ExerciseTimeFactor 1, TimeScale is 1.05 × 0.034 = 0.0357, and ViewTimeSpan is 1280 /
  // 0.0357 ≈ 35854.
  TimeScale = static_cast<float>(2100.0 / BeatDurationMs * 0.034 * ExerciseTimeFactor);
  ViewTimeSpan = TimeScale > 0.0f ? static_cast<int32_t>(std::nearbyint(1280.0 / TimeScale)) : 0;
  // The Tab ring: Quit, Pause, the cursor.
  createWidget(0, ReplayQuitWidget, PushButton, 640, 703, 40, 60, WidgetIdle, 0, "Quit", nullptr);
  createWidget(0, ReplayPauseWidget, PushButton, 640, 703, 15, 35, WidgetIdle, 1, "Pause", &ReplayQuitWidget);
  createWidget(0, AnalyzeCursorSlider, HorizontalSlider, 490, 940, 70, 90, WidgetIdle, 0, "", &ReplayPauseWidget);
  // Setting Next closes the ring so that Tab moves from the cursor back to Quit.
  AnalyzeCursorSlider.Next = &ReplayQuitWidget;
}

void drawReplayScreen() {
  const std::string_view name = replayStateName(replayprogress);
  // An empty name means replayprogress is not a known state.
  if (name.empty()) {
    ProgressName = "unknown replayprogress" + std::to_string(replayprogress);
    stopProgram(0, StopUnknownState);
  }
  ProgressName = name;
  // A frame spent by runEarlyWake skips the state's own work.
  if (runEarlyWake()) return;
  switch (replayprogress) {
    case ReplayPreparation: runPreparation(); break;
    case ReplayPrepareBarCountOff: runPrepareBarCountOff(); break;
    case ReplayBarCountOff: runBarCountOff(); break;
    case ReplayWaitInitialisation: runWaitInitialisation(); break;
    case ReplayPlaying: runPlayback(); break;
    case ReplayFreeze: runFreeze(); break;
    case ReplayResume: runResume(); break;
    case ReplayFinish: runFinish(); break;
    default: stopProgram(0, StopUnusedState);
  }
}

void getReplayButtonAction() {
  takeReleasedAction(ReplayInput);
  // The shared handling takes its actions first; only the rest go to the replay decision.
  if (runSharedAction(ReplayInput, ReplayHooks, ReplayAnimationTick)) return;
  const ReplayActionDecision decision =
      decideReplayAction(replayprogress, ReplayPendingAction, pauseShown(), RecordedFrames);
  switch (decision.step) {
    case ReplayStep::Quit:
      ReplayPendingAction = 0;
      leaveReplay();
      break;
    case ReplayStep::Freeze:
      ReplayPendingAction = 0;
      freezeReplay();
      break;
    // Freezes but leaves the action pending, so Freeze's handler sees it next.
    case ReplayStep::FreezeAndKeep: freezeReplay(); break;
    case ReplayStep::Stop: stopProgram(0, decision.stopNumber);
    default:
      // Ignored, or a code the screen does not raise: nothing may hold up the playback.
      ReplayPendingAction = 0;
      break;
  }
}

// Codes handled here clear both the prompt and the pending action. The rest remain pending for a
// later frame.
void getReplayFreezeButtonAction() {
  takeReleasedAction(ReplayInput);
  if (runSharedAction(ReplayInput, ReplayHooks, ReplayAnimationTick)) return;
  const ReplayActionDecision decision = decideFreezeAction(ReplayPendingAction, pauseShown());
  switch (decision.step) {
    case ReplayStep::Quit: leaveReplay(); break;
    case ReplayStep::Resume:
      CursorHeld = false;
      setPauseButton(true);
      replayprogress = ReplayResume;
      break;
    // Holding the knob stops drawAnalyzeCursor from placing it, so it follows the pointer.
    case ReplayStep::SelectCursor: CursorHeld = true; break;
    case ReplayStep::MoveCursor: AnalyzeCursorMoved = 1; break;
    case ReplayStep::Stop: stopProgram(0, decision.stopNumber);
    default: return;  // other codes stay pending
  }
  PromptLine.clear();
  ReplayPendingAction = 0;
}

void stopReplaySound() {
  // The accompaniment is paused, not stopped, so resumePlayback can restart it from
  // AccompanimentOffset.
  replayDevices().pause();
  playAlongSound().pauseSource(AccompanimentSource);
  stopIfPlaying(MelodySource, MelodyNotePlaying);
  stopIfPlaying(ChordSource, ChordPlaying);
  stopIfPlaying(ClickSource, ClickPlaying);
  replayDevices().stopCapture();
}

void drawReplayNavigation() {
  drawColouredText(ReplayTextFont, BoxGreen, "Navigation:", 470, 102);
  drawOutline(BoxGreen, 465, 9, 983, 95);
  drawColouredText(ReplayTextFont, HeadingBlack, "Quit Replay .....", 470, 40);
  drawColouredText(ReplayTextFont, HeadingBlack, "Pause ...........", 470, 15);
}

void drawReplayButtons() {
  if (pauseButtonShown()) drawWidget(ReplayPauseWidget);
  drawWidget(ReplayQuitWidget);
}

void drawAnalyzeCursor() {
  // With no recorded frames there is no frame for the knob to stand for.
  if (RecordingFrameCount <= 0) return;
  // While the cursor is held its knob follows the pointer.
  if (!CursorHeld) AnalyzeCursorSlider.OffsetX = analyzeCursorKnob(CursorFrame, RecordingFrameCount);
  drawWidget(AnalyzeCursorSlider);
}

void handleReplayKey(unsigned char key, int, int) {
  if (!replayTakesInput() || !screenTakesKey(ReplayInput, key) || EditingActive) return;
  // Key 13 is Return, which queues Quit only when Quit has the focus; any other key just shows a
  // hint.
  if (key == 13) {
    if (ReplayQuitWidget.Focus) {
      ReplayPendingAction = ReplayQuitAction;
    } else {
      setAlert("Click \"Quit\"", "to select new lesson", "");
    }
  } else {
    setAlert("Click \"Quit\" or hit <Return>", "to select new lesson", "");
  }
}

void handleReplaySpecialKey(int, int, int) {
  if (replayTakesInput()) screenTakesSpecialKey();
}

// These are the three states in which the pending actions are consumed.
bool replayTakesInput() {
  return replayprogress == ReplayBarCountOff || replayprogress == ReplayPlaying || replayprogress == ReplayFreeze;
}
