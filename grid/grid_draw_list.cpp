#include "grid/grid_draw_list.h"

#include <GL/gl.h>
#include <cstdio>

#include "frame/fatal_stop.h"
#include "frame/toolkit/text_drawing.h"
#include "grid/marker_pictures.h"

void GridDrawList::begin(GridCommandKind kind, float z, float lineWidth) {
  GridCommand& command = commands[commandCount++];
  command = GridCommand {};
  command.kind = kind;
  command.first = vertexCount;
  command.z = z;
  command.lineWidth = lineWidth;
}

void GridDrawList::add(float x, float y, Rgba colour) { addAt(x, y, commands[commandCount - 1].z, colour); }

void GridDrawList::addAt(float x, float y, float z, Rgba colour) {
  vertices[vertexCount++] = GridVertex {x, y, z, colour};
  ++commands[commandCount - 1].count;
}

void GridDrawList::cellMarker(float x, float y) {
  begin(GridCommandKind::CellMarker, -8.0f);
  commands[commandCount - 1].x = x;
  commands[commandCount - 1].y = y;
}

void GridDrawList::areaMarker(float x, float y, int32_t picture) {
  begin(GridCommandKind::AreaMarker, 0.0f);
  GridCommand& command = commands[commandCount - 1];
  command.x = x;
  command.y = y;
  command.picture = picture;
}

void GridDrawList::text(const char* text, bool large, float x, float y, Rgba colour) {
  begin(GridCommandKind::Text, -5.0f);
  GridCommand& command = commands[commandCount - 1];
  std::snprintf(command.text.data(), command.text.size(), "%s", text);
  command.large = large;
  command.x = x;
  command.y = y;
  command.colour = colour;
}

void GridDrawList::stop(int32_t number) {
  begin(GridCommandKind::Stop, 0.0f);
  commands[commandCount - 1].stopNumber = number;
}

int32_t GridDrawList::stopNumber() const {
  if (commandCount == 0 || commands[commandCount - 1].kind != GridCommandKind::Stop) return 0;
  return commands[commandCount - 1].stopNumber;
}

namespace {

// The grid's texts use the screens' ordinary font (the large ones Times Roman 24).
void drawGridText(const char* text, bool large, float x, float y) {
  if (large) {
    drawLargeText(OrdinaryFont, text, x, y);
  } else {
    drawText(OrdinaryFont, text, x, y);
  }
}

void drawVertices(const GridDrawList& list, const GridCommand& command, GLenum mode) {
  if (command.lineWidth != 0.0f) glLineWidth(command.lineWidth);
  glBegin(mode);
  for (int32_t i = 0; i < command.count; ++i) {
    const GridVertex& vertex = list.vertex(command, i);
    // The colour is set before the first vertex and before each vertex whose colour differs.
    if (i == 0 || !(vertex.colour == list.vertex(command, i - 1).colour)) {
      glColor4f(vertex.colour.r, vertex.colour.g, vertex.colour.b, vertex.colour.a);
    }
    glVertex3f(vertex.x, vertex.y, vertex.z);
  }
  glEnd();
  if (command.lineWidth != 0.0f) glLineWidth(1.0f);
}

}  // namespace

void drawGridList(const GridOwner& owner, const GridDrawList& list) {
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    switch (command.kind) {
      case GridCommandKind::Quads: drawVertices(list, command, GL_QUADS); break;
      case GridCommandKind::LineStrip: drawVertices(list, command, GL_LINE_STRIP); break;
      case GridCommandKind::Lines: drawVertices(list, command, GL_LINES); break;
      case GridCommandKind::CellMarker:
        drawCellMarker(owner, static_cast<int32_t>(command.x), static_cast<int32_t>(command.y));
        break;
      case GridCommandKind::AreaMarker:
        drawAreaMarker(owner, static_cast<int32_t>(command.x), static_cast<int32_t>(command.y), command.picture);
        break;
      case GridCommandKind::Text:
        glColor4f(command.colour.r, command.colour.g, command.colour.b, command.colour.a);
        drawGridText(command.text.data(), command.large, command.x, command.y);
        break;
      case GridCommandKind::Stop: stopProgram(0, command.stopNumber);
    }
  }
}

void drawGridList(const GridDrawList& list) {
  static const GridOwner NoOwner {};
  drawGridList(NoOwner, list);
}

void drawTranslucentGridList(const GridOwner& owner, const GridDrawList& list) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawGridList(owner, list);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}
