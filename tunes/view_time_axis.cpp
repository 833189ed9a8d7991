#include "tunes/view_time_axis.h"

#include "lessons/exercise_preparation.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"

double timeAxisX(int32_t timeMs, int32_t barSpaceMs) {
  return (static_cast<double>(timeMs) + barSpaceMs - ViewLeftTime) * TimeScale + NotesStartX;
}
