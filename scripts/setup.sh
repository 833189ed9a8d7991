# Shared set-up of run.sh and test.sh: installs the Debian packages that are missing and builds
# the program in a build folder. Sourced, not run.

ZELVARO_PACKAGES=(
  build-essential cmake pkg-config python3
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev
  libopenal-dev libopenal1 libvorbis-dev zlib1g-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev aubio-tools
  espeak-ng sox zenity
  xvfb xdotool x11-utils imagemagick pulseaudio pulseaudio-utils
)

zelvaro_install_packages() {
  local missing=() package
  for package in "${ZELVARO_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# zelvaro_build FOLDER [cmake options...]
zelvaro_build() {
  local folder=$1
  shift
  cmake -S "$ZELVARO_ROOT" -B "$ZELVARO_ROOT/$folder" "$@"
  cmake --build "$ZELVARO_ROOT/$folder" --parallel "$(nproc)"
}

# The data folder of this user's installation.
zelvaro_data_folder() {
  local data_home=${XDG_DATA_HOME:-$HOME/.local/share}
  echo "$data_home/Brevantis/Zelvaro"
}
