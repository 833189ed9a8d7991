/*
 * Replaces a target file through a uniquely named temporary file beside it. beginFileReplacement
 * creates the temporary file, writeReplacementBytes fills it through a replaceable write routine,
 * and finishFileReplacement syncs, closes and renames it. On any error, finishFileReplacement
 * deletes the temporary file instead. Each successful begin needs exactly one finish to close the
 * descriptor.
 */
#include "platform/file_replacement.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

long realWrite(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }

ReplacementWriteRoutine WriteRoutine = realWrite;

}  // namespace

void useReplacementWriteRoutine(ReplacementWriteRoutine routine) { WriteRoutine = routine ? routine : realWrite; }

int beginFileReplacement(const std::string& path, FileReplacement& replacement) {
  replacement = FileReplacement {};
  // A path ending in '/' has no file name to replace.
  if (path.empty() || path.back() == '/') return EISDIR;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() > 100) name.resize(100);
  // A name that no other file has.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporaryPath =
        folder + "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".part";
    // O_EXCL makes the open fail with EEXIST when the name is taken, so an existing file is never
    // reused and the next attempt number is tried.
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      replacement.fd = fd;
      replacement.path = path;
      replacement.temporaryPath = temporaryPath;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  // All 100 attempt numbers were taken.
  return EEXIST;
}

int writeReplacementBytes(FileReplacement& replacement, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const long written = WriteRoutine(replacement.fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write that stores nothing would loop forever, so it is reported as EIO.
    if (written == 0) return EIO;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return 0;
}

int finishFileReplacement(FileReplacement& replacement, int error) {
  // Nothing was begun: the error passed in is returned, or EBADF when there was none.
  if (replacement.fd < 0) return error != 0 ? error : EBADF;
  if (error == 0 && ::fdatasync(replacement.fd) != 0) error = errno;
  if (::close(replacement.fd) != 0 && error == 0) error = errno;
  replacement.fd = -1;
  // The rename comes only after the sync, so the target holds either the old file or the complete
  // new content.
  if (error == 0 && ::rename(replacement.temporaryPath.c_str(), replacement.path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(replacement.temporaryPath.c_str());
  return error;
}

}  // namespace platform
