#!/usr/bin/env bash
# A save that fails at the end of the session holds nothing up: the program
# says so on standard error and ends at once, also when a second signal or a
# second start comes meanwhile (this used to crash it), the old file stays
# whole, and the next start reports the failure in a window. A save that
# fails while it runs is tried again by itself.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
run_program
main_window >/dev/null || fail "no window appeared"

# The settings folder gives way to a file: nothing can be written there.
rm -rf "$SETTINGS_DIR"
: >"$SETTINGS_DIR"
kill -TERM "$APP"
kill -TERM "$APP" 2>/dev/null
"$PROGRAM" >>"$WORK/second.log" 2>&1 &
second=$!
PIDS+=($second)
wait_gone "$APP" 100 || fail "the program did not end after SIGTERM with a failing save"
wait "$APP"
status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
grep -q 'Cannot create file' "$WORK/program.log" || fail "the failed save was not told on standard error"
# The second start either asked the ending copy to come forward and ended,
# or came after it and runs on its own: it is ended here.
kill -TERM "$second" 2>/dev/null
wait_gone "$second" 100 || fail "a second start during the shutdown hangs"
note=$HOME/.local/state/zelk-alarm/save-failed.txt
[ -s "$note" ] || fail "the failure was not kept for the next start"

# The next start tells the user.
rm -f "$SETTINGS_DIR"
run_program
main=$(main_window) || fail "no window appeared at the next start"
report=$(find_window "" "$APP" "$main" 100) || fail "the next start did not report the failed save"
[ ! -e "$note" ] || fail "the report was kept for yet another start"

# A save that fails while the program runs is tried again by itself: once
# the folder is back, the change is written with nothing else happening,
# and the failure is reported once.
shown() { xdotool search --onlyvisible --pid "$APP" 2>/dev/null | wc -l; }
before=$(shown)
rmdir "$SETTINGS_DIR" && : >"$SETTINGS_DIR" || fail "could not put a file in the settings folder's place"
xdotool windowmove "$main" 210 160
wait_for 100 sh -c "[ \$(xdotool search --onlyvisible --pid $APP 2>/dev/null | wc -l) -gt $before ]" ||
    fail "the failed save was not reported"
sleep 3 # a try again meanwhile fails too, silently
[ "$(shown)" = $((before + 1)) ] || fail "a try again was reported again"
rm -f "$SETTINGS_DIR" && mkdir "$SETTINGS_DIR"
wait_for 150 sh -c "grep -q '^Left=' '$SETTINGS' 2>/dev/null" || fail "the failed save was not tried again within 15 s"
[ "$(shown)" = $((before + 1)) ] || fail "the try again that succeeded said something"
end_program TERM
echo "PASS"
