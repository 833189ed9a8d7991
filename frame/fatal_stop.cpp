#include "frame/fatal_stop.h"

#include <cstdlib>

std::FILE* LogFile = nullptr;

namespace {
StopObserver Observer = nullptr;
}  // namespace

void setStopObserver(StopObserver observer) { Observer = observer; }

int32_t openLog(const std::string& path) {
  if (path.empty()) return 7;
  // The log path is held in a text of at most 255 characters.
  const std::string boundPath = path.substr(0, 255);
  LogFile = std::fopen(boundPath.c_str(), "wb");
  return LogFile ? 0 : 8;
}

void closeLog() {
  if (LogFile) {
    std::fclose(LogFile);
    LogFile = nullptr;
  }
}

int32_t exitCodeOfStop(int32_t stopNumber) {
  if (stopNumber == 0) return 0;
  const int32_t remainder = stopNumber % 250;
  return remainder == 0 ? 1 : remainder;
}

namespace {

[[noreturn]] void writeStopLine(int32_t errorHint, int32_t stopNumber, const std::string* text) {
  if (stopNumber == 0) std::exit(0);
  if (Observer) Observer(errorHint, stopNumber, text ? *text : std::string());
  int32_t code = exitCodeOfStop(stopNumber);
  // A negative remainder still has to end the program with a failure code.
  if (code < 0) code = -code;
  bool written = false;
  if (LogFile) {
    int result = std::fprintf(LogFile, "Calvenor: strange situation detected stopNumber=%d errorHint=%d",
                              static_cast<int>(stopNumber), static_cast<int>(errorHint));
    if (result >= 0 && text) result = std::fprintf(LogFile, " %s", text->c_str());
    if (result >= 0) result = std::fputs("\r\n", LogFile);
    written = result >= 0 && std::fflush(LogFile) == 0;
    closeLog();
  }
  if (!written) {
    // The line is lost with the log; say it where it can still be seen.
    std::fprintf(stderr, "Calvenor: strange situation detected stopNumber=%d errorHint=%d%s%s\n",
                 static_cast<int>(stopNumber), static_cast<int>(errorHint), text ? " " : "", text ? text->c_str() : "");
  }
  std::exit(code);
}

}  // namespace

void stopProgram(int32_t errorHint, int32_t stopNumber) { writeStopLine(errorHint, stopNumber, nullptr); }

void stopProgramWithText(int32_t errorHint, int32_t stopNumber, const std::string& text) {
  writeStopLine(errorHint, stopNumber, &text);
}
