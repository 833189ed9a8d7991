/*
 * Builds a headless driver for the introduction screen over the recording effects. Construction
 * resets the toolkit state and installs the effects, and sets up the screen only once per process.
 * The destructor frees anything still loaded into those effects, then uninstalls them. Tests call
 * enter, then frame, runUntil or prepare to advance, and click to press widgets.
 */
#include "support/intro_recording_effects.h"

#include "frame/toolkit/text_field.h"
#include "intro/introduction_pictures.h"
#include "intro/narration_clips.h"
#include "support/screen_pointer.h"
#include "support/toolkit_state.h"

namespace introharness {

IntroHarness::IntroHarness() {
  resetToolkitState();
  intro::useIntroEffects(&effects);
  // Static, so later harnesses reuse the screen that the first one set up.
  static bool setUp = false;
  if (!setUp) {
    setUpIntroductionScreen();
    setUp = true;
  }
}

IntroHarness::~IntroHarness() {
  // Whatever a test left loaded is freed into these effects before they go.
  intro::freeAllIntroPictures();
  intro::deleteNarrationClips();
  intro::useIntroEffects(nullptr);
}

void IntroHarness::enter() {
  intro::enterIntroduction();
  intro::IntroductionPendingAction = 0;
  intro::IntroductionReleasedAction = 0;
  CurrentScreen = ScreenIntroduction;
}

void IntroHarness::frame() {
  NextDelay = 46;
  if (CurrentScreen == ScreenIntroduction) drawIntroductionScreen();
}

void IntroHarness::prepare() {
  runUntil([] { return intro::lessonprogress == 2; }, 200);
}

void IntroHarness::click(const Widget& widget) {
  const int x = (widget.Left + widget.Right) / 2;
  // Widget coordinates count up from the bottom, and the mouse handler's y counts down from the
  // top, hence the flip against WindowHeight.
  const int y = WindowHeight - (widget.Bottom + widget.Top) / 2;
  tableMouse<ScreenIntroduction>(0, 0, x, y);
  tableMouse<ScreenIntroduction>(0, 1, x, y);
}

}  // namespace introharness
