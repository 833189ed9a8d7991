#pragma once
// Paths are written with '\' as a folder separator in many places of the program (stored paths,
// folder names built from parts). On Linux the separator is '/'.

#include <string>

namespace platform {

// The path with every '\' turned into '/'. Letter case is kept: names are case-sensitive here.
std::string nativePath(std::string path);

}  // namespace platform
