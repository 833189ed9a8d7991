#pragma once
// The lesson loading screen (screen 11): prepares the selected lesson in one frame. It has a draw
// routine only; input on screen 11 is ignored.

void prepareLesson();
