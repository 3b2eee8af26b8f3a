#!/usr/bin/env bash
# The settings file follows every change within about two seconds, so that
# nothing is lost when the display closes under the program (Qt then ends
# the process at once, as at many X11 log-outs); nothing is written while
# nothing changes.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from stand_up
written=$(stat -c %y "$SETTINGS")

run_program
w=$(main_window) || fail "no window appeared"
sleep 3 # what is tested: nothing is written meanwhile
[ "$(stat -c %y "$SETTINGS")" = "$written" ] || fail "the file was written at start, with nothing changed"

# The user moves the window: the file has its new place soon after.
moved() {
    grep -q $'^Left=' "$SETTINGS" && ! grep -q $'^Left=551\r$' "$SETTINGS"
}
xdotool windowmove "$w" 200 150
wait_for 40 moved || fail "the window's new place was not saved within 4 s"
grep -q $'^Message=Stand-up\r$' "$SETTINGS" || fail "the save lost the alarm"

# The display goes away under the program: it ends, and what was saved stays.
kill -KILL "${PIDS[0]}"
wait_gone "$APP" 100 || fail "the program did not end when the display went"
saved=$(cat "$SETTINGS")
grep -q $'^\\[Clock\\]\r$' "$SETTINGS" && moved || fail "the moved window's place was lost: $saved"
echo "PASS"
