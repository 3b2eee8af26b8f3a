#!/usr/bin/env bash
# A status bar asks --next every second; several of them, against a large
# file, must not spoil the save the program makes as it ends: the window's
# last place and every alarm are in the file after --quit, no save fails,
# no poller sees an error, and nothing is left beside the file. Run for
# several rounds, each with the window moved just before the end. --quit
# returns once the program has saved and ended: right then the file holds
# the window's new place, and a hand edit made next is neither taken for
# another program's change nor written over.
#
# First, without a running copy: --next and --list only read the file, and
# leave a save's temporary file beside it alone (it may be the half-written
# save of a copy that is ending); the running copy clears old ones only.
# usage: quit_with_pollers.sh ZELK_ALARM [ROUNDS] [ALARMS]
source "$(dirname "$0")/lib.sh"
ROUNDS=${2:-4}
ALARMS=${3:-50000}
POLLER_COUNT=${POLLER_COUNT:-4}

start_x
start_wm

# ALARMS single alarms, each with its own section, and the clock's place.
mkdir -p "$SETTINGS_DIR"
awk -v n="$ALARMS" 'BEGIN {
    printf "[Application]\r\nAlarmCount=%d\r\n", n
    for (i = 1; i <= n; i++) printf "Alarm%dOn=1\r\n", i
    for (i = 1; i <= n; i++)
        printf "[Alarm.%d]\r\nStartHour=%d\r\nStartMinute=%d\r\nRepeating=0\r\nMessage=Alarm %d\r\nShowDialog=0\r\n",
            i, i % 24, i % 60, i
    printf "[Clock]\r\nLeft=100\r\nTop=100\r\n"
}' >"$SETTINGS"

# A save under way, as far as a reader can tell, and one killed long ago.
for name in Settings.ini.saving Settings.ini.saving-0123456789ab; do
    printf '[Application]\r\nAlarmC' >"$SETTINGS_DIR/$name"
done
touch -d '2 days ago' "$SETTINGS_DIR/Settings.ini.saving"
"$PROGRAM" --next >/dev/null || fail "--next without a running copy failed"
"$PROGRAM" --list >/dev/null || fail "--list without a running copy failed"
[ -e "$SETTINGS_DIR/Settings.ini.saving" ] && [ -e "$SETTINGS_DIR/Settings.ini.saving-0123456789ab" ] ||
    fail "reading the file removed what stood beside it: $(ls -A "$SETTINGS_DIR" | tr '\n' ' ')"
run_program
main_window >/dev/null || fail "no window appeared"
[ ! -e "$SETTINGS_DIR/Settings.ini.saving" ] || fail "the running copy kept an old save's leftover"
[ -e "$SETTINGS_DIR/Settings.ini.saving-0123456789ab" ] || fail "the running copy removed a young save's file"
end_program TERM
rm "$SETTINGS_DIR/Settings.ini.saving-0123456789ab"

POLLERS=()
start_pollers() {
    local i
    for i in $(seq "$POLLER_COUNT"); do
        (while :; do "$PROGRAM" --next >/dev/null 2>>"$WORK/pollers.log"; done) &
        POLLERS+=($!)
        PIDS+=($!)
    done
}
stop_pollers() {
    local p
    for p in "${POLLERS[@]}"; do
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    POLLERS=()
}

for round in $(seq "$ROUNDS"); do
    run_program
    w=$(main_window) || fail "round $round: no window appeared"
    # Every alarm is read once --list answers with all of them.
    wait_for 300 sh -c "[ \$(\"$PROGRAM\" --list | wc -l) = $ALARMS ]" ||
        fail "round $round: the running copy does not list $ALARMS alarms"
    start_pollers
    sleep 1 # what is tested: the pollers at work for a while, then the end
    left=$((200 + 10 * round)) top=$((150 + 10 * round))
    xdotool windowmove --sync "$w" "$left" "$top"
    moved_to() {
        window_origin "$w" && [ "$X" -ge "$left" ] && [ "$X" -le $((left + 20)) ]
    }
    wait_for 50 moved_to || fail "round $round: the window did not move"
    "$PROGRAM" --quit || fail "round $round: --quit failed"
    # Looked at before anything else, with no wait: a save of this many
    # alarms takes a while.
    ended "$APP" || fail "round $round: the program still ran when --quit returned"
    # The window's place may have been saved frame and all; its left edge
    # is at most the frame's width from where it was moved.
    saved_left=$(tr -d '\r' <"$SETTINGS" | awk -F= '$1 == "Left" { print $2 }')
    [ -n "$saved_left" ] && [ "$saved_left" -le "$left" ] && [ "$saved_left" -ge $((left - 20)) ] ||
        fail "round $round: the window's move was not saved when --quit returned (Left=$saved_left, moved to $left)"
    edited="Message=Edited after round $round"
    sed -E -i "s/^Message=(Alarm 1|Edited after round [0-9]+)\r\$/$edited\r/" "$SETTINGS"
    wait_gone "$APP" 300 || fail "round $round: the program did not end after --quit"
    wait "$APP" 2>/dev/null
    stop_pollers
    [ ! -s "$WORK/pollers.log" ] || fail "round $round: a poller saw: $(sort -u "$WORK/pollers.log" | head -n 3)"
    ! grep -q 'Cannot create file' "$WORK/program.log" ||
        fail "round $round: a save failed: $(grep 'Cannot create file' "$WORK/program.log" | head -n 1)"
    grep -q "^$edited"$'\r$' "$SETTINGS" || fail "round $round: the edit made after --quit was lost"
    grep -q $'^AlarmCount='"$ALARMS"$'\r$' "$SETTINGS" || fail "round $round: the alarm count was lost"
    [ "$(grep -c '^\[Alarm\.' "$SETTINGS")" = "$ALARMS" ] || fail "round $round: alarm sections were lost"
    [ "$(ls -A "$SETTINGS_DIR")" = Settings.ini ] ||
        fail "round $round: left beside the file: $(ls -A "$SETTINGS_DIR" | tr '\n' ' ')"
done
echo "PASS"
