#pragma once
// How a widget looks in each kind and state. Widgets draw their background at z = -6 and their
// marks at z = -5; popup entries draw theirs at -3 and -2, so the open list covers the widgets
// under it. Captions are drawn in CaptionFont at (Left + 4, Bottom + 4).

#include <cstdint>

#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/widget.h"

// The background colour of a widget of kinds 0..9 in a state.
DrawColour widgetBackgroundColour(int32_t state);

// The tint of a picture button in a state (opaque white when idle).
DrawColour pictureButtonTint(int32_t state);

// Draws one widget of the screen.
void drawWidget(Widget& widget);

// Draws one entry of the popup list: as drawWidget, nearer the viewer, without focus colours, its
// caption never hidden.
void drawPopupEntry(Widget& widget);
