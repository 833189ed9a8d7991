/*
 * Creates widget records and turns pointer events into widget states, action codes, PressedWidget
 * and MouseButtonHeld. Each hit routine first turns GLUT's y into a count from the bottom with
 * WindowHeight and applies the strict rectangle test. On a hit it records the pointer with
 * recordPointer, so OffsetX and OffsetY stay relative to the widget's bottom-left corner.
 */
#include "frame/toolkit/widget.h"

#include "frame/globals.h"

Widget* PressedWidget = nullptr;
int32_t MouseButtonHeld = 0;
int32_t CaptionFont = 2;

namespace {

// A pointer at x 130 over a widget whose Left is 100 gives OffsetX 30; caretForOffset and the
// slider knob marks use these offsets.
void recordPointer(Widget& widget, int32_t x, int32_t py) {
  widget.PointerX = x;
  widget.PointerY = py;
  widget.OffsetX = x - widget.Left;
  widget.OffsetY = py - widget.Bottom;
}

}  // namespace

void createWidget(int32_t fieldNo, Widget& widget, int32_t kind, int32_t left, int32_t right, int32_t bottom,
                  int32_t top, int32_t state, int32_t flag, const std::string& caption, Widget* previous) {
  CaptionFont = 2;
  widget.Identity = &widget;
  widget.FieldNo = fieldNo;
  widget.Kind = kind;
  widget.Left = left;
  widget.Right = right;
  widget.Bottom = bottom;
  widget.Top = top;
  widget.KnobX = left;
  widget.KnobY = bottom;
  widget.State = state;
  widget.Flag = flag;
  widget.Caption = caption.substr(0, 255);
  widget.Focus = false;
  // Only the previous widget's link is written. A widget created with a previous keeps whatever
  // Next it had until the next widget, or the ring's closing call, links from it.
  if (previous) {
    previous->Next = &widget;
  } else {
    widget.Next = nullptr;
  }
}

bool widgetContains(const Widget& widget, int32_t x, int32_t py) {
  return widget.Left < x && x < widget.Right && widget.Bottom < py && py < widget.Top;
}

bool handleWidgetButton(int button, int buttonState, int x, int y, Widget& widget, int32_t leftPressAction,
                        int32_t rightPressAction, int32_t leftReleaseAction, int32_t rightReleaseAction,
                        int32_t& releasedAction) {
  const int32_t py = WindowHeight - y;
  if (!widgetContains(widget, x, py)) return false;
  // A middle button, or any other button or state value, still counts as a hit but changes
  // nothing.
  if (buttonState == 0) {
    if (button == 0) {
      MouseButtonHeld = 1;
      PressedWidget = widget.Identity;
      widget.State = WidgetLeftPressed;
      recordPointer(widget, x, py);
      widget.Action = leftPressAction;
    } else if (button == 2) {
      MouseButtonHeld = 2;
      widget.State = WidgetRightPressed;
      recordPointer(widget, x, py);
      widget.Action = rightPressAction;
    }
  } else if (buttonState == 1) {
    MouseButtonHeld = 0;
    if (button == 0) {
      widget.State = WidgetLeftReleased;
      recordPointer(widget, x, py);
      widget.Action = leftReleaseAction;
      releasedAction = leftReleaseAction;
    } else if (button == 2) {
      widget.State = WidgetRightReleased;
      recordPointer(widget, x, py);
      widget.Action = rightReleaseAction;
      releasedAction = rightReleaseAction;
    }
  }
  return true;
}

bool handleWidgetDrag(int x, int y, Widget& widget, int32_t leftAction, int32_t rightAction) {
  const int32_t py = WindowHeight - y;
  if (!widgetContains(widget, x, py)) {
    widget.State = WidgetIdle;
    return false;
  }
  // Any value other than 1, including 0, is taken as the right button.
  if (MouseButtonHeld == 1) {
    widget.State = WidgetLeftPressed;
    widget.Action = leftAction;
  } else {
    widget.State = WidgetRightPressed;
    widget.Action = rightAction;
  }
  recordPointer(widget, x, py);
  return true;
}

bool handleWidgetHover(int x, int y, Widget& widget, int32_t hoverAction) {
  const int32_t py = WindowHeight - y;
  if (!widgetContains(widget, x, py)) {
    widget.State = WidgetIdle;
    return false;
  }
  widget.State = WidgetHovered;
  recordPointer(widget, x, py);
  widget.Action = hoverAction;
  return true;
}
