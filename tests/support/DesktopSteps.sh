# Steps the shell tests share; sourced, not run.

# Exits with 77 (the test is skipped) when one of the tools is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the command until it succeeds; false when WAIT_SECONDS (30 unless set)
# have passed.
wait_until() {
    local end=$((SECONDS + ${WAIT_SECONDS:-30}))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS >= end)) && return 1
        sleep 0.05
    done
}

# Starts an X server (Xvfb) with the openbox window manager and exports its
# DISPLAY; their logs go to the folder FOLDER. The caller's array `pids` gets
# their process ids in the order they started (the caller ends them the other
# way round). Exits with 1 when either does not come up.
start_x_desktop() {
    local folder=$1
    exec 3>"$folder/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    local server=$!
    exec 3>&-
    display_written() { [ -s "$folder/display" ]; }
    if ! wait_until display_written; then
        echo "FAIL: Xvfb did not start: $(cat "$folder/xvfb.log")"
        kill "$server" 2>/dev/null
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$folder/display")"
    wait_until xwininfo -root || { echo "FAIL: no X display at $DISPLAY"; kill "$server"; exit 1; }

    openbox >"$folder/openbox.log" 2>&1 &
    pids+=("$server" "$!")
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
    wait_until wm_running || { echo "FAIL: openbox did not start: $(cat "$folder/openbox.log")"; exit 1; }
}
