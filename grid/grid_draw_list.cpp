#include "grid/grid_draw_list.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/fatal_stop.h"
#include "frame/sound/staff_notation.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/widget.h"
#include "frame/toolkit/widget_drawing.h"
#include "grid/marker_pictures.h"

// A full list takes no more commands or vertices: what does not fit is left out rather than
// written past the list's end. The painters' lists stay far below the capacity.
void GridDrawList::begin(GridCommandKind kind, float z, float lineWidth) {
  if (commandCount >= MaxCommands) return;
  GridCommand& command = commands[commandCount++];
  command = GridCommand {};
  command.kind = kind;
  command.first = vertexCount;
  command.z = z;
  command.lineWidth = lineWidth;
}

void GridDrawList::add(float x, float y, Rgba colour) {
  if (commandCount == 0) return;
  addAt(x, y, commands[commandCount - 1].z, colour);
}

void GridDrawList::addAt(float x, float y, float z, Rgba colour) {
  if (commandCount == 0 || vertexCount >= MaxVertices) return;
  GridCommand& command = commands[commandCount - 1];
  if (command.first + command.count != vertexCount) return;  // the last command was dropped
  vertices[vertexCount++] = GridVertex {x, y, z, colour};
  ++command.count;
}

namespace {

// Stores a text in the list's text store (cut to 255 characters and to the room left).
void storeText(GridDrawList& list, GridCommand& command, std::string_view text) {
  const int32_t room = GridDrawList::TextStoreSize - list.textStoreUsed;
  const int32_t length = static_cast<int32_t>(std::min<size_t>({text.size(), size_t {255}, static_cast<size_t>(room)}));
  std::copy_n(text.data(), length, list.textStore.data() + list.textStoreUsed);
  command.textStart = list.textStoreUsed;
  command.textLength = length;
  list.textStoreUsed += length;
}

// The last command when `begin` took it, else null.
GridCommand* begun(GridDrawList& list, int32_t countBefore) {
  return list.commandCount > countBefore ? &list.commands[list.commandCount - 1] : nullptr;
}

}  // namespace

void GridDrawList::cellMarker(float x, float y) {
  const int32_t before = commandCount;
  begin(GridCommandKind::CellMarker, -8.0f);
  if (GridCommand* command = begun(*this, before)) {
    command->x = x;
    command->y = y;
  }
}

void GridDrawList::areaMarker(float x, float y, int32_t picture) {
  const int32_t before = commandCount;
  begin(GridCommandKind::AreaMarker, 0.0f);
  if (GridCommand* command = begun(*this, before)) {
    command->x = x;
    command->y = y;
    command->picture = picture;
  }
}

void GridDrawList::smallMarker(float x, float y) {
  const int32_t before = commandCount;
  begin(GridCommandKind::SmallMarker, -8.0f);
  if (GridCommand* command = begun(*this, before)) {
    command->x = x;
    command->y = y;
  }
}

void GridDrawList::octavePicture(float x, float y, int32_t picture, int32_t octaveMask) {
  const int32_t before = commandCount;
  begin(GridCommandKind::OctavePicture, -8.0f);
  if (GridCommand* command = begun(*this, before)) {
    command->x = x;
    command->y = y;
    command->picture = picture;
    command->value = octaveMask;
  }
}

void GridDrawList::text(std::string_view text, bool large, float x, float y, Rgba colour) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Text, -5.0f);
  if (GridCommand* command = begun(*this, before)) {
    storeText(*this, *command, text);
    command->large = large;
    command->textRoutine = TextRoutine::Plain;
    command->x = x;
    command->y = y;
    command->colour = colour;
  }
}

void GridDrawList::textInFront(std::string_view text, float x, float y, Rgba colour) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Text, -2.0f);
  if (GridCommand* command = begun(*this, before)) {
    storeText(*this, *command, text);
    command->textRoutine = TextRoutine::InFront;
    command->x = x;
    command->y = y;
    command->colour = colour;
  }
}

void GridDrawList::largeTextAtDepth(std::string_view text, float z, float x, float y, Rgba colour) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Text, z);
  if (GridCommand* command = begun(*this, before)) {
    storeText(*this, *command, text);
    command->large = true;
    command->textRoutine = TextRoutine::LargeAtDepth;
    command->x = x;
    command->y = y;
    command->colour = colour;
  }
}

void GridDrawList::picture(uint32_t texture, float x, float y, float width, float height, float z, Rgba colour,
                           bool blend, bool keepState) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Picture, z);
  if (GridCommand* command = begun(*this, before)) {
    command->texture = texture;
    command->x = x;
    command->y = y;
    command->width = width;
    command->height = height;
    command->colour = colour;
    command->blend = blend;
    command->keepState = keepState;
  }
}

void GridDrawList::widget(::Widget& target, bool emptyCaption) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Widget, -6.0f);
  if (GridCommand* command = begun(*this, before)) {
    command->widget = &target;
    command->emptyCaption = emptyCaption;
  }
}

void GridDrawList::popupList() { begin(GridCommandKind::PopupList, -3.0f); }

void GridDrawList::arrow(int32_t colour, float x1, float y1, float x2, float y2, float lineWidth, float z) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Arrow, z, lineWidth);
  if (GridCommand* command = begun(*this, before)) {
    command->picture = colour;
    add(x1, y1, Rgba {});
    add(x2, y2, Rgba {});
  }
}

void GridDrawList::statusBar(int32_t picture, std::string_view text, int32_t rightEdge) {
  const int32_t before = commandCount;
  begin(GridCommandKind::StatusBar, -5.0f);
  if (GridCommand* command = begun(*this, before)) {
    command->picture = picture;
    command->value = rightEdge;
    storeText(*this, *command, text);
  }
}

void GridDrawList::state(GlSwitch which) {
  const int32_t before = commandCount;
  begin(GridCommandKind::State, 0.0f);
  if (GridCommand* command = begun(*this, before)) command->value = static_cast<int32_t>(which);
}

void GridDrawList::logLine(std::string_view line) {
  const int32_t before = commandCount;
  begin(GridCommandKind::LogLine, 0.0f);
  if (GridCommand* command = begun(*this, before)) storeText(*this, *command, line);
}

void GridDrawList::stop(int32_t number) {
  const int32_t before = commandCount;
  begin(GridCommandKind::Stop, 0.0f);
  if (GridCommand* command = begun(*this, before)) command->stopNumber = number;
}

int32_t GridDrawList::stopNumber() const {
  if (commandCount == 0 || commands[commandCount - 1].kind != GridCommandKind::Stop) return 0;
  return commands[commandCount - 1].stopNumber;
}

void GridDrawList::append(const GridDrawList& other) {
  for (int32_t c = 0; c < other.commandCount; ++c) {
    const GridCommand& from = other.commands[c];
    const int32_t before = commandCount;
    begin(from.kind, from.z, from.lineWidth);
    GridCommand* command = begun(*this, before);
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
      storeText(*this, *command, other.textOf(from));
    }
  }
}

namespace {

// The grid's texts use the screens' ordinary font (the large ones Times Roman 24).
void drawListText(const GridCommand& command, std::string_view text) {
  switch (command.textRoutine) {
    case TextRoutine::Plain:
      if (command.large) {
        drawLargeText(OrdinaryFont, text, command.x, command.y);
      } else {
        drawText(OrdinaryFont, text, command.x, command.y);
      }
      break;
    case TextRoutine::InFront: drawTextInFront(OrdinaryFont, text, command.x, command.y); break;
    case TextRoutine::LargeAtDepth:
      drawLargeTextAtDepth(OrdinaryFont, text, static_cast<int32_t>(command.z), command.x, command.y);
      break;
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

void drawListPicture(const GridCommand& command) {
  glColor4f(command.colour.r, command.colour.g, command.colour.b, command.colour.a);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  if (command.blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glBindTexture(GL_TEXTURE_2D, command.texture);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  const float left = command.x;
  const float bottom = command.y;
  const float right = command.x + command.width;
  const float top = command.y + command.height;
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(left, bottom, command.z);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(right, bottom, command.z);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(right, top, command.z);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(left, top, command.z);
  glEnd();
  if (!command.keepState) {
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
  }
}

void drawListWidget(const GridCommand& command) {
  if (command.widget == nullptr) return;
  if (!command.emptyCaption) {
    drawWidget(*command.widget);
    return;
  }
  const std::string caption = command.widget->Caption;
  command.widget->Caption.clear();
  drawWidget(*command.widget);
  command.widget->Caption = caption;
}

void switchState(GlSwitch which) {
  switch (which) {
    case GlSwitch::TexturingOff: glDisable(GL_TEXTURE_2D); break;
    case GlSwitch::BlendOn:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case GlSwitch::BlendOff: glDisable(GL_BLEND); break;
    case GlSwitch::AlphaTestOff: glDisable(GL_ALPHA_TEST); break;
  }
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
      case GridCommandKind::SmallMarker:
        drawSmallMarker(owner, static_cast<int32_t>(command.x), static_cast<int32_t>(command.y));
        break;
      case GridCommandKind::OctavePicture:
        drawOctavePicture(owner, static_cast<int32_t>(command.x), static_cast<int32_t>(command.y), command.picture,
                          command.value);
        break;
      case GridCommandKind::Text:
        glColor4f(command.colour.r, command.colour.g, command.colour.b, command.colour.a);
        drawListText(command, list.textOf(command));
        break;
      case GridCommandKind::Picture: drawListPicture(command); break;
      case GridCommandKind::Widget: drawListWidget(command); break;
      case GridCommandKind::PopupList: drawPopupList(); break;
      case GridCommandKind::Arrow: {
        const GridVertex& from = list.vertex(command, 0);
        const GridVertex& to = list.vertex(command, 1);
        drawArrowAtDepth(command.picture, static_cast<int32_t>(from.x), static_cast<int32_t>(from.y),
                         static_cast<int32_t>(to.x), static_cast<int32_t>(to.y),
                         static_cast<int32_t>(command.lineWidth), static_cast<int32_t>(command.z));
        break;
      }
      case GridCommandKind::StatusBar:
        drawStatusBarOfWidth(command.picture, list.textOf(command), command.value);
        break;
      case GridCommandKind::State: switchState(static_cast<GlSwitch>(command.value)); break;
      case GridCommandKind::Triangles: drawVertices(list, command, GL_TRIANGLES); break;
      case GridCommandKind::LogLine:
        if (LogFile) {
          const std::string line(list.textOf(command));
          std::fprintf(LogFile, "%s\r\n", line.c_str());
        }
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
