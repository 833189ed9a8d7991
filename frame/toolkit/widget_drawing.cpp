/*
 * Draws each widget with immediate-mode OpenGL from its Kind, State, Flag and Focus. Screen
 * widgets use one DrawStyle and popup entries another. drawWithStyle paints either a picture
 * button's texture or a flat background followed by the slider pointer line and the kind's mark,
 * and it always draws the caption last. Drawing a slider also moves its KnobX and KnobY, so
 * drawing changes widget state.
 */
#include "frame/toolkit/widget_drawing.h"

#include <GL/gl.h>

#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/text_drawing.h"

namespace {

constexpr DrawColour FocusRed {1.0f, 0.0f, 0.0f, 0.4f};
constexpr DrawColour DarkGrey {0.1f, 0.1f, 0.1f, 0.4f};
constexpr DrawColour FieldFrameBlue {0.6f, 0.6f, 0.9f, 0.4f};
constexpr DrawColour PointerLineBlue {0.5f, 0.5f, 1.0f, 0.4f};
constexpr DrawColour OpaqueBlack {0.0f, 0.0f, 0.0f, 1.0f};
constexpr DrawColour KnobGrey {0.3f, 0.3f, 0.3f, 0.4f};
constexpr DrawColour OptionSelected {0.2f, 0.4f, 0.8f, 0.4f};
constexpr DrawColour OptionUnselected {0.6f, 0.8f, 1.0f, 0.4f};
constexpr DrawColour OpenerArrow {0.6f, 0.6f, 0.9f, 0.4f};
constexpr DrawColour OpaqueWhite {1.0f, 1.0f, 1.0f, 1.0f};

// Where and how a widget is drawn: on the screen, or as an entry of the open popup list.
struct DrawStyle {
  // Depth of the background quad: -6 on screen and -3 for popup entries, so an open list covers
  // the widgets under it.
  double BackgroundZ;
  // Depth of the kind's mark: frame, cross, arrow or knob line.
  double MarkZ;
  // Depth of an option button's frame, -5 in both styles.
  double OptionFrameZ;
  // Whether a focused push button, check box or text field draws its mark in FocusRed.
  bool ShowFocus;
  // Whether the caption goes through drawTextInFront rather than drawText.
  bool CaptionInFront;
};

// The fields in order are background z, mark z, option-frame z, focus shown and caption in front.
constexpr DrawStyle ScreenStyle {-6, -5, -5, true, false};
constexpr DrawStyle EntryStyle {-3, -2, -5, false, true};

void line(double x1, double y1, double x2, double y2, double z) {
  glBegin(GL_LINES);
  glVertex3d(x1, y1, z);
  glVertex3d(x2, y2, z);
  glEnd();
}

// Texturing is switched off so that the quad is one flat colour chosen by the state.
void drawBackground(const Widget& w, double z) {
  glDisable(GL_TEXTURE_2D);
  setColour(widgetBackgroundColour(w.State));
  glBegin(GL_QUADS);
  glVertex3d(w.Left, w.Bottom, z);
  glVertex3d(w.Right, w.Bottom, z);
  glVertex3d(w.Right, w.Top, z);
  glVertex3d(w.Left, w.Top, z);
  glEnd();
}

// A pressed slider shows a light-blue line at the pointer; a released one a black line, while it
// is still the widget last pressed. Either moves the knob to the pointer.
void drawSliderPointerLine(Widget& w) {
  if (w.Kind != HorizontalSlider && w.Kind != VerticalSlider) return;
  const bool pressed = w.State == WidgetLeftPressed;
  const bool released = w.State == WidgetLeftReleased;
  // A slider in any other state draws no line and its knob stays where it is.
  if (!pressed && !released) return;
  // A released slider draws the black line only while it is still PressedWidget. Once another
  // widget is pressed the line disappears, but the knob below is still set.
  if (pressed || PressedWidget == w.Identity) {
    setColour(pressed ? PointerLineBlue : OpaqueBlack);
    if (w.Kind == HorizontalSlider) {
      line(w.PointerX, w.Bottom - 20, w.PointerX, w.Top + 40, -5);
    } else if (pressed) {
      line(w.Left - 20, w.PointerY, w.Left + 20, w.PointerY, -5);
    } else {
      line(w.Left - 20, w.PointerY, w.Right + 20, w.PointerY, -6);
    }
  }
  // The knob follows the pointer in both states, even when no line was drawn.
  w.KnobX = w.PointerX;
  w.KnobY = w.PointerY;
}

void drawMark(const Widget& w, const DrawStyle& style) {
  const double z = style.MarkZ;
  const bool focus = style.ShowFocus && w.Focus;
  switch (w.Kind) {
    case PushButton:
      setColour(focus ? FocusRed : DarkGrey);
      glBegin(GL_LINE_STRIP);
      glVertex3d(w.Left + 2, w.Bottom + 2, z);
      glVertex3d(w.Right - 3, w.Bottom + 2, z);
      glVertex3d(w.Right - 3, w.Top - 2, z);
      glVertex3d(w.Left + 2, w.Top - 2, z);
      glVertex3d(w.Left + 2, w.Bottom + 2, z);
      glEnd();
      break;
    case CheckBox:
      setColour(focus ? FocusRed : DarkGrey);
      // Flag 0 draws a cross from corner to corner; any other Flag draws two vertical lines inside
      // the box.
      if (w.Flag == 0) {
        line(w.Left, w.Bottom, w.Right, w.Top, z);
        line(w.Right, w.Bottom, w.Left, w.Top, z);
      } else {
        line(w.Left + 2, w.Bottom, w.Left + 2, w.Top, z);
        line(w.Right - 3, w.Bottom, w.Right - 3, w.Top, z);
      }
      break;
    case OptionButton: {
      const double oz = style.OptionFrameZ;
      // Option buttons ignore focus; the colour only separates selected (Flag 0) from unselected.
      setColour(w.Flag == 0 ? OptionSelected : OptionUnselected);
      // Two rectangles one pixel apart give a frame two pixels wide.
      glBegin(GL_LINE_STRIP);
      glVertex3d(w.Left + 2, w.Bottom + 2, oz);
      glVertex3d(w.Right - 1, w.Bottom + 2, oz);
      glVertex3d(w.Right - 1, w.Top - 1, oz);
      glVertex3d(w.Left + 2, w.Top - 1, oz);
      glVertex3d(w.Left + 2, w.Bottom + 2, oz);
      glVertex3d(w.Left + 1, w.Bottom + 1, oz);
      glVertex3d(w.Right, w.Bottom + 1, oz);
      glVertex3d(w.Right, w.Top, oz);
      glVertex3d(w.Left + 1, w.Top, oz);
      glVertex3d(w.Left + 1, w.Bottom + 1, oz);
      glEnd();
      break;
    }
    case DropDownOpener:
      setColour(OpenerArrow);
      glBegin(GL_TRIANGLES);
      glVertex3d(w.Right - 12, w.Top - 2, z);
      glVertex3d(w.Right - 6, w.Bottom + 2, z);
      glVertex3d(w.Right - 2, w.Top - 2, z);
      glEnd();
      break;
    case TextField:
    case PasswordField:
      setColour(focus ? FocusRed : FieldFrameBlue);
      line(w.Left, w.Bottom, w.Right, w.Bottom, z);
      line(w.Right, w.Bottom, w.Right, w.Top, z);
      line(w.Right, w.Top, w.Left, w.Top, z);
      line(w.Left, w.Top, w.Left, w.Bottom, z);
      break;
    case HorizontalSlider:
      setColour(KnobGrey);
      // The knob line is placed from OffsetX of the last hit, not from KnobX.
      line(w.Left + w.OffsetX, w.Bottom - 3, w.Left + w.OffsetX, w.Top + 3, z);
      break;
    case VerticalSlider:
      setColour(KnobGrey);
      line(w.Left - 3, w.Bottom + w.OffsetY, w.Right + 3, w.Bottom + w.OffsetY, z);
      break;
    default: break;
  }
}

void drawCaption(const Widget& w, bool inFront) {
  // An empty caption draws nothing and leaves the colour unchanged.
  if (w.Caption.empty()) return;
  setColour(DarkGrey);
  if (inFront) {
    drawTextInFront(CaptionFont, w.Caption, w.Left + 4, w.Bottom + 4);
  } else {
    drawText(CaptionFont, w.Caption, w.Left + 4, w.Bottom + 4);
  }
}

void drawPictureButton(const Widget& w) {
  setColour(pictureButtonTint(w.State));
  const GLuint texture = w.Flag == 0 ? w.Texture : w.AltTexture;
  // The quad takes its size from Texture's width and height, whichever texture is shown.
  drawPictureQuad(texture, w.Left, w.Bottom, w.Left + w.TextureWidth, w.Bottom + w.TextureHeight, -6, true);
}

void drawWithStyle(Widget& w, const DrawStyle& style) {
  if (w.Kind == PictureButton) {
    drawPictureButton(w);
  } else {
    drawBackground(w, style.BackgroundZ);
    drawSliderPointerLine(w);
    drawMark(w, style);
  }
  drawCaption(w, style.CaptionInFront);
}

}  // namespace

// The edited state (8) uses the same blue as a text field's frame.
DrawColour widgetBackgroundColour(int32_t state) {
  switch (state) {
    case WidgetHovered: return {0.6f, 0.8f, 0.9f, 0.4f};
    case WidgetLeftPressed: return {0.6f, 0.8f, 0.3f, 0.4f};
    case WidgetEdited: return {0.6f, 0.6f, 0.9f, 0.4f};
    default: return {0.6f, 0.8f, 0.5f, 0.4f};  // idle, left released and every other state
  }
}

DrawColour pictureButtonTint(int32_t state) {
  switch (state) {
    case WidgetHovered:
    case WidgetLeftPressed:
    case WidgetLeftReleased:
    // Right-pressed, right-released and idle picture buttons show their texture untinted, in
    // opaque white.
    case WidgetEdited: return widgetBackgroundColour(state);
    default: return OpaqueWhite;
  }
}

void drawWidget(Widget& widget) { drawWithStyle(widget, ScreenStyle); }

void drawPopupEntry(Widget& widget) { drawWithStyle(widget, EntryStyle); }
