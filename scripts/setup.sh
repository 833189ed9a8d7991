# Shared set-up of run.sh and test.sh: installs the Debian packages that are missing and builds
# in a build folder. Sourced, not run.

# What building and running the program needs (espeak-ng and sox make the generated media's
# speech, zenity shows the file dialogs, python3 runs the build's layer check).
ZELVARO_PACKAGES=(
  build-essential cmake pkg-config python3
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev
  libopenal-dev libopenal1 libvorbis-dev zlib1g-dev libssl-dev
  espeak-ng sox zenity
)

# What the tests and the benchmarks need besides: GoogleTest, google-benchmark and aubio (the
# pitch benchmark's reference), Xvfb for the read-back tests, and the end-to-end tests' tools.
ZELVARO_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev aubio-tools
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

# zelvaro_build FOLDER [cmake options...] [-- targets...]: configures the folder and builds the
# targets named after "--", or everything.
zelvaro_build() {
  local folder=$1 options=() targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    options+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  targets=("$@")
  cmake -S "$ZELVARO_ROOT" -B "$ZELVARO_ROOT/$folder" "${options[@]}"
  if [ ${#targets[@]} -eq 0 ]; then
    cmake --build "$ZELVARO_ROOT/$folder" --parallel "$(nproc)"
  else
    cmake --build "$ZELVARO_ROOT/$folder" --parallel "$(nproc)" --target "${targets[@]}"
  fi
}

# The data folder of this user's installation.
zelvaro_data_folder() {
  local data_home=${XDG_DATA_HOME:-$HOME/.local/share}
  echo "$data_home/Brevantis/Zelvaro"
}

# The display of the read-back tests: one Xvfb for all of them, started with -noreset (a server
# that resets when its last client leaves drops the connections being made meanwhile) and asked for
# a free display number (-displayfd), so that test runs side by side do not collide. Exports
# DISPLAY; zelvaro_stop_test_display ends that Xvfb by its process id.
ZELVARO_DISPLAY_PID=
zelvaro_start_test_display() {
  local folder number=
  folder=$(mktemp -d)
  mkfifo "$folder/number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$folder/number" >/dev/null 2>"$folder/log" &
  ZELVARO_DISPLAY_PID=$!
  read -r number <"$folder/number" || true
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$folder/log" >&2
    rm -rf "$folder"
    return 1
  fi
  rm -rf "$folder"
  export DISPLAY=":$number"
}

zelvaro_stop_test_display() {
  if [ -n "$ZELVARO_DISPLAY_PID" ]; then
    kill "$ZELVARO_DISPLAY_PID" 2>/dev/null || true
    wait "$ZELVARO_DISPLAY_PID" 2>/dev/null || true
    ZELVARO_DISPLAY_PID=
  fi
}
