#!/usr/bin/env bash
# Installs the data folder: the generated media (sounds, picture archives, lesson folders) from the
# build folder, and the empty ResourceFiles folder for the data files and the log.
# Usage: install_data_folder.sh BUILD-FOLDER DATA-FOLDER
# The media are copied over older copies of themselves; ResourceFiles (the users' data and the
# log) is never touched.
set -euo pipefail
build=${1:?build folder}
data=${2:?data folder}
generated="$build/media/data"

if [ ! -d "$generated" ]; then
  echo "install_data_folder.sh: no generated media in $generated (build the target media_data)" >&2
  exit 1
fi
mkdir -p "$data/ResourceFiles"
cp -R "$generated/." "$data/"
