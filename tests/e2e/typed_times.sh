#!/usr/bin/env bash
# Times typed with real keys into a new alarm's Start field, however the
# field was entered (all of it selected, the caret at its end after a
# Backspace, the caret in its minutes), are the alarm's times; a text that
# is not a time is refused by Save with a message, and nothing is saved.
# The field is reached by the keyboard: Insert opens the editor with the
# focus in Start.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from no_alarms

run_program
main=$(main_window) || fail "no window appeared"
timeout 10 "$PROGRAM" --preferences >>"$WORK/request.log" 2>&1 || fail "--preferences was refused"
prefs=$(find_window '^Zelk Alarm Preferences$') || fail "the preferences did not open"
wait_for 50 active_is "$prefs" || fail "the preferences are not the active window"

# add_alarm KEYS... TEXT: Insert, the keys in Start, the text typed, Alt+S;
# waits for the alarm to be listed when the text is a time.
add_alarm() {
    local text=${*: -1} count
    count=$("$PROGRAM" --list | wc -l)
    xdotool key --delay 50 Insert
    # The editor opens and puts the focus into Start, which nothing outside
    # can see without a screen reader's bus.
    sleep 0.3
    [ $# -gt 1 ] && xdotool key --delay 50 "${@:1:$#-1}"
    xdotool type --delay 80 "$text"
    xdotool key alt+s
    [[ $text =~ ^[0-9:]+$ ]] || return 0
    wait_for 50 listed $((count + 1)) || fail "Save did not add the alarm typed as $text"
}

add_alarm ctrl+a 0730
add_alarm End BackSpace 7:45
add_alarm Right 6:05
add_alarm ctrl+a 2130

# four_alarms: the list holds the four times typed, and nothing else.
four_alarms() {
    local list times
    list=$(timeout 10 "$PROGRAM" --list) || fail "--list failed"
    times=$(echo "$list" | grep -o 'At [0-9:apm]*' | sort | tr '\n' ' ')
    [ "$times" = "At 6:05am At 7:30am At 7:45am At 9:30pm " ] || fail "the alarms are: $list"
    [ "$(echo "$list" | wc -l)" = 4 ] || fail "more alarms than the four typed: $list"
}
four_alarms

# Refused: the report opens over the preferences; Return closes it, and
# Escape leaves the new alarm, which was not saved.
add_alarm ctrl+a 7x
report=$(find_window '^Zelk Alarm$' "$APP" "$main" 50) || fail "Save did not refuse a text that is not a time"
active_is "$report" || fail "the report is not the active window"
xdotool key Return
wait_for 50 gone "$report" || fail "the report did not close"
xdotool key Escape
sleep 0.5 # what is tested: nothing is saved as the editor is left
four_alarms

end_program TERM
echo "PASS"
