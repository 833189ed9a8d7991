#include "lessons/note_selection_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpNoteSelectionScreen() {}
void drawNoteSelectionScreen() {}
void handleNoteSelectionKey(unsigned char, int, int) {}
void handleNoteSelectionSpecialKey(int, int, int) {}
void handleNoteSelectionMouse(int, int, int, int) {}
void handleNoteSelectionMotion(int, int) {}
void handleNoteSelectionPassiveMotion(int, int) {}
