#pragma once
// The two folders that the desktop provides: where programs keep data shared by all users of the
// installation, and the user's documents folder. Both follow the XDG base-directory conventions.

#include <string>

namespace platform {

// $XDG_DATA_HOME, or $HOME/.local/share when that is unset or empty. Empty when neither is known.
std::string applicationDataFolder();

// The XDG documents directory from $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs),
// else $HOME/Documents when that folder exists, else $HOME. Empty when $HOME is unknown.
std::string documentsFolder();

}  // namespace platform
