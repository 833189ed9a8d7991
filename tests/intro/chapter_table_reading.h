#pragma once
// Reading the chapter tables in the tests: a chapter's rows with the steps that belong to each, the
// narrated clip a row starts (by its marker or by a startClip step) and which drawings are bubbles.

#include <cstdint>
#include <vector>

#include "intro/chapter_table.h"
#include "intro/narration_plan.h"
#include "intro/script_steps.h"

namespace introtables {

// A row marker with the steps that follow it up to the next marker.
struct TableRow {
  const intro::ScriptStep* marker;
  std::vector<const intro::ScriptStep*> steps;
};

inline std::vector<TableRow> rowsOf(int32_t state) {
  std::vector<TableRow> rows;
  for (const intro::ScriptStep& step : intro::chapterOfState(state).steps()) {
    if (step.kind == intro::StepKind::Row) {
      rows.push_back({&step, {}});
    } else if (!rows.empty()) {
      rows.back().steps.push_back(&step);
    }
  }
  return rows;
}

// The narrated clip (4..287) a row starts, 0 when it starts none.
inline int32_t narratedClipOf(const TableRow& row) {
  if (row.marker->number != 0) return row.marker->number;
  for (const intro::ScriptStep* step : row.steps)
    if (step->kind == intro::StepKind::StartClip && step->number >= intro::FirstNarratedClip) return step->number;
  return 0;
}

inline bool isBubble(intro::DrawKind kind) {
  return kind == intro::DrawKind::BubbleDown || kind == intro::DrawKind::BubbleUp ||
         kind == intro::DrawKind::BubbleRight;
}

inline bool isBubble(const intro::ScriptStep& step) {
  return step.kind == intro::StepKind::Draw && isBubble(step.draw);
}

}  // namespace introtables
