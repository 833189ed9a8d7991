/*
 * Binds DiskRoutines to the POSIX calls, one forwarding function per member. Disk starts as a copy
 * of RealDisk, and useDiskRoutines overwrites that copy. Every call made through Disk therefore
 * reaches whichever set was installed last. realDiskRoutines hands back the real set, so it can be
 * installed again.
 */
#include "frame/disk_routines.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int realOpenFile(const char* path, int flags, unsigned mode) { return ::open(path, flags, static_cast<mode_t>(mode)); }
long realWriteAt(int fd, const void* data, unsigned long size, int64_t offset) {
  return ::pwrite(fd, data, size, offset);
}
int realSyncFile(int fd) { return ::fdatasync(fd); }
int realSyncFolder(int fd) { return ::fsync(fd); }
int realSetFileSize(int fd, int64_t size) { return ::ftruncate(fd, size); }
int realRemoveFile(const char* path) { return ::unlink(path); }
int realRenameFile(const char* from, const char* to) { return ::rename(from, to); }
// The reserve always starts at offset 0.
int realReserveSpace(int fd, int64_t size) { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size); }

const DiskRoutines RealDisk {realOpenFile,    realWriteAt,    realSyncFile,   realSyncFolder,
                             realSetFileSize, realRemoveFile, realRenameFile, realReserveSpace};

}  // namespace

DiskRoutines Disk = RealDisk;

const DiskRoutines& realDiskRoutines() { return RealDisk; }
void useDiskRoutines(const DiskRoutines& routines) { Disk = routines; }
