#pragma once
// Reading computed drawing lists (grid/grid_draw_list.h) in the tests, for lists of any capacity:
// the texts with their places and colours, the pictures, lines, quads and points in drawing order,
// counts of a kind of command, and whether one painter's list appears inside a composed one.

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "grid/grid_draw_list.h"

struct PlacedText {
  std::string text;
  float x, y;
  Rgba colour;
  bool large = false;   // in the large font
  bool behind = false;  // drawn by drawTextBehind
};

template <int32_t V, int32_t C, int32_t T>
std::vector<PlacedText> texts(const DrawList<V, C, T>& list) {
  std::vector<PlacedText> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != GridCommandKind::Text) continue;
    found.push_back({std::string(list.textOf(command)), command.x, command.y, command.colour, command.large,
                     command.textRoutine == TextRoutine::Behind});
  }
  return found;
}

// The first text of the list with that content, or null.
template <int32_t V, int32_t C, int32_t T>
const GridCommand* findText(const DrawList<V, C, T>& list, const std::string& text) {
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind == GridCommandKind::Text && list.textOf(command) == text) return &command;
  }
  return nullptr;
}

template <int32_t V, int32_t C, int32_t T>
bool hasText(const DrawList<V, C, T>& list, const std::string& text) {
  return findText(list, text) != nullptr;
}

template <int32_t V, int32_t C, int32_t T>
int32_t countCommands(const DrawList<V, C, T>& list, GridCommandKind kind) {
  int32_t count = 0;
  for (int32_t c = 0; c < list.commandCount; ++c) count += list.commands[static_cast<size_t>(c)].kind == kind;
  return count;
}

template <typename List>
bool sameCommand(const List& a, const GridCommand& x, const List& b, const GridCommand& y) {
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
template <int32_t V, int32_t C, int32_t T>
bool containsList(const DrawList<V, C, T>& whole, const DrawList<V, C, T>& part) {
  if (part.commandCount == 0) return true;
  for (int32_t start = 0; start + part.commandCount <= whole.commandCount; ++start) {
    bool all = true;
    for (int32_t c = 0; c < part.commandCount && all; ++c) {
      all = sameCommand(whole, whole.commands[static_cast<size_t>(start + c)], part,
                        part.commands[static_cast<size_t>(c)]);
    }
    if (all) return true;
  }
  return false;
}

struct PlacedPicture {
  int32_t slot;
  float left, bottom, right, top, z;
  float x(int32_t corner) const { return corner == 0 || corner == 3 ? left : right; }
};

// Pictures by their lower-left and upper-right corners (a picture through four corners by its first
// and third corner).
template <int32_t V, int32_t C, int32_t T>
std::vector<PlacedPicture> pictures(const DrawList<V, C, T>& list) {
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

template <int32_t V, int32_t C, int32_t T>
std::vector<int32_t> pictureSlots(const DrawList<V, C, T>& list) {
  std::vector<int32_t> slots;
  for (const PlacedPicture& picture : pictures(list)) slots.push_back(picture.slot);
  return slots;
}

struct ListSegment {
  GridVertex from, to;
};

// The vertex pairs of every Lines command, or of every Quads command's first and second corner.
template <int32_t V, int32_t C, int32_t T>
std::vector<ListSegment> segments(const DrawList<V, C, T>& list, GridCommandKind kind = GridCommandKind::Lines) {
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
template <int32_t V, int32_t C, int32_t T>
std::vector<std::vector<GridVertex>> quads(const DrawList<V, C, T>& list) {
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

template <int32_t V, int32_t C, int32_t T>
std::vector<GridVertex> points(const DrawList<V, C, T>& list) {
  std::vector<GridVertex> found;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[static_cast<size_t>(c)];
    if (command.kind != GridCommandKind::Points) continue;
    for (int32_t v = 0; v < command.count; ++v) found.push_back(list.vertex(command, v));
  }
  return found;
}

// The list type a computing routine fills: the parameter of `void routine(List&)` or of a lambda's.
template <typename Routine>
struct FilledList : FilledList<decltype(&Routine::operator())> {};
template <typename Result, typename List>
struct FilledList<Result(List&)> {
  using type = List;
};
template <typename Result, typename List>
struct FilledList<Result (*)(List&)> {
  using type = List;
};
template <typename Object, typename Result, typename List>
struct FilledList<Result (Object::*)(List&) const> {
  using type = List;
};

// A list computed afresh by `compute(list)`, into one list of its type that lives as long as the
// test program (a large list is not made afresh for every call).
template <typename Compute>
const auto& computed(Compute&& compute) {
  using List = typename FilledList<std::remove_cvref_t<Compute>>::type;
  static List* list = new List;
  list->clear();
  compute(*list);
  return *list;
}
