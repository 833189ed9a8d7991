#pragma once
// Puts the toolkit's shared state back to how the program starts, so that each test begins from
// the same place.

#include "frame/globals.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget.h"

inline void resetToolkitState() {
  WindowHeight = 765;
  WindowWidth = 1124;
  PressedWidget = nullptr;
  MouseButtonHeld = 0;
  CaptionFont = 2;
  PopupOpen = false;
  PopupListId = 0;
  PopupEntryCount = 0;
  PopupFrame = Widget {};
  PopupHitIndex = PopupNoHit;
  PopupEntries.fill(Widget {});
  AlertLine1.clear();
  AlertLine2.clear();
  AlertLine3.clear();
  ToolTipLine.clear();
  PromptLine.clear();
  AlertFollowUp = 0;
  EditingActive = false;
  EditedWidget = nullptr;
  EditFieldNo = 0;
  EditMaxLength = FieldTextCapacity;
  EditSavedText.clear();
  EditSavedSecret.clear();
  EditDone = false;
  LastEditKey = 0;
  CaretY1 = CaretY2 = 0;
  initWidgetLayer();
}

// The GLUT window y of a point `py` pixels above the window's bottom.
inline int glutY(int py) { return WindowHeight - py; }
