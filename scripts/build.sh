#!/usr/bin/env bash
# Configures and builds the launcher, its tests and pictures in ./build (or in
# VELMOOR_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${VELMOOR_BUILD_DIR:-build}
./scripts/setup-deps.sh
generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAUNCHER_BUILD_BENCH=ON
fi
cmake --build "$build_dir" -j "$(nproc)" "$@"
