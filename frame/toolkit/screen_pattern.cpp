/*
 * Routes a screen's pointer and key events through one fixed order (the Alert, then the open popup
 * list, then the edited text field, then the screen's controls) and leaves behind only action
 * codes and the tool-tip, prompt and Alert lines. The handlers reach the screen only through
 * ScreenInput: its pending and released action variables and its ordered control list. The next
 * frame's get<X>ButtonAction must call takeReleasedAction before runSharedAction, which executes
 * the shared codes and hands every other positive code back to the screen. A frame's drawing runs
 * from beginScreenDrawing to finishScreenFrame, which shows the frame before advancing the tick.
 */
#include "frame/toolkit/screen_pattern.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget_drawing.h"
#include "frame/trace.h"
#include "platform/clock.h"

namespace {

// The shared action codes.
constexpr int32_t ActionPopupEntryChosen = 1;
constexpr int32_t ActionClosePopup = 2;
constexpr int32_t ActionClickBesidePopup = 3;
constexpr int32_t ActionLeaveEditedField = 4;
constexpr int32_t ActionPressEditedField = 5;
constexpr int32_t ActionContinueTextEntry = 6;

// Used when a button event hits no control. Clearing the Alert with three empty texts also removes
// the help lines AlertLine2 and AlertLine3.
void clearHelp() {
  PromptLine.clear();
  setAlert("", "", "");
  ToolTipLine.clear();
}

// The pointer events that reach the open popup list: its entries, then its title row. Returns
// whether an entry or the title row was hit; the pending action follows each hit.
template <typename HitRoutine>
bool routeToPopup(const ScreenInput& screen, HitRoutine&& hit) {
  bool entryHit = false;
  // Bounded by both the count and the capacity, so a PopupEntryCount above PopupEntryCapacity is
  // cut at the capacity.
  for (int32_t i = 0; i < PopupEntryCount && i < PopupEntryCapacity; ++i) {
    Widget& entry = PopupEntries[static_cast<size_t>(i)];
    // Every hit entry overwrites the pending action and PopupHitIndex, so if several entries
    // report a hit, the last one in list order wins.
    if (hit(entry, false)) {
      *screen.pendingAction = entry.Action;
      PopupHitIndex = i;
      entryHit = true;
    }
  }
  // The title row is tested after the entries, so its action replaces any entry's action, and the
  // result is true either way.
  if (hit(PopupFrame, true)) {
    *screen.pendingAction = PopupFrame.Action;
    return true;
  }
  return entryHit;
}

// Motion and passive motion over the screen's controls: the hit one becomes the pending action's
// source and shows its tool-tip; with none hit, the prompt and tool-tip are cleared.
template <typename HitRoutine>
void routeMotionToControls(const ScreenInput& screen, HitRoutine&& hit) {
  bool anyHit = false;
  for (const ScreenControl& control : screen.controls) {
    if (!controlShown(control) || !control.widget) continue;
    // releaseScreenButtons returns the hit widget's action and turns action 0 into 6 while a field
    // is edited.
    if (hit(control)) {
      *screen.pendingAction = releaseScreenButtons(screen, *control.widget);
      anyHit = true;
    }
  }
  // Unlike clearHelp, this leaves the Alert lines alone.
  if (!anyHit) {
    PromptLine.clear();
    ToolTipLine.clear();
  }
}

// GLUT counts pointer y from the top and widgets count from the bottom, so y is flipped: in a
// window H pixels high, pointer y 0 becomes H.
bool pointerOnEditedField(int x, int y) { return EditedWidget && widgetContains(*EditedWidget, x, WindowHeight - y); }

}  // namespace

// A control with no shown routine is always shown.
bool controlShown(const ScreenControl& control) { return !control.shown || control.shown(); }

int32_t releaseScreenButtons(const ScreenInput& screen, Widget& widget) {
  // The state is saved first because the loop below sets every control to idle, including the hit
  // widget when it is one of them; it is restored afterwards.
  const int32_t state = widget.State;
  int32_t action = widget.Action;
  for (const ScreenControl& control : screen.controls) {
    if (control.widget) control.widget->State = WidgetIdle;
  }
  if (EditingActive && EditedWidget) {
    setFocus(EditedWidget);
    EditedWidget->State = WidgetEdited;
    // An action of 0 becomes 6, so the next frame keeps the edited field and its caret alive.
    if (action == 0) action = ActionContinueTextEntry;
  } else {
    PromptLine.clear();
  }
  widget.State = state;
  return action;
}

// AlertFollowUp is not reset here; enterScreen resets it to 0.
void dismissAlert(const ScreenInput& screen) {
  EditingActive = false;
  PromptLine.clear();
  setAlert("", "", "");
  ToolTipLine.clear();
  clearFocus();
  *screen.pendingAction = screen.followUpAction ? screen.followUpAction(AlertFollowUp) : 0;
}

void handleScreenMouse(const ScreenInput& screen, int button, int state, int x, int y) {
  int32_t& pending = *screen.pendingAction;
  int32_t& released = *screen.releasedAction;
  // GLUT reports a release as state 1, so only a release dismisses the Alert. A press is swallowed
  // without reaching anything below.
  if (alertShown()) {
    if (state == 1) dismissAlert(screen);
    return;
  }
  if (PopupOpen) {
    // Reset before routing, so only an entry hit by this event can set it for code 1.
    PopupHitIndex = PopupNoHit;
    const bool hit = routeToPopup(screen, [&](Widget& widget, bool frame) {
      // The title row closes the list on a left press. Entries give code 1 only on a left release.
      if (frame) return handleWidgetButton(button, state, x, y, widget, ActionClosePopup, 0, 0, 0, released);
      return handleWidgetButton(button, state, x, y, widget, 0, 0, ActionPopupEntryChosen, 0, released);
    });
    // A click that hits neither an entry nor the title row sets both actions to 3, which ends the
    // field or closes the list.
    if (!hit) {
      pending = ActionClickBesidePopup;
      released = ActionClickBesidePopup;
    }
    return;
  }
  if (EditingActive && EditedWidget) {
    Widget& field = *EditedWidget;
    if (handleWidgetButton(button, state, x, y, field, ActionPressEditedField, 0, 0, 0, released)) {
      field.State = WidgetEdited;
      // The caret follows the click's pixel offset from the field's left edge; x needs no flip.
      EditCaret = caretForOffset(x - field.Left);
      pending = ActionContinueTextEntry;
    } else {
      PromptLine.clear();
      // A click outside the field sets both actions to 4, so the field is ended even if the
      // released action is taken first.
      pending = ActionLeaveEditedField;
      released = ActionLeaveEditedField;
    }
    return;
  }
  bool anyHit = false;
  for (const ScreenControl& control : screen.controls) {
    if (!controlShown(control) || !control.widget) continue;
    const ButtonActions& a = control.buttons;
    if (handleWidgetButton(button, state, x, y, *control.widget, a.leftPress, a.rightPress, a.leftRelease,
                           a.rightRelease, released)) {
      // released is passed by reference into handleWidgetButton above, so a release can set it
      // there as well.
      pending = releaseScreenButtons(screen, *control.widget);
      ToolTipLine.clear();
      anyHit = true;
    }
  }
  if (!anyHit) clearHelp();
}

void handleScreenMotion(const ScreenInput& screen, int x, int y) {
  if (PopupOpen) {
    // While the list is open, drags only track the entries and the title row; when neither is hit,
    // nothing stays pending.
    const bool hit = routeToPopup(screen, [&](Widget& widget, bool) { return handleWidgetDrag(x, y, widget, 0, 0); });
    if (!hit) *screen.pendingAction = 0;
    return;
  }
  if (EditingActive && EditedWidget) {
    // Dragging inside the field moves the caret. Leaving the field sets code 4 on the pending
    // action only.
    if (pointerOnEditedField(x, y)) {
      EditCaret = caretForOffset(x - EditedWidget->Left);
    } else {
      *screen.pendingAction = ActionLeaveEditedField;
    }
    return;
  }
  routeMotionToControls(screen, [&](const ScreenControl& control) {
    if (!handleWidgetDrag(x, y, *control.widget, control.dragLeftAction, control.dragRightAction)) {
      return false;
    }
    ToolTipLine = control.releaseToolTip;
    return true;
  });
}

void handleScreenPassiveMotion(const ScreenInput& screen, int x, int y) {
  if (PopupOpen) {
    const bool hit = routeToPopup(screen, [&](Widget& widget, bool) { return handleWidgetHover(x, y, widget, 0); });
    if (!hit) *screen.pendingAction = 0;
    return;
  }
  // With a field being edited, passive motion is ignored entirely, so tool-tips stay frozen.
  if (EditingActive) return;
  routeMotionToControls(screen, [&](const ScreenControl& control) {
    if (!handleWidgetHover(x, y, *control.widget, control.hoverAction)) return false;
    ToolTipLine = control.clickToolTip;
    return true;
  });
}

bool screenTakesKey(const ScreenInput& screen, unsigned char key) {
  if (alertShown()) {
    // Any other key is swallowed while the Alert is shown. The result is false even when the Alert
    // was just dismissed.
    if (key == KeyReturn || key == KeyEscape) dismissAlert(screen);
    return false;
  }
  // With no Alert this empties only the help lines AlertLine2 and AlertLine3.
  setAlert("", "", "");
  return true;
}

bool screenTakesSpecialKey() {
  if (alertShown()) return false;
  setAlert("", "", "");
  return true;
}

void applyFieldKey(unsigned char key) {
  // EditedWidget is read before editFieldKey runs, so the caption goes to the field that was
  // edited when the key arrived.
  Widget* field = EditedWidget;
  const std::string display = editFieldKey(key);
  if (field) field->Caption = display;
}

void applyFieldArrowKey(int specialKey) {
  const std::string display = editFieldArrowKey(specialKey);
  if (EditedWidget) EditedWidget->Caption = display;
}

bool takeReleasedAction(const ScreenInput& screen) {
  // Zeroing the released action after the move means a release is executed once only.
  if (*screen.releasedAction == 0) return false;
  *screen.pendingAction = *screen.releasedAction;
  *screen.releasedAction = 0;
  return true;
}

bool runSharedAction(const ScreenInput& screen, const ScreenActionHooks& hooks, int32_t tick) {
  int32_t& pending = *screen.pendingAction;
  switch (pending) {
    case ActionPopupEntryChosen:
      // The index is range-checked, so an event that hit only the title row runs no hook, yet the
      // list is still closed.
      if (hooks.popupEntryChosen && PopupHitIndex >= 0 && PopupHitIndex < PopupEntryCount) {
        hooks.popupEntryChosen();
      }
      closePopupListAfterChoice();
      pending = 0;
      return true;
    case ActionClosePopup:
      PopupOpen = false;
      pending = 0;
      return true;
    case ActionClickBesidePopup:
    case ActionLeaveEditedField:
      if (EditingActive) {
        applyFieldKey(0);  // ends the entry: EditDone, the field idle, LastEditKey 0
        if (hooks.fieldEnded) hooks.fieldEnded(EditFieldNo);
        // Code 6 makes the next call take the EditDone branch below, which passes control to the
        // screen hook or moves along the Tab ring.
        pending = ActionContinueTextEntry;
      } else {
        // Closing the popup, or nothing left to end: nothing stays pending.
        PopupOpen = false;
        pending = 0;
      }
      return true;
    case ActionContinueTextEntry:
      if (EditDone) {
        bool decided = false;
        if (hooks.entryDone) {
          decided = hooks.entryDone(EditFieldNo);
        } else if (EditFieldNo == 0) {
          PromptLine.clear();
          setAlert("", hooks.helpText, "");
        }
        if (!decided) {
          // When tabToNextField returns false, the Tab ring is exhausted and editing stops with
          // nothing pending.
          if (!tabToNextField()) {
            PromptLine.clear();
            pending = 0;
          }
        }
      } else if (EditingActive && EditedWidget) {
        // The pending action stays 6, so the field and its caret are redrawn every frame while the
        // entry lasts, the caret blinking with tick.
        showEditedField(*EditedWidget, tick);
      } else {
        pending = 0;
      }
      return true;
    // Codes 0 and below count as handled; code 5 and every other positive code go back to the
    // screen.
    default: return pending <= 0;
  }
}

void drawScreenButtons(const ScreenInput& screen) {
  for (const ScreenControl& control : screen.controls) {
    if (controlShown(control) && control.widget) drawWidget(*control.widget);
  }
}

void enterScreen() {
  AlertFollowUp = 0;
  ToolTipLine.clear();
  PromptLine.clear();
  setAlert("", "", "");
}

void restartFrameGrid() {
  FrameCounter = 0;
  FrameClockStart = platform::elapsedMs();
}

void beginScreenDrawing() {
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
}

// Null unless set, in which case showScreenFrame calls it.
void (*ScreenFrameDrawn)() = nullptr;

void showScreenFrame() {
  glFlush();
  // Called after the flush and before the swap, so the complete frame is still in the back buffer.
  if (ScreenFrameDrawn) ScreenFrameDrawn();
  glutSwapBuffers();
  traceFrameShown();
}

void finishScreenFrame(int32_t& animationTick) {
  showScreenFrame();
  // The tick advances only after the frame is shown, so each frame is drawn with the tick it
  // shows.
  advanceAnimationTick(animationTick);
}
