#!/usr/bin/env bash
# What fell due while the program did not run: it ends by --quit at 7:55,
# before its 8:00 alarm, and starts again at 8:30; the "While you were away"
# notice lists the alarm, once, as the desktop's notification shows it (a
# notification server on a private session bus, whose calls dbus-monitor
# records). The first start, with no mark kept, lists nothing.
source "$(dirname "$0")/lib.sh"
need dunst dbus-monitor
can_fake_time "the whole test" || skip "it needs a faked time"

start_x
start_wm
start_session_bus
dunst >"$WORK/dunst.log" 2>&1 &
PIDS+=($!)
wait_for 100 dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
    org.freedesktop.Notifications.GetServerInformation || fail "dunst did not start"
dbus-monitor --session "interface=org.freedesktop.Notifications" >"$WORK/monitor.log" 2>&1 &
PIDS+=($!)
sleep 0.5

mkdir -p "$SETTINGS_DIR"
sed 's/\r$//; s/$/\r/' "$(dirname "$0")/../data/e2e/stand_up_at_8.ini" >"$SETTINGS"

FAKE_START="2025-06-02 07:55:00" run_program
main_window >/dev/null || fail "the first start showed no window"
wait_for 100 sh -c "'$PROGRAM' --next | grep -q 'Stand up$'" || fail "the first copy does not answer --next"
sleep 1
grep -q 'While you were away' "$WORK/monitor.log" && fail "the first start, with no mark, posted a notice"
timeout 40 "$PROGRAM" --quit || fail "--quit failed"
wait_gone "$APP" 100 || fail "the program did not end after --quit"
wait "$APP" 2>/dev/null

FAKE_START="2025-06-02 08:30:00" run_program
find_window '^While you were away$' "$APP" "" 100 >/dev/null || fail "no notice at the start after the alarm"
wait_for 100 grep -q '8:00am   Stand up' "$WORK/monitor.log" ||
    fail "the notice does not list the 8:00 alarm: $(grep -A3 'While you were away' "$WORK/monitor.log")"
[ "$(grep -c '8:00am   Stand up' "$WORK/monitor.log")" = 1 ] || fail "the 8:00 alarm was listed more than once"
"$PROGRAM" --dismiss || fail "--dismiss of the notice failed"
end_program TERM
echo "PASS"
