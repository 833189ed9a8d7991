#pragma once
// The demonstration's test title and option panels: a mock-up of the lesson choice screen's option
// panel under a large octave picture, in ten kinds with a fixed choice of octaves each, and the
// mock-up drop-down lists opened with one entry shown as hovered. Nothing here reacts to the user:
// the widgets are pictures of controls (intro/demo_state.h).

#include <cstdint>

#include "grid/grid_draw_list.h"

namespace intro {

// The large octave picture (picture 4 of the introduction's "Images53", 1024 x 1024) at (x, y),
// blended, with a dark band over each octave that is not selected (DemoOctave2Selected ..
// DemoOctave5Selected).
void largePanelPictureList(int32_t x, int32_t y, GridDrawList& list);
void drawLargePanelPicture(int32_t x, int32_t y);

// The title page of a kind 1..10: the picture (shaded by the selection of the frame before), the
// title, the kind's octave selection and check-box flags (written before the panel is drawn), the
// panel and the open popup list. Another kind draws the picture and the popup list only.
void demoTestTitleList(int32_t kind, GridDrawList& list);
void drawDemoTestTitle(int32_t kind, int32_t tick);

// The option panel of the lesson choice screen and its easy-test variant.
void demoLessonOptionsList(GridDrawList& list);
void demoEasyTestPanelList(GridDrawList& list);
void drawDemoLessonOptions();
void drawDemoEasyTestPanel();

// Fill the shared popup list under the starting-level drop-down (the twelve grid levels, entry
// `hovered` 0..11 shown hovered) or under the fixed-note drop-down ("No", "C2" .. "C5", 0..4). The
// chapters open and close the list themselves (PopupOpen).
void fillDemoLevelList(int32_t hovered);
void fillDemoFixedNoteList(int32_t hovered);

}  // namespace intro
