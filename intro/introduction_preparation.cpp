#include "intro/introduction_preparation.h"

#include "frame/globals.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "intro/chapter_table.h"
#include "intro/introduction_effects.h"
#include "intro/introduction_pictures.h"
#include "intro/introduction_screen.h"
#include "intro/narration_clips.h"
#include "music/tune_engine_state.h"

namespace intro {

namespace {

constexpr int32_t FirstFigureStep = 17;
constexpr int32_t LastLecturePictureStep = 63;
constexpr int32_t FirstSoundStep = 65;
constexpr int32_t LastClipStep = 79;

void startPreparation() {
  IntroEffects& effects = introEffects();
  IntroChapter = 1;
  deleteNarrationClips();
  MelodyNotePlaying = 0;
  ChordPlaying = 0;
  effects.restartFrameGrid();
  RecordedFrames = 0;
  ToolTipLine.clear();
  PromptLine.clear();
  setAlert("", "Please wait - loading animation images", "");
  effects.stopAndDetachSource(MusicSource, 7044, 7045);
  effects.startPreparationMusic();
}

void finishPreparation() {
  IntroEffects& effects = introEffects();
  effects.restartFrameGrid();
  effects.stopSourceChecked(MusicSource, 7051);
  setAlert("", "", "");
  lessonprogress = WaitInitialisationState;
  setFocus(&NextChapterButton);
}

}  // namespace

void runLoadingStep(int32_t step) {
  if (step == 0) {
    startPreparation();
  } else if (step == 1) {
    loadIntroPictures(IntroPictureSet::Images1);
    loadIntroPictures(IntroPictureSet::Images53);
    loadIntroPictures(IntroPictureSet::Images54);
  } else if (step == 2) {
    loadIntroPictures(IntroPictureSet::Images14);
    loadIntroPictures(IntroPictureSet::Images44);
  } else if (step == 3) {
    openImages0();
  } else if (step == 4 || (step >= FirstFigureStep && step <= LastLecturePictureStep)) {
    readImages0PictureOfStep(step);
  } else if (step == LastLecturePictureStep + 1) {
    closeImages0();
    loadIntroPictures(IntroPictureSet::Images50);
  } else if (step == FirstSoundStep) {
    setAlert("", "Please wait - loading animation images", "Please wait - loading animation sounds");
    generateNarrationClips();
  } else if (step > FirstSoundStep && step <= LastClipStep) {
    loadNarrationClipBatch(step);
  } else if (step == LastLoadingStep) {
    finishPreparation();
  }
}

void drawPreparationFrame() {
  AlertFollowUp = 0;
  // An action waits until the first loading step has run (it is executed in the next frame), so
  // that an early click can never hold the preparation at step 0.
  if ((IntroductionPendingAction != 0 || IntroductionReleasedAction != 0) && NarrationTick != 0) {
    getIntroductionButtonAction();
    return;
  }
  IntroEffects& effects = introEffects();
  const int32_t step = NarrationTick;
  effects.clearFrame();
  // The mascot loop turns one picture per five frames while pictures load, one per frame after.
  effects.draw({DrawKind::LoopAnimation, {step < 66 ? step / 5 : step}});
  effects.draw({DrawKind::SeparatorLine});
  effects.draw({DrawKind::PreparationPanel});
  const int32_t font = LessonScreenFont;
  effects.draw({DrawKind::Text,
                {font, 130, 620},
                {"The introductory lesson contains a lot of animations. Depending on your computers "}});
  effects.draw({DrawKind::Text, {font, 130, 600}, {"performance this may take a while to load. Please be patient."}});
  effects.draw({DrawKind::Text, {font, 130, 560}, {"loading animation images ..."}});
  if (step >= FirstSoundStep) effects.draw({DrawKind::Text, {font, 130, 540}, {"loading animation sounds ..."}});
  runLoadingStep(step);
  effects.draw({DrawKind::NavigationPanel, {1}});
  effects.draw({DrawKind::NavigationButtons});
  introductionFrameHook();
  effects.draw({DrawKind::PopupList});
  effects.draw({DrawKind::NarrowStatusBar, {1}, {"Please wait: Initializing"}});
  effects.draw({DrawKind::ProgressBar, {step, LastLoadingStep}});
  effects.showFrame();
  advanceStepCounter();
  // Step 80 has restarted the frame grid for the waiting state; until then the frames run back to
  // back.
  if (lessonprogress != WaitInitialisationState) effects.holdFrameClock();
}

}  // namespace intro
