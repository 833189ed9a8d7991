// The dispatch mechanism: the callbacks reach the routines of the current screen in the installed
// table, numbers outside the table or without routines are ignored, and a draw that starts while
// another is in progress returns at once. Input reaches the screen in the order it came, at most
// one mouse button event per frame, each with the time it came.

#include "frame/screen_dispatch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/screen_pattern.h"
#include "platform/clock.h"

namespace {

int Draws = 0;
int Keys = 0;
int Mice = 0;

void countDraw() {
  ++Draws;
  // A draw that itself asks for a frame (a nested display callback) must not draw again.
  displayCurrentScreen();
}
void countKey(unsigned char, int, int) { ++Keys; }
void countMouse(int, int, int, int) { ++Mice; }

ScreenRoutineTable countingTable() {
  ScreenRoutineTable table {};
  table[7] = ScreenRoutines {nullptr, nullptr, countDraw, countKey, nullptr, countMouse, nullptr, nullptr};
  return table;
}

const ScreenRoutineTable CountingTable = countingTable();

class ScreenDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installScreenTable(CountingTable);
    Draws = Keys = Mice = 0;
    DrawInProgress = false;
  }
  void TearDown() override { CurrentScreen = 0; }
};

// A screen that writes down every event it is given, with the frame it came in and, for the
// pointer, mouseEventTime().
int32_t VirtualNow = 0;
int32_t FramesDrawn = 0;
std::vector<std::string> Given;

int32_t virtualElapsed() { return VirtualNow; }
uint32_t virtualTicks() { return static_cast<uint32_t>(VirtualNow); }
void virtualSleep(int32_t ms) { VirtualNow += ms; }

void note(const std::string& what) { Given.push_back("f" + std::to_string(FramesDrawn) + " " + what); }
std::string at() { return " @" + std::to_string(mouseEventTime()); }

void recordDraw() { ++FramesDrawn; }
void recordKey(unsigned char key, int, int) { note(std::string("key ") + static_cast<char>(key)); }
void recordSpecialKey(int key, int, int) { note("special " + std::to_string(key)); }
void recordMouse(int button, int state, int x, int) {
  note((state == 0 ? "press " : "release ") + std::to_string(button) + " x" + std::to_string(x) + at());
}
void recordMotion(int x, int) { note("drag x" + std::to_string(x) + at()); }
void recordPassiveMotion(int x, int) { note("hover x" + std::to_string(x) + at()); }

// Screen 5 has no pointer routines of its own: its events go to the shared handling of its
// controls while it takes input. Screen 6 has both, and its own routines win.
const ScreenInput RecordedControls {};
bool TakesInput = true;
bool takesInput() { return TakesInput; }
std::string controlsSeen(const ScreenInput& screen) { return &screen == &RecordedControls ? "shared " : "other "; }
void sharedMouse(const ScreenInput& screen, int button, int state, int x, int y) {
  note(controlsSeen(screen));
  recordMouse(button, state, x, y);
}
void sharedMotion(const ScreenInput& screen, int x, int y) {
  note(controlsSeen(screen));
  recordMotion(x, y);
}
void sharedPassiveMotion(const ScreenInput& screen, int x, int y) {
  note(controlsSeen(screen));
  recordPassiveMotion(x, y);
}
const SharedPointerHandlers RecordingShared {sharedMouse, sharedMotion, sharedPassiveMotion};

ScreenRoutineTable recordingTable() {
  ScreenRoutineTable table {};
  table[3] = ScreenRoutines {nullptr,          nullptr,     recordDraw,   recordKey,
                             recordSpecialKey, recordMouse, recordMotion, recordPassiveMotion};
  table[5] = ScreenRoutines {nullptr, nullptr, recordDraw,        recordKey,  nullptr,         nullptr,
                             nullptr, nullptr, &RecordedControls, takesInput, &RecordingShared};
  table[6] = table[3];
  table[6].input = &RecordedControls;
  table[6].shared = &RecordingShared;
  return table;
}

const ScreenRoutineTable RecordingTable = recordingTable();

bool Held = false;
bool held() { return Held; }

class InputQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    installScreenTable(RecordingTable);
    CurrentScreen = 3;
    DrawInProgress = false;
    VirtualNow = 1000;
    FramesDrawn = 0;
    Given.clear();
    Held = false;
    TakesInput = true;
    holdButtonEventsWhile(held);
  }
  void TearDown() override {
    holdButtonEventsWhile(nullptr);
    installScreenTable(CountingTable);  // nothing left waiting
    platform::useRealClock();
    CurrentScreen = 0;
  }
  static void frame() {
    VirtualNow += 46;
    displayCurrentScreen();
  }
  static void later(int32_t ms) { VirtualNow += ms; }
};

TEST_F(InputQueueTest, APressAndAReleaseInOneFrameReachTheScreenInTwoFramesWithTheirOwnTimes) {
  handleMouse(0, 0, 10, 0);
  later(5);
  handleMouse(0, 1, 11, 0);
  EXPECT_EQ(waitingInputEvents(), 1);
  frame();
  frame();
  EXPECT_EQ(waitingInputEvents(), 0);
  EXPECT_EQ(Given, (std::vector<std::string> {"f0 press 0 x10 @1000", "f1 release 0 x11 @1005"}));
  // Outside a handed-over event the time is the time now.
  EXPECT_EQ(mouseEventTime(), VirtualNow);
}

TEST_F(InputQueueTest, AScreenWithoutPointerRoutinesGetsTheSharedHandlingOfItsControlsThroughTheQueue) {
  CurrentScreen = 5;
  handlePassiveMotion(3, 0);
  handleMouse(0, 0, 10, 0);
  later(5);
  handleMouse(0, 1, 11, 0);
  handleMotion(12, 0);
  handleKeyboard('a', 0, 0);
  EXPECT_EQ(waitingInputEvents(), 3);
  frame();
  frame();
  EXPECT_EQ(Given, (std::vector<std::string> {"f0 shared ", "f0 hover x3 @1000", "f0 shared ", "f0 press 0 x10 @1000",
                                              "f1 shared ", "f1 release 0 x11 @1005", "f2 shared ", "f2 drag x12 @1005",
                                              "f2 key a"}));

  // While the screen takes no input its pointer events are dropped, in their turn; keys still come.
  Given.clear();
  TakesInput = false;
  handleMouse(0, 0, 20, 0);
  handleMouse(0, 1, 21, 0);
  handlePassiveMotion(22, 0);
  handleKeyboard('b', 0, 0);
  for (int k = 0; k < 3; ++k) frame();
  EXPECT_EQ(waitingInputEvents(), 0);
  EXPECT_EQ(Given, (std::vector<std::string> {"f4 key b"}));

  // A screen's own pointer routines win over the shared handling.
  Given.clear();
  CurrentScreen = 6;
  handleMotion(31, 0);
  handlePassiveMotion(32, 0);
  handleMouse(0, 1, 30, 0);
  const std::string now = " @" + std::to_string(VirtualNow);
  EXPECT_EQ(Given, (std::vector<std::string> {"f5 drag x31" + now, "f5 hover x32" + now, "f5 release 0 x30" + now}));
}

TEST_F(InputQueueTest, ManyClicksBetweenTwoFramesAllArriveOneButtonEventPerFrameInOrder) {
  for (int k = 0; k < 4; ++k) {
    handleMouse(k % 3, 0, k, 0);
    handleMouse(k % 3, 1, k, 0);
    later(1);
  }
  for (int k = 0; k < 10; ++k) frame();
  ASSERT_EQ(Given.size(), 8u);
  for (size_t i = 0; i < Given.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string expected = "f" + std::to_string(i) + (i % 2 == 0 ? " press " : " release ") +
                                 std::to_string(i / 2 % 3) + " x" + std::to_string(i / 2) + " @" +
                                 std::to_string(1000 + i / 2);
    EXPECT_EQ(Given[i], expected);
  }
}

TEST_F(InputQueueTest, MovesBehindAWaitingClickAreMergedAndKeysKeepTheirPlace) {
  handlePassiveMotion(1, 0);  // nothing waits: at once
  handleKeyboard('a', 0, 0);  // at once
  handleMouse(0, 0, 2, 0);    // the frame's button event
  handleMotion(3, 0);         // behind it: waits
  later(1);
  handleMotion(4, 0);  // merged into the move before
  handleMouse(0, 1, 5, 0);
  handleKeyboard('b', 0, 0);  // behind the waiting release
  handleSpecialKey(100, 0, 0);
  handlePassiveMotion(6, 0);
  handlePassiveMotion(7, 0);
  EXPECT_EQ(waitingInputEvents(), 5);
  frame();
  frame();
  EXPECT_EQ(Given,
            (std::vector<std::string> {"f0 hover x1 @1000", "f0 key a", "f0 press 0 x2 @1000", "f1 drag x4 @1001",
                                       "f1 release 0 x5 @1001", "f1 key b", "f1 special 100", "f2 hover x7 @1001"}));
  // With nothing waiting and no click in this frame, the pointer passes at once.
  handleMotion(8, 0);
  EXPECT_EQ(Given.back(), "f2 drag x8 @" + std::to_string(VirtualNow));
}

TEST_F(InputQueueTest, AFullQueueHandsOverItsOldestEvent) {
  handleMouse(0, 0, 0, 0);
  for (int k = 1; k <= InputQueueCapacity; ++k) handleMouse(0, k % 2, k, 0);
  EXPECT_EQ(waitingInputEvents(), InputQueueCapacity);
  ASSERT_EQ(Given.size(), 1u);
  handleMouse(0, 1, 999, 0);  // the queue is full: the oldest waiting event goes now
  ASSERT_EQ(Given.size(), 2u);
  EXPECT_EQ(Given[1], "f0 release 0 x1 @1000");
  EXPECT_EQ(waitingInputEvents(), InputQueueCapacity);
  for (int k = 0; k <= InputQueueCapacity; ++k) frame();
  ASSERT_EQ(Given.size(), static_cast<size_t>(InputQueueCapacity) + 2);
  EXPECT_EQ(Given.back(), "f128 release 0 x999 @1000");
}

TEST_F(InputQueueTest, ButtonEventsWaitWhileHeldAtMostAFewFrames) {
  Held = true;
  handleMouse(0, 0, 1, 0);
  handleKeyboard('a', 0, 0);  // behind the held press
  EXPECT_TRUE(Given.empty());
  frame();
  EXPECT_TRUE(Given.empty());
  Held = false;
  frame();
  EXPECT_EQ(Given, (std::vector<std::string> {"f2 press 0 x1 @1000", "f2 key a"}));

  // Held for good: the click goes after ButtonEventMaxWait frames all the same.
  Given.clear();
  Held = true;
  frame();  // a frame without a button event
  const int32_t clicked = VirtualNow;
  handleMouse(0, 1, 2, 0);
  for (int k = 0; k < ButtonEventMaxWait; ++k) frame();
  EXPECT_TRUE(Given.empty());
  frame();
  EXPECT_EQ(Given, (std::vector<std::string> {"f" + std::to_string(FramesDrawn) + " release 0 x2 @" +
                                              std::to_string(clicked)}));
  // Motion and keys are not held back.
  handleKeyboard('c', 0, 0);
  frame();
  handlePassiveMotion(3, 0);
  EXPECT_EQ(Given.size(), 3u);
}

TEST_F(InputQueueTest, InstallingATableDropsWaitingInput) {
  handleMouse(0, 0, 1, 0);
  handleMouse(0, 1, 1, 0);
  EXPECT_EQ(waitingInputEvents(), 1);
  installScreenTable(RecordingTable);
  EXPECT_EQ(waitingInputEvents(), 0);
  handleMouse(0, 0, 2, 0);  // a new frame's worth: reaches the screen at once
  EXPECT_EQ(Given.size(), 2u);
}

TEST_F(ScreenDispatchTest, TheCurrentScreenGetsTheFrameAndItsInput) {
  CurrentScreen = 7;
  displayCurrentScreen();
  handleKeyboard('a', 1, 2);
  handleMouse(0, 1, 3, 4);
  handleSpecialKey(100, 1, 2);  // no routine: ignored
  handleMotion(5, 6);
  handlePassiveMotion(7, 8);
  EXPECT_EQ(Draws, 1);  // the nested call inside the draw drew nothing
  EXPECT_EQ(Keys, 1);
  EXPECT_EQ(Mice, 1);
  EXPECT_FALSE(DrawInProgress);
}

TEST_F(ScreenDispatchTest, ANestedDrawReturnsAtOnce) {
  CurrentScreen = 7;
  DrawInProgress = true;
  displayCurrentScreen();
  EXPECT_EQ(Draws, 0);
  EXPECT_TRUE(DrawInProgress);  // the frame in progress still owns the flag
}

TEST_F(ScreenDispatchTest, NumbersWithoutRoutinesOrOutsideTheTableAreIgnored) {
  for (int screen : {0, 6, 25, 26, -1, 1000}) {
    SCOPED_TRACE(screen);
    CurrentScreen = screen;
    displayCurrentScreen();
    handleKeyboard('a', 1, 2);
    handleMouse(0, 1, 3, 4);
    EXPECT_EQ(CurrentScreen, screen);
  }
  EXPECT_EQ(Draws + Keys + Mice, 0);
}

}  // namespace
