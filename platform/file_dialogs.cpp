/*
 * Shows file dialogs by running zenity as a child process and reading the chosen path from a pipe.
 * The three choose functions fill a FileDialogRequest and pass it to runFileDialog. That function
 * builds the argument vector with zenityArguments, runs it with runZenity, keeps the first output
 * line and checks it with acceptableChoice. A failure at any of these stages gives an empty
 * string.
 */
#include "platform/file_dialogs.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/folders.h"

namespace platform {
namespace {

const FileFilter AllFiles {"All files (*.*)", "*.*"};

// A chosen path is a line of text; anything much longer than a path is not read on.
constexpr size_t OutputLimit = 64 * 1024;

// Uses stat, so a symbolic link counts as whatever it points to; a missing path gives false.
bool pathIs(const std::string& path, mode_t type) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

// Gives the folder part without the trailing slash: "/a/b.wav" gives "/a", "/b.wav" gives "/" and
// a name with no slash gives empty, which pathIs then rejects.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// "*.*" means every file; on this platform that is "*" (names need not contain a point).
std::string nativePattern(const std::string& pattern) { return pattern == "*.*" ? "*" : pattern; }

// Empty stays empty, so a file name given alone is passed to --filename as it is.
std::string withSlash(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

// Runs zenity with the arguments; its standard output, and whether it ended with status 0.
bool runZenity(const std::vector<std::string>& arguments, std::string& output) {
  // The pointers stay valid while `arguments` lives, which lasts past the exec in the child.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeFds[2];
  // With O_CLOEXEC neither pipe end reaches zenity, except the write end that dup2 makes its
  // standard output, because dup2 clears the flag on the copy.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (child == 0) {
    // In the child only async-signal-safe calls until exec.
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0) {
      dup2(nothing, STDIN_FILENO);
      dup2(nothing, STDERR_FILENO);
    }
    dup2(pipeFds[1], STDOUT_FILENO);
    // Closes every descriptor from 3 upward, so that zenity inherits none of the program's open
    // files.
    close_range(3, ~0u, 0);
    execvp(argv[0], argv.data());
    // Reached only when exec failed; the parent then sees a non-zero status and returns false.
    _exit(127);
  }
  // The parent must close its write end, or read would never see end of file and the loop would
  // block after zenity exits.
  close(pipeFds[1]);
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Reading continues past the limit so that zenity never blocks on a full pipe; once the limit
    // is reached, later data is dropped.
    if (output.size() < OutputLimit) output.append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  // The child is always reaped, also when its output is discarded; an interrupted wait is retried.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // Any non-zero exit, including Cancel, counts as no choice.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::string> zenityArguments(const FileDialogRequest& request) {
  std::vector<std::string> arguments {"zenity", "--file-selection"};
  if (request.save) {
    arguments.emplace_back("--save");
    arguments.emplace_back("--confirm-overwrite");
  }
  arguments.push_back("--title=" + request.title);
  // With only a folder, the argument ends in '/', so zenity opens that folder with no name filled
  // in.
  if (!request.initialFolder.empty() || !request.fileName.empty()) {
    arguments.push_back("--filename=" + withSlash(request.initialFolder) + request.fileName);
  }
  for (const FileFilter& filter : request.filters) {
    // zenity's filter syntax is "description | pattern".
    arguments.push_back("--file-filter=" + filter.description + " | " + nativePattern(filter.pattern));
  }
  return arguments;
}

bool acceptableChoice(const FileDialogRequest& request, const std::string& path) {
  // Relative paths and paths longer than 255 characters are rejected before the file system is
  // asked.
  if (path.empty() || path.size() > FileDialogPathCapacity || path.front() != '/') return false;
  // A save may name a new file but not a folder, and the folder it goes into must already exist.
  if (request.save) return !pathIs(path, S_IFDIR) && pathIs(folderOf(path), S_IFDIR);
  return pathIs(path, S_IFREG);
}

std::string runFileDialog(const FileDialogRequest& request) {
  std::string output;
  if (!runZenity(zenityArguments(request), output)) return {};
  // zenity ends the path with a line feed; the path itself is the first line.
  const size_t lineEnd = output.find('\n');
  // Output without a line feed is used whole.
  if (lineEnd != std::string::npos) output.resize(lineEnd);
  if (!acceptableChoice(request, output)) return {};
  return output;
}

std::string chooseImportFile() {
  FileDialogRequest request;
  request.title = "Choose TimeLineStatistics-File to import";
  request.filters = {{"Text Files (*.txt)", "*.txt"}, AllFiles};
  request.initialFolder = documentsFolder();
  return runFileDialog(request);
}

std::string chooseRecordingFile(const std::string& folder) {
  FileDialogRequest request;
  request.save = true;
  request.title = "Save Recording as .wav";
  request.filters = {{"wav files (*.wav)", "*.wav"}, AllFiles};
  request.initialFolder = folder;
  request.fileName = "soundout.wav";
  return runFileDialog(request);
}

std::string chooseSaveFile(const std::string& folder, const std::string& defaultName, std::string_view extension,
                           const std::string& title, const std::string& filterDescription) {
  FileDialogRequest request;
  request.save = true;
  request.title = title;
  // Only the first three characters of the extension go into the pattern: "wave" would give
  // "*.wav".
  request.filters = {{filterDescription, "*." + std::string(extension.substr(0, 3))}, AllFiles};
  request.initialFolder = folder;
  request.fileName = defaultName;
  return runFileDialog(request);
}

}  // namespace platform
