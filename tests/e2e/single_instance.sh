#!/usr/bin/env bash
# A second start ends at once and leaves the first copy running; after the
# first copy is killed, a new start is not blocked by what it left behind;
# another settings folder runs a copy of its own; a lock in a folder others
# can write to is never used.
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

# No XDG_RUNTIME_DIR, and the temporary folder's runtime-USER (Qt's default)
# and zelk-alarm-UID (the program's own) made open to all by someone else,
# who planted a copy of the running copy's live lock in the latter: the lock
# is not believed, the program starts unguarded and says so.
tmp=$WORK/tmp
mkdir -m 1777 "$tmp"
for folder in "$tmp/runtime-$(id -un)" "$tmp/zelk-alarm-$(id -u)"; do
    mkdir "$folder" && chmod 777 "$folder" || fail "cannot make $folder"
    [ "$(id -u)" != 0 ] || chown 65534:65534 "$folder"
done
lock=$(ls "$XDG_RUNTIME_DIR"/zelk-alarm-*.lock) || fail "the first copy holds no lock in XDG_RUNTIME_DIR"
cp "$lock" "$tmp/zelk-alarm-$(id -u)/"
run_program XDG_RUNTIME_DIR= TMPDIR="$tmp" --
unguarded=$APP
main_window "$unguarded" >/dev/null || fail "a lock planted in a folder open to all kept the program from starting"
grep -q "zelk-alarm: no safe place for the lock.*zelk-alarm-$(id -u) .*this copy runs without it" "$WORK/program.log" ||
    fail "the program did not say that it runs without the lock"
end_program TERM "$unguarded"

kill -KILL "$first"
wait "$first" 2>/dev/null
run_program
third=$APP
main_window "$third" >/dev/null || fail "a start after the first copy was killed shows no window"
end_program TERM "$third"
echo "PASS"
