#!/usr/bin/env bash
# How much the idle launcher wakes up: CPU time and context switches of its
# threads while nothing happens.
#
# Starts the real launcher under Xvfb (xvfb-run -a) from a scratch program
# folder (a copy of the binary, its config.ini and a server/ folder), waits until
# it has settled, then samples it for N seconds: the process's CPU time
# (utime+stime of /proc/<pid>/stat, and the threads' run time from
# /proc/<pid>/task/*/schedstat) and, per thread, voluntary+nonvoluntary context
# switches from /proc/<pid>/task/*/status ("wake-ups"), before and after. Prints
# the totals for all threads and a line per thread (/proc/<pid>/task/*/comm).
#
# Modes:
#   --no-server     no server is started;
#   --quiet-server  the test server (build/fixtures/testserver.jar) is the core
#                   and config.ini's OpenRun=真 makes the launcher start it; it
#                   comes online ("Done (...)!") and then prints nothing more.
#                   Settled means: the server runs and neither it nor the
#                   launcher used more than a clock tick a second for 3 s.
#
# Usage:
#   bench/idle_wakeups.sh --no-server|--quiet-server [--seconds N] [--launcher PATH] [--jar PATH]
# (N defaults to 60; the paths default to build/bin/launcher and
# build/fixtures/testserver.jar next to this folder.) Needs xvfb-run and, for
# --quiet-server, java on PATH. The web services are pointed at a closed port on
# 127.0.0.1 (VELMOOR_SERVICE_BASE, unless already set), so nothing leaves the
# machine; HOME and the XDG folders are scratch folders and the session bus is
# unreachable. Every process started is stopped on exit, Ctrl-C included.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
mode=""
seconds=60
launcher="$repo/build/bin/launcher"
jar="$repo/build/fixtures/testserver.jar"
settle_timeout=120

usage() {
    sed -n '/^# Usage:/,/^# build/p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

while [ $# -gt 0 ]; do
    case "$1" in
    --no-server | --quiet-server) mode="${1#--}" ;;
    --seconds) seconds="${2:?}"; shift ;;
    --launcher) launcher="${2:?}"; shift ;;
    --jar) jar="${2:?}"; shift ;;
    *) usage ;;
    esac
    shift
done
[ -n "$mode" ] || usage
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || usage
[ -x "$launcher" ] || { echo "no launcher at $launcher (build it first)" >&2; exit 1; }
if [ "$mode" = quiet-server ]; then
    [ -f "$jar" ] || { echo "no test server at $jar (build it first)" >&2; exit 1; }
    command -v java >/dev/null || { echo "java is not on PATH" >&2; exit 1; }
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup-deps.sh)" >&2; exit 1; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/idle-wakeups.XXXXXX")"
xvfb_run_pid=""
xvfb_pid=""
launcher_pid=""
server_pids=()

alive() {
    [ -n "$1" ] && kill -0 "$1" 2>/dev/null
}

children() {
    ps -o pid= --ppid "$1" 2>/dev/null | tr -d ' ' || true
}

# Sends TERM to each live pid, waits up to 5 s, then KILLs what is left.
stop_pids() {
    local pid left deadline=$((SECONDS + 5))
    for pid in "$@"; do alive "$pid" && kill -TERM "$pid" 2>/dev/null; done
    while :; do
        left=()
        for pid in "$@"; do alive "$pid" && [ "$(sed "s/^.*) //" "/proc/$pid/stat" 2>/dev/null | cut -d" " -f1)" != Z ] && left+=("$pid"); done
        [ ${#left[@]} -eq 0 ] && return 0
        [ $SECONDS -ge $deadline ] && break
        sleep 0.1
    done
    kill -KILL "${left[@]}" 2>/dev/null || true
}

cleanup() {
    set +e
    trap - EXIT INT TERM HUP
    if alive "$launcher_pid"; then
        # The server's pids first: once the launcher is gone they are orphans.
        local pid
        for pid in $(children "$launcher_pid"); do server_pids+=("$pid"); done
        stop_pids "$launcher_pid"
    fi
    [ ${#server_pids[@]} -gt 0 ] && stop_pids "${server_pids[@]}"
    # xvfb-run stops its X server once the launcher has gone; make sure of both.
    if alive "$xvfb_run_pid"; then
        local deadline=$((SECONDS + 5))
        while alive "$xvfb_run_pid" && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
        stop_pids "$xvfb_run_pid"
    fi
    stop_pids $xvfb_pid
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The scratch program folder: the program folder is the executable's own folder,
# so the binary is copied (a symbolic link would resolve to the build folder).
program="$scratch/program"
mkdir -p "$program/server" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp "$launcher" "$program/launcher"
if [ "$mode" = quiet-server ]; then
    open_run="真"
    cp "$jar" "$program/server/start.jar"
    printf 'eula=true\n' >"$program/server/eula.txt"
else
    open_run="假"
fi
printf '[Window]\r\nFirsttime=false\r\nOpenRun=%s\r\n[Core]\r\nCoreName=start.jar\r\n' "$open_run" >"$program/config.ini"

cd "$program"
env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache" \
    XDG_DATA_HOME="$scratch/home/.local/share" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus" NO_AT_BRIDGE=1 \
    QT_QPA_PLATFORM=xcb VELMOOR_SERVICE_BASE="${VELMOOR_SERVICE_BASE:-http://127.0.0.1:9}" \
    xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$program/launcher" \
    >"$scratch/launcher.log" 2>&1 &
xvfb_run_pid=$!

fail() {
    echo "idle_wakeups: $*" >&2
    if [ -s "$scratch/launcher.log" ]; then
        echo "--- launcher output:" >&2
        tail -n 20 "$scratch/launcher.log" >&2
    fi
    exit 1
}

ticks() {
    # utime + stime; the name in parentheses may hold spaces.
    sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | awk '{print $12 + $13}'
}

# xvfb-run's children: the X server and the launcher.
deadline=$((SECONDS + settle_timeout))
while [ -z "$launcher_pid" ]; do
    alive "$xvfb_run_pid" || fail "xvfb-run ended before the launcher started"
    [ $SECONDS -lt $deadline ] || fail "the launcher did not start within $settle_timeout s"
    for pid in $(children "$xvfb_run_pid"); do
        exe="$(readlink "/proc/$pid/exe" 2>/dev/null || true)"
        case "$exe" in
        "$program/launcher") launcher_pid=$pid ;;
        */Xvfb) xvfb_pid=$pid ;;
        esac
    done
    [ -n "$launcher_pid" ] || sleep 0.1
done

server_pid=""
if [ "$mode" = quiet-server ]; then
    while [ -z "$server_pid" ]; do
        alive "$launcher_pid" || fail "the launcher ended before it started the server"
        [ $SECONDS -lt $deadline ] || fail "the launcher did not start the server within $settle_timeout s"
        for pid in $(children "$launcher_pid"); do
            case "$(readlink "/proc/$pid/exe" 2>/dev/null || true)" in
            */java) server_pid=$pid; server_pids+=("$pid") ;;
            esac
        done
        [ -n "$server_pid" ] || sleep 0.1
    done
fi

# Settled: at most one clock tick a second for the launcher (and the server)
# over three seconds in a row, and at least five seconds after the start.
started=$SECONDS
quiet=0
last_launcher="$(ticks "$launcher_pid")"
last_server="$([ -n "$server_pid" ] && ticks "$server_pid" || echo 0)"
while [ $quiet -lt 3 ] || [ $((SECONDS - started)) -lt 5 ]; do
    sleep 1
    alive "$launcher_pid" || fail "the launcher ended while settling"
    [ -z "$server_pid" ] || alive "$server_pid" || fail "the server ended while settling"
    [ $SECONDS -lt $deadline ] || fail "the launcher did not settle within $settle_timeout s"
    now_launcher="$(ticks "$launcher_pid")"
    now_server="$([ -n "$server_pid" ] && ticks "$server_pid" || echo 0)"
    if [ $((now_launcher - last_launcher)) -le 1 ] && [ $((now_server - last_server)) -le 1 ]; then
        quiet=$((quiet + 1))
    else
        quiet=0
    fi
    last_launcher=$now_launcher
    last_server=$now_server
done

# One line per thread: tid, run time in ns, voluntary and involuntary switches, name.
threads() {
    local task tid comm run vol invol
    for task in /proc/"$1"/task/*; do
        tid="${task##*/}"
        comm="$(cat "$task/comm" 2>/dev/null)" || continue
        run="$(awk '{print $1}' "$task/schedstat" 2>/dev/null)" || continue
        vol="$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null)" || continue
        invol="$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null)" || continue
        printf '%s\t%s\t%s\t%s\t%s\n' "$tid" "${run:-0}" "${vol:-0}" "${invol:-0}" "$comm"
    done
}

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
ticks_before="$(ticks "$launcher_pid")"
threads "$launcher_pid" >"$scratch/before"
sleep "$seconds"
threads "$launcher_pid" >"$scratch/after"
ticks_after="$(ticks "$launcher_pid")"
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"
alive "$launcher_pid" || fail "the launcher ended during the sample"
[ -z "$server_pid" ] || alive "$server_pid" || fail "the server ended during the sample"

echo "idle launcher, $mode: $seconds s on $(nproc) cores; load average $load_before before, $load_after after"
awk -F'\t' -v seconds="$seconds" -v tick="$(getconf CLK_TCK)" \
    -v cpu_ticks="$((ticks_after - ticks_before))" '
    FNR == NR { run[$1] = $2; vol[$1] = $3; invol[$1] = $4; next }
    {
        tid = $1; seen[tid] = 1
        dr = $2 - run[tid]; dv = $3 - vol[tid]; di = $4 - invol[tid]
        total_run += dr; total_vol += dv; total_invol += di; ++threads
        line[threads] = sprintf("  %-8s %-24s %10.4f %10d %10.2f", tid, $5, dr / 1e9, dv + di, (dv + di) / seconds)
    }
    END {
        gone = 0
        for (tid in run) if (!(tid in seen)) ++gone
        printf "all threads: CPU %.2f s (utime+stime), %.4f s (run time); %d wake-ups, %.2f/s (%d voluntary, %d involuntary); %d threads",
               cpu_ticks / tick, total_run / 1e9, total_vol + total_invol, (total_vol + total_invol) / seconds,
               total_vol, total_invol, threads
        if (gone) printf " (%d more ended during the sample, their wake-ups not counted)", gone
        printf "\n  %-8s %-24s %10s %10s %10s\n", "tid", "thread", "CPU s", "wake-ups", "per s"
        for (i = 1; i <= threads; ++i) print line[i]
    }' "$scratch/before" "$scratch/after"
