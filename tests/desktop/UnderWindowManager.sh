#!/usr/bin/env bash
# Runs a command on an X desktop of its own: Xvfb with the openbox window
# manager, the xcb platform and LAUNCHER_REAL_WM=1 (tests that need a real
# window manager skip themselves without it).
#
#   UnderWindowManager.sh COMMAND [ARGUMENT...]
#
# Exits with the command's exit code; 77 when a tool it needs is missing.
set -u

for tool in Xvfb openbox xwininfo xprop xmessage; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

tmp=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

# Runs the command until it succeeds; false after 30 seconds.
wait_until() {
    local end=$((SECONDS + 30))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS >= end)) && return 1
        sleep 0.05
    done
}

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=("$!")
exec 3>&-
display_written() { [ -s "$tmp/display" ]; }
wait_until display_written || { echo "FAIL: Xvfb did not start: $(cat "$tmp/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
wait_until xwininfo -root || { echo "FAIL: no X display at $DISPLAY"; exit 1; }

openbox >"$tmp/openbox.log" 2>&1 &
pids=("$!" "${pids[@]}")
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
wait_until wm_running || { echo "FAIL: openbox did not start: $(cat "$tmp/openbox.log")"; exit 1; }

QT_QPA_PLATFORM=xcb LAUNCHER_REAL_WM=1 "$@"
