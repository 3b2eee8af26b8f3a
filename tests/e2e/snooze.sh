#!/usr/bin/env bash
# Snooze in the alarm dialog rings the alarm again after the option's
# minutes (one here, with the clock run ten times as fast), and Cancel Snooze
# in the clock window's menu stops that.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
write_settings <<'INI'
[Application]
WaitTime=0
Snooze=1
AlarmCount=1
[Alarm.1]
StartHour=8
StartMinute=0
Repeating=0
Message=Wake up
INI

# Snooze stands left of Close.
click_snooze() {
    sleep 0.5 # held until the dialog's first tick
    window_origin "$1" || return 1
    xdotool mousemove $((X + WIDTH - 139)) $((Y + HEIGHT - 18)) click 1
}

gone() {
    ! xdotool search --onlyvisible --pid "$APP" | grep -qx "$1"
}

FAKE_START="2025-06-02 07:59:50 x10" FAKE_MONOTONIC=1 run_program
main=$(main_window) || fail "no window appeared"
dialog=$(find_alarm_dialog "$main") || fail "the alarm did not ring"
click_snooze "$dialog"
wait_for 30 gone "$dialog" || fail "Snooze did not close the dialog"
# A minute later, six seconds here, it rings again.
dialog=$(find_window '^Zelk Alarm$' "$APP" "$main" 150) || fail "the snoozed alarm did not ring again"

# Snoozed once more, then cancelled from the menu: nothing rings.
click_snooze "$dialog"
wait_for 30 gone "$dialog" || fail "Snooze did not close the dialog"
[[ $("$PROGRAM" --next) =~ ^2025-06-02T08:0[1-4] ]] || fail "the second Snooze did not snooze"
window_origin "$main"
xdotool mousemove $((X + 20)) $((Y + 14)) click 3
sleep 0.5
# Minimize, (Restore greyed), Reset Alarm, Cancel Snooze.
xdotool key Down Down Down Return
sleep 0.5
[[ $("$PROGRAM" --next) =~ ^2025-06-03T08:00:00 ]] || fail "Cancel Snooze left the snooze"
find_window '^Zelk Alarm$' "$APP" "$main" 150 >/dev/null && fail "the cancelled snooze rang"
end_program TERM
echo "PASS"
