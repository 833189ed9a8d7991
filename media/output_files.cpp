/*
 * Writes a generated file only when its bytes differ from what is on disk. The current file is
 * read whole and compared with the new content. New content goes to a ".part" file beside the
 * target, which is then renamed over it. The text overload copies its characters into a byte
 * vector and takes the same path.
 */
#include "media/output_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<uint8_t> readWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty vector.
  if (!file) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool writeFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  if (std::filesystem::exists(path, error) && readWholeFile(path) == bytes) return true;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A failure to create the folders is not returned here; it shows up when the .part file cannot
  // be opened.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Write beside the target and rename, so that an interrupted run never leaves a short file.
  const std::string temporary = path + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return false;
  }
  std::filesystem::rename(temporary, path, error);
  return !error;
}

bool writeFileIfChanged(const std::string& path, std::string_view text) {
  return writeFileIfChanged(path, std::vector<uint8_t>(text.begin(), text.end()));
}
