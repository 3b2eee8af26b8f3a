#!/usr/bin/env bash
# A second start ends at once and leaves the first copy running; after the
# first copy is killed, a new start is not blocked by what it left behind;
# another settings folder runs a copy of its own.
source "$(dirname "$0")/lib.sh"

start_x
start_wm

run_program
first=$APP
main_window >/dev/null || fail "the first copy shows no window"

run_program
second=$APP
wait_gone "$second" 100 || fail "the second copy is still running"
wait "$second"
status=$?
[ "$status" = 0 ] || fail "the second copy ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

# Another settings folder: independent.
XDG_CONFIG_HOME=$WORK/other-config run_program
other=$APP
main_window "$other" >/dev/null || fail "a copy with another settings folder did not start"
end_program TERM "$other"

kill -KILL "$first"
wait "$first" 2>/dev/null
run_program
third=$APP
main_window "$third" >/dev/null || fail "a start after the first copy was killed shows no window"
end_program TERM "$third"
echo "PASS"
