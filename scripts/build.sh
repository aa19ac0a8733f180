#!/usr/bin/env bash
# Configures and builds the launcher, its tests and pictures in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAUNCHER_BUILD_BENCH=ON
fi
cmake --build build -j "$(nproc)" "$@"
