#include "intro/introduction_preparation.h"

#include <array>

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

// The work of a step that is not split: everything but the picture sets and the clip batches.
void runStepAction(int32_t step) {
  if (step == 0) {
    startPreparation();
  } else if (step == 3) {
    openImages0();
  } else if (step == 4 || (step >= FirstFigureStep && step <= LastLecturePictureStep)) {
    readImages0PictureOfStep(step);
  } else if (step == LastLecturePictureStep + 1) {
    closeImages0();
  } else if (step == FirstSoundStep) {
    setAlert("", "Please wait - loading animation images", "Please wait - loading animation sounds");
    generateNarrationClips();
  } else if (step == LastLoadingStep) {
    finishPreparation();
  }
}

// ---- A step as parts, a part as pieces ----

enum class PartKind { Action, Pictures, Clips };

struct StepPart {
  PartKind kind = PartKind::Action;
  IntroPictureSet set = IntroPictureSet::Images1;
};

constexpr int32_t MaxParts = 3;

struct StepParts {
  std::array<StepPart, MaxParts> parts {};
  int32_t count = 1;
};

StepParts partsOfStep(int32_t step) {
  const auto pictures = [](IntroPictureSet set) { return StepPart {PartKind::Pictures, set}; };
  if (step == 1)
    return {{pictures(IntroPictureSet::Images1), pictures(IntroPictureSet::Images53),
             pictures(IntroPictureSet::Images54)},
            3};
  if (step == 2) return {{pictures(IntroPictureSet::Images14), pictures(IntroPictureSet::Images44)}, 2};
  if (step == LastLecturePictureStep + 1) return {{StepPart {}, pictures(IntroPictureSet::Images50)}, 2};
  if (step > FirstSoundStep && step <= LastClipStep) return {{StepPart {PartKind::Clips}}, 1};
  return {};
}

int32_t piecesOfPart(int32_t step, const StepPart& part) {
  switch (part.kind) {
    case PartKind::Pictures: return introPicturesPieceCount(part.set);
    case PartKind::Clips: {
      const ClipBatch batch = clipBatchOfStep(step);
      return batch.last >= batch.first ? batch.last - batch.first + 1 : 0;
    }
    default: return 1;
  }
}

void runPiece(int32_t step, const StepPart& part, int32_t piece) {
  switch (part.kind) {
    case PartKind::Pictures: loadIntroPicturesPiece(part.set, piece); break;
    case PartKind::Clips: loadNarrationClipOfBatch(step, piece); break;
    default: runStepAction(step); break;
  }
}

// Where the current step stands. The pieces of each part are counted when the step starts.
struct StepCursor {
  int32_t step = -1;
  StepParts parts {};
  std::array<int32_t, MaxParts> partPieces {};
  int32_t part = 0;
  int32_t piece = 0;
  int32_t done = 0;
  int32_t total = 0;

  bool complete() const { return part >= parts.count; }
};

StepCursor Cursor;

void startStep(int32_t step) {
  Cursor = StepCursor {};
  Cursor.step = step;
  Cursor.parts = partsOfStep(step);
  for (int32_t p = 0; p < Cursor.parts.count; ++p) {
    const auto i = static_cast<size_t>(p);
    Cursor.partPieces[i] = piecesOfPart(step, Cursor.parts.parts[i]);
    Cursor.total += Cursor.partPieces[i];
  }
}

// Moves the cursor past the parts whose pieces are all done.
void skipFinishedParts() {
  while (!Cursor.complete() && Cursor.piece >= Cursor.partPieces[static_cast<size_t>(Cursor.part)]) {
    ++Cursor.part;
    Cursor.piece = 0;
  }
}

// Runs the step's next pieces: all of them, or within the frame's work (at least one).
bool runPieces(int32_t step, bool withinFrameWork) {
  if (step == 0 || Cursor.step != step) startStep(step);
  IntroEffects& effects = introEffects();
  const uint32_t start = effects.workClockMs();
  skipFinishedParts();
  while (!Cursor.complete()) {
    const uint32_t before = effects.workClockMs();
    runPiece(step, Cursor.parts.parts[static_cast<size_t>(Cursor.part)], Cursor.piece);
    ++Cursor.piece;
    ++Cursor.done;
    skipFinishedParts();
    const uint32_t now = effects.workClockMs();
    // Another piece only as long as one more like this would still end within the frame's work.
    if (withinFrameWork && now - start + (now - before) > PreparationFrameWorkMs) break;
  }
  return Cursor.complete();
}

// Frames drawn since step 0: the mascot's loop animation turns with them.
int32_t PreparationFrames = 0;

}  // namespace

bool continueLoadingStep(int32_t step) { return runPieces(step, true); }

void runLoadingStep(int32_t step) { runPieces(step, false); }

LoadingProgress loadingProgress(int32_t step) {
  if (Cursor.step != step || Cursor.complete() || Cursor.total == 0) return {step, LastLoadingStep};
  return {(step - 1) * Cursor.total + Cursor.done, LastLoadingStep * Cursor.total};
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
  if (step == 0) PreparationFrames = 0;
  effects.clearFrame();
  // The mascot loop turns one picture per five frames while pictures load, one per frame after.
  const int32_t frames = PreparationFrames;
  effects.draw({DrawKind::LoopAnimation, {step < 66 ? frames / 5 : frames}});
  effects.draw({DrawKind::SeparatorLine});
  effects.draw({DrawKind::PreparationPanel});
  const int32_t font = LessonScreenFont;
  effects.draw({DrawKind::Text,
                {font, 130, 620},
                {"The introductory lesson contains a lot of animations. Depending on your computers "}});
  effects.draw({DrawKind::Text, {font, 130, 600}, {"performance this may take a while to load. Please be patient."}});
  effects.draw({DrawKind::Text, {font, 130, 560}, {"loading animation images ..."}});
  if (step >= FirstSoundStep) effects.draw({DrawKind::Text, {font, 130, 540}, {"loading animation sounds ..."}});
  const bool stepComplete = continueLoadingStep(step);
  effects.draw({DrawKind::NavigationPanel, {1}});
  effects.draw({DrawKind::NavigationButtons});
  introductionFrameHook();
  effects.draw({DrawKind::PopupList});
  effects.draw({DrawKind::NarrowStatusBar, {1}, {"Please wait: Initializing"}});
  const LoadingProgress progress = loadingProgress(step);
  effects.draw({DrawKind::ProgressBar, {progress.done, progress.of}});
  effects.showFrame();
  ++PreparationFrames;
  // A step that goes on in the next frame keeps its tick.
  if (stepComplete) advanceStepCounter();
  // Step 80 has restarted the frame grid for the waiting state; until then the frames run back to
  // back.
  if (lessonprogress != WaitInitialisationState) effects.holdFrameClock();
}

}  // namespace intro
