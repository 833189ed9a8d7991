#pragma once
// What a painter draws, as plain data: a list of drawing commands in drawing order (quad batches,
// line lists and points with a colour per vertex, pictures, texts, widgets, and the fatal stop that
// ends a drawing). Each painter computes its list in a pure routine, which the tests check without
// a window, and draws it with drawGridList. The grid painters, the test screen's panels, the
// introduction's demonstration panels, mascot and bubbles, and the performance view all draw
// through it.
//
// A list has fixed capacities (vertices, commands, characters of text), chosen by its owner: the
// painters' lists (GridDrawList) are small, the performance view's large enough for a page of a
// long tune. A full list takes no more: what does not fit is left out rather than written past the
// list's end.

#include <algorithm>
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
  Picture,        // a textured quad (see `picture` and `pictureThrough` below)
  Widget,         // drawWidget(*widget); with `emptyCaption` the caption is left out for this drawing
  PopupList,      // drawPopupList
  Arrow,          // drawArrowAtDepth(colour `picture`, first vertex to second, lineWidth, z)
  StatusBar,      // drawStatusBarOfWidth(picture, text, value); value 0 a bar without frame
  State,          // one switch of the GL state: `value` is a GlSwitch
  Triangles,      // GL_TRIANGLES over `count` vertices
  LogLine,        // one line of `text` to the log (the next command is the stop that follows it)
  Points,         // GL_POINTS of size `lineWidth` (0 leaves the size alone), smoothed when `smooth`
  Underscores,    // drawUnderscores of `value` characters at (x, y) in `colour`
};

// The GL state switches a list may set between its drawings.
enum class GlSwitch : int32_t { TexturingOff, BlendOn, BlendOff, AlphaTestOff };

// Which text routine draws a Text command (frame/toolkit/text_drawing.h).
enum class TextRoutine : uint8_t {
  Plain,         // drawText, or drawLargeText when `large`: depth -5, hidden under the open popup list
  InFront,       // drawTextInFront: depth -2, never hidden
  LargeAtDepth,  // drawLargeTextAtDepth at `z`, never hidden
  Behind,        // drawTextBehind: depth -11, hidden under the open popup list
};

struct GridCommand {
  GridCommandKind kind;
  int32_t first;  // first vertex (Quads, LineStrip, Lines, Points, Triangles, Arrow, a Picture's corners)
  int32_t count;  // number of vertices
  float z;
  float lineWidth;  // lines: width while drawing them, then back to 1; points: their size; 0 = leave it
  float x;          // markers, pictures and texts
  float y;
  int32_t picture;     // AreaMarker, OctavePicture; Arrow: colour code; StatusBar: picture; Picture: its slot
  int32_t stopNumber;  // Stop
  int32_t textStart;   // Text, StatusBar, LogLine: the text in the list's text store
  int32_t textLength;
  bool large;               // Text
  TextRoutine textRoutine;  // Text
  Rgba colour;              // Text, Underscores; Picture: the colour the texture is modulated with
  int32_t value;     // OctavePicture: the octave mask; StatusBar: the right edge; State: a GlSwitch; Underscores: count
  float width;       // Picture
  float height;      // Picture
  uint32_t texture;  // Picture: the GL texture name
  bool blend;        // Picture and vertex commands: blending (source alpha, one minus source alpha) while drawn
  bool keepState;    // Picture: leave texturing, alpha test and blending on afterwards
  ::Widget* widget;  // Widget
  bool emptyCaption;  // Widget
  bool smooth;        // Points
};

// A read-only view of a list of any capacity, for the drawing routines.
struct DrawListView {
  const GridVertex* vertices;
  const GridCommand* commands;
  const char* textStore;
  int32_t commandCount;
  const GridVertex& vertex(const GridCommand& command, int32_t i) const { return vertices[command.first + i]; }
  std::string_view textOf(const GridCommand& command) const {
    return {textStore + command.textStart, static_cast<size_t>(command.textLength)};
  }
};

template <int32_t VertexCapacity, int32_t CommandCapacity, int32_t TextCapacity>
struct DrawList {
  static constexpr int32_t MaxVertices = VertexCapacity;
  static constexpr int32_t MaxCommands = CommandCapacity;
  static constexpr int32_t TextStoreSize = TextCapacity;
  std::array<GridVertex, MaxVertices> vertices {};
  std::array<GridCommand, MaxCommands> commands {};
  std::array<char, TextStoreSize> textStore {};
  int32_t vertexCount = 0;
  int32_t commandCount = 0;
  int32_t textStoreUsed = 0;

  // Empties the list without touching its storage (a large list is not assigned afresh).
  void clear() {
    vertexCount = 0;
    commandCount = 0;
    textStoreUsed = 0;
  }

  // Starts a command of vertices; `add` appends vertices to the last command, at the command's
  // depth or (addAt) at a depth of their own.
  void begin(GridCommandKind kind, float z, float lineWidth = 0.0f) {
    if (commandCount >= MaxCommands) return;
    GridCommand& command = commands[static_cast<size_t>(commandCount++)];
    command = GridCommand {};
    command.kind = kind;
    command.first = vertexCount;
    command.z = z;
    command.lineWidth = lineWidth;
  }
  void add(float x, float y, Rgba colour) {
    if (commandCount == 0) return;
    addAt(x, y, commands[static_cast<size_t>(commandCount - 1)].z, colour);
  }
  void addAt(float x, float y, float z, Rgba colour) {
    if (commandCount == 0 || vertexCount >= MaxVertices) return;
    GridCommand& command = commands[static_cast<size_t>(commandCount - 1)];
    if (command.first + command.count != vertexCount) return;  // the last command was dropped
    vertices[static_cast<size_t>(vertexCount++)] = GridVertex {x, y, z, colour};
    ++command.count;
  }
  // Points of the given size, smoothed or not; `add` appends them.
  void points(float z, float size, bool smoothed) {
    if (GridCommand* command = beginCommand(GridCommandKind::Points, z, size)) command->smooth = smoothed;
  }
  // Draws the last command blended (its colours' alpha over what lies behind).
  void blendLast() {
    if (commandCount > 0) commands[static_cast<size_t>(commandCount - 1)].blend = true;
  }
  void cellMarker(float x, float y) {
    if (GridCommand* command = beginCommand(GridCommandKind::CellMarker, -8.0f)) place(*command, x, y);
  }
  void areaMarker(float x, float y, int32_t picture) {
    if (GridCommand* command = beginCommand(GridCommandKind::AreaMarker, 0.0f)) {
      place(*command, x, y);
      command->picture = picture;
    }
  }
  void smallMarker(float x, float y) {
    if (GridCommand* command = beginCommand(GridCommandKind::SmallMarker, -8.0f)) place(*command, x, y);
  }
  void octavePicture(float x, float y, int32_t picture, int32_t octaveMask) {
    if (GridCommand* command = beginCommand(GridCommandKind::OctavePicture, -8.0f)) {
      place(*command, x, y);
      command->picture = picture;
      command->value = octaveMask;
    }
  }
  // A text of at most 255 characters (longer ones are cut).
  void text(std::string_view characters, bool large, float x, float y, Rgba colour) {
    addText(characters, TextRoutine::Plain, -5.0f, large, x, y, colour);
  }
  void textInFront(std::string_view characters, float x, float y, Rgba colour) {
    addText(characters, TextRoutine::InFront, -2.0f, false, x, y, colour);
  }
  void largeTextAtDepth(std::string_view characters, float z, float x, float y, Rgba colour) {
    addText(characters, TextRoutine::LargeAtDepth, z, true, x, y, colour);
  }
  void textBehind(std::string_view characters, float x, float y, Rgba colour) {
    addText(characters, TextRoutine::Behind, -11.0f, false, x, y, colour);
  }
  // `count` underscore characters at (x, y), depth -5.
  void underscores(int32_t count, float x, float y, Rgba colour) {
    if (GridCommand* command = beginCommand(GridCommandKind::Underscores, -5.0f)) {
      place(*command, x, y);
      command->value = count;
      command->colour = colour;
    }
  }
  // A texture drawn on the quad (x, y)..(x + width, y + height) at z, its first row at the top,
  // modulated by `colour`, with back-face culling and an alpha test passing alpha above 0.1; with
  // `blend` blended. Afterwards texturing, the alpha test and blending are off unless `keepState`.
  void picture(uint32_t texture, float x, float y, float width, float height, float z, Rgba colour, bool blend,
               bool keepState = false) {
    if (GridCommand* command = beginCommand(GridCommandKind::Picture, z)) {
      place(*command, x, y);
      command->texture = texture;
      command->width = width;
      command->height = height;
      command->colour = colour;
      command->blend = blend;
      command->keepState = keepState;
    }
  }
  // The same through four corners at their own depths, counter-clockwise from the picture's lower
  // left (a picture stretched and tilted between two points); `slot` names the picture for the tests.
  void pictureThrough(uint32_t texture, int32_t slot, const std::array<GridVertex, 4>& corners, Rgba colour) {
    if (commandCount >= MaxCommands || vertexCount + 4 > MaxVertices) return;
    picture(texture, corners[0].x, corners[0].y, 0.0f, 0.0f, corners[0].z, colour, false);
    GridCommand& command = commands[static_cast<size_t>(commandCount - 1)];
    command.picture = slot;
    for (const GridVertex& corner : corners) addAt(corner.x, corner.y, corner.z, colour);
  }
  void widget(::Widget& target, bool emptyCaption = false) {
    if (GridCommand* command = beginCommand(GridCommandKind::Widget, -6.0f)) {
      command->widget = &target;
      command->emptyCaption = emptyCaption;
    }
  }
  void popupList() { begin(GridCommandKind::PopupList, -3.0f); }
  void arrow(int32_t colour, float x1, float y1, float x2, float y2, float lineWidth, float z) {
    if (GridCommand* command = beginCommand(GridCommandKind::Arrow, z, lineWidth)) {
      command->picture = colour;
      add(x1, y1, Rgba {});
      add(x2, y2, Rgba {});
    }
  }
  void statusBar(int32_t picture, std::string_view text, int32_t rightEdge) {
    if (GridCommand* command = beginCommand(GridCommandKind::StatusBar, -5.0f)) {
      command->picture = picture;
      command->value = rightEdge;
      storeText(*command, text);
    }
  }
  void state(GlSwitch which) {
    if (GridCommand* command = beginCommand(GridCommandKind::State, 0.0f)) command->value = static_cast<int32_t>(which);
  }
  void texturingOff() { state(GlSwitch::TexturingOff); }
  void logLine(std::string_view line) {
    if (GridCommand* command = beginCommand(GridCommandKind::LogLine, 0.0f)) storeText(*command, line);
  }
  void stop(int32_t stopNumber) {
    if (GridCommand* command = beginCommand(GridCommandKind::Stop, 0.0f)) command->stopNumber = stopNumber;
  }

  // The command that ends the list in a fatal stop, or 0 when it draws to its end.
  int32_t stopNumber() const {
    if (commandCount == 0 || commands[static_cast<size_t>(commandCount - 1)].kind != GridCommandKind::Stop) return 0;
    return commands[static_cast<size_t>(commandCount - 1)].stopNumber;
  }
  bool stopped() const { return stopNumber() != 0; }
  const GridVertex& vertex(const GridCommand& command, int32_t i) const {
    return vertices[static_cast<size_t>(command.first + i)];
  }
  // The text of a Text, StatusBar or LogLine command.
  std::string_view textOf(const GridCommand& command) const {
    return {textStore.data() + command.textStart, static_cast<size_t>(command.textLength)};
  }
  // Appends another list's commands (and their vertices and texts) after this list's.
  void append(const DrawList& other) {
    for (int32_t c = 0; c < other.commandCount; ++c) {
      const GridCommand& from = other.commands[static_cast<size_t>(c)];
      GridCommand* command = beginCommand(from.kind, from.z, from.lineWidth);
      if (command == nullptr) return;
      const int32_t first = command->first;
      *command = from;
      command->first = first;
      command->count = 0;
      for (int32_t i = 0; i < from.count; ++i) {
        const GridVertex& vertex = other.vertex(from, i);
        addAt(vertex.x, vertex.y, vertex.z, vertex.colour);
      }
      if (from.kind == GridCommandKind::Text || from.kind == GridCommandKind::StatusBar ||
          from.kind == GridCommandKind::LogLine) {
        storeText(*command, other.textOf(from));
      }
    }
  }
  operator DrawListView() const { return {vertices.data(), commands.data(), textStore.data(), commandCount}; }

 private:
  // Begins a command; the command, or null when the list is full.
  GridCommand* beginCommand(GridCommandKind kind, float z, float lineWidth = 0.0f) {
    const int32_t before = commandCount;
    begin(kind, z, lineWidth);
    return commandCount > before ? &commands[static_cast<size_t>(commandCount - 1)] : nullptr;
  }
  static void place(GridCommand& command, float x, float y) {
    command.x = x;
    command.y = y;
  }
  // Stores a text in the list's text store (cut to 255 characters and to the room left).
  void storeText(GridCommand& command, std::string_view characters) {
    const int32_t room = TextStoreSize - textStoreUsed;
    const auto length =
        static_cast<int32_t>(std::min<size_t>({characters.size(), size_t {255}, static_cast<size_t>(room)}));
    std::copy_n(characters.data(), length, textStore.data() + textStoreUsed);
    command.textStart = textStoreUsed;
    command.textLength = length;
    textStoreUsed += length;
  }
  void addText(std::string_view characters, TextRoutine routine, float z, bool large, float x, float y, Rgba colour) {
    if (GridCommand* command = beginCommand(GridCommandKind::Text, z)) {
      storeText(*command, characters);
      command->large = large;
      command->textRoutine = routine;
      place(*command, x, y);
      command->colour = colour;
    }
  }
};

// The painters' lists.
using GridDrawList = DrawList<1024, 192, 8192>;

// The status bar's right edge of drawStatusBar.
inline constexpr int32_t OrdinaryStatusBarRight = 973;

// Draws the list with the current OpenGL state: per-vertex colours, line widths and point sizes,
// pictures, the owner's marker pictures, texts and widgets; a Stop command ends the program there.
void drawGridList(const GridOwner& owner, DrawListView list);
// The same for a list without marker pictures.
void drawGridList(DrawListView list);

// The same as a translucent overlay: texturing and the depth test off and blending (source alpha,
// one minus source alpha) on while the list draws; afterwards blending off and the depth test on.
void drawTranslucentGridList(const GridOwner& owner, DrawListView list);
