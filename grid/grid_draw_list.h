#pragma once
// What a painter draws, as plain data: a list of drawing commands in drawing order (quad batches
// and line lists with a colour per vertex, pictures, texts, widgets, and the fatal stop that ends a
// drawing). Each painter computes its list in a pure routine, which the tests check without a
// window, and draws it with drawGridList. The grid painters, the test screen's panels and the
// introduction's demonstration panels, mascot and bubbles all draw through it.

#include <array>
#include <cstdint>
#include <string_view>

#include "grid/grid_owner.h"

struct Rgba {
  float r;
  float g;
  float b;
  float a;
  bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba HighlightWhite {1.0f, 1.0f, 1.0f, 0.4f};

struct GridVertex {
  float x;
  float y;
  float z;
  Rgba colour;
};

struct Widget;

enum class GridCommandKind : uint8_t {
  Quads,          // GL_QUADS over `count` vertices (a count that is not a multiple of 4 ends in a stop)
  LineStrip,      // GL_LINE_STRIP
  Lines,          // GL_LINES, pairs of vertices
  CellMarker,     // drawCellMarker at (x, y)
  AreaMarker,     // drawAreaMarker at (x, y) with `picture`
  Text,           // a text at (x, y) in `colour`, drawn by `textRoutine`
  Stop,           // stopProgram with error hint 0 and `stopNumber`; nothing after it is drawn
  SmallMarker,    // drawSmallMarker at (x, y)
  OctavePicture,  // drawOctavePicture at (x, y), picture `picture`, octave mask `value`
  Picture,        // a textured quad (see PictureQuadCommand below)
  Widget,         // drawWidget(*widget); with `emptyCaption` the caption is left out for this drawing
  PopupList,      // drawPopupList
  Arrow,          // drawArrowAtDepth(colour `picture`, first vertex to second, lineWidth, z)
  StatusBar,      // drawStatusBarOfWidth(picture, text, value); value 0 a bar without frame
  State,          // one switch of the GL state: `value` is a GlSwitch
  Triangles,      // GL_TRIANGLES over `count` vertices
  LogLine,        // one line of `text` to the log (the next command is the stop that follows it)
};

// The GL state switches a list may set between its drawings.
enum class GlSwitch : int32_t { TexturingOff, BlendOn, BlendOff, AlphaTestOff };

// Which text routine draws a Text command (frame/toolkit/text_drawing.h).
enum class TextRoutine : uint8_t {
  Plain,         // drawText, or drawLargeText when `large`: depth -5, hidden under the open popup list
  InFront,       // drawTextInFront: depth -2, never hidden
  LargeAtDepth,  // drawLargeTextAtDepth at `z`, never hidden
};

struct GridCommand {
  GridCommandKind kind;
  int32_t first;  // first vertex (Quads, LineStrip, Lines, Arrow)
  int32_t count;  // number of vertices
  float z;
  float lineWidth;  // lines: width while drawing them, then back to 1; 0 = leave the width alone
  float x;          // markers, pictures and texts
  float y;
  int32_t picture;     // AreaMarker, OctavePicture; Arrow: colour code; StatusBar: picture
  int32_t stopNumber;  // Stop
  int32_t textStart;   // Text, StatusBar, LogLine: the text in the list's text store
  int32_t textLength;
  bool large;               // Text
  TextRoutine textRoutine;  // Text
  Rgba colour;              // Text; Picture: the colour the texture is modulated with
  int32_t value;            // OctavePicture: the octave mask; StatusBar: the right edge; State: a GlSwitch
  float width;              // Picture
  float height;             // Picture
  uint32_t texture;         // Picture: the GL texture name
  bool blend;               // Picture: blending (source alpha, one minus source alpha) while drawn
  bool keepState;           // Picture: leave texturing, alpha test and blending on afterwards
  ::Widget* widget;         // Widget
  bool emptyCaption;        // Widget
};

struct GridDrawList {
  static constexpr int32_t MaxVertices = 1024;
  static constexpr int32_t MaxCommands = 192;
  static constexpr int32_t TextStoreSize = 8192;
  std::array<GridVertex, MaxVertices> vertices {};
  std::array<GridCommand, MaxCommands> commands {};
  std::array<char, TextStoreSize> textStore {};
  int32_t vertexCount = 0;
  int32_t commandCount = 0;
  int32_t textStoreUsed = 0;

  // Starts a command of vertices; `add` appends vertices to the last command, at the command's
  // depth or (addAt) at a depth of their own.
  void begin(GridCommandKind kind, float z, float lineWidth = 0.0f);
  void add(float x, float y, Rgba colour);
  void addAt(float x, float y, float z, Rgba colour);
  void cellMarker(float x, float y);
  void areaMarker(float x, float y, int32_t picture);
  void smallMarker(float x, float y);
  void octavePicture(float x, float y, int32_t picture, int32_t octaveMask);
  // A text of at most 255 characters (longer ones are cut).
  void text(std::string_view text, bool large, float x, float y, Rgba colour);
  void textInFront(std::string_view text, float x, float y, Rgba colour);
  void largeTextAtDepth(std::string_view text, float z, float x, float y, Rgba colour);
  // A texture drawn on the quad (x, y)..(x + width, y + height) at z, its first row at the top,
  // modulated by `colour`, with back-face culling and an alpha test passing alpha above 0.1; with
  // `blend` blended. Afterwards texturing, the alpha test and blending are off unless `keepState`.
  void picture(uint32_t texture, float x, float y, float width, float height, float z, Rgba colour, bool blend,
               bool keepState = false);
  void widget(::Widget& target, bool emptyCaption = false);
  void popupList();
  void arrow(int32_t colour, float x1, float y1, float x2, float y2, float lineWidth, float z);
  void statusBar(int32_t picture, std::string_view text, int32_t rightEdge);
  void state(GlSwitch which);
  void texturingOff() { state(GlSwitch::TexturingOff); }
  void logLine(std::string_view line);
  void stop(int32_t stopNumber);

  // The command that ends the list in a fatal stop, or 0 when it draws to its end.
  int32_t stopNumber() const;
  bool stopped() const { return stopNumber() != 0; }
  const GridVertex& vertex(const GridCommand& command, int32_t i) const { return vertices[command.first + i]; }
  // The text of a Text, StatusBar or LogLine command.
  std::string_view textOf(const GridCommand& command) const {
    return {textStore.data() + command.textStart, static_cast<size_t>(command.textLength)};
  }
  // Appends another list's commands (and their vertices and texts) after this list's.
  void append(const GridDrawList& other);
};

// The status bar's right edge of drawStatusBar.
inline constexpr int32_t OrdinaryStatusBarRight = 973;

// Draws the list with the current OpenGL state: per-vertex colours, line widths, the owner's
// marker pictures and texts; a Stop command ends the program there.
void drawGridList(const GridOwner& owner, const GridDrawList& list);
// The same for a list without marker pictures.
void drawGridList(const GridDrawList& list);

// The same as a translucent overlay: texturing and the depth test off and blending (source alpha,
// one minus source alpha) on while the list draws; afterwards blending off and the depth test on.
void drawTranslucentGridList(const GridOwner& owner, const GridDrawList& list);
