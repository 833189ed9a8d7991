// Read-back of what the toolkit draws, in a real window under Xvfb: one widget of each kind, the
// open popup list over the widgets, the field caret, the loop animation and the status bar with
// an Alert. A few pixels of each show the frame, the fill and that the text is there. The frame
// is also saved as toolkit_widgets.png in the build folder for a look by eye.

#include <array>
#include <cstdlib>
#include <functional>
#include <GL/glu.h>
#include <vector>
#include <gtest/gtest.h>
#include <string>

#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget_drawing.h"
#include "support/gl_test_window.h"
#include "support/toolkit_state.h"

namespace {

using Rgb = std::array<int, 3>;

Rgb rgbOf(float r, float g, float b) {
  return {static_cast<int>(r * 255.0f + 0.5f), static_cast<int>(g * 255.0f + 0.5f),
          static_cast<int>(b * 255.0f + 0.5f)};
}

bool near(const Rgb& a, const Rgb& b) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(a[static_cast<size_t>(i)] - b[static_cast<size_t>(i)]) > 3) return false;
  }
  return true;
}

const Rgb Clear = rgbOf(0.9f, 0.9f, 0.9f);
const Rgb IdleFill = rgbOf(0.6f, 0.8f, 0.5f);
const Rgb HoverFill = rgbOf(0.6f, 0.8f, 0.9f);
const Rgb EditedFill = rgbOf(0.6f, 0.6f, 0.9f);
const Rgb Red = rgbOf(1, 0, 0);
const Rgb DarkGrey = rgbOf(0.1f, 0.1f, 0.1f);
const Rgb KnobGrey = rgbOf(0.3f, 0.3f, 0.3f);
const Rgb SelectedBlue = rgbOf(0.2f, 0.4f, 0.8f);
const Rgb PopupFrameColour = rgbOf(0.6f, 0.3f, 0.5f);
const Rgb Black = rgbOf(0, 0, 0);

class ToolkitDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    resetToolkitState();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
  }

  // Counts the pixels of a rectangle (inclusive pixel columns and rows) that match.
  static int count(const Picture& p, int left, int bottom, int right, int top,
                   const std::function<bool(const Rgb&)>& match) {
    int n = 0;
    for (int y = bottom; y <= top; ++y) {
      for (int x = left; x <= right; ++x) n += match(p.at(x, y)) ? 1 : 0;
    }
    return n;
  }
  static int countColour(const Picture& p, int left, int bottom, int right, int top, const Rgb& colour) {
    return count(p, left, bottom, right, top, [&](const Rgb& c) { return near(c, colour); });
  }
  // Pixels of text drawn in dark grey or black.
  static int countDark(const Picture& p, int left, int bottom, int right, int top) {
    return count(p, left, bottom, right, top, [](const Rgb& c) { return c[0] < 60 && c[1] < 60 && c[2] < 60; });
  }
};

TEST_F(ToolkitDrawingTest, EveryWidgetKindThePopupListAndTheStatusBarWithAnAlert) {
  std::array<Widget, 13> w;
  createWidget(0, w[0], PushButton, 100, 200, 680, 700, WidgetIdle, 1, "Focused", nullptr);
  setFocus(&w[0]);
  createWidget(0, w[1], PushButton, 220, 320, 680, 700, WidgetHovered, 1, "Hover", &w[0]);
  createWidget(0, w[2], CheckBox, 340, 360, 680, 700, WidgetIdle, 0, "", &w[1]);
  createWidget(0, w[3], CheckBox, 380, 400, 680, 700, WidgetIdle, 1, "", &w[2]);
  createWidget(0, w[4], OptionButton, 420, 440, 680, 700, WidgetIdle, 0, "", &w[3]);
  createWidget(0, w[5], HorizontalSlider, 100, 300, 600, 620, WidgetIdle, 1, "", &w[4]);
  w[5].OffsetX = 50;
  createWidget(0, w[6], VerticalSlider, 340, 360, 540, 640, WidgetIdle, 1, "", &w[5]);
  w[6].OffsetY = 30;
  createWidget(0, w[7], DropDownOpener, 500, 600, 680, 700, WidgetIdle, 1, "Grid100", &w[6]);
  createWidget(2, w[8], TextField, 100, 300, 500, 516, WidgetIdle, 1, "", &w[7]);
  createWidget(4, w[9], PasswordField, 100, 300, 460, 476, WidgetIdle, 1, "", &w[8]);
  setFieldText(w[9], "abc");
  createWidget(0, w[10], PictureButton, 800, 900, 500, 560, WidgetIdle, 0, "", &w[9]);
  w[10].Texture = makeTestTexture(8, 8, {0, 200, 0, 255}, true);
  w[10].TextureWidth = 100;
  w[10].TextureHeight = 60;
  createWidget(0, w[11], PushButton, 500, 600, 550, 570, WidgetHovered, 1, "Under", &w[10]);
  createWidget(0, w[12], DropDownOpener, 650, 750, 680, 700, WidgetIdle, 1, "Closed", &w[11]);

  // Editing the text field, caret shown after "An".
  setFieldText(w[8], "Anna");
  beginFieldEntry(w[8], 2);
  setFocus(&w[8]);
  showEditedField(w[8], 4);
  w[0].Focus = true;  // shown red as well

  // The list of the opener is open over the lower button.
  static constexpr std::array<std::string_view, 12> names {"Grid1200", "Grid600", "Grid300", "Grid200",
                                                           "Grid100",  "Grid50",  "Grid33",  "Grid25",
                                                           "Grid20",   "Grid16",  "Grid12",  "Grid7"};
  openPopupList(1, w[7], names, "");

  LoopAnimationPictures[3] = makeTestTexture(4, 4, {200, 0, 200, 255}, false);
  StatusBarPictures[0] = makeTestTexture(4, 4, {0, 0, 220, 255}, false);
  StatusBarPictures[5] = makeTestTexture(4, 4, {220, 220, 0, 255}, false);

  drawLoopAnimation(3 + 38);
  for (Widget& widget : w) drawWidget(widget);
  glColor4f(0, 0, 0, 1);
  drawText(2, "HIDDEN", 580, 441);        // anchored over the open list: left out
  drawTextInFront(2, "SHOWN", 580, 485);  // drawn in front whatever lies there
  drawText(2, "Shown text", 700, 300);
  drawLargeText(2, "Large", 700, 350);
  drawPopupList();
  drawFieldCaret();
  setAlert("Something to read", "Second line", "");
  drawStatusBar(5, "Status text");
  const Picture p = readBackBuffer();
  savePng(p, std::string(ZELVARO_BUILD_DIR) + "/toolkit_widgets.png");

  // Push button: fill beside its frame, the red frame of the focus, the caption's dark pixels.
  EXPECT_TRUE(near(p.at(100, 690), IdleFill));
  EXPECT_GT(countColour(p, 101, 685, 103, 695, Red), 5);
  EXPECT_GT(countDark(p, 104, 684, 160, 699), 20);
  // The hovered button: its fill and a dark grey frame.
  EXPECT_TRUE(near(p.at(220, 690), HoverFill));
  EXPECT_GT(countColour(p, 221, 685, 223, 695, DarkGrey), 5);
  EXPECT_GT(countDark(p, 224, 684, 280, 699), 20);
  // Ticked check box: a diagonal through its middle; unticked: bars and an empty middle.
  EXPECT_GT(countColour(p, 348, 688, 352, 692, DarkGrey), 2);
  EXPECT_GT(countColour(p, 381, 685, 383, 695, DarkGrey), 5);
  EXPECT_TRUE(near(p.at(390, 690), IdleFill));
  // Selected option button: the dark blue double frame.
  EXPECT_GT(countColour(p, 420, 685, 423, 695, SelectedBlue), 5);
  // Sliders: the grey knob lines.
  EXPECT_GT(countColour(p, 148, 600, 152, 620, KnobGrey), 10);
  EXPECT_GT(countColour(p, 337, 568, 363, 572, KnobGrey), 10);
  // The arrow of the closed drop-down opener (the open one lies under its list's title row).
  EXPECT_GT(countColour(p, 738, 682, 748, 698, EditedFill), 10);
  EXPECT_GT(countColour(p, 499, 682, 601, 698, PopupFrameColour), 500);
  // The edited text field: its fill, red focus frame, its text and the caret after "An".
  EXPECT_TRUE(near(p.at(250, 508), EditedFill));
  EXPECT_GT(countColour(p, 150, 499, 250, 501, Red), 50);
  EXPECT_GT(countDark(p, 104, 502, 140, 515), 20);
  EXPECT_GT(countColour(p, 121, 502, 123, 514, Black), 5);
  // The password field shows asterisks, not its text.
  EXPECT_GT(countDark(p, 104, 462, 131, 475), 10);
  EXPECT_EQ(countDark(p, 132, 462, 160, 475), 0);
  // Picture button: the texture's opaque right half, the transparent left half shows nothing.
  EXPECT_TRUE(near(p.at(880, 530), rgbOf(0, 200.0f / 255, 0)));
  EXPECT_TRUE(near(p.at(820, 530), Clear));
  // The popup list: its frame colour beside the entries, down to 204 below the opener at 680.
  const int listBottom = 680 - 22 * 12 - 2;
  EXPECT_TRUE(near(p.at(499, 500), PopupFrameColour));
  EXPECT_TRUE(near(p.at(499, listBottom + 1), PopupFrameColour));
  EXPECT_TRUE(near(p.at(499, listBottom - 2), Clear));
  // The hovered button under the list is covered; a text anchored over the entries is left out
  // (its end would reach beyond the list) while texts drawn in front and entry captions are drawn.
  EXPECT_EQ(countColour(p, 500, 550, 600, 570, HoverFill), 0);
  EXPECT_EQ(countDark(p, 605, 438, 640, 455), 0);
  EXPECT_GT(countDark(p, 605, 483, 625, 498), 5);
  EXPECT_GT(countDark(p, 504, 680 - 22 + 4, 560, 680 - 22 + 16), 20);  // "Grid1200"
  EXPECT_GT(countDark(p, 700, 298, 780, 312), 20);
  EXPECT_GT(countDark(p, 700, 345, 760, 372), 30);
  // The loop animation picture, 230 x 100 centred at (175, 150).
  EXPECT_TRUE(near(p.at(175, 150), rgbOf(200.0f / 255, 0, 200.0f / 255)));
  EXPECT_TRUE(near(p.at(61, 101), rgbOf(200.0f / 255, 0, 200.0f / 255)));
  EXPECT_TRUE(near(p.at(58, 150), Clear));
  // The status bar under an Alert: red frame, picture 0 and the Alert lines with the hint.
  EXPECT_GT(countColour(p, 500, 92, 600, 95, Red), 50);
  EXPECT_GT(countColour(p, 983, 30, 986, 80, Red), 20);
  EXPECT_TRUE(near(p.at(70, 50), rgbOf(0, 0, 220.0f / 255)));
  EXPECT_GT(countDark(p, 141, 78, 300, 94), 30);  // "Something to read"
  EXPECT_GT(countDark(p, 141, 63, 250, 79), 30);  // "Second line"
  EXPECT_GT(countDark(p, 141, 33, 400, 49), 30);  // the dismiss hint
}

TEST_F(ToolkitDrawingTest, TheStatusBarWithoutAnAlertShowsItsPictureAndRows) {
  StatusBarPictures[5] = makeTestTexture(4, 4, {220, 220, 0, 255}, false);
  ToolTipLine = "Click to exit program";
  setAlert("", "", "");
  drawStatusBar(5, "Please wait: Initializing");
  const Picture p = readBackBuffer();
  EXPECT_TRUE(near(p.at(70, 50), rgbOf(220.0f / 255, 220.0f / 255, 0)));
  EXPECT_GT(countColour(p, 500, 92, 600, 95, Black), 50);  // top edge
  EXPECT_GT(countColour(p, 500, 73, 600, 75, Black), 50);  // rule under the first row
  EXPECT_EQ(countColour(p, 500, 11, 600, 13, Black), 0);   // no bottom edge
  EXPECT_GT(countDark(p, 141, 78, 360, 94), 30);           // status text
  EXPECT_GT(countDark(p, 141, 58, 360, 74), 30);           // tool-tip on the row at 48
  EXPECT_EQ(countDark(p, 141, 40, 360, 54), 0);            // nothing on the row at 33
}

TEST_F(ToolkitDrawingTest, ACaretIsDrawnOnceAndPicturesOfTextureZeroAreNotDrawn) {
  Widget field;
  createWidget(2, field, TextField, 100, 300, 500, 516, WidgetIdle, 1, "", nullptr);
  beginFieldEntry(field, 0);
  showEditedField(field, 5);
  drawFieldCaret();
  EXPECT_EQ(CaretX, 0);
  LoopAnimationPictures.fill(0);
  drawLoopAnimation(0);
  const Picture p = readBackBuffer();
  EXPECT_GT(countColour(p, 103, 502, 105, 514, Black), 5);
  EXPECT_TRUE(near(p.at(175, 150), Clear));
}

TEST_F(ToolkitDrawingTest, EllipseWithFourSegmentsIsASquareOnItsCorner) {
  glColor4f(0, 0, 0, 1);
  drawEllipse(500, 400, 4, 50, 50, 1);
  const Picture p = readBackBuffer();
  // The corners right, top, left and bottom of the centre, and the middle of an edge.
  EXPECT_GT(countColour(p, 546, 397, 550, 403, Black), 0);
  EXPECT_GT(countColour(p, 497, 446, 503, 450, Black), 0);
  EXPECT_GT(countColour(p, 523, 423, 527, 427, Black), 0);
  EXPECT_TRUE(near(p.at(500, 400), Clear));
}

// A picture texture is built under a mipmap filter that makes the renderer allocate its whole
// chain at once; it must then sample exactly as one built under the default filter does, at its
// own size and shrunk to a third (where the deeper levels are read).
TEST_F(ToolkitDrawingTest, PictureTexturesSampleAsTexturesBuiltWithTheDefaultFilter) {
  constexpr int32_t Width = 190;
  constexpr int32_t Height = 210;
  std::vector<uint8_t> pixels(Width * Height * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  const GLuint made = makePictureTexture(pixels.data(), Width, Height, 0);
  GLuint plain = 0;
  glGenTextures(1, &plain);
  glBindTexture(GL_TEXTURE_2D, plain);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gluBuild2DMipmaps(GL_TEXTURE_2D, 4, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  // Each drawn in a frame of its own at the same place: at its size, and shrunk to a third.
  const auto drawn = [](GLuint texture) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawPictureQuad(texture, 10, 20, 10 + Width, 20 + Height, 0, false);
    drawPictureQuad(texture, 260, 20, 260 + Width / 3.0, 20 + Height / 3.0, 0, false);
    return readBackBuffer();
  };
  const Picture fromMade = drawn(made);
  const Picture fromPlain = drawn(plain);
  EXPECT_TRUE(fromMade.rgb == fromPlain.rgb);
  // Both drew the picture, not the clear colour.
  EXPECT_NE(fromMade.at(100, 100), Clear);
  EXPECT_NE(fromMade.at(280, 40), Clear);
  glDeleteTextures(1, &made);
  glDeleteTextures(1, &plain);
}

}  // namespace
