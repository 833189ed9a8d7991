#pragma once
// What a grid painter draws, as plain data: a list of drawing commands in drawing order (quad
// batches and line lists with a colour per vertex, marker pictures, texts, and the fatal stop that
// ends a drawing). Each painter computes its list in a pure routine, which the tests check without
// a window, and draws it with drawGridList.

#include <array>
#include <cstdint>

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

enum class GridCommandKind : uint8_t {
  Quads,       // GL_QUADS over `count` vertices (a count that is not a multiple of 4 ends in a stop)
  LineStrip,   // GL_LINE_STRIP
  Lines,       // GL_LINES, pairs of vertices
  CellMarker,  // drawCellMarker at (x, y)
  AreaMarker,  // drawAreaMarker at (x, y) with `picture`
  Text,        // drawText, or drawLargeText when `large`, at (x, y) in `colour`
  Stop,        // stopProgram with error hint 0 and `stopNumber`; nothing after it is drawn
};

struct GridCommand {
  GridCommandKind kind;
  int32_t first;  // first vertex (Quads, LineStrip, Lines)
  int32_t count;  // number of vertices
  float z;
  float lineWidth;  // lines: width while drawing them, then back to 1; 0 = leave the width alone
  float x;          // markers and texts
  float y;
  int32_t picture;            // AreaMarker
  int32_t stopNumber;         // Stop
  std::array<char, 24> text;  // Text (cut to 23 characters)
  bool large;                 // Text
  Rgba colour;                // Text
};

struct GridDrawList {
  static constexpr int32_t MaxVertices = 512;
  static constexpr int32_t MaxCommands = 64;
  std::array<GridVertex, MaxVertices> vertices {};
  std::array<GridCommand, MaxCommands> commands {};
  int32_t vertexCount = 0;
  int32_t commandCount = 0;

  // Starts a command of vertices; `add` appends vertices to the last command, at the command's
  // depth or (addAt) at a depth of their own.
  void begin(GridCommandKind kind, float z, float lineWidth = 0.0f);
  void add(float x, float y, Rgba colour);
  void addAt(float x, float y, float z, Rgba colour);
  void cellMarker(float x, float y);
  void areaMarker(float x, float y, int32_t picture);
  void text(const char* text, bool large, float x, float y, Rgba colour);
  void stop(int32_t stopNumber);

  // The command that ends the list in a fatal stop, or 0 when it draws to its end.
  int32_t stopNumber() const;
  const GridVertex& vertex(const GridCommand& command, int32_t i) const { return vertices[command.first + i]; }
};

// Draws the list with the current OpenGL state: per-vertex colours, line widths, the owner's
// marker pictures and texts; a Stop command ends the program there.
void drawGridList(const GridOwner& owner, const GridDrawList& list);
// The same for a list without marker pictures.
void drawGridList(const GridDrawList& list);

// The same as a translucent overlay: texturing and the depth test off and blending (source alpha,
// one minus source alpha) on while the list draws; afterwards blending off and the depth test on.
void drawTranslucentGridList(const GridOwner& owner, const GridDrawList& list);
