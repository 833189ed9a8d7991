#pragma once
// The routines every screen module shares. A screen is a module of its own texts, positions and
// actions over module-level variables (<X>Phase, <X>PendingAction, <X>ReleasedAction,
// <X>AnimationTick, <X>Font and one Widget per control); its handlers and its action routine call
// the routines below with a description of the screen (ScreenInput) and keep for themselves only
// what is the screen's own.
//
// Input handlers never draw and never change screens: they set the pending action and the
// tool-tip and prompt texts. The draw routine of the next frame executes the action.
//
// Action codes shared by all screens (each screen numbers its other codes itself):
//   1 a popup entry was chosen, 2 close the popup, 3 and 4 end editing or close the popup,
//   6 continue text entry.
//
// A thin screen module then looks like this:
//
//   const ScreenControl ExampleControls[] {
//     {&ExampleOkButton, {.leftRelease = 31}, "Release Button to accept", "Click to accept"},
//     {&ExampleExitButton, {.leftRelease = 32}, "Release Button to exit", "Click to exit"},
//   };
//   const ScreenInput ExampleInput {&ExamplePendingAction, &ExampleReleasedAction, ExampleControls};
//
//   bool exampleTakesInput() { return ExamplePhase == 1; }
//   void getExampleButtonAction() {
//     takeReleasedAction(ExampleInput);
//     if (runSharedAction(ExampleInput, ExampleHooks, ExampleAnimationTick)) return;
//     switch (ExamplePendingAction) { case 31: ...; case 32: ...; }
//   }
//
// Its mouse and motion events need no routines of their own: the screen table names ExampleInput
// and exampleTakesInput, and the dispatch hands the events to the handlers below while
// exampleTakesInput() holds. Screens whose pointer input is more than that keep handle<X>Mouse,
// handle<X>Motion and handle<X>PassiveMotion and call the handlers themselves.

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/toolkit/widget.h"

// The four action codes a control raises on a mouse button event over it. Usually only the left
// release is non-zero.
struct ButtonActions {
  int32_t leftPress = 0;
  int32_t rightPress = 0;
  int32_t leftRelease = 0;
  int32_t rightRelease = 0;
};

// One control of a screen as the shared handlers see it.
struct ScreenControl {
  Widget* widget = nullptr;
  ButtonActions buttons {};
  std::string_view releaseToolTip {};  // while a button is held over it ("Release Button to ...")
  std::string_view clickToolTip {};    // while the pointer rests on it ("Click to ...")
  bool (*shown)() = nullptr;           // null: always shown; otherwise drawn and hit only while true
  int32_t dragLeftAction = 0;          // actions given to the drag and hover routines
  int32_t dragRightAction = 0;
  int32_t hoverAction = 0;
};

// A screen as the shared routines see it: its pending and released actions and its controls in
// the screen's order (the order of hit tests and of drawing).
struct ScreenInput {
  int32_t* pendingAction = nullptr;
  int32_t* releasedAction = nullptr;
  std::span<const ScreenControl> controls {};
  // The pending action for an AlertFollowUp code when the Alert is dismissed; null: always 0.
  int32_t (*followUpAction)(int32_t followUp) = nullptr;
};

bool controlShown(const ScreenControl& control);

// release<X>Buttons: every control back to idle, the hit widget keeps its state; while a field is
// edited the edited field keeps the focus and state 8 and a hit widget of action 0 gives 6 (continue
// text entry); otherwise the prompt is cleared. Returns the hit widget's action code.
int32_t releaseScreenButtons(const ScreenInput& screen, Widget& widget);

// Dismisses the Alert: ends text entry, clears the prompt, the Alert, the tool-tip and the focus,
// and sets the pending action from AlertFollowUp.
void dismissAlert(const ScreenInput& screen);

// handle<X>Mouse in the active phase: the Alert takes the event first (a release of any button
// dismisses it, a press is ignored), then the open popup list, then the edited text field, then
// the screen's controls.
void handleScreenMouse(const ScreenInput& screen, int button, int state, int x, int y);

// handle<X>Motion (a button held) in the active phase: popup, edited field, controls.
void handleScreenMotion(const ScreenInput& screen, int x, int y);

// handle<X>PassiveMotion (no button held) in the active phase: popup, edited field, controls.
void handleScreenPassiveMotion(const ScreenInput& screen, int x, int y);

// The common start of handle<X>Key: while an Alert is shown, Return and Escape dismiss it and other
// keys are ignored (returns false); otherwise the help lines are cleared and the screen goes on
// with the key (returns true).
bool screenTakesKey(const ScreenInput& screen, unsigned char key);

// The common start of handle<X>SpecialKey: false while an Alert is shown (the key is ignored);
// otherwise the help lines are cleared and true is returned.
bool screenTakesSpecialKey();

// A typed key for the edited field: applied with editFieldKey and the display text stored as the
// field's caption. The screen checks its character filter first.
void applyFieldKey(unsigned char key);

// Left and Right for the edited field, the display text stored as its caption.
void applyFieldArrowKey(int specialKey);

// The screen's own parts of the shared action codes. Every hook may be null.
struct ScreenActionHooks {
  // Code 1: the screen's handling of the chosen entry (PopupListId, PopupHitIndex); it closes the
  // list itself (closePopupListAfterChoice). Null: the list is closed without a choice.
  void (*popupEntryChosen)() = nullptr;
  // Codes 3 and 4 while a field is edited: the field has just been ended (the finished text is
  // editedText()); the screen stores it. Called with EditFieldNo.
  void (*fieldEnded)(int32_t fieldNo) = nullptr;
  // Code 6 once the entry is done: the screen's handling by EditFieldNo (0 = no field). Returns
  // true when the screen has decided itself what follows (it set the pending action); false to go
  // on along the Tab ring. Null: for field 0, PromptLine := empty and helpText as second help line.
  bool (*entryDone)(int32_t fieldNo) = nullptr;
  std::string_view helpText {};
};

// The first step of get<X>ButtonAction: a released action becomes the pending action. Returns
// whether there was one.
bool takeReleasedAction(const ScreenInput& screen);

// Executes the pending action when it is a shared code (0 or negative, 1, 2, 3, 4, 6) and returns
// true; returns false for the screen's own codes. tick is the screen's animation tick (the caret
// blinks with it).
bool runSharedAction(const ScreenInput& screen, const ScreenActionHooks& hooks, int32_t tick);

// draw<X>Buttons: draws every shown control.
void drawScreenButtons(const ScreenInput& screen);

// Phase 0 of every screen: AlertFollowUp := 0, tool-tip and prompt empty, the Alert cleared.
void enterScreen();

// Restarts the frame grid: FrameCounter := 0, FrameClockStart := the elapsed time.
void restartFrameGrid();

// The start of the active phase's drawing: clear the colour buffer, depth test on with "less".
void beginScreenDrawing();

// The end of a frame: flush and swap the buffers, then advance the animation tick (0..189).
void finishScreenFrame(int32_t& animationTick);

// Called (when set) with a drawn frame complete in the back buffer, just before it is shown;
// tests read the picture there. Null in the program.
extern void (*ScreenFrameDrawn)();

// Shows the drawn frame: flush, ScreenFrameDrawn, swap.
void showScreenFrame();
