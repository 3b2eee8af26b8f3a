#!/bin/sh
# End-to-end check of platform/foreground/Foreground under a real X server with a
# window manager: while another program's window has the focus, the probe's
# forced request makes it the active window, as xprop reads it off the root
# window; the probe's window is also on every desktop and stays on top.
# The probe does each step only once the script has seen the previous one.
#
# usage: run_foreground.sh PATH/TO/foreground_probe
# Exit code 77 (skipped) when Xvfb, openbox, xprop or xdotool is missing.
set -u
probe=$1
for tool in Xvfb openbox xprop xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    for pid in $pids; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- probe said:"; cat "$work/target.out"; exit 1; }

# Waits up to $1 tenths of a second for the command after it to succeed.
await() {
    tries=$1; shift
    while [ "$tries" -gt 0 ]; do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.err" &
pids="$!"
await 100 test -s "$work/display" || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# Else every Qt window starts a private D-Bus daemon.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Openbox runs its start-up command once it manages windows.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.out" 2>&1 &
pids="$! $pids"
await 100 test -e "$work/wm-ready" || fail "openbox did not start"

"$probe" target "$work/go" >"$work/target.out" 2>"$work/target.err" &
target=$!
pids="$target $pids"
await 100 grep -q '^window ' "$work/target.out" || fail "the probe showed no window"
id=$(sed -n 's/^window //p' "$work/target.out")
await 300 sh -c "xwininfo -id $id | grep -q IsViewable" || fail "the probe's window was never mapped"

"$probe" other >/dev/null 2>&1 &
pids="$! $pids"
other=$(xdotool search --sync --name '^probe-other$' | head -n 1)
[ -n "$other" ] || fail "the other window did not show"
xdotool windowactivate --sync "$other" || fail "xdotool could not activate the other window"
active=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')
[ "$((active))" -eq "$other" ] || fail "the other window is not active before the request"
touch "$work/go"

await 100 grep -q '^active$' "$work/target.out" || fail "the forced request did not activate the probe"
active=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')
[ "$((active))" -eq "$id" ] || fail "xprop names $active as active, not the probe ($id)"

desktop=$(xprop -id "$id" _NET_WM_DESKTOP | sed 's/.*= //')
[ "$desktop" = "4294967295" ] || fail "the probe is on desktop $desktop, not on all of them"
state=$(xprop -id "$id" _NET_WM_STATE)
# Openbox keeps a window on all desktops through _NET_WM_DESKTOP alone and
# drops the sticky state it does not support; others keep it.
if xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_STICKY; then
    case $state in *_NET_WM_STATE_STICKY*) ;; *) fail "not sticky: $state" ;; esac
fi
case $state in *_NET_WM_STATE_ABOVE*) ;; *) fail "not above: $state" ;; esac

echo "PASS: forced to the front over another program's window, on all desktops, above the rest"
