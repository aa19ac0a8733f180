#!/usr/bin/env bash
# Builds the launcher, installs it into its program folder and starts it there.
# The program folder holds config.ini, task.json and the server folder with the
# worlds, so it lies outside the build folder and no rebuild touches it:
#   VELMOOR_PROGRAM_DIR   the program folder
#                         (default: $XDG_DATA_HOME/velmoor-launcher, that is
#                         ~/.local/share/velmoor-launcher when it is not set)
#   VELMOOR_BUILD_DIR     the build folder (default: build, in the checkout)
#   --install-only        installs without starting the launcher
# Other arguments go to the launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${VELMOOR_BUILD_DIR:-build}
program_dir=${VELMOOR_PROGRAM_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/velmoor-launcher}
start=true
if [ "${1:-}" == --install-only ]; then
  start=false
  shift
fi

./scripts/build.sh --target launcher
cmake --install "$build_dir" --prefix "$program_dir" >/dev/null
mkdir -p "$program_dir/server"
echo "The launcher's program folder: $program_dir (put your server jar into its server folder)"
if [ -d "$build_dir/bin/server" ]; then
  echo "Note: $build_dir/bin/server is left from an earlier run inside the build folder;" \
    "move the worlds, config.ini and task.json you want to keep from $build_dir/bin to $program_dir."
fi
if $start; then
  exec "$program_dir/launcher" "$@"
fi
