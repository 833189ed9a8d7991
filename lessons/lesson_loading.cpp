#include "lessons/lesson_loading.h"

// Not built yet: draws nothing.

void prepareLesson() {}
