#include "frame/fatal_stop.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "frame/disk_routines.h"

std::FILE* LogFile = nullptr;

namespace {

StopObserver Observer = nullptr;
ShutdownRoutine Shutdown = nullptr;
bool ShutdownBegun = false;

// The log's descriptor and the bytes written to it; LogFile writes through these.
int LogDescriptor = -1;
int64_t LogBytesWritten = 0;

ssize_t writeLogBytes(void*, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const long written = Disk.writeAt(LogDescriptor, data + done, size - done, LogBytesWritten);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      break;
    }
    done += static_cast<size_t>(written);
    LogBytesWritten += written;
  }
  return static_cast<ssize_t>(done);  // fewer than asked marks the stream failed
}

int closeLogDescriptor(void*) {
  // The log ends where its text ends: the reserve that was not used is given back.
  Disk.setFileSize(LogDescriptor, LogBytesWritten);
  const int result = ::close(LogDescriptor);
  LogDescriptor = -1;
  return result;
}

// Without a log there is nowhere else to say why the program ends at once.
int32_t reportLogNotCreated(const std::string& path, int error) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::fprintf(stderr, "Zelvaro: cannot create the log %s in %s: %s\n", name.c_str(), folder.c_str(),
               std::strerror(error));
  return 8;
}

}  // namespace

void setStopObserver(StopObserver observer) { Observer = observer; }

namespace {

void shutDown() {
  if (Shutdown && !ShutdownBegun) {
    ShutdownBegun = true;
    Shutdown();
  }
  closeLog();
}

}  // namespace

void setShutdownRoutine(ShutdownRoutine routine) {
  Shutdown = routine;
  // Libraries end the process on their own errors (the window toolkit's fatal errors, the X
  // library's protocol errors) with exit: the routine runs on that way out too.
  static const bool atExit = std::atexit(shutDown) == 0;
  static_cast<void>(atExit);
}

void endProgram(int32_t exitCode) {
  shutDown();
  std::exit(exitCode);
}

int32_t openLog(const std::string& path) {
  closeLog();
  if (path.empty()) {
    std::fprintf(stderr, "Zelvaro: cannot create the log: the data folder is unknown\n");
    return 7;
  }
  // The log path is held in a text of at most 255 characters.
  const std::string boundPath = path.substr(0, 255);
  const int fd = Disk.openFile(boundPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return reportLogNotCreated(boundPath, errno);
  // Without a reserve (a file system that has no such thing) the log works all the same.
  Disk.reserveSpace(fd, LogReservedBytes);
  LogDescriptor = fd;
  LogBytesWritten = 0;
  LogFile = fopencookie(nullptr, "w", cookie_io_functions_t {nullptr, writeLogBytes, nullptr, closeLogDescriptor});
  if (!LogFile) {
    const int error = errno;
    closeLogDescriptor(nullptr);
    return reportLogNotCreated(boundPath, error);
  }
  return 0;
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
  if (stopNumber == 0) endProgram(0);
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
  endProgram(code);
}

}  // namespace

void stopProgram(int32_t errorHint, int32_t stopNumber) { writeStopLine(errorHint, stopNumber, nullptr); }

void stopProgramWithText(int32_t errorHint, int32_t stopNumber, const std::string& text) {
  writeStopLine(errorHint, stopNumber, &text);
}
