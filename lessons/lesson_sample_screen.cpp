/*
 * Runs a screen that plays the selected lesson's recorded sample over and over and leaves it
 * through one Close button. drawLessonSampleScreen is called once per frame. In phase 0 it
 * regenerates the three sound buffers, focuses Close and switches to phase 1. In phase 1 it first
 * handles any queued button action, restarts the sample whenever the tick is 0, draws the frame,
 * then advances the tick until lessonSampleRepeatFrames wraps it. Key presses and button releases
 * only queue codes in LessonSamplePendingAction and LessonSampleReleasedAction, and the next frame
 * consumes them.
 */
#include "lessons/lesson_sample_screen.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdio>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_screen_drawing.h"
#include "lessons/note_selection_screen.h"

// Phase 0 makes the next frame set the screen up; setUpLessonSampleScreen and Close both put it
// back to 0.
int32_t LessonSamplePhase = 0;
int32_t LessonSamplePendingAction = 0;
int32_t LessonSampleReleasedAction = 0;
// Frames since the sample last started; a tick of 0 on an active frame starts it again.
int32_t LessonSampleAnimationTick = 0;
int32_t LessonSampleFont = 2;
std::array<ALuint, 3> LessonSampleBuffers {};
Widget LessonSampleCloseButton;

namespace {

constexpr int32_t ActionClose = 25;
constexpr int32_t StatusPicture = 3;
constexpr int32_t SampleSource = 1;
constexpr int32_t StopCloseSource = 8501;
constexpr int32_t StopClearSource = 8503;
constexpr int32_t StopReadSample = 8504;
constexpr int32_t StopGenerateBuffers = 8505;
constexpr int32_t StopFieldEnded = 8510;

// The only control: releasing the left button on Close queues ActionClose (25).
const ScreenControl SampleControls[] {
    {&LessonSampleCloseButton,
     {.leftRelease = ActionClose},
     "Release Button to return to exercise choices",
     "Click to return to exercise choices"},
};
}  // namespace

const ScreenInput LessonSampleInput {&LessonSamplePendingAction, &LessonSampleReleasedAction, SampleControls};

namespace {

// Hook for the end of text entry; any field but 0 is fatal stop 8510, since the screen has no text
// fields.
void fieldEnded(int32_t fieldNo) {
  if (fieldNo != 0) stopProgram(0, StopFieldEnded);
}

// Field 0 finishing clears the prompt and points the user at Quit; the hook returns false in every
// case.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == 0) {
    PromptLine.clear();
    setAlert("", "Click \"Quit\" to stop and return to the exercise choices menu", "");
    AlertFollowUp = 0;
  }
  return false;
}
const ScreenActionHooks SampleHooks {nullptr, fieldEnded, entryDone, {}};

// Source 1 stopped with no buffer attached; an OpenAL error is the given stop.
void clearSampleSource(int32_t stopNumber) {
  const ALuint source = SoundSources[SampleSource];
  stopSource(source);
  // Detaching the buffer matters because OpenAL will not delete or refill a buffer that is still
  // attached to a source.
  alSourcei(source, AL_BUFFER, 0);
  stopOnAlError(stopNumber);
}

void drawSampleContent() {
  // Built for every lesson, though only the default case draws it.
  const std::string noLesson = "for this Lesson:" + std::string(lessonFolderNameOf(SelectedLesson));
  switch (SelectedLesson) {
    case 1: drawLessonNotePanel(LessonSampleFont, "Not Possible", ""); break;
    case 2:
    case 3:
    case 4: drawLessonNotePanel(LessonSampleFont, "No Sample recorded", ""); break;
    default: drawLessonNotePanel(LessonSampleFont, "No Informaion available yet", noLesson); break;
  }
}

}  // namespace

// Lesson 2 gives LessonDataFolder + "Lesson1/SampleSound.ogg"; lesson 7 falls back to
// "NoLessonSelected/SampleSound.ogg".
std::string lessonSamplePath(int32_t lesson) {
  return LessonDataFolder + std::string(lessonFolderNameOf(lesson)) + "/SampleSound.ogg";
}

int32_t lessonSampleRepeatFrames(int32_t lesson) {
  // Lesson 1: 20150 / 46.4399 ≈ 433.9, giving 434 frames; lessons 2..4: 120000 / 46.4399 ≈
  // 2583.98, giving 2584; others: 23000 / 46.4399 ≈ 495.3, giving 496.
  const double sampleMs = lesson == 1 ? 150.0 : (lesson >= 2 && lesson <= 4 ? 100000.0 : 3000.0);
  return static_cast<int32_t>(std::ceil((sampleMs + 20000.0) / 46.4399));
}

// Resets the phase so the first draw regenerates the buffers and focuses Close.
void setUpLessonSampleScreen() {
  LessonSamplePhase = 0;
  createWidget(0, LessonSampleCloseButton, PushButton, 130, 193, 270, 288, WidgetIdle, 1, "Close", nullptr);
  LessonSampleFont = 2;
}

void playLessonSample(const std::string& fileName) {
  // The source is stopped and emptied first, so the buffer is no longer attached when it is
  // refilled.
  clearSampleSource(StopClearSource);
  // A missing or unreadable sample is this screen's stop, before the decoder sees it.
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (!file) stopProgramForFile(0, StopReadSample, fileName);
  std::fclose(file);
  // The sample always goes into the second of the three buffers.
  if (!loadOggFile(fileName, LessonSampleBuffers[1])) stopProgramForFile(0, StopReadSample, fileName);
  playSample(SoundSources[SampleSource], LessonSampleBuffers[1]);
}

void drawLessonSampleButtons() { drawScreenButtons(LessonSampleInput); }

void getLessonSampleButtonAction() {
  takeReleasedAction(LessonSampleInput);
  const int32_t code = LessonSamplePendingAction;
  // Codes 3 and 4 drop the focus before the shared handling sees them.
  if (code == 3 || code == 4) clearFocus();
  // When the shared handling takes the action, this returns before the reset at the end, so the
  // pending code stays as that handling left it.
  if (runSharedAction(LessonSampleInput, SampleHooks, LessonSampleAnimationTick)) return;
  if (code == ActionClose) {
    LessonSampleCloseButton.State = WidgetIdle;
    clearFocus();
    // Both are reset so that a later visit regenerates the buffers and starts the sample from the
    // beginning.
    LessonSamplePhase = 0;
    LessonSampleAnimationTick = 0;
    // Lesson 1 goes to the introduction, 2 to the exercise, and 3 or 4 to note selection, which is
    // set up first.
    if (SelectedLesson == 1) {
      CurrentScreen = ScreenIntroduction;
    } else if (SelectedLesson == 2) {
      CurrentScreen = ScreenExercise;
    } else if (SelectedLesson == 3 || SelectedLesson == 4) {
      setUpNoteSelectionScreen();
      CurrentScreen = ScreenNoteSelection;
    } else {
      // Without a lesson there is nothing to start: back to where one is chosen.
      CurrentScreen = ScreenLessonChoice;
    }
    // The screen has already changed, so the replay check later in this frame fails and tick 0
    // does not restart the sample.
    clearSampleSource(StopCloseSource);
    PromptLine.clear();
  }
  // Cleared after every handled code, including codes that matched nothing.
  LessonSamplePendingAction = 0;
}

void drawLessonSampleScreen() {
  if (LessonSamplePhase == 0) {
    // The buffers of an earlier visit are given back first (Close has detached them from source 1).
    if (LessonSampleBuffers[0] != 0)
      alDeleteBuffers(static_cast<ALsizei>(LessonSampleBuffers.size()), LessonSampleBuffers.data());
    generateSoundBuffers(static_cast<ALsizei>(LessonSampleBuffers.size()), LessonSampleBuffers.data());
    stopOnAlError(StopGenerateBuffers);
    enterScreen();
    setFocus(&LessonSampleCloseButton);
    LessonSampleAnimationTick = 0;
    LessonSamplePhase = 1;
    return;
  }
  // Actions are handled before the replay check, so a Close on this frame suppresses the restart.
  if (LessonSamplePendingAction != 0 || LessonSampleReleasedAction != 0) getLessonSampleButtonAction();
  // The tick is 0 on the first active frame and after each wrap.
  if (LessonSampleAnimationTick == 0 && CurrentScreen == ScreenLessonSample) {
    playLessonSample(lessonSamplePath(SelectedLesson));
  }
  beginScreenDrawing();
  drawLoopAnimation(LessonSampleAnimationTick / AnimationTicksPerPicture);
  drawSampleContent();
  drawLessonSampleButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Listen to Song/Exercisesample");
  showScreenFrame();
  ++LessonSampleAnimationTick;
  // Lesson 1, for example, wraps after 434 frames and the next frame replays the sample.
  if (LessonSampleAnimationTick >= lessonSampleRepeatFrames(SelectedLesson)) LessonSampleAnimationTick = 0;
}

void handleLessonSampleKey(unsigned char key, int, int) {
  // A key is ignored unless the shared input accepts it, the screen is active and no text is being
  // edited.
  if (!screenTakesKey(LessonSampleInput, key) || LessonSamplePhase != 1 || EditingActive) return;
  AlertFollowUp = 0;
  if (key != KeyReturn) {
    setAlert("Click \"Quit\" or hit <Return>", "to return", "");
  } else if (LessonSampleCloseButton.Focus) {
    LessonSamplePendingAction = ActionClose;
  } else {
    setAlert("Click \"Quit\" to return", "", "");
  }
}

void handleLessonSampleSpecialKey(int, int, int) { screenTakesSpecialKey(); }

// True from the first drawn frame until Close resets the phase.
bool lessonSampleTakesInput() { return LessonSamplePhase == 1; }
