#pragma once
// Reading the performance view's computed lists in tests: the pictures, lines, quads, points and
// texts they hold, in drawing order.

#include <string>
#include <vector>

#include "support/grid_list_text.h"
#include "tunes/view_drawing.h"

struct PlacedPicture {
  int32_t slot;
  float left, bottom, right, top, z;
  float x(int32_t corner) const { return corner == 0 || corner == 3 ? left : right; }
};

// Pictures by their lower-left and upper-right corners (a picture through four corners by its first
// and third corner).
inline std::vector<PlacedPicture> pictures(const ViewDrawList& list) {
  std::vector<PlacedPicture> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != GridCommandKind::Picture) continue;
    if (command.count == 4) {
      const GridVertex& low = list.vertex(command, 0);
      const GridVertex& high = list.vertex(command, 2);
      found.push_back({command.picture, low.x, low.y, high.x, high.y, low.z});
    } else {
      found.push_back(
          {command.picture, command.x, command.y, command.x + command.width, command.y + command.height, command.z});
    }
  }
  return found;
}

inline std::vector<int32_t> pictureSlots(const ViewDrawList& list) {
  std::vector<int32_t> slots;
  for (const PlacedPicture& picture : pictures(list)) slots.push_back(picture.slot);
  return slots;
}

struct ListSegment {
  GridVertex from, to;
};

// The vertex pairs of every Lines command, or of every Quads command's first and second corner.
inline std::vector<ListSegment> segments(const ViewDrawList& list, GridCommandKind kind = GridCommandKind::Lines) {
  std::vector<ListSegment> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != kind) continue;
    const int32_t step = kind == GridCommandKind::Quads ? 4 : 2;
    for (int32_t v = 0; v + 1 < command.count; v += step)
      found.push_back({list.vertex(command, v), list.vertex(command, v + 1)});
  }
  return found;
}

// The quads of every Quads command, four corners each.
inline std::vector<std::vector<GridVertex>> quads(const ViewDrawList& list) {
  std::vector<std::vector<GridVertex>> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != GridCommandKind::Quads) continue;
    for (int32_t v = 0; v + 3 < command.count; v += 4) {
      found.push_back({list.vertex(command, v), list.vertex(command, v + 1), list.vertex(command, v + 2),
                       list.vertex(command, v + 3)});
    }
  }
  return found;
}

inline std::vector<GridVertex> points(const ViewDrawList& list) {
  std::vector<GridVertex> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != GridCommandKind::Points) continue;
    for (int32_t v = 0; v < command.count; ++v) found.push_back(list.vertex(command, v));
  }
  return found;
}

struct PlacedText {
  std::string text;
  float x, y;
  bool behind;
  Rgba colour;
};

inline std::vector<PlacedText> texts(const ViewDrawList& list) {
  std::vector<PlacedText> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != GridCommandKind::Text) continue;
    found.push_back({std::string(list.textOf(command)), command.x, command.y,
                     command.textRoutine == TextRoutine::Behind, command.colour});
  }
  return found;
}

// A list computed afresh by `compute(list)` into a list of the view's own size.
template <typename Compute>
const ViewDrawList& computed(Compute&& compute) {
  static ViewDrawList* list = new ViewDrawList;
  list->clear();
  compute(*list);
  return *list;
}
