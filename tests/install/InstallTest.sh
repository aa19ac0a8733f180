#!/usr/bin/env bash
# The launcher's install into a program folder of its own.
#
#   InstallTest.sh SOURCE_DIR BUILD_DIR
#
# It shows:
#   - `cmake --install BUILD_DIR --prefix DIR` puts the launcher at the top of
#     DIR, a valid desktop entry velmoor-launcher.desktop that starts it, and
#     its icon; nothing else, so no settings or worlds come along;
#   - the installed launcher takes DIR as its program folder (it makes its
#     server folder there);
#   - `run.sh --install-only` installs into VELMOOR_PROGRAM_DIR with a server
#     folder there and leaves no config.ini, task.json or server folder under
#     the build folder.
# Exit code 77 when a tool it needs is missing (the test is skipped).
set -u

source_dir=$(cd "${1:?source folder}" && pwd) || exit 1
build_dir=$(cd "${2:?build folder}" && pwd) || exit 1

source "$(dirname "$0")/../support/DesktopSteps.sh"
require_tools desktop-file-validate

tmp=$(mktemp -d)
launcher_pid=
cleanup() {
    if [ -n "$launcher_pid" ]; then
        kill "$launcher_pid" 2>/dev/null
        wait "$launcher_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# --- cmake --install --------------------------------------------------------

prefix="$tmp/program folder"
if ! cmake --install "$build_dir" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    echo "FAIL: cmake --install failed: $(cat "$tmp/install.log")"
    exit 1
fi
entry="$prefix/share/applications/velmoor-launcher.desktop"
icon="$prefix/share/icons/hicolor/256x256/apps/velmoor-launcher.png"

check "the launcher is at the top of the prefix" test -x "$prefix/launcher"
check "the web engine's library lies beside it" test -f "$prefix/liblauncher_webview.so"
check "the desktop entry is installed" test -f "$entry"
if desktop-file-validate "$entry" >"$tmp/validate.log" 2>&1; then
    pass "the desktop entry is valid"
else
    fail "the desktop entry is not valid: $(cat "$tmp/validate.log")"
fi
check "the desktop entry starts the installed launcher" grep -Fqx "Exec=\"$prefix/launcher\"" "$entry"
check "the desktop entry names the installed icon" grep -Fqx "Icon=$icon" "$entry"
png_size() { od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n'; }
check "the icon is a 256 by 256 picture" test "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a -a "$(png_size)" == 0000010000000100
installed=$(cd "$prefix" && find . -mindepth 1 -maxdepth 1 -printf '%f ' | tr ' ' '\n' | sort | tr '\n' ' ')
check "nothing else is installed at the top ($installed)" test "$installed" == "launcher liblauncher_webview.so share "

# The installed launcher on the offscreen platform, its web services pointed
# at a loopback port where nothing answers.
mkdir -p "$tmp/home"
HOME="$tmp/home" QT_QPA_PLATFORM=offscreen VELMOOR_SERVICE_BASE=http://127.0.0.1:1 \
    "$prefix/launcher" >"$tmp/launcher.log" 2>&1 &
launcher_pid=$!
server_made() { [ -d "$prefix/server" ]; }
if wait_until server_made; then
    pass "the installed launcher makes its server folder in the prefix"
else
    fail "the installed launcher made no server folder in the prefix: $(cat "$tmp/launcher.log")"
fi
kill "$launcher_pid" 2>/dev/null
wait "$launcher_pid" 2>/dev/null
launcher_pid=

# --- run.sh -----------------------------------------------------------------

in_build() {
    local name
    for name in config.ini task.json server; do
        [ -e "$build_dir/bin/$name" ] && echo "$name"
    done
}
before=$(in_build)
program_dir="$tmp/run folder"
if VELMOOR_BUILD_DIR="$build_dir" VELMOOR_PROGRAM_DIR="$program_dir" \
    bash "$source_dir/scripts/run.sh" --install-only >"$tmp/run.log" 2>&1; then
    pass "run.sh --install-only succeeds"
else
    fail "run.sh --install-only failed: $(cat "$tmp/run.log")"
fi
check "run.sh installs the launcher into the program folder" test -x "$program_dir/launcher"
check "run.sh makes the server folder there" test -d "$program_dir/server"
check "run.sh names the program folder" grep -Fq "$program_dir" "$tmp/run.log"
after=$(in_build)
check "run.sh leaves no config.ini, task.json or server folder under the build folder" test "$after" == "$before"
if [ -n "$before" ]; then
    echo "(the build folder held these before: $before)"
    check "run.sh tells of the old server folder" grep -q "bin/server is left from an earlier run" "$tmp/run.log"
fi

if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "every install check passed"
