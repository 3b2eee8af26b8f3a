#!/usr/bin/env bash
# The preferences asked for from the command line while an alarm dialog
# shows: the dialog keeps the front and the keyboard (a Return still closes
# it), and the preferences open, active, once it has closed.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from stretch

FAKE_START="2025-06-02 07:59:56" run_program
main=$(main_window) || fail "no window appeared"
dialog=$(find_alarm_dialog "$main") || fail "the alarm dialog did not appear"
wait_for 30 active_is "$dialog" || fail "the dialog did not become the active window"

timeout 10 "$PROGRAM" --preferences >>"$WORK/request.log" 2>&1 || fail "--preferences was refused"
# What is tested: nothing takes the front within the time a window takes
# to map and be activated.
sleep 1.5
active_is "$dialog" || fail "the dialog lost the focus to $(title_of "$(($(active_window)))")"
find_window 'Preferences' "$APP" "" 1 >/dev/null && fail "the preferences opened over the ringing alarm"

# Return is the dialog's: it closes the alarm.
xdotool key Return
wait_for 50 gone "$dialog" || fail "Return did not close the dialog"
[[ $("$PROGRAM" --next) =~ ^2025-06-03T08:00:00 ]] || fail "the alarm did not move on to the next day"
prefs=$(find_window '^Zelk Alarm Preferences$' "$APP" "" 50) || fail "the preferences did not open after the dialog closed"
wait_for 30 active_is "$prefs" || fail "the preferences are not the active window"
end_program TERM
echo "PASS"
