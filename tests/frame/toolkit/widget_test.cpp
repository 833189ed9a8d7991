// The widget layer: creation and the Tab ring links, the strict hit test, and the state changes
// of the button, drag and hover routines.

#include "frame/toolkit/widget.h"

#include <gtest/gtest.h>

#include "support/toolkit_state.h"

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  // Each test starts from a reset toolkit state and a fresh push button spanning x 100..200 and y
  // 300..320 (left, right, bottom, top in that order), idle and with no previous widget to link.
  void SetUp() override {
    resetToolkitState();
    createWidget(0, button, PushButton, 100, 200, 300, 320, WidgetIdle, 1, "Go", nullptr);
  }
  Widget button;
};

TEST_F(WidgetTest, CreateWidgetFillsTheRecordAndLeavesPointerFieldsAlone) {
  Widget w;
  w.Action = 77;
  w.OffsetX = 5;
  w.Focus = true;
  w.Texture = 9;
  // A value other than 2, so the check below shows that the creation itself sets CaptionFont back
  // to 2.
  CaptionFont = 5;
  createWidget(3, w, TextField, 10, 60, 20, 38, WidgetHovered, 1, "abc", nullptr);
  EXPECT_EQ(w.Identity, &w);
  EXPECT_EQ(w.FieldNo, 3);
  EXPECT_EQ(w.Kind, TextField);
  EXPECT_EQ(w.Left, 10);
  EXPECT_EQ(w.Right, 60);
  EXPECT_EQ(w.Bottom, 20);
  EXPECT_EQ(w.Top, 38);
  // The knob starts at the left-bottom corner, (10, 20) here.
  EXPECT_EQ(w.KnobX, 10);
  EXPECT_EQ(w.KnobY, 20);
  EXPECT_EQ(w.State, WidgetHovered);
  EXPECT_EQ(w.Caption, "abc");
  EXPECT_FALSE(w.Focus);
  EXPECT_EQ(w.Next, nullptr);
  EXPECT_EQ(CaptionFont, 2);
  // Not touched by the creation.
  EXPECT_EQ(w.Action, 77);
  EXPECT_EQ(w.OffsetX, 5);
  EXPECT_EQ(w.Texture, 9u);
}

TEST_F(WidgetTest, CreatingTheFirstWidgetWithTheLastAsPreviousClosesTheTabRing) {
  Widget a, b, c;
  createWidget(0, a, PushButton, 0, 10, 0, 10, 0, 1, "a", nullptr);
  createWidget(0, b, PushButton, 0, 10, 0, 10, 0, 1, "b", &a);
  createWidget(0, c, PushButton, 0, 10, 0, 10, 0, 1, "c", &b);
  // Creating a again with c as previous writes c.Next = &a to close the ring, while a.Next still
  // points to b from b's creation.
  createWidget(0, a, PushButton, 0, 10, 0, 10, 0, 1, "a", &c);
  EXPECT_EQ(a.Next, &b);  // its own link is kept
  EXPECT_EQ(b.Next, &c);
  EXPECT_EQ(c.Next, &a);
  // From each start the walk must return after exactly three hops; the cap of 10 ends the loop if
  // the ring were open or skipped a member.
  for (Widget* start : {&a, &b, &c}) {
    Widget* w = start->Next;
    int steps = 1;
    while (w != start && steps < 10) {
      w = w->Next;
      ++steps;
    }
    EXPECT_EQ(steps, 3);
  }
}

TEST_F(WidgetTest, HitTestIsStrictOnAllFourEdges) {
  struct Case {
    int x, py;
    bool hit;
  };
  // The button's interior is 100 < x < 200 and 300 < y < 320, so the edge values themselves miss
  // and 101/199/301/319 hit.
  const Case cases[] {
      {100, 310, false}, {200, 310, false}, {150, 300, false}, {150, 320, false},  // on the edges
      {99, 310, false},  {201, 310, false}, {150, 299, false}, {150, 321, false},  // outside
      {101, 310, true},  {199, 310, true},  {150, 301, true},  {150, 319, true},   // just inside
      {101, 301, true},  {199, 319, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.py);
    // widgetContains takes py as it is, while the handlers take it through glutY, and all four
    // must give the same answer.
    EXPECT_EQ(widgetContains(button, c.x, c.py), c.hit);
    int32_t released = -1;
    EXPECT_EQ(handleWidgetButton(0, 0, c.x, glutY(c.py), button, 1, 2, 3, 4, released), c.hit);
    EXPECT_EQ(handleWidgetDrag(c.x, glutY(c.py), button, 1, 2), c.hit);
    EXPECT_EQ(handleWidgetHover(c.x, glutY(c.py), button, 1), c.hit);
  }
}

TEST_F(WidgetTest, ButtonEventsSetStateActionHeldButtonAndReleasedAction) {
  struct Case {
    const char* name;
    int button, buttonState;
    int32_t state, action, held;
    int32_t released;  // -1: not written
    bool pressedWidgetSet;
  };
  // Buttons 0, 1, 2 are left, middle and right; state 0 is a press and 1 a release, as in GLUT's
  // callback arguments.
  const Case cases[] {
      {"left press", 0, 0, WidgetLeftPressed, 11, 1, -1, true},
      {"right press", 2, 0, WidgetRightPressed, 12, 2, -1, false},
      {"left release", 0, 1, WidgetLeftReleased, 13, 0, 13, false},
      {"right release", 2, 1, WidgetRightReleased, 14, 0, 14, false},
      {"middle press", 1, 0, 9, 99, 5, -1, false},
      {"middle release", 1, 1, 9, 99, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetToolkitState();
    // The sentinels 5, 9, 99 and -7 show which fields a case writes: any release clears the held
    // button to 0, even the middle one, which otherwise leaves state, action and pointer alone.
    MouseButtonHeld = 5;
    button.State = 9;
    button.Action = 99;
    button.PointerX = button.PointerY = button.OffsetX = button.OffsetY = -7;
    int32_t released = -1;
    EXPECT_TRUE(handleWidgetButton(c.button, c.buttonState, 130, glutY(305), button, 11, 12, 13, 14, released));
    EXPECT_EQ(button.State, c.state);
    EXPECT_EQ(button.Action, c.action);
    EXPECT_EQ(MouseButtonHeld, c.held);
    EXPECT_EQ(released, c.released);
    // Only a left press records the widget as PressedWidget.
    EXPECT_EQ(PressedWidget == &button, c.pressedWidgetSet);
    if (c.button != 1) {
      EXPECT_EQ(button.PointerX, 130);
      EXPECT_EQ(button.PointerY, 305);
      // The offsets are taken from the widget's left-bottom corner: 130 - 100 = 30 and 305 - 300 =
      // 5.
      EXPECT_EQ(button.OffsetX, 30);
      EXPECT_EQ(button.OffsetY, 5);
    } else {
      EXPECT_EQ(button.PointerX, -7);
    }
  }
}

TEST_F(WidgetTest, AMissChangesNothing) {
  button.State = WidgetHovered;
  button.Action = 5;
  MouseButtonHeld = 1;
  int32_t released = 8;
  for (int buttonState : {0, 1}) {
    // x 50 lies left of the button, so both the press and the release miss; the handler returns
    // false and leaves state, action, held button and the released slot as they were.
    EXPECT_FALSE(handleWidgetButton(0, buttonState, 50, glutY(310), button, 1, 2, 3, 4, released));
  }
  EXPECT_EQ(button.State, WidgetHovered);
  EXPECT_EQ(button.Action, 5);
  EXPECT_EQ(MouseButtonHeld, 1);
  EXPECT_EQ(released, 8);
}

TEST_F(WidgetTest, ClickWritesTheReleasedActionOnlyOnTheRelease) {
  int32_t released = 0;
  // The press stores the press action 21 in the widget but leaves the released slot at 0; only the
  // release writes 31 into it.
  EXPECT_TRUE(handleWidgetButton(0, 0, 150, glutY(310), button, 21, 0, 31, 0, released));
  EXPECT_EQ(button.State, WidgetLeftPressed);
  EXPECT_EQ(button.Action, 21);
  EXPECT_EQ(released, 0);
  EXPECT_TRUE(handleWidgetButton(0, 1, 150, glutY(310), button, 21, 0, 31, 0, released));
  EXPECT_EQ(button.State, WidgetLeftReleased);
  EXPECT_EQ(button.Action, 31);
  EXPECT_EQ(released, 31);
}

TEST_F(WidgetTest, DragFollowsTheButtonOfTheLastPressOnAWidget) {
  struct Case {
    int32_t held;
    int32_t state, action;
  };
  // After a release (held 0) a drag counts as a right drag.
  const Case cases[] {{1, WidgetLeftPressed, 41}, {2, WidgetRightPressed, 42}, {0, WidgetRightPressed, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // A held value of 1 gives the left-pressed state and action 41; 2 and 0 both give the
    // right-pressed state and 42.
    MouseButtonHeld = c.held;
    EXPECT_TRUE(handleWidgetDrag(120, glutY(315), button, 41, 42));
    EXPECT_EQ(button.State, c.state);
    EXPECT_EQ(button.Action, c.action);
    // Offsets again from the left-bottom corner: 120 - 100 = 20, 315 - 300 = 15.
    EXPECT_EQ(button.OffsetX, 20);
    EXPECT_EQ(button.OffsetY, 15);
  }
}

TEST_F(WidgetTest, LeavingAWidgetDuringMotionMakesItIdle) {
  MouseButtonHeld = 1;
  ASSERT_TRUE(handleWidgetDrag(120, glutY(315), button, 41, 42));
  // x 220 is past the right edge, so the drag misses, returns false and still sets the widget
  // idle.
  EXPECT_FALSE(handleWidgetDrag(220, glutY(315), button, 41, 42));
  EXPECT_EQ(button.State, WidgetIdle);

  ASSERT_TRUE(handleWidgetHover(120, glutY(315), button, 43));
  EXPECT_EQ(button.State, WidgetHovered);
  EXPECT_EQ(button.Action, 43);
  EXPECT_EQ(button.PointerX, 120);
  // y 330 is above the top at 320, so hovering there misses and makes the widget idle again.
  EXPECT_FALSE(handleWidgetHover(120, glutY(330), button, 43));
  EXPECT_EQ(button.State, WidgetIdle);
}

}  // namespace
