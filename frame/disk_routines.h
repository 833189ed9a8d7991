#pragma once
// The disk calls through which the log, the saves of the data files and new data files reach the
// disk. Tests replace them to fail (as a full disk), to end the process at a chosen call, or to
// keep saves in memory only.

#include <cstdint>

struct DiskRoutines {
  int (*openFile)(const char* path, int flags, unsigned mode);
  long (*writeAt)(int fd, const void* data, unsigned long size, int64_t offset);
  int (*syncFile)(int fd);    // a file's data (fdatasync)
  int (*syncFolder)(int fd);  // a folder's entries (fsync)
  int (*setFileSize)(int fd, int64_t size);
  int (*removeFile)(const char* path);
  int (*renameFile)(const char* from, const char* to);
  // Allocates space for the first `size` bytes of the file without changing its size, so that
  // writing them later needs no free space; -1 with errno when the file system cannot.
  int (*reserveSpace)(int fd, int64_t size);
};

const DiskRoutines& realDiskRoutines();
void useDiskRoutines(const DiskRoutines& routines);

// The routines in use.
extern DiskRoutines Disk;
