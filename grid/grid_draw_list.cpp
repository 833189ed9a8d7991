/*
 * Runs a draw list against OpenGL and the toolkit. drawGridList walks the commands in order and
 * dispatches each by kind: vertex batches go to drawVertices, which sets width, point smoothing
 * and blending around one glBegin/glEnd and resets them afterwards; pictures to drawListPicture;
 * texts to drawListText; markers, widgets, arrows and the status bar to their own routines with
 * the owner. The list draws in whatever GL state the caller left, changed only by its own
 * commands.
 */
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

namespace {

// The grid's texts use the screens' ordinary font (the large ones Times Roman 24).
void drawListText(const GridCommand& command, std::string_view text) {
  // Only LargeAtDepth uses the command's depth, cut to a whole number; the other routines draw at
  // their own depths.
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
    case TextRoutine::Behind: drawTextBehind(OrdinaryFont, text, command.x, command.y); break;
  }
}

void drawVertices(const DrawListView& list, const GridCommand& command, GLenum mode) {
  const bool points = mode == GL_POINTS;
  // A width of 0 leaves the current line width or point size; any other is set for this command
  // and reset to 1 afterwards, not to the value it had before.
  if (command.lineWidth != 0.0f) {
    if (points) {
      glPointSize(command.lineWidth);
    } else {
      glLineWidth(command.lineWidth);
    }
  }
  if (points && command.smooth) glEnable(GL_POINT_SMOOTH);
  // Blending is read before it is switched on, so a list drawn with blending already on finds it
  // still on afterwards.
  const bool wasBlending = glIsEnabled(GL_BLEND) == GL_TRUE;
  if (command.blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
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
  if (command.blend && !wasBlending) glDisable(GL_BLEND);
  if (points && command.smooth) glDisable(GL_POINT_SMOOTH);
  if (command.lineWidth != 0.0f) {
    if (points) {
      glPointSize(1.0f);
    } else {
      glLineWidth(1.0f);
    }
  }
}

void drawListPicture(const DrawListView& list, const GridCommand& command) {
  glColor4f(command.colour.r, command.colour.g, command.colour.b, command.colour.a);
  glEnable(GL_TEXTURE_2D);
  // Back-face culling is switched on here and stays on after the picture, whatever keepState says;
  // without blend, blending is switched off for the picture.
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
  // Texture coordinates go with the corners by index, so the first corner gets (0, 1) and the
  // third (1, 0).
  static constexpr float TexCoords[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
  glBegin(GL_QUADS);
  // A pictureThrough command holds four vertices; a plain picture holds none and is drawn over its
  // rectangle at its own depth.
  if (command.count == 4) {
    // Through its four corners.
    for (int32_t i = 0; i < 4; ++i) {
      const GridVertex& corner = list.vertex(command, i);
      glTexCoord2f(TexCoords[i][0], TexCoords[i][1]);
      glVertex3f(corner.x, corner.y, corner.z);
    }
  } else {
    const float xs[4] = {command.x, command.x + command.width, command.x + command.width, command.x};
    const float ys[4] = {command.y, command.y, command.y + command.height, command.y + command.height};
    for (int32_t i = 0; i < 4; ++i) {
      glTexCoord2f(TexCoords[i][0], TexCoords[i][1]);
      glVertex3f(xs[i], ys[i], command.z);
    }
  }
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
  // The caption is copied, emptied for the drawing and put back, so the widget keeps its caption
  // once drawn.
  const std::string caption = command.widget->Caption;
  command.widget->Caption.clear();
  drawWidget(*command.widget);
  command.widget->Caption = caption;
}

// Each switch changes one piece of GL state; BlendOn also sets the source-alpha blend function.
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

void drawGridList(const GridOwner& owner, DrawListView list) {
  // Commands run strictly in list order, so a State command affects only the drawings after it.
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    switch (command.kind) {
      case GridCommandKind::Quads: drawVertices(list, command, GL_QUADS); break;
      case GridCommandKind::LineStrip: drawVertices(list, command, GL_LINE_STRIP); break;
      case GridCommandKind::Lines: drawVertices(list, command, GL_LINES); break;
      case GridCommandKind::CellMarker:
        // Marker positions are stored as floats and cut toward zero to whole pixels here.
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
      case GridCommandKind::Picture: drawListPicture(list, command); break;
      case GridCommandKind::Widget: drawListWidget(command); break;
      case GridCommandKind::PopupList: drawPopupList(); break;
      case GridCommandKind::Arrow: {
        // An arrow's two vertices are its ends; its width and depth are cut to whole numbers.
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
      case GridCommandKind::Points: drawVertices(list, command, GL_POINTS); break;
      case GridCommandKind::Underscores:
        glColor4f(command.colour.r, command.colour.g, command.colour.b, command.colour.a);
        drawUnderscores(OrdinaryFont, command.value, command.x, command.y);
        break;
      case GridCommandKind::LogLine:
        if (LogFile) {
          // The text is copied into a string because the store keeps no terminating zero after
          // each text; the line ends in CR LF, and without an open log file it is dropped.
          const std::string line(list.textOf(command));
          std::fprintf(LogFile, "%s\r\n", line.c_str());
        }
        break;
      case GridCommandKind::Stop: stopProgram(0, command.stopNumber);
    }
  }
}

void drawGridList(DrawListView list) {
  // One default owner serves every call of this overload.
  static const GridOwner NoOwner {};
  drawGridList(NoOwner, list);
}

void drawTranslucentGridList(const GridOwner& owner, DrawListView list) {
  // Texturing is not switched back on afterwards, and blending ends off even if it was on before
  // the call.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawGridList(owner, list);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}
