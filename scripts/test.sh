#!/usr/bin/env bash
# Builds everything and runs every test; prints the CTest summary and fails when
# a test fails. Each test binary then runs once more as one process, so a test
# that depends on what another left behind cannot hide behind CTest's
# process-per-test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --timeout 300 -j "$(nproc)"
for binary in rule_tests unit_tests; do
  echo "Running the whole of $binary as one process"
  timeout 1200 "./bin/$binary" --gtest_brief=1
done
