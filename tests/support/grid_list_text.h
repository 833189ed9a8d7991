#pragma once
// Drawing lists in short, for the tables of the painter tests: one word per command,
// "Q4" a quad batch of four vertices, "S18510" a fatal stop, "M948,204" a cell marker,
// "A495,121/3" an area marker with its picture, "L5w4" a line strip of five vertices at width 4,
// "P4w2" separate lines, "T" a text, "m760,4" a small marker, "O20,50" an octave picture, "I" a
// textured picture, "W" a widget, "U" the popup list, "R" an arrow, "B" a status bar, "X2" a GL state
// switch (GlSwitch value), "V3" triangles, "G" a log line, "D3w3" three points of size 3, "_5" five
// underscores.

#include <string>

#include "grid/grid_draw_list.h"

template <int32_t V, int32_t C, int32_t T>
std::string commandWords(const DrawList<V, C, T>& list) {
  std::string text;
  auto number = [](float value) {
    const long whole = static_cast<long>(value);
    return static_cast<float>(whole) == value ? std::to_string(whole) : std::to_string(value);
  };
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (c > 0) text += " ";
    switch (command.kind) {
      case GridCommandKind::Quads: text += "Q" + std::to_string(command.count); break;
      case GridCommandKind::LineStrip:
        text += "L" + std::to_string(command.count) + "w" + number(command.lineWidth);
        break;
      case GridCommandKind::Lines: text += "P" + std::to_string(command.count) + "w" + number(command.lineWidth); break;
      case GridCommandKind::CellMarker: text += "M" + number(command.x) + "," + number(command.y); break;
      case GridCommandKind::AreaMarker:
        text += "A" + number(command.x) + "," + number(command.y) + "/" + std::to_string(command.picture);
        break;
      case GridCommandKind::Text: text += "T"; break;
      case GridCommandKind::Stop: text += "S" + std::to_string(command.stopNumber); break;
      case GridCommandKind::SmallMarker: text += "m" + number(command.x) + "," + number(command.y); break;
      case GridCommandKind::OctavePicture: text += "O" + number(command.x) + "," + number(command.y); break;
      case GridCommandKind::Picture: text += "I"; break;
      case GridCommandKind::Widget: text += "W"; break;
      case GridCommandKind::PopupList: text += "U"; break;
      case GridCommandKind::Arrow: text += "R"; break;
      case GridCommandKind::StatusBar: text += "B"; break;
      case GridCommandKind::State: text += "X" + std::to_string(command.value); break;
      case GridCommandKind::Triangles: text += "V" + std::to_string(command.count); break;
      case GridCommandKind::LogLine: text += "G"; break;
      case GridCommandKind::Points:
        text += "D" + std::to_string(command.count) + "w" + number(command.lineWidth);
        break;
      case GridCommandKind::Underscores: text += "_" + std::to_string(command.value); break;
    }
  }
  return text;
}
