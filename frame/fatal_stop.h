#pragma once
// Fatal stop and log. A routine that meets a state that must not happen calls stopProgram with a
// hint and the stop number of its call site; the stop writes one line to the log and ends the
// program with exit code stopNumber mod 250 (1 when that is 0). Stop number 0 is the orderly end.

#include <cstdint>
#include <cstdio>
#include <string>

// The log file "ResourceFiles/debug.txt", open for writing from start-up to the end. Its bytes
// reach the disk through the disk routines (frame/disk_routines.h).
extern std::FILE* LogFile;

// The space the log holds from its creation on, so that a stop's line still reaches it when the
// disk has filled up meanwhile (a save that fails for want of space is such a stop). The log's
// size stays 0 until something is written; closing it gives back what was not used. A file
// system that cannot reserve space gives a log without the reserve.
inline constexpr int64_t LogReservedBytes = 16384;

// Creates the log empty at `path`. Returns 0, or the exit code the start-up must end with:
// 7 when the path cannot be used at all, 8 when the file cannot be created; then one line on
// standard error names the folder and the reason, as nothing else can report it.
int32_t openLog(const std::string& path);

// Closes the log if it is open.
void closeLog();

// The exit code of a stop number: stopNumber mod 250, or 1 when that is 0 (0 for stop number 0).
int32_t exitCodeOfStop(int32_t stopNumber);

[[noreturn]] void stopProgram(int32_t errorHint, int32_t stopNumber);
[[noreturn]] void stopProgramWithText(int32_t errorHint, int32_t stopNumber, const std::string& text);

// A routine called at the start of every stop with a non-zero number, before the log line is
// written. When it returns, the stop goes on as usual. Tests and fuzz targets install one that
// throws, to observe a stop without ending the process; the program itself installs none.
using StopObserver = void (*)(int32_t errorHint, int32_t stopNumber, const std::string& text);
void setStopObserver(StopObserver observer);

// The routine the program runs on its way out (it deletes the sounds and closes the sound
// devices): on every end through endProgram, that is after a stop's log line is written and the
// log closed, at the orderly end and when the window system is lost, and at an exit that a library
// makes on its own (from the exit's hooks, where the log is closed after it too). It runs at most
// once: a stop raised inside it writes its line (to standard error when the log is closed by then)
// and ends the program with its own exit code at once.
using ShutdownRoutine = void (*)();
void setShutdownRoutine(ShutdownRoutine routine);

// Every end of the program after the log is created: runs the shutdown routine (the first time
// only), closes the log and ends the program with the exit code.
[[noreturn]] void endProgram(int32_t exitCode);

// A stop whose text names a file: the path is appended to the log line.
[[noreturn]] inline void stopProgramForFile(int32_t errorHint, int32_t stopNumber, const std::string& path) {
  stopProgramWithText(errorHint, stopNumber, path);
}
