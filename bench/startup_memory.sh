#!/usr/bin/env bash
# The idle launcher's start-up time and memory.
#
# Starts the real launcher N times under one Xvfb from a scratch program folder
# (a copy of the binary and of the resource-page library beside it, if built,
# with its config.ini and a server/ folder) and measures per run:
#   - start-up: from the start of the process to its main window being mapped
#     (polled with xdotool every 5 ms);
#   - memory: VmRSS and RssFile/RssAnon of /proc/<pid>/status once the launcher
#     has settled (no CPU tick used for a second, at least 3 s after the start).
# With --resource-page the resource page is shown after the start (the tab is
# clicked) and the memory is read once the page has settled too, to show what
# the web engine costs when it is used.
# Prints each run and the median and minimum of each figure.
#
# Usage:
#   bench/startup_memory.sh [--runs N] [--launcher PATH] [--resource-page]
# (N defaults to 10; the launcher defaults to build/bin/launcher next to this
# folder.) Needs Xvfb, xdotool and xwininfo. The web services are pointed at a
# closed port on 127.0.0.1 (VELMOOR_SERVICE_BASE, unless already set), so
# nothing leaves the machine; HOME and the XDG folders are scratch folders and
# the session bus is unreachable.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
runs=10
launcher="$repo/build/bin/launcher"
resource_page=0
settle_timeout=120

usage() {
    sed -n '/^# Usage:/,/^# folder/p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="${2:?}"; shift ;;
    --launcher) launcher="${2:?}"; shift ;;
    --resource-page) resource_page=1 ;;
    *) usage ;;
    esac
    shift
done
[[ "$runs" =~ ^[0-9]+$ ]] && [ "$runs" -gt 0 ] || usage
[ -x "$launcher" ] || { echo "no launcher at $launcher (build it first)" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup-deps.sh)" >&2; exit 1; }
done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/startup-memory.XXXXXX")"
xvfb_pid=""
launcher_pid=""

cleanup() {
    set +e
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

program="$scratch/program"
mkdir -p "$program/server" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp "$launcher" "$program/launcher"
for lib in "$(dirname "$launcher")"/liblauncher_webview.so "$(dirname "$launcher")"/../lib/liblauncher_webview.so; do
    [ -f "$lib" ] && cp "$lib" "$program/" && break
done
printf '[Window]\r\nFirsttime=false\r\nOpenRun=假\r\n' >"$program/config.ini"

ticks() { sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | awk '{print $12 + $13}'; }
status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }
now_ns() { date +%s%N; }

# Waits until the process used no clock tick for a second, and at least
# `minimum` seconds have passed since `since` (ns); a launcher still busy after
# `settle_timeout` seconds ends the measurement.
settle() {
    local pid=$1 since=$2 minimum=$3 last now deadline=$((SECONDS + settle_timeout))
    last=$(ticks "$pid")
    while :; do
        sleep 1
        now=$(ticks "$pid")
        if [ "$now" = "$last" ] && [ $((($(now_ns) - since) / 1000000000)) -ge "$minimum" ]; then
            return 0
        fi
        if [ $SECONDS -ge $deadline ]; then
            echo "the launcher did not settle within $settle_timeout s" >&2
            exit 1
        fi
        last=$now
    done
}

# The resource page's tab is the eighth of nine in the tab strip along the top
# of the window; each turn of the wheel over the strip moves on one tab.
show_resource_page() {
    local window=$1 i
    xdotool mousemove --window "$window" 40 18
    for i in 1 2 3 4 5 6 7; do
        xdotool click 5
    done
}

results=()
for run in $(seq "$runs"); do
    cd "$program"
    start=$(now_ns)
    env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
        XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache" \
        XDG_DATA_HOME="$scratch/home/.local/share" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus" NO_AT_BRIDGE=1 \
        QT_QPA_PLATFORM=xcb VELMOOR_SERVICE_BASE="${VELMOOR_SERVICE_BASE:-http://127.0.0.1:9}" \
        "$program/launcher" >"$scratch/launcher.log" 2>&1 &
    launcher_pid=$!
    window=""
    until window=$(xdotool search --onlyvisible --pid "$launcher_pid" --name '^\[Quillorn\]' 2>/dev/null | head -n1) && [ -n "$window" ]; do
        kill -0 "$launcher_pid" 2>/dev/null || { echo "the launcher ended: $(cat "$scratch/launcher.log")" >&2; exit 1; }
        sleep 0.005
    done
    shown=$(now_ns)
    settle "$launcher_pid" "$start" 3
    if [ "$resource_page" = 1 ]; then
        show_resource_page "$window"
        settle "$launcher_pid" "$(now_ns)" 5
    fi
    rss=$(status_kb "$launcher_pid" VmRSS)
    anon=$(status_kb "$launcher_pid" RssAnon)
    file=$(status_kb "$launcher_pid" RssFile)
    kids=$(pgrep -P "$launcher_pid" || true)
    children=0
    child_rss=0
    for c in $kids; do
        children=$((children + 1))
        child_rss=$((child_rss + $(status_kb "$c" VmRSS || echo 0)))
    done
    ms=$(((shown - start) / 1000000))
    printf 'run %2d: window shown after %4d ms; VmRSS %6d kB (anon %6d, file %6d); %d child processes, %d kB\n' \
        "$run" "$ms" "$rss" "$anon" "$file" "$children" "$child_rss"
    results+=("$ms $rss $anon $file")
    kill "$launcher_pid"
    wait "$launcher_pid" 2>/dev/null || true
    launcher_pid=""
done

printf '%s\n' "${results[@]}" | awk '
    { ms[NR] = $1; rss[NR] = $2; anon[NR] = $3; file[NR] = $4 }
    function median(a, n,   i, j, t, b) {
        for (i = 1; i <= n; ++i) b[i] = a[i]
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && b[j - 1] > b[j]; --j) { t = b[j]; b[j] = b[j - 1]; b[j - 1] = t }
        return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
    }
    function minimum(a, n,   i, m) { m = a[1]; for (i = 2; i <= n; ++i) if (a[i] < m) m = a[i]; return m }
    END {
        printf "median of %d: window shown after %d ms, VmRSS %d kB (anon %d, file %d)\n", NR,
            median(ms, NR), median(rss, NR), median(anon, NR), median(file, NR)
        printf "minimum:      window shown after %d ms, VmRSS %d kB\n", minimum(ms, NR), minimum(rss, NR)
    }'
