#pragma once
// The toolkit's single popup list: the choices that a drop-down opener shows below itself. While
// it is open the screens route pointer events to it first, it covers the widgets under it, and
// texts anchored over its entries are not drawn.
//
// Protocol: the screen's action routine opens a list when its opener is pressed (openPopupList);
// a left release on an entry raises action 1 with PopupHitIndex the entry's index, a left press on
// the title row (PopupFrame) raises action 2 and a click that hits neither raises action 3.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frame/toolkit/widget.h"

inline constexpr int32_t PopupEntryCapacity = 16;
inline constexpr int32_t PopupNoHit = 999;
inline constexpr int32_t PopupEntrySpacing = 22;  // entry i lies 22 x (i + 1) pixels below the opener

extern bool PopupOpen;
extern int32_t PopupListId;      // the screen's number of the open list; 0 none
extern int32_t PopupEntryCount;  // 1..16
extern Widget PopupFrame;        // copy of the opener: the title row; a press on it closes the list
extern int32_t PopupHitIndex;    // entry hit by the last pointer event; 999 none
extern std::array<Widget, PopupEntryCapacity> PopupEntries;

// Sets up entry i from the opener's rectangle moved down by 22 x (i + 1) pixels. Indices outside
// 0..15 are ignored.
void addPopupEntry(int32_t index, int32_t kind, int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t state,
                   int32_t flag, const std::string& caption);

// Opens list `listId` under the opener (whose State and Flag the screen has already set as it
// wants them kept in the title row): PopupFrame := a copy of the opener, one push-button entry
// (state 0, flag 1) per text (at most 16), and PromptLine := prompt unless prompt is empty. The
// screen sets its pending action to 0 itself.
void openPopupList(int32_t listId, const Widget& opener, std::span<const std::string_view> entries,
                   std::string_view prompt);

// Closes the open list after a choice was taken: PopupListId := 0, PopupOpen := false.
void closePopupListAfterChoice();

// A rectangle in window pixels.
struct PixelRect {
  int32_t Left, Bottom, Right, Top;
};

// The list's frame quad: two pixels wider than the opener on each side, from above the title row
// to below the last entry.
PixelRect popupFrameRect();

// Whether (x, y) lies in the region of the open list's entries below its title row (strict
// bounds), where texts that respect the popup are not drawn. False while no list is open.
bool popupCovers(double x, double y);

// Draws the open list: frame, title and entries. Nothing while PopupOpen is false.
void drawPopupList();
