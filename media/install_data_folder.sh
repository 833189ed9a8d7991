#!/usr/bin/env bash
# Installs the data folder: the generated media (sounds, picture archives, lesson folders) from the
# build folder, and the empty ResourceFiles folder for the data files and the log.
# Usage: install_data_folder.sh BUILD-FOLDER DATA-FOLDER
# Files that already exist in the data folder are kept: user data is never touched.
set -euo pipefail
build=${1:?build folder}
data=${2:?data folder}
generated="$build/media/data"

mkdir -p "$data/ResourceFiles"
if [ -d "$generated" ]; then
  cp -R -n "$generated/." "$data/"
fi
