#!/bin/sh
# Without a display the program still answers its command line: a wrong
# option gets the documented message and status 2, --help and --version
# status 0, and --next with no running copy reads the (missing) settings
# file without touching anything.
# usage: no_display.sh ZELK_ALARM
program=${1:?usage: $0 ZELK_ALARM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$program" --bogus >"$work/out" 2>&1
status=$?
[ "$status" = 2 ] || fail "--bogus ended with status $status: $(cat "$work/out")"
grep -q "^zelk-alarm: Unknown option 'bogus'.$" "$work/out" || fail "--bogus printed: $(cat "$work/out")"
grep -q "zelk-alarm --help" "$work/out" || fail "--bogus did not point to --help"
"$program" --help >"$work/out" 2>&1 || fail "--help failed: $(cat "$work/out")"
grep -q -- "--snooze" "$work/out" || fail "--help does not list the options"
"$program" --version >/dev/null 2>&1 || fail "--version failed"
"$program" --next >"$work/out" 2>&1
status=$?
[ "$status" = 1 ] && [ ! -s "$work/out" ] || fail "--next with no settings ended with $status: $(cat "$work/out")"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "--next made the settings folder"
"$program" --quit >"$work/out" 2>&1
status=$?
[ "$status" = 3 ] && grep -q "not running" "$work/out" || fail "--quit with no copy ended with $status: $(cat "$work/out")"
echo PASS
