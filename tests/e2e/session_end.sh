#!/usr/bin/env bash
# The end of the session (SIGTERM, SIGINT, SIGHUP) saves the settings like
# the Exit command (what changed, or the whole state on a first run), also
# while the preferences dialog or an alarm dialog is open; the windows'
# titles are exactly their own texts.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
start_atspi

saved_clock() {
    grep -q $'^\\[Clock\\]\r$' "$SETTINGS" 2>/dev/null
}

# The preferences dialog, opened with the button beside the status text
# (found by its accessible name).
rm -f "$SETTINGS"
run_program
main_window >/dev/null || fail "no window appeared"
click_control Preferences push_button "Zelk Alarm"
find_window '^Zelk Alarm Preferences$' >/dev/null ||
    fail "no window titled exactly \"Zelk Alarm Preferences\" (titles: $(for x in $(xdotool search --onlyvisible --pid "$APP"); do title_of "$x"; done | tr '\n' '|'))"
end_program TERM
saved_clock || fail "SIGTERM with the preferences open saved nothing"
grep -q $'^AlarmCount=1\r$' "$SETTINGS" || fail "the first-run alarm was not saved"

# An alarm dialog, due some seconds after the start (the first tick only chooses
# the alarm, so one due before it would be moved on unrung).
if can_fake_time "SIGINT with an alarm dialog open"; then
    settings_from wake_up
    FAKE_START="2025-06-02 07:59:52" run_program
    main=$(main_window) || fail "no window appeared"
    find_alarm_dialog "$main" >/dev/null || fail "the alarm dialog did not appear"
    # Something to save: the clock window moved just before the end.
    xdotool windowmove --sync "$main" 300 200
    # The move reaches the program as an event of the window system, whose
    # taking in nothing outside can see.
    sleep 0.3
    end_program INT
    saved_clock || fail "SIGINT with the alarm dialog open saved nothing"
    grep -q $'^Message=Wake up\r$' "$SETTINGS" || fail "the alarm was not saved"
fi

# SIGHUP with nothing open.
rm -f "$SETTINGS"
run_program
main_window >/dev/null || fail "no window appeared"
end_program HUP
saved_clock || fail "SIGHUP saved nothing"
echo "PASS"
