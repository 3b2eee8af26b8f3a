#!/usr/bin/env bash
# Natively under sway, what the README says of the focus. An alarm dialog
# that rings while the program's own window has the focus takes it and
# floats above the others; while another program's window has the focus the
# dialog floats above that window, and once the user has gone back to that
# window Aggressive does not take the focus back; over another program's
# full-screen window it is not shown at all (sway's popup_during_fullscreen,
# "smart" by default, shows only that program's own dialogs there), and the
# full-screen window keeps the focus; the dialog shows once it leaves full
# screen.
#
# The wall clock is faked through a file, so that each alarm comes without
# waiting for it.
#
# usage: wayland_focus.sh PATH_TO_ZELK_ALARM PATH_TO_FOREGROUND_PROBE
source "$(dirname "$0")/lib.sh"
PROBE=${2:?usage: $0 PATH_TO_ZELK_ALARM PATH_TO_FOREGROUND_PROBE}
need jq

can_fake_time "the whole test" || skip "it needs a faked time"
start_sway

# sway_state TITLE: the window's focused, visible and fullscreen_mode, one
# line of JSON.
sway_state() {
    swaymsg -t get_tree | jq -c --arg title "$1" \
        '[recurse(.nodes[]?, .floating_nodes[]?) | select(.name == $title)
          | {focused, visible, fullscreen_mode, floating: (.type == "floating_con")}] | first // empty'
}
is() {
    [ "$(sway_state "$1" | jq -r ".$2")" = "$3" ]
}
dismiss() {
    "$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not close the alarm dialog"
    wait_for 100 sh -c "! swaymsg -t get_tree | grep -q '\"Zelk Alarm\"'" || fail "the alarm dialog stayed after --dismiss"
}

write_settings <<INI
[Application]
WaitTime=0
AlarmInFront=1
AlarmAgressive=1
AlarmCount=3
[Alarm.1]
StartHour=8
StartMinute=0
Repeating=0
Message=Stand up and stretch
[Alarm.2]
StartHour=8
StartMinute=1
Repeating=0
Message=Drink some water
[Alarm.3]
StartHour=8
StartMinute=2
Repeating=0
Message=Look out of the window
INI

# rings_at INSTANT: the faked clock jumps to just before a ring; the dialog
# is then there (shown or not).
rings_at() {
    echo "@$1" >"$WORK/faketime"
    wait_for 200 sh -c "swaymsg -t get_tree | grep -q '\"Zelk Alarm\"'" || fail "no alarm dialog after $1"
    sleep 1.5 # sway may lay a new window out once more
}

# Another program's window, and the program's own clock window after it,
# which has the focus then as a new window does.
QT_QPA_PLATFORM=wayland "$PROBE" other >"$WORK/probe.log" 2>&1 &
PIDS+=($!)
wait_for 100 sh -c "swaymsg -t get_tree | grep -q '\"probe-other\"'" || fail "the other window did not appear"
FAKE_FILE=$WORK/faketime FAKE_START="2025-06-02 07:00:00" run_program QT_QPA_PLATFORM=wayland --
wait_for 100 sh -c "swaymsg -t get_tree | jq -e '[recurse(.nodes[]?, .floating_nodes[]?) | select(.focused) | .name | test(\"^[0-9]+:[0-9]+\")] | any' >/dev/null" ||
    fail "the clock window does not have the focus"

rings_at "2025-06-02 07:59:58"
is "Zelk Alarm" visible true || fail "the alarm dialog is not shown: $(sway_state "Zelk Alarm")"
is "Zelk Alarm" floating true || fail "the alarm dialog does not float"
is "Zelk Alarm" focused true || fail "over the program's own window the alarm dialog did not take the focus: $(sway_state "Zelk Alarm")"
dismiss

# Another program's window has the focus.
swaymsg '[title="^probe-other$"] focus' >/dev/null
wait_for 50 is probe-other focused true || fail "the other window does not have the focus"
rings_at "2025-06-02 08:00:58"
is "Zelk Alarm" visible true || fail "the alarm dialog is not shown over the other window: $(sway_state "Zelk Alarm")"
is "Zelk Alarm" floating true || fail "the alarm dialog does not float"
# Whether sway gives it the focus then varies from run to run; once the
# user goes back to the other window, Aggressive (every 250 ms) does not
# take it back.
swaymsg '[title="^probe-other$"] focus' >/dev/null
wait_for 30 is probe-other focused true || fail "the other window did not take the focus back"
sleep 2
is probe-other focused true || fail "the alarm dialog took the focus back: $(sway_state "Zelk Alarm")"
is "Zelk Alarm" visible true || fail "the alarm dialog is no longer shown: $(sway_state "Zelk Alarm")"
dismiss

# The other window full-screen, with the focus.
swaymsg '[title="^probe-other$"] fullscreen enable, focus' >/dev/null || fail "sway did not make the other window full-screen"
wait_for 50 is probe-other fullscreen_mode 1 || fail "the other window is not full-screen"
rings_at "2025-06-02 08:01:58"
is "Zelk Alarm" visible false || fail "sway shows the alarm dialog over the full-screen window: $(sway_state "Zelk Alarm")"
is probe-other focused true || fail "the full-screen window lost the focus: $(sway_state probe-other)"
is probe-other fullscreen_mode 1 || fail "the other window left full-screen: $(sway_state probe-other)"
# Once the other window leaves full screen, the dialog is there.
swaymsg '[title="^probe-other$"] fullscreen disable' >/dev/null
wait_for 30 is "Zelk Alarm" visible true || fail "the alarm dialog is not shown after full screen: $(sway_state "Zelk Alarm")"
dismiss

kill -0 "$APP" || fail "the program ended"
end_program TERM
echo "PASS"
