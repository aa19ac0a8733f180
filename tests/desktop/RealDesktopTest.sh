#!/usr/bin/env bash
# The launcher on a real X desktop: Xvfb, the openbox window manager, the trayer
# notification area and a session bus of its own watched by dbus-monitor.
#
#   RealDesktopTest.sh LAUNCHER TEST_SERVER_JAR
#
# It shows, with the real program in a program folder of its own:
#   - the icon appears in the notification area; a left click on it shows the
#     hidden window; the menu's "显示软件" and "隐藏软件" act; "关闭服务器" stops
#     the running server; ending the notification area while the window is
#     hidden brings the window back, and a new area gets the icon again;
#     "退出软件" ends the program and takes the icon away;
#   - docks are told a start, online, stop and port conflict on the session bus,
#     and the window asks for attention on the port conflict;
#   - without a notification area minimising keeps the window reachable.
# With SHOTS_DIR set, screenshots of the steps are saved there.
# Exit code 77 when a tool it needs is missing (the test is skipped).
# No pipefail: the checks end their pipes early with grep -q.
set -u

launcher=${1:?launcher program}
server_jar=${2:?test server jar}

source "$(dirname "$0")/../support/DesktopSteps.sh"
require_tools Xvfb openbox trayer xdotool xwininfo xprop xwd xmessage dbus-daemon dbus-monitor java

tmp=$(mktemp -d)
pids=()
failures=0

cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

pass() {
    echo "ok: $*"
}

started() { pids+=("$!"); }

shot() {
    [ -n "${SHOTS_DIR:-}" ] && command -v import >/dev/null 2>&1 || return 0
    mkdir -p "$SHOTS_DIR"
    import -display "$DISPLAY" -window root "$SHOTS_DIR/ui-desktop-$1.png" 2>/dev/null
}

# --- the desktop ------------------------------------------------------------

start_x_desktop "$tmp"

dbus-daemon --session --nofork --print-address=1 >"$tmp/bus" 2>"$tmp/bus.log" &
started
bus_written() { [ -s "$tmp/bus" ]; }
wait_until bus_written || { echo "FAIL: no session bus: $(cat "$tmp/bus.log")"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus")
dbus-monitor --address "$DBUS_SESSION_BUS_ADDRESS" \
    "type='signal',interface='com.canonical.Unity.LauncherEntry'" >"$tmp/monitor.log" 2>&1 &
started
monitor_watching() { grep -q "member=NameLost" "$tmp/monitor.log"; }
wait_until monitor_watching || { echo "FAIL: dbus-monitor did not start"; exit 1; }

trayer_pid=
start_tray() {
    trayer --edge top --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
        >"$tmp/trayer.log" 2>&1 &
    started
    trayer_pid=$!
    if ! wait_until tray_panel; then
        echo "FAIL: trayer did not start on $DISPLAY: $(cat "$tmp/trayer.log")"
        kill -0 "$trayer_pid" 2>/dev/null && echo "(trayer runs)"
        xwininfo -root -tree | head -20
        exit 1
    fi
}
stop_tray() {
    kill "$trayer_pid"
    wait "$trayer_pid" 2>/dev/null
    trayer_pid=
}
tray_panel() { xwininfo -root -tree | grep -q '"panel": ("panel" "trayer")'; }

# The launcher's window docked in the notification area, if any.
tray_icon() {
    xwininfo -root -tree 2>/dev/null | awk '
        { indent = match($0, /[^ ]/) }
        /"panel": \("panel" "trayer"\)/ { panel = indent; inside = 1; next }
        inside && indent <= panel { inside = 0 }
        inside && /"launcher": \("launcher" "launcher"\)/ { print $1; exit }'
}
icon_docked() { [ -n "$(tray_icon)" ]; }
icon_gone() { [ -z "$(tray_icon)" ]; }

# --- the launcher -----------------------------------------------------------

# A program folder of its own with the test server as its core.
make_program_folder() {
    local dir=$1 extra=$2 open_run=$3
    mkdir -p "$dir/server"
    cp "$launcher" "$dir/launcher"
    cp "$server_jar" "$dir/server/start.jar"
    printf 'eula=true\n' >"$dir/server/eula.txt"
    printf '[Window]\r\nFirsttime=false\r\nOpenRun=%s\r\n[Core]\r\nCoreParameter=%s\r\n' \
        "$open_run" "$extra" >"$dir/config.ini"
}

launcher_pid=
window=
start_launcher() {
    QT_QPA_PLATFORM=xcb "$1/launcher" >"$1/launcher.log" 2>&1 &
    launcher_pid=$!
    pids+=("$launcher_pid")
    window=
    find_window() {
        # The one window of the program that the window manager manages: the
        # icon, its balloons and menus bypass it.
        local w
        for w in $(xdotool search --onlyvisible --pid "$launcher_pid" --name '^\[Quillorn\]'); do
            if xwininfo -id "$w" | grep -q "Override Redirect State: no"; then
                window=$w
                return 0
            fi
        done
        return 1
    }
    wait_until find_window || { echo "FAIL: the launcher's window did not appear: $(cat "$1/launcher.log")"; exit 1; }
}
launcher_ended() { ! kill -0 "$launcher_pid" 2>/dev/null; }

viewable() { xwininfo -id "$window" | grep -q "Map State: IsViewable"; }
# Hidden by the program: unmapped and withdrawn, so in no taskbar either.
withdrawn() { ! viewable && ! xprop -id "$window" WM_STATE | grep -q "window state"; }
# Minimised by the window manager: still on the taskbar.
iconic() { xprop -id "$window" WM_STATE | grep -q "window state: Iconic"; }
demands_attention() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }

# The launcher's pop-up menu, when one is open: a window of the program that is
# neither its main window, nor its icon, nor a balloon.
menu_window() {
    local w icon
    icon=$(tray_icon)
    icon=$((${icon:-0}))
    for w in $(xdotool search --onlyvisible --pid "$launcher_pid" 2>/dev/null); do
        [ "$w" -eq "$window" ] || [ "$w" -eq "$icon" ] && continue
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && continue
        echo "$w"
        return 0
    done
    return 1
}
menu_closed() { ! menu_window; }
# A balloon over the icon takes the clicks meant for the icon until it goes.
balloon_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$launcher_pid" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
    done
    return 1
}
no_balloon() { ! balloon_shown; }
click_icon() {
    wait_until no_balloon || fail "a balloon stays over the icon"
    xdotool mousemove --window "$(tray_icon)" 10 12 click "$1"
}

# Right click on the icon, then the keys that pick an item: the menu
# "显示软件, 隐藏软件 | 开启服务器, 关闭服务器, 强制关闭服务器, 重启服务器 | 退出软件",
# where the arrow keys pass over items that cannot be chosen.
choose_from_menu() {
    local shot_name=$1
    shift
    # An icon docked a moment ago may not take clicks yet: click again then.
    local tries=0 menu
    until click_icon 3 && WAIT_SECONDS=5 wait_until menu_window; do
        ((++tries < 5)) || { fail "the tray menu did not open"; return 1; }
    done
    menu=$(menu_window)
    [ -n "$shot_name" ] && shot "$shot_name"
    # The keys go to the menu itself, whether or not it has taken the keyboard
    # yet. A menu that was not ready drops a key: each arrow key is sent until
    # the menu shows its effect (another item lit).
    local key sent
    for key in "$@"; do
        if [ "$key" == Return ]; then
            xdotool key --window "$menu" Return 2>/dev/null
            continue
        fi
        sent=0
        until menu_lights_another "$menu" "$key"; do
            ((++sent < 3)) || { fail "the tray menu took no $key"; break; }
        done
    done
    wait_until menu_closed || fail "the tray menu did not close"
}
menu_image() { xwd -silent -id "$1" 2>/dev/null | md5sum; }
menu_lights_another() {
    local menu=$1 key=$2 before
    before=$(menu_image "$menu")
    xdotool key --window "$menu" "$key" 2>/dev/null
    image_changed() { [ "$(menu_image "$menu")" != "$before" ]; }
    WAIT_SECONDS=3 wait_until image_changed
}

# What docks were told so far, one word per update: busy, none or error.
dock_updates() {
    awk '/member=Update/ { inside = 1; bar = ""; urgent = "" }
         inside && /"progress-visible"/ { getline; bar = $NF }
         inside && /"urgent"/ { getline; urgent = $NF }
         inside && /^ *\]$/ { printf "%s ", (urgent == "true" ? "error" : (bar == "true" ? "busy" : "none")); inside = 0 }' \
        "$tmp/monitor.log"
}
expect_updates() {
    local wanted=$1 what=$2
    updates_are() { [ "$(dock_updates)" == "$wanted " ]; }
    if wait_until updates_are; then pass "$what: docks were told: $wanted"; else fail "$what: docks were told '$(dock_updates)', expected '$wanted '"; fi
}

check() {
    local what=$1
    shift
    if wait_until "$@"; then pass "$what"; else fail "$what ($(describe_window))"; return 1; fi
}
describe_window() {
    [ -n "$window" ] || return 0
    echo "window: $(xwininfo -id "$window" 2>&1 | grep -o 'Map State: [A-Za-z]*')," \
        "$(xprop -id "$window" WM_STATE _NET_WM_STATE 2>&1 | tr '\n\t' '  ')"
}

# --- with a notification area -----------------------------------------------

start_tray
make_program_folder "$tmp/A" "" "真"
start_launcher "$tmp/A"
check "the icon appears in the notification area" icon_docked
expect_updates "busy none" "start and online"
shot tray-online

choose_from_menu tray-menu-online Down Down Return      # 隐藏软件
check "隐藏软件 hides the window from the desktop" withdrawn
click_icon 1
check "a left click on the icon shows the window" viewable

choose_from_menu "" Down Down Return                    # 隐藏软件
check "隐藏软件 hides the window again" withdrawn
choose_from_menu "" Down Return                         # 显示软件
check "显示软件 shows the window" viewable

# Online, "开启服务器" cannot be chosen: the third item that can is "关闭服务器".
choose_from_menu "" Down Down Down Return
expect_updates "busy none busy none" "关闭服务器 stops the server"
shot tray-offline

choose_from_menu "" Down Down Return                    # 隐藏软件
check "hidden before the notification area ends" withdrawn
stop_tray
check "the window comes back when the notification area ends" viewable
start_tray
check "the icon is back in a new notification area" icon_docked

# Offline the last item quits.
choose_from_menu "" Up Return                           # 退出软件
check "退出软件 ends the program" launcher_ended
wait "$launcher_pid"
code=$?
[ "$code" -eq 0 ] && pass "the program ended with 0" || fail "the program ended with $code"
check "no icon is left in the notification area" icon_gone

# A port conflict while another window has the focus: the dock is told the
# error and the window asks for the user's attention.
make_program_folder "$tmp/B" "-Dtest.port=taken -Dtest.bindDelayMs=2000" "假"
start_launcher "$tmp/B"
check "the icon appears for the second program" icon_docked
launcher_active() { [ "$(xdotool getactivewindow)" -eq "$window" ]; }
check "the second program's window has the focus first" launcher_active
xmessage -name other -center "another program" >/dev/null 2>&1 &
started
other_active() { xdotool getactivewindow getwindowname | grep -qx "other"; }
check "another window has the focus" other_active
choose_from_menu "" Down Down Down Return               # 开启服务器
# Choosing from the menu gives the program the focus; the port is tried later.
xdotool search --name '^other$' windowactivate --sync >/dev/null 2>&1
check "the other window has the focus again" other_active
expect_updates "busy none busy none busy error busy none" "a start with a port conflict"
check "the window asks for attention after the port conflict" demands_attention ||
    xprop -id "$window" _NET_WM_STATE WM_HINTS
shot port-conflict
choose_from_menu "" Up Return
check "the second program ends" launcher_ended

# --- without a notification area --------------------------------------------

stop_tray
make_program_folder "$tmp/C" "" "假"
start_launcher "$tmp/C"
xdotool windowminimize "$window"
check "minimised without a notification area the window stays on the taskbar" iconic
xdotool windowactivate "$window"
check "and comes back from there" viewable
shot no-tray
xdotool windowactivate --sync "$window" key alt+F4
check "closing the window ends the program" launcher_ended

if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "every real-desktop check passed"
