#!/usr/bin/env bash
# A start with something to report (the last run could not save as it
# ended) and a file large enough that its alarms are still being read as
# the window shows: the report's box holds nothing up. While it is open the
# clock answers the command line, the alarm due ten seconds after the start
# rings, and --quit ends the program.
source "$(dirname "$0")/lib.sh"

start_x
start_wm

# The note the last run left, as it leaves it.
mkdir -p "$HOME/.local/state/zelk-alarm"
echo "When Zelk Alarm last ended, it could not save its settings: Cannot create file \"/nowhere/Settings.ini\"" \
    >"$HOME/.local/state/zelk-alarm/save-failed.txt"
# 2,000 alarms: the one at 8:00, and the rest in the evening.
count=2000
{
    printf '[Application]\nWaitTime=0\nAlarmCount=%d\n' "$count"
    printf '[Alarm.1]\nStartHour=8\nStartMinute=0\nRepeating=0\nMessage=Tea is ready\n'
    for ((i = 2; i <= count; i++)); do
        printf '[Alarm.%d]\nStartHour=%d\nStartMinute=%d\nRepeating=0\nMessage=Evening alarm %d\n' \
            "$i" $((18 + i % 5)) $((i % 60)) "$i"
    done
} | write_settings

can_fake_time "the whole test" || exit 77
FAKE_START="2025-06-02 07:59:50" run_program

# The report's box is up, and stays up through what follows.
report=$(find_window '^Zelk Alarm$' "$APP" "" 100) || fail "the note from the last run was not reported"
# Answered at once, with the alarms read.
next=$(timeout 5 "$PROGRAM" --next) || fail "--next did not answer while the report was open"
grep -q 'Tea is ready$' <<<"$next" || fail "--next with the report open named no alarm: '$next'"

# The alarm dialog: a window titled so other than the report.
alarm_dialog() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$APP" 2>/dev/null); do
        [ "$w" != "$report" ] && [ "$(title_of "$w" 2>/dev/null)" = "Zelk Alarm" ] && return 0
    done
    return 1
}
wait_for 200 ringing "Tea is ready" ||
    fail "the 8:00 alarm did not ring while the report was open (--next: $("$PROGRAM" --next --json))"
wait_for 50 alarm_dialog || fail "no alarm dialog while the report was open"
xwininfo -id "$report" | grep -q IsViewable || fail "the report went before it was closed"

timeout 40 "$PROGRAM" --quit || fail "--quit did not end the program while the report was open"
wait_gone "$APP" 100 || fail "the program did not end after --quit"
echo "PASS"
