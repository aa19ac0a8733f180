#!/usr/bin/env bash
# Builds everything and runs every test; prints the CTest summary and fails when
# a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --timeout 300 -j "$(nproc)"
