/*
 * Each panel builds its drawing list from the grid's routines into a local GridDrawList and hands
 * it to drawGridList, so the list lives only for that call.
 */
#include "veskon/screen_panels.h"

void drawAnswerTimeBar(int32_t phase, int32_t steps, bool timedOut) {
  GridDrawList list;
  answerTimeBarList(phase, steps, timedOut, list);
  drawGridList(list);
}

void drawTimePhasePanel(int32_t phase, int32_t steps) {
  GridDrawList list;
  timePhasePanelList(phase, steps, list);
  drawGridList(list);
}

void drawNotesToDoBox(int32_t notesToDo) {
  GridDrawList list;
  notesToDoBoxList(notesToDo, list);
  drawGridList(list);
}

void drawAllowedErrorsBox(int32_t allowedErrors) {
  GridDrawList list;
  allowedErrorsBoxList(allowedErrors, list);
  drawGridList(list);
}
