#!/usr/bin/env bash
# While another program's window has the focus, an alarm with a picture
# falls due: its dialog appears centred on the screen, above that window and
# active; with the aggressive option it takes the front back within a second
# when the other window is activated again; after Close the other window is
# active again.
# usage: alarm_dialog.sh ZELK_ALARM FOREGROUND_PROBE (whose "other" mode is
# the other program: a plain window of its own)
# Close is found by its accessible name, as a screen reader finds it.
PROBE=${2:?usage: $0 ZELK_ALARM FOREGROUND_PROBE}
source "$(dirname "$0")/lib.sh"

start_x
start_wm
start_atspi
settings_from stretch AlarmAgressive=1 Alarm.1/Picture=@DATA@/pictures/sample.png

QT_QPA_PLATFORM=xcb "$PROBE" other >"$WORK/other.log" 2>&1 &
PIDS+=($!)
wait_for 100 sh -c "xdotool search --onlyvisible --name '^probe-other$' | grep -q ." ||
    fail "the other program's window did not show"
other=$(xdotool search --onlyvisible --name '^probe-other$' | head -n 1)

FAKE_START="2025-06-02 07:59:52" run_program
main=$(main_window) || fail "no window appeared"
xdotool windowactivate "$other"
wait_for 50 active_is "$other" || fail "the other window cannot be activated"

dialog=$(find_alarm_dialog "$main") || fail "the alarm dialog did not appear"
wait_for 30 active_is "$dialog" || fail "the dialog did not become the active window"
xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the dialog does not stay above other windows"

# The first showing is centred on the whole primary screen (1280 x 1024).
window_origin "$dialog"
[ "$X" = $(((1280 - WIDTH) / 2)) ] && [ "$Y" = $(((1024 - HEIGHT) / 2)) ] ||
    fail "the dialog stands at $X,$Y (${WIDTH}x$HEIGHT), not centred"

# Aggressive: the other window gets the focus, the dialog takes it back.
xdotool windowactivate "$other"
# The activation's way through the window manager, which nothing outside can
# wait for: the dialog may take the front back at any moment after it.
sleep 0.1
wait_for 10 active_is "$dialog" ||
    fail "the aggressive dialog did not come back to the front within a second"

click_control Close push_button "Zelk Alarm"
wait_for 50 gone "$dialog" || fail "Close did not close the dialog"
wait_for 30 active_is "$other" ||
    fail "the other window is not active again after Close"
end_program TERM
echo "PASS"
