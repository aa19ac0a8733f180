#!/usr/bin/env bash
# Runs a command on an X desktop of its own: Xvfb with the openbox window
# manager, the xcb platform and LAUNCHER_REAL_WM=1 (tests that need a real
# window manager skip themselves without it).
#
#   UnderWindowManager.sh COMMAND [ARGUMENT...]
#
# Exits with the command's exit code; 77 when a tool it needs is missing.
set -u
source "$(dirname "$0")/../support/DesktopSteps.sh"
require_tools Xvfb openbox xwininfo xprop xmessage

tmp=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

start_x_desktop "$tmp"
QT_QPA_PLATFORM=xcb LAUNCHER_REAL_WM=1 "$@"
