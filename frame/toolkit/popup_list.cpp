/*
 * Keeps the one popup list as global widget state: openPopupList copies the opener into PopupFrame
 * and stacks push-button entries below it, popupFrameRect and popupCovers derive the list's area
 * from the opener and the last shown entry, and drawPopupList draws the translucent frame, title
 * and entries. closePopupListAfterChoice clears only the open flag and the id, so frame and
 * entries stay until the next open.
 */
#include "frame/toolkit/popup_list.h"

#include <GL/gl.h>
#include <algorithm>

#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/widget_drawing.h"

bool PopupOpen = false;
int32_t PopupListId = 0;
int32_t PopupEntryCount = 0;
Widget PopupFrame;
int32_t PopupHitIndex = PopupNoHit;
std::array<Widget, PopupEntryCapacity> PopupEntries {};

namespace {

// Clamped because PopupEntryCount is a public global that other code can set out of range.
int32_t shownEntryCount() { return std::clamp(PopupEntryCount, 0, PopupEntryCapacity); }

// The bottom of the last entry (the opener's own bottom when the list has no entries).
int32_t lastEntryBottom() {
  const int32_t count = shownEntryCount();
  if (count == 0) return PopupFrame.Bottom;
  return PopupEntries[static_cast<size_t>(count - 1)].Bottom;
}

}  // namespace

void addPopupEntry(int32_t index, int32_t kind, int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t state,
                   int32_t flag, const std::string& caption) {
  if (index < 0 || index >= PopupEntryCapacity) return;
  Widget& entry = PopupEntries[static_cast<size_t>(index)];
  // Example: index 0 under an opener with bottom 500 and top 520 gives an entry from 478 to 498;
  // index 2 lies 66 pixels down.
  const int32_t drop = PopupEntrySpacing * (index + 1);
  entry.Kind = kind;
  entry.Left = left;
  entry.Right = right;
  entry.Bottom = bottom - drop;
  entry.Top = top - drop;
  entry.State = state;
  entry.Flag = flag;
  // Captions are cut to at most 255 characters.
  entry.Caption = caption.substr(0, 255);
}

void openPopupList(int32_t listId, const Widget& opener, std::span<const std::string_view> entries,
                   std::string_view prompt) {
  PopupOpen = true;
  PopupListId = listId;
  PopupFrame = opener;
  // Texts beyond the sixteenth are dropped; PopupHitIndex is left as it was.
  PopupEntryCount = static_cast<int32_t>(std::min(entries.size(), size_t {PopupEntryCapacity}));
  for (int32_t i = 0; i < PopupEntryCount; ++i) {
    addPopupEntry(i, PushButton, opener.Left, opener.Right, opener.Bottom, opener.Top, WidgetIdle, 1,
                  std::string(entries[static_cast<size_t>(i)]));
  }
  if (!prompt.empty()) PromptLine = prompt;
}

void closePopupListAfterChoice() {
  PopupListId = 0;
  PopupOpen = false;
}

PixelRect popupFrameRect() {
  // Example: three entries under an opener with bottom 500 end at 434, so the frame runs from 432
  // up to the opener's top plus 2.
  return PixelRect {PopupFrame.Left - 2, lastEntryBottom() - 2, PopupFrame.Right + 2, PopupFrame.Top + 2};
}

bool popupCovers(double x, double y) {
  if (!PopupOpen) return false;
  const PixelRect frame = popupFrameRect();
  // The top bound is the opener's bottom minus 2, so the title row itself is not covered.
  return frame.Left < x && x < frame.Right && frame.Bottom < y && y < PopupFrame.Bottom - 2;
}

void drawPopupList() {
  if (!PopupOpen) return;
  const PixelRect frame = popupFrameRect();
  // Texturing is switched off and stays off; the frame quad is drawn translucent at depth -4.
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.6f, 0.3f, 0.5f, 0.4f);
  glBegin(GL_QUADS);
  glVertex3i(frame.Left, frame.Bottom, -4);
  glVertex3i(frame.Right, frame.Bottom, -4);
  glVertex3i(frame.Right, frame.Top, -4);
  glVertex3i(frame.Left, frame.Top, -4);
  glEnd();
  if (!PopupFrame.Caption.empty()) {
    glColor4f(0.1f, 0.1f, 0.1f, 0.4f);
    drawTextInFront(CaptionFont, PopupFrame.Caption, PopupFrame.Left + 4, PopupFrame.Bottom + 4);
  }
  for (int32_t i = 0; i < shownEntryCount(); ++i) drawPopupEntry(PopupEntries[static_cast<size_t>(i)]);
}
