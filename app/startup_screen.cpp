/*
 * Runs the start-up as a three-phase state machine that drawStartupScreen advances once per frame.
 * Phase 0 loads the shared pictures and picks the next screen from the users file's size. Phase 1
 * runs one loading step per frame while drawing the progress. Phase 2 switches CurrentScreen.
 * setUpStartupScreen must run first, since it creates the Exit button and resets the phase. Clicks
 * arrive through StartupPendingAction and StartupReleasedAction and take the place of their
 * frame's loading step.
 */
#include "app/startup_screen.h"

#include <GL/gl.h>
#include <sys/stat.h>

#include "app/screen_table.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sample_prefetch.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_samples.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/picture_loaders.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/random_numbers.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"
#include "pitch/recording_buffer.h"
#include "users/first_use_screen.h"
#include "users/score_store.h"
#include "users/user_records.h"
#include "users/user_store.h"

int32_t StartupPhase = 0;
// Counts the phase-1 frames: it is both the loading step a frame runs and the clock of the loop
// animation.
int32_t StartupStep = 0;
int32_t StartupFont = 2;
// Holds the first-use screen until screenAfterStartup replaces it on the first frame.
int32_t StartupNextScreen = 2;
int32_t StartupPendingAction = 0;
int32_t StartupReleasedAction = 0;
Widget StartupExitWidget;
std::array<ALuint, 2> StartupMusicBuffers {};
std::array<ALuint, 2> StartupMusicSources {};
std::string StartupMusicFile;

namespace {

constexpr int32_t ActionExit = 25;

const ScreenControl StartupControls[] {
    {&StartupExitWidget, {.leftRelease = ActionExit}, "Release Button to exit program", "Click to exit program"},
};

}  // namespace

const ScreenInput StartupInput {&StartupPendingAction, &StartupReleasedAction, StartupControls};

namespace {

const ScreenActionHooks StartupHooks {nullptr, nullptr, nullptr, " Click \"Exit\" to quit the program"};

// The shared handling gets the action first. Only an unhandled Exit action moves to the exit
// screen, whose draw routine closes the log and stops the program. The pending action is cleared
// at the end.
void getStartupButtonAction() {
  takeReleasedAction(StartupInput);
  if (runSharedAction(StartupInput, StartupHooks, StartupStep)) return;
  if (StartupPendingAction == ActionExit) {
    StartupExitWidget.Flag = StartupExitWidget.Flag == 0 ? 1 : 0;
    StartupExitWidget.State = WidgetIdle;
    PromptLine.clear();
    CurrentScreen = ScreenExitProgram;
  }
  StartupPendingAction = 0;
}

// Returns -1 when stat fails or the path is no regular file, such as a directory;
// screenAfterStartup reads -1 as no users file.
int64_t fileBytes(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

// Phase 0: the pictures of every screen and the choice of the next screen.
void enterStartup() {
  enterScreen();
  loadScreenPictures();
  const std::string usersFile = DataFolder + "ResourceFiles/UsersFile";
  // A users-file path longer than 255 characters stops the program with code 5251.
  if (usersFile.size() > 255) stopProgram(0, 5251);
  StartupNextScreen = screenAfterStartup(fileBytes(usersFile));
  if (StartupNextScreen == ScreenUserSelection) {
    // The 290 MB timeline loads while the pictures and sounds do; the last step waits for it.
    startLoadingUsersFile();
    loadScoreFile();
  }
  StartupPhase = 1;
}

// Step 1: two buffers and sources are made but only the first pair plays. A failed generation or
// an unreadable tune stops the program with its own code.
void startMusic() {
  generateSoundBuffers(2, StartupMusicBuffers.data());
  if (alGetError() != AL_NO_ERROR) stopProgram(0, 5252);
  generateSoundSources(2, StartupMusicSources.data());
  if (alGetError() != AL_NO_ERROR) stopProgram(0, 5253);
  resetSource(StartupMusicSources[0]);
  StartupMusicFile = SoundsFolder + startupMusicName(randomBelow(5));
  if (!loadOggFile(StartupMusicFile, StartupMusicBuffers[0])) stopProgram(0, 5254);
  playSample(StartupMusicSources[0], StartupMusicBuffers[0]);
  setAlert("", "Please wait while I load pictures and sounds", "");
}

// Step 359: the users file is waited for before the screens' set-up routines, which run last.
// alGetError discards any error the stop and delete calls left behind.
void endLoading() {
  finishLoadingUsersFile();
  alSourceStop(StartupMusicSources[0]);
  alDeleteSources(2, StartupMusicSources.data());
  alDeleteBuffers(2, StartupMusicBuffers.data());
  alGetError();
  setAlert("", "", "");
  clearRecording();
  setUpScreensAfterLoading();
}

// Steps 0, 3, 86, 186, 303..319 and 358 run nothing, so their frames only draw the progress.
void runLoadingStep(int32_t step) {
  if (step == 1) {
    startMusic();
  } else if (step == 2) {
    setUpFirstUseScreen();
    // The samples decode on other threads while the pictures load; steps 322..356 take them.
    startSamplePrefetch();
  } else if (step >= 4 && step <= 85) {
    loadPicturesPart1(step);
  } else if (step >= 87 && step <= 185) {
    loadPicturesPart2(step);
  } else if (step >= 187 && step <= 302) {
    loadPicturesPart3(step);
  } else if (step >= 320 && step <= 357) {
    loadSoundSamples(step);
  } else if (step == StartupLastStep) {
    endLoading();
  }
}

constexpr const char* ProgressLines[6] {"Loading Images part1 ...", "Loading Images part2 ...",
                                        "Loading Images part3 ...", "Loading Images part4 ...",
                                        "Loading Sounds part  ...", "Initializing Modules ..."};

// The step runs after the panel and before the progress lines, so its work falls inside this
// frame. finishScreenFrame gets a throwaway tick because the animation follows StartupStep.
void drawLoadingFrame() {
  beginScreenDrawing();
  drawLoopAnimation(StartupStep / AnimationTicksPerPicture);
  drawProductHeading(StartupFont, "Zelvaro ", PanelBlack);
  drawTextPanel(100, 230, 940, 650);
  setColour(PanelBlack);
  drawText(StartupFont, "Initialisation", 130, 620);

  runLoadingStep(StartupStep);
  setColour(PanelBlack);
  const int32_t lines = progressLinesOfStep(StartupStep);
  for (int32_t line = 0; line < lines; ++line) drawText(StartupFont, ProgressLines[line], 130, 580 - 20 * line);

  drawText(StartupFont, "Version", 130, 340);
  drawText(StartupFont, VersionString, 130, 320);
  drawControlBox(StartupFont, "Exit Program ............");
  drawScreenButtons(StartupInput);
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(1, "Please wait: Initializing");

  drawProgressBar(345, 595, progressBarEnd(StartupStep));
  int32_t unusedTick = 0;
  finishScreenFrame(unusedTick);
}

}  // namespace

// With R bytes per record, 20R or 20R+5 bytes divide to 20 and give screen 3, while 19R or 21R
// give screen 2.
int32_t screenAfterStartup(int64_t usersFileBytes) {
  if (usersFileBytes < 0) return ScreenFirstUse;
  return usersFileBytes / static_cast<int64_t>(sizeof(UserRecord)) == UserSlotCount ? ScreenUserSelection
                                                                                    : ScreenFirstUse;
}

// Example: step 100 shows two lines, step 330 five, step 359 all six.
int32_t progressLinesOfStep(int32_t step) {
  if (step <= 0) return 0;
  if (step <= 85) return 1;
  if (step <= 185) return 2;
  if (step <= 302) return 3;
  if (step <= 318) return 4;
  if (step <= 357) return 5;
  return 6;
}

// Grows by 250/360 per step: step 0 gives 345, step 180 gives 470, and step 360 would reach 595.
double progressBarEnd(int32_t step) { return 345.0 + step * 250.0 / 360.0; }

const char* startupMusicName(int32_t draw) {
  static constexpr const char* names[5] {"MyBonnieTrumpet.ogg", "MyBonnieGuitar.ogg", "MyBonniePiano.ogg",
                                         "MyBonnieOrgan.ogg", "MyBonnieViolin.ogg"};
  // A draw outside 0..4 falls back to the first tune.
  return names[draw >= 0 && draw < 5 ? draw : 0];
}

void setUpStartupScreen() {
  StartupPhase = 0;
  StartupFont = 2;
  createWidget(0, StartupExitWidget, PushButton, 580, 643, 158, 176, WidgetIdle, 1, "Exit", nullptr);
}

void handleStartupKey(unsigned char key, int, int) { screenTakesKey(StartupInput, key); }

void handleStartupSpecialKey(int, int, int) { screenTakesSpecialKey(); }

// Mouse and motion input reaches the controls only in phase 1, not while entering or handing over.
bool startupTakesInput() { return StartupPhase == 1; }

void drawStartupScreen() {
  switch (StartupPhase) {
    case 0: enterStartup(); return;
    case 1:
      if (StartupPendingAction != 0 || StartupReleasedAction != 0) {
        // A frame with an action runs only the action: no loading step, the clock is not touched.
        getStartupButtonAction();
        drawScreenButtons(StartupInput);
        showScreenFrame();
        return;
      }
      drawLoadingFrame();
      ++StartupStep;
      // After step 359 the count reaches 360; phase 2 then switches screens on the next frame.
      if (StartupStep == StartupLastStep + 1) {
        // Loading has ended: the frame grid starts afresh, so that the hand-over follows at once
        // (a grid left behind the frame count would hold the next frames for seconds).
        StartupPhase = 2;
        restartFrameGrid();
      } else {
        FrameClockStart = -20000;  // while loading, every frame follows the last at once
      }
      return;
    default:
      // The next screen's first frame follows at once: keys typed as soon as it shows reach it.
      CurrentScreen = StartupNextScreen;
      restartFrameGrid();
      return;
  }
}
