#!/usr/bin/env bash
# Snooze in the alarm dialog rings the alarm again after the option's
# minutes (one here, with the clock run ten times as fast), and Cancel Snooze
# in the clock window's menu stops that. The Snooze button is found by its
# accessible name and clicked; the menu is opened from the keyboard and its
# item chosen by its mnemonic.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
start_atspi
settings_from wake_up WaitTime=0 Snooze=1

# Clicked once it can be used: it is greyed until the dialog's first tick.
click_snooze() {
    click_control Snooze push_button "Zelk Alarm"
}

FAKE_START="2025-06-02 07:59:50 x10" FAKE_MONOTONIC=1 run_program
main=$(main_window) || fail "no window appeared"
dialog=$(find_alarm_dialog "$main") || fail "the alarm did not ring"
click_snooze
wait_for 30 gone "$dialog" || fail "Snooze did not close the dialog"
# A minute later, six seconds here, it rings again.
dialog=$(find_window '^Zelk Alarm$' "$APP" "$main" 150) || fail "the snoozed alarm did not ring again"

# Snoozed once more, then cancelled from the menu: nothing rings.
click_snooze
wait_for 30 gone "$dialog" || fail "Snooze did not close the dialog"
[[ $("$PROGRAM" --next) =~ ^2025-06-02T08:0[1-4] ]] || fail "the second Snooze did not snooze"
open_menu "$main"
xdotool key c # Minimize, Restore, Reset Alarm, _Cancel Snooze
cancelled() {
    [[ $("$PROGRAM" --next) =~ ^2025-06-03T08:00:00 ]]
}
wait_for 10 cancelled || fail "Cancel Snooze left the snooze"
find_window '^Zelk Alarm$' "$APP" "$main" 150 >/dev/null && fail "the cancelled snooze rang"
end_program TERM
echo "PASS"
