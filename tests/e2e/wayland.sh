#!/usr/bin/env bash
# Natively under a tiling Wayland compositor (sway), the alarm dialog and the
# "While you were away" notice float at their own size instead of being
# tiled over half the screen, and the notice of many missed alarms stays on
# the screen, Close included.
#
# The wall clock is faked through a file, so that the test can move it on a
# long way at once, as a computer waking from sleep sees it.
source "$(dirname "$0")/lib.sh"
need jq

can_fake_time "the whole test" || skip "it needs a faked time"
start_sway

# An alarm at 8:00 with a message of several lines, and 150 more from 8:01
# on that the jump to 11:00 passes over.
{
    echo "[Application]"
    echo "WaitTime=0"
    echo "AlarmCount=151"
    echo "[Alarm.1]"
    echo "StartHour=8"
    echo "StartMinute=0"
    echo "Repeating=0"
    echo "Message=Take the blue pills with a glass of water, then the white one after lunch, and call back"
    for i in $(seq 1 150); do
        echo "[Alarm.$((i + 1))]"
        echo "StartHour=$((8 + i / 60))"
        echo "StartMinute=$((i % 60))"
        echo "Repeating=0"
        echo "Message=Missed alarm $i"
    done
} | write_settings

FAKE_FILE=$WORK/faketime FAKE_START="2025-06-02 07:59:57" run_program QT_QPA_PLATFORM=wayland --

# floating WINDOW_JSON: true when sway floats the window.
floating() {
    [ "$(jq -r .floating <<<"$1")" = true ]
}

# Sets W and H to the window's own size, and BOTTOM and RIGHT to the outer
# edges of what sway draws for it (its title bar and border included).
measure() {
    W=$(jq .window_rect.width <<<"$1")
    H=$(jq .window_rect.height <<<"$1")
    RIGHT=$(jq '.rect.x + .rect.width' <<<"$1")
    BOTTOM=$(jq '.rect.y + .rect.height' <<<"$1")
}

# sway_shows TITLE: sway has a window of that title.
sway_shows() {
    [ -n "$(sway_window "$1")" ]
}

wait_for 300 sway_shows "Zelk Alarm" || fail "no alarm dialog at 8:00"
sleep 0.5 # sway may lay a new window out once more, and says nothing of it
dialog=$(sway_window "Zelk Alarm")
floating "$dialog" || fail "sway tiles the alarm dialog: $dialog"
measure "$dialog"
# The picture (484 x 381) at its own size, with the message's lines above it.
[ "$W" -ge 497 ] && [ "$W" -lt 640 ] && [ "$H" -gt 451 ] && [ "$H" -lt 640 ] ||
    fail "the alarm dialog is $W x $H, not sized for its picture and message"
[ "$RIGHT" -le 1280 ] && [ "$BOTTOM" -le 1024 ] || fail "the alarm dialog reaches past the screen: $dialog"

"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not close the alarm dialog"
wait_for 100 sh -c "$(declare -f sway_window sway_shows); ! sway_shows 'Zelk Alarm'" ||
    fail "the alarm dialog stayed after --dismiss"

# The computer wakes at 11:00: the 150 alarms it slept through are listed in
# one notice.
echo "@2025-06-02 11:00:00" >"$WORK/faketime"
wait_for 300 sway_shows "While you were away" || fail "no \"While you were away\" notice after the jump to 11:00"
sleep 0.5 # as above
notice=$(sway_window "While you were away")
floating "$notice" || fail "sway tiles the notice: $notice"
measure "$notice"
[ "$RIGHT" -le 1280 ] && [ "$BOTTOM" -le 1024 ] || fail "the notice reaches past the screen, Close with it: $notice"
[ "$H" -gt 500 ] || fail "the notice of 150 alarms is only $H pixels high"

kill -0 "$APP" || fail "the program ended"
end_program TERM
echo "PASS"
