#pragma once
// Whether the file system of the temporary folder lets a file hold space beyond its size, as the
// log's reserve does (not every file system can).

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/disk_routines.h"
#include "frame/fatal_stop.h"

inline bool temporaryFolderReservesSpace() {
  const std::string probe = ::testing::TempDir() + "reserve_probe_" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  struct stat status {};
  const bool reserved = fd >= 0 && realDiskRoutines().reserveSpace(fd, LogReservedBytes) == 0 &&
                        ::fstat(fd, &status) == 0 && status.st_blocks * 512 >= LogReservedBytes;
  if (fd >= 0) ::close(fd);
  std::remove(probe.c_str());
  return reserved;
}
