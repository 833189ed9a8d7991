/*
 * Finds the data and documents folders from environment variables and the user-dirs.dirs file,
 * with fallbacks under $HOME. No folder is created. applicationDataFolder does not check that its
 * answer exists, while documentsFolder checks its configured and Documents candidates before
 * falling back to $HOME.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace platform {
namespace {

std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads XDG_DOCUMENTS_DIR="$HOME/..." from a user-dirs.dirs file; empty when absent.
std::string documentsFromUserDirs(const std::string& configFolder, const std::string& home) {
  std::ifstream file(configFolder + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(file, line)) {
    // Only lines that begin with the key count, so a line commented out with '#' is skipped.
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Only a leading $HOME is expanded; a value that is still not absolute is skipped and later
    // lines are tried.
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::string applicationDataFolder() {
  std::string folder = environmentText("XDG_DATA_HOME");
  if (!folder.empty()) return folder;
  std::string home = environmentText("HOME");
  return home.empty() ? std::string() : home + "/.local/share";
}

std::string documentsFolder() {
  const std::string home = environmentText("HOME");
  std::string config = environmentText("XDG_CONFIG_HOME");
  // Without XDG_CONFIG_HOME, the ~/.config fallback is used only when $HOME is known.
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (!config.empty()) {
    std::string documents = documentsFromUserDirs(config, home);
    if (isFolder(documents)) return documents;
  }
  if (isFolder(home + "/Documents")) return home + "/Documents";
  return home;
}

}  // namespace platform
