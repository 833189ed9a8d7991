#pragma once
// A power loss, simulated through the disk routines. The routines do their real work on the real
// files (the program reads them back directly; the syncs themselves are left out, as what they
// make durable is simulated) and keep, beside it, what a power loss could undo:
// every write, size change and folder change since the file's (or the folder's) last sync, with
// the bytes it replaced. At a chosen call the power fails: the save stops dead there, and then
// crash() puts the files into a state the disk could hold after such a loss.
//
// What the model assumes, after what Linux promises for ext4 and xfs and no more:
//   - fdatasync of a file makes its content and size durable, fsync of a folder its entries;
//   - nothing else is durable until then: each write since the file's last sync may be lost,
//     kept whole or torn (any of its 512-byte sectors kept), in any order; the size is the
//     synced one or the latest one;
//   - folder changes since the folder's last sync (creating, renaming, removing a name) are each
//     kept or lost independently of one another, in any combination: no order among them is
//     relied on (ext4 and xfs do keep them in order; POSIX does not say so);
//   - the content of a file does not depend on its names: a file whose data was synced keeps
//     that data under whichever name survives.
// Files are followed by inode number; a second hard link of each, in a folder of its own, keeps
// replaced and removed files at hand for the crash.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store_fixture.h"
#include "users/data_file_journal.h"

namespace storetest {

// Thrown at the call where the power fails: nothing of the save runs after it.
struct PowerLoss {};

class PowerLossDisk {
 public:
  // Starts following the files of `folder` (the ResourceFiles folder), all taken as durable; the
  // power fails at call `failAtCall` (1-based), or never for -1.
  void begin(const std::string& folder, const std::string& keepFolder, int32_t failAtCall) {
    folder_ = folder;
    keep_ = keepFolder;
    std::filesystem::remove_all(keep_);
    std::filesystem::create_directory(keep_);
    files_.clear();
    byInode_.clear();
    names_.clear();
    durableNames_.clear();
    folderChanges_.clear();
    calls_ = 0;
    failAtCall_ = failAtCall;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename();
      const int32_t file = follow(entry.path());
      names_[name] = file;
    }
    durableNames_ = names_;
    Active = this;
    useDiskRoutines(routines());
  }

  int32_t calls() const { return calls_; }

  // The power fails now: the files and the folder take a state that the disk may hold after it,
  // chosen by `random`. The disk routines are the real ones again.
  void crash(std::mt19937& random) {
    useDiskRoutines(realDiskRoutines());
    Active = nullptr;
    for (File& file : files_) crashFile(file, random);
    std::map<std::string, int32_t> names = durableNames_;
    for (const FolderChange& change : folderChanges_) {
      if (random() % 2 == 0) continue;  // lost
      switch (change.kind) {
        case FolderChange::Create: names[change.to] = change.file; break;
        case FolderChange::Rename:
          names[change.to] = change.file;
          if (names.count(change.from) && names[change.from] == change.file) names.erase(change.from);
          break;
        case FolderChange::Remove:
          if (names.count(change.from) && names[change.from] == change.file) names.erase(change.from);
          break;
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) ::unlink(entry.path().c_str());
    for (const auto& [name, file] : names) ::link(keptPath(file).c_str(), (folder_ + "/" + name).c_str());
    std::filesystem::remove_all(keep_);
  }

  // No power loss after all: the routines are the real ones again and the files stay as they are.
  void end() {
    useDiskRoutines(realDiskRoutines());
    Active = nullptr;
    std::filesystem::remove_all(keep_);
  }

 private:
  struct Change {
    bool resize = false;  // a size change, else a write
    int64_t offset = 0;   // a write's offset, a size change's new size
    std::vector<uint8_t> data;
    std::vector<uint8_t> before;  // the bytes the write replaced, or that a size change cut off
    int64_t sizeBefore = 0;
  };
  struct File {
    std::vector<Change> changes;  // since the last sync
  };
  struct FolderChange {
    enum Kind { Create, Rename, Remove } kind;
    std::string from, to;
    int32_t file;
  };

  static inline PowerLossDisk* Active = nullptr;

  std::string keptPath(int32_t file) const { return keep_ + "/" + std::to_string(file); }

  int32_t follow(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return -1;
    const auto found = byInode_.find(status.st_ino);
    if (found != byInode_.end()) return found->second;
    const auto file = static_cast<int32_t>(files_.size());
    files_.emplace_back();
    byInode_[status.st_ino] = file;
    ::link(path.c_str(), keptPath(file).c_str());
    return file;
  }

  int32_t fileOfDescriptor(int fd) const {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    const auto found = byInode_.find(status.st_ino);
    return found == byInode_.end() ? -1 : found->second;
  }

  std::string nameIn(const std::string& path) const {
    if (path.compare(0, folder_.size() + 1, folder_ + "/") != 0) return {};
    return path.substr(folder_.size() + 1);
  }

  int64_t sizeOf(int32_t file) const {
    struct stat status {};
    return ::stat(keptPath(file).c_str(), &status) == 0 ? status.st_size : 0;
  }

  std::vector<uint8_t> readRange(int32_t file, int64_t offset, int64_t length) const {
    std::vector<uint8_t> bytes;
    if (length <= 0) return bytes;
    bytes.resize(static_cast<std::size_t>(length));
    const int fd = ::open(keptPath(file).c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = fd >= 0 ? ::pread(fd, bytes.data(), bytes.size(), offset) : -1;
    if (fd >= 0) ::close(fd);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
  }

  bool fails() { return ++calls_ == failAtCall_; }

  // The routines, each a step towards the power failure first.
  int openFile(const char* path, int flags, unsigned mode) {
    if (fails()) throw PowerLoss {};
    const std::string name = nameIn(path);
    if ((flags & O_DIRECTORY) || name.empty()) return unsyncedDisk().openFile(path, flags, mode);
    const bool existed = names_.count(name) > 0;
    Change truncation;
    if (existed && (flags & O_TRUNC)) {
      truncation.resize = true;
      truncation.sizeBefore = sizeOf(names_[name]);
      truncation.before = readRange(names_[name], 0, truncation.sizeBefore);
    }
    const int fd = unsyncedDisk().openFile(path, flags, mode);
    if (fd < 0) return fd;
    if (!existed) {
      const int32_t file = follow(path);
      names_[name] = file;
      folderChanges_.push_back({FolderChange::Create, "", name, file});
    } else if (truncation.resize && truncation.sizeBefore > 0) {
      files_[static_cast<std::size_t>(names_[name])].changes.push_back(std::move(truncation));
    }
    return fd;
  }

  long writeAt(int fd, const void* data, unsigned long size, int64_t offset) {
    if (fails()) throw PowerLoss {};
    const int32_t file = fileOfDescriptor(fd);
    Change change;
    if (file >= 0) {
      change.offset = offset;
      change.sizeBefore = sizeOf(file);
      change.before =
          readRange(file, offset, std::min<int64_t>(static_cast<int64_t>(size), change.sizeBefore - offset));
    }
    const long written = unsyncedDisk().writeAt(fd, data, size, offset);
    if (file >= 0 && written > 0) {
      const auto* bytes = static_cast<const uint8_t*>(data);
      change.data.assign(bytes, bytes + written);
      change.before.resize(std::min(change.before.size(), static_cast<std::size_t>(written)));
      files_[static_cast<std::size_t>(file)].changes.push_back(std::move(change));
    }
    return written;
  }

  int syncFile(int fd) {
    if (fails()) throw PowerLoss {};
    const int result = unsyncedDisk().syncFile(fd);
    const int32_t file = fileOfDescriptor(fd);
    if (result == 0 && file >= 0) files_[static_cast<std::size_t>(file)].changes.clear();
    return result;
  }

  int syncFolder(int fd) {
    if (fails()) throw PowerLoss {};
    const int result = unsyncedDisk().syncFolder(fd);
    if (result == 0) {
      durableNames_ = names_;
      folderChanges_.clear();
    }
    return result;
  }

  int setFileSize(int fd, int64_t size) {
    if (fails()) throw PowerLoss {};
    const int32_t file = fileOfDescriptor(fd);
    Change change;
    if (file >= 0) {
      change.resize = true;
      change.offset = size;
      change.sizeBefore = sizeOf(file);
      change.before = readRange(file, size, change.sizeBefore - size);
    }
    const int result = unsyncedDisk().setFileSize(fd, size);
    if (result == 0 && file >= 0) files_[static_cast<std::size_t>(file)].changes.push_back(std::move(change));
    return result;
  }

  int removeFile(const char* path) {
    if (fails()) throw PowerLoss {};
    const std::string name = nameIn(path);
    const int result = unsyncedDisk().removeFile(path);
    if (result == 0 && names_.count(name)) {
      folderChanges_.push_back({FolderChange::Remove, name, "", names_[name]});
      names_.erase(name);
    }
    return result;
  }

  int renameFile(const char* from, const char* to) {
    if (fails()) throw PowerLoss {};
    const std::string source = nameIn(from);
    const std::string target = nameIn(to);
    const int result = unsyncedDisk().renameFile(from, to);
    if (result == 0 && names_.count(source)) {
      const int32_t file = names_[source];
      folderChanges_.push_back({FolderChange::Rename, source, target, file});
      names_.erase(source);
      names_[target] = file;
    }
    return result;
  }

  // Takes back every change since the file's last sync, then keeps a random part of them.
  void crashFile(File& file, std::mt19937& random) {
    if (file.changes.empty()) return;
    const auto index = static_cast<int32_t>(&file - files_.data());
    const int fd = ::open(keptPath(index).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    const int64_t latestSize = sizeOf(index);
    for (auto change = file.changes.rbegin(); change != file.changes.rend(); ++change) {
      if (change->resize) {
        ::ftruncate(fd, change->sizeBefore);
        if (!change->before.empty()) ::pwrite(fd, change->before.data(), change->before.size(), change->offset);
      } else {
        if (!change->before.empty()) ::pwrite(fd, change->before.data(), change->before.size(), change->offset);
        ::ftruncate(fd, change->sizeBefore);
      }
    }
    const int64_t syncedSize = sizeOf(index);
    const int64_t size = latestSize != syncedSize && random() % 2 ? latestSize : syncedSize;
    // The sectors that reach the disk: of each write none, all or some, in a random order.
    struct Piece {
      int64_t offset;
      const uint8_t* data;
      int64_t length;
    };
    std::vector<Piece> pieces;
    constexpr int64_t Sector = 512;
    for (const Change& change : file.changes) {
      if (change.resize) continue;
      const auto kept = random() % 3;  // 0 lost, 1 whole, 2 torn
      if (kept == 0) continue;
      const int64_t end = change.offset + static_cast<int64_t>(change.data.size());
      for (int64_t at = change.offset; at < end;) {
        const int64_t next = std::min(end, (at / Sector + 1) * Sector);
        if (kept == 1 || random() % 2) pieces.push_back({at, change.data.data() + (at - change.offset), next - at});
        at = next;
      }
    }
    std::shuffle(pieces.begin(), pieces.end(), random);
    for (const Piece& piece : pieces) {
      const int64_t length = std::min(piece.length, size - piece.offset);
      if (length > 0) ::pwrite(fd, piece.data, static_cast<std::size_t>(length), piece.offset);
    }
    ::ftruncate(fd, size);
    ::close(fd);
    file.changes.clear();
  }

  static const DiskRoutines& routines() {
    static const DiskRoutines disk {
        [](const char* path, int flags, unsigned mode) { return Active->openFile(path, flags, mode); },
        [](int fd, const void* data, unsigned long size, int64_t offset) {
          return Active->writeAt(fd, data, size, offset);
        },
        [](int fd) { return Active->syncFile(fd); },
        [](int fd) { return Active->syncFolder(fd); },
        [](int fd, int64_t size) { return Active->setFileSize(fd, size); },
        [](const char* path) { return Active->removeFile(path); },
        [](const char* from, const char* to) { return Active->renameFile(from, to); },
        // A reservation changes no content a power loss could undo.
        [](int fd, int64_t size) { return realDiskRoutines().reserveSpace(fd, size); },
    };
    return disk;
  }

  std::string folder_;
  std::string keep_;
  std::vector<File> files_;
  std::map<ino_t, int32_t> byInode_;
  std::map<std::string, int32_t> names_;         // the folder as the program sees it
  std::map<std::string, int32_t> durableNames_;  // the folder as of its last sync
  std::vector<FolderChange> folderChanges_;      // since then
  int32_t calls_ = 0;
  int32_t failAtCall_ = -1;
};

}  // namespace storetest
