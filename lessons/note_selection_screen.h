#pragma once
// The exercise options and note-selection screen (screen 12).

void setUpNoteSelectionScreen();
void drawNoteSelectionScreen();
void handleNoteSelectionKey(unsigned char key, int x, int y);
void handleNoteSelectionSpecialKey(int key, int x, int y);
void handleNoteSelectionMouse(int button, int state, int x, int y);
void handleNoteSelectionMotion(int x, int y);
void handleNoteSelectionPassiveMotion(int x, int y);
