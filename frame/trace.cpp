/*
 * Prints the test build's trace lines to standard error; every routine returns at once when
 * TraceEnabled is false. The file-local values remember what was last printed, so screen, progress
 * and shown lines appear only on change. traceFrameShown reports the screen recorded by the latest
 * traceFrameBegins.
 */
#include "frame/trace.h"

#include <cstdio>
#include <string>

#include "frame/globals.h"

namespace {
int32_t tracedScreen = -1;
int32_t drawnScreen = -1;
int32_t shownScreen = -1;
std::string tracedProgress;
}  // namespace

void traceScreenState() {
  if constexpr (!TraceEnabled) return;
  if (CurrentScreen != tracedScreen) {
    tracedScreen = CurrentScreen;
    std::fprintf(stderr, "TRACE screen %d\n", static_cast<int>(CurrentScreen));
  }
  if (ProgressName != tracedProgress) {
    tracedProgress = ProgressName;
    std::fprintf(stderr, "TRACE progress %s\n", ProgressName.c_str());
  }
}

void traceFrameBegins() {
  if constexpr (!TraceEnabled) return;
  drawnScreen = CurrentScreen;
}

void traceFrameShown() {
  if constexpr (!TraceEnabled) return;
  // A screen already reported as shown prints nothing on later frames.
  if (drawnScreen == shownScreen) return;
  shownScreen = drawnScreen;
  std::fprintf(stderr, "TRACE shown %d\n", static_cast<int>(drawnScreen));
}

void traceLine(const char* tag, const char* format, ...) {
  if constexpr (!TraceEnabled) return;
  std::fprintf(stderr, "TRACE %s ", tag);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
}
