// The dispatch mechanism: the callbacks reach the routines of the current screen in the installed
// table, numbers outside the table or without routines are ignored, and a draw that starts while
// another is in progress returns at once.

#include "frame/screen_dispatch.h"

#include <gtest/gtest.h>

#include "frame/globals.h"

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
