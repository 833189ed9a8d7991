#pragma once
// Writing the generated files: a file is rewritten only when its content changes, so that an
// unchanged medium keeps its time stamp and the installer copies only what changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes bytes to path unless the file already holds exactly them. Creates missing folders.
// False on an error.
bool writeFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);
bool writeFileIfChanged(const std::string& path, std::string_view text);

// The whole content of a file (empty when it cannot be read).
std::vector<uint8_t> readWholeFile(const std::string& path);
