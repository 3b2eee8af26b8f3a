#!/usr/bin/env bash
# A start right after --quit (a session restart, autostart racing a quit)
# finds the lock of a copy that is still saving: it waits for that copy to
# end and then runs, instead of ending with nothing running. Rounds with a
# large file (the save takes a while) and a small one, and starts at once
# and a moment after the quit. A start while a copy runs still brings that
# copy forward and ends.
# usage: restart_after_quit.sh ZELK_ALARM [ALARMS]
source "$(dirname "$0")/lib.sh"
ALARMS=${2:-30000}

start_x
start_wm

settings_with() {
    mkdir -p "$SETTINGS_DIR"
    awk -v n="$1" 'BEGIN {
        printf "[Application]\r\nAlarmCount=%d\r\n", n
        for (i = 1; i <= n; i++)
            printf "[Alarm.%d]\r\nStartHour=%d\r\nRepeating=0\r\nMessage=Alarm %d\r\n", i, i % 24, i
    }' >"$SETTINGS"
}

# A copy answers requests once its window shows; --list alone may have read
# the file.
serving() {
    main_window >/dev/null && wait_for 300 listed "$1"
}

run_program
serving 1 || fail "the first copy did not start"
for case in "$ALARMS 0.1" "$ALARMS 0" "3 0.1" "3 0.02"; do
    set -- $case
    alarms=$1 pause=$2
    "$PROGRAM" --quit || fail "--quit failed"
    wait_gone "$APP" 300 || fail "the copy did not end after --quit"
    wait "$APP" 2>/dev/null
    settings_with "$alarms"
    run_program
    first=$APP
    serving "$alarms" || fail "no copy runs after the restart with $alarms alarms"

    # Now the restart that races the quit.
    "$PROGRAM" --quit || fail "--quit failed ($alarms alarms)"
    sleep "$pause"
    run_program
    serving "$alarms" ||
        fail "a start $pause s after --quit left nothing running ($alarms alarms): $(tail -n 3 "$WORK/program.log")"
    kill -0 "$APP" 2>/dev/null || fail "the start $pause s after --quit ended ($alarms alarms)"
    wait_gone "$first" 100 || fail "the quit copy is still running"
done

# A start while a copy runs brings it forward and ends with status 0.
running=$APP
run_program
wait_gone "$APP" 100 || fail "a second start beside a running copy did not end"
wait "$APP"
status=$?
[ "$status" = 0 ] || fail "a second start beside a running copy ended with status $status"
kill -0 "$running" 2>/dev/null || fail "the running copy ended"
echo "PASS"
