#!/usr/bin/env bash
# Every alarm that falls due rings, each in its turn: two alarms due at the
# same minute and a third due while the first one's dialog is still open
# each show their dialog, one after the other, as the one before is closed;
# a dialog that the window manager minimises comes back, and the alarm is
# not closed by it.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from rings

# The alarm dialog is one window that shows each ring in turn: every ring
# after the first maps it again. A log of its map events counts them.
maps() {
    grep -c '^MapNotify' "$WORK/dialog-events.log"
}

# Closes the ring that is out, as Close does.
close_dialog() {
    "$PROGRAM" --dismiss >>"$WORK/request.log" 2>&1 || fail "--dismiss failed"
    wait_for 30 sh -c "[ \$(grep -c '^UnmapNotify' '$WORK/dialog-events.log') -gt $unmaps ]" ||
        fail "the dialog did not close"
    unmaps=$(grep -c '^UnmapNotify' "$WORK/dialog-events.log")
}

# Waits up to TENTHS for the dialog to be mapped again (one more ring).
rings_again() {
    wait_for "$1" sh -c "[ \$(grep -c '^MapNotify' '$WORK/dialog-events.log') -gt $2 ]"
}

offset=$(fake_offset "2025-06-02 07:59:52")
FAKE_OFFSET=$offset run_program
main=$(main_window) || fail "no window appeared"
dialog=$(find_alarm_dialog "$main") || fail "no alarm dialog at 8:00"

# Minimised by the window manager, the dialog comes back and the alarm stays
# out: the clock does not count to tomorrow's 8:00 (23:59:xx).
xdotool windowminimize "$dialog"
wait_for 20 sh -c "xwininfo -id $dialog | grep -q IsViewable" || fail "the minimised alarm dialog did not come back"
"$PROGRAM" --next --json | grep -q '"ringing":true,' || fail "minimising the dialog closed the alarm ($("$PROGRAM" --next --json))"
case $(title_of "$main") in 23:59:*) fail "minimising the dialog closed the alarm ($(title_of "$main"))" ;; esac

# From here on every map of the dialog is a new ring.
xev -id "$dialog" -event structure >"$WORK/dialog-events.log" 2>&1 &
PIDS+=($!)
sleep 0.5 # xev gives no sign once it listens
unmaps=0

# The 8:01 alarm falls due while the first dialog is still out, and some
# ticks go by: the faked clock runs at the real one's pace.
sleep_until_faked "$offset" "2025-06-02 08:01:05"
[ "$(maps)" = 0 ] || fail "another alarm was shown while the first dialog was out"
close_dialog "$dialog"
rings_again 30 0 || fail "the second 8:00 alarm did not ring after the first was closed"
close_dialog "$dialog"
rings_again 30 1 || fail "the 8:01 alarm, due while a dialog was out, did not ring"
close_dialog "$dialog"
rings_again 30 2 && fail "an alarm rang twice"
end_program TERM
echo "PASS"
