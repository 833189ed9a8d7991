#pragma once
// Writing a file so that a failure never leaves a damaged or partial one behind: the new content
// goes into a temporary file beside the target, and only when every byte is on the disk is it
// renamed over the target. A failure (a folder that cannot be written, a full disk) removes the
// temporary file and keeps a file that was there before.

#include <cstddef>
#include <string>

namespace platform {

struct FileReplacement {
  int fd = -1;
  std::string path;           // the target
  std::string temporaryPath;  // ".<name>.<pid>.<n>.part" in the target's folder
};

// Creates the temporary file for `path`. Returns 0, or the errno of the failure (EISDIR for an
// empty path or one that names a folder).
int beginFileReplacement(const std::string& path, FileReplacement& replacement);

// Writes all of `size` bytes to the temporary file, going on after short writes. Returns 0 or the
// errno of the failure.
int writeReplacementBytes(FileReplacement& replacement, const void* data, size_t size);

// Ends the replacement. With `error` 0 the file is synced, closed and renamed over the target;
// otherwise, or when one of those steps fails, it is closed and removed. Returns 0 when the
// target now holds the new content, else the errno of the first failure.
int finishFileReplacement(FileReplacement& replacement, int error);

// The call through which writeReplacementBytes reaches the disk (write(2) by default); tests
// replace it to fail like a full disk. It returns the bytes written or -1 with errno set. Null
// restores the real one.
using ReplacementWriteRoutine = long (*)(int fd, const void* data, unsigned long size);
void useReplacementWriteRoutine(ReplacementWriteRoutine routine);

}  // namespace platform
