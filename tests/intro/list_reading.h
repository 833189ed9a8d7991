#pragma once
// Reading the introduction's drawing lists in the tests: the texts with their places and colours,
// the pictures, and whether one painter's list appears inside a composed one.

#include <algorithm>
#include <string>
#include <vector>

#include "grid/grid_draw_list.h"

namespace intro {

struct ListText {
  std::string text;
  float x;
  float y;
  Rgba colour;
  bool large;
};

inline std::vector<ListText> listTexts(const GridDrawList& list) {
  std::vector<ListText> texts;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    if (command.kind == GridCommandKind::Text) {
      texts.push_back({std::string(list.textOf(command)), command.x, command.y, command.colour, command.large});
    }
  }
  return texts;
}

// The first text of the list with that content, or null.
inline const GridCommand* findText(const GridDrawList& list, const std::string& text) {
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    if (command.kind == GridCommandKind::Text && list.textOf(command) == text) return &command;
  }
  return nullptr;
}

inline bool hasText(const GridDrawList& list, const std::string& text) { return findText(list, text) != nullptr; }

inline int32_t countCommands(const GridDrawList& list, GridCommandKind kind) {
  int32_t count = 0;
  for (int32_t c = 0; c < list.commandCount; ++c) count += list.commands[c].kind == kind;
  return count;
}

inline bool sameCommand(const GridDrawList& a, const GridCommand& x, const GridDrawList& b, const GridCommand& y) {
  if (x.kind != y.kind || x.count != y.count || x.z != y.z || x.lineWidth != y.lineWidth || x.x != y.x || x.y != y.y ||
      x.picture != y.picture || a.textOf(x) != b.textOf(y)) {
    return false;
  }
  for (int32_t i = 0; i < x.count; ++i) {
    const GridVertex& p = a.vertex(x, i);
    const GridVertex& q = b.vertex(y, i);
    if (p.x != q.x || p.y != q.y || p.z != q.z || !(p.colour == q.colour)) return false;
  }
  return true;
}

// Whether `part`'s commands appear, in order and one after the other, somewhere in `whole`.
inline bool containsList(const GridDrawList& whole, const GridDrawList& part) {
  if (part.commandCount == 0) return true;
  for (int32_t start = 0; start + part.commandCount <= whole.commandCount; ++start) {
    bool all = true;
    for (int32_t c = 0; c < part.commandCount && all; ++c) {
      all = sameCommand(whole, whole.commands[start + c], part, part.commands[c]);
    }
    if (all) return true;
  }
  return false;
}

}  // namespace intro
