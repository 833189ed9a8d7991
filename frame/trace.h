#pragma once
// The test build's trace: one line on standard error whenever the current screen or the progress
// name of a scripted screen changes, and lines that screens add (for example the target of a test
// note). End-to-end tests read it to know where the program is. In the normal build every routine
// here does nothing.

#include <cstdarg>

#ifdef ZELVARO_TRACE
inline constexpr bool TraceEnabled = true;
#else
inline constexpr bool TraceEnabled = false;
#endif

// Prints "screen N" and "progress NAME" lines for what changed since the last call.
void traceScreenState();

// Marks the start of a frame of the current screen (the display callback, before the draw).
void traceFrameBegins();

// Prints "shown N" when the first frame of screen N has been shown, N being the screen whose frame
// began last: the moment the user sees the screen.
void traceFrameShown();

// Prints one line "tag text" (printf-style text).
void traceLine(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
