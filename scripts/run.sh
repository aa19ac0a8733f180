#!/usr/bin/env bash
# Builds the launcher and starts it. Its program folder is build/bin: config.ini,
# task.json and the server folder live beside the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target launcher
mkdir -p build/bin/server
exec build/bin/launcher "$@"
