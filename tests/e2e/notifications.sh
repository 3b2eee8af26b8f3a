#!/usr/bin/env bash
# Rings reach a real notification server (dunst) on a private session bus,
# whose calls dbus-monitor records: each ring is posted, critical, without
# actions while its wait runs and with Snooze and Close once it is over;
# choosing Snooze in the server's menu snoozes the ring and closes its
# dialog; closing a ring from the command line withdraws its notification; a
# sound that rings alone is posted with Close only; the "While you were
# away" notice is posted as a normal notification that stays. An action
# that another program on the bus claims to have been chosen changes
# nothing.
#
# The wall clock is faked through a file, so that the test can move it on a
# long way at once, as a computer waking from sleep sees it.
source "$(dirname "$0")/lib.sh"
need dunst dunstctl dbus-monitor
can_fake_time "the whole test" || skip "it needs a faked time"

start_x
start_wm
start_session_bus

# dunst shows its menu of actions through a dmenu-like command: this one
# chooses the action named in $WORK/pick.
cat >"$WORK/pick.sh" <<EOF
#!/bin/sh
grep -m 1 "^#\$(cat '$WORK/pick') "
EOF
chmod +x "$WORK/pick.sh"
cat >"$WORK/dunstrc" <<EOF
[global]
    dmenu = $WORK/pick.sh
EOF
dunst -config "$WORK/dunstrc" >"$WORK/dunst.log" 2>&1 &
PIDS+=($!)
wait_for 100 dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
    org.freedesktop.Notifications.GetServerInformation || fail "dunst did not start"
dbus-monitor --session "interface=org.freedesktop.Notifications" >"$WORK/monitor.log" 2>&1 &
PIDS+=($!)
# It says so once it listens.
wait_for 50 test -s "$WORK/monitor.log" || fail "dbus-monitor did not start"

# The Notify calls recorded so far, one a line: the id replaced, the
# summary, the body (its lines joined by "|"), the actions (joined by ","),
# the urgency and the time-out, separated by tabs.
notify_calls() {
    awk '
        # Only a call whose eight arguments are all in: dbus-monitor may be
        # writing the last one as the log is read.
        function flush() {
            if (inNotify && n >= 8)
                printf "%s\t%s\t%s\t%s\t%s\t%s\n", arg[2], arg[4], arg[5], actions, urgency, arg[8]
            inNotify = 0
        }
        /^(method call|method return|signal|error)/ {
            flush()
            if ($0 ~ /member=Notify$/) {
                inNotify = 1; n = 0; actions = ""; urgency = ""; split("", arg)
            }
            next
        }
        !inNotify { next }
        /^   [a-z]/ {
            n++
            value = $0; sub(/^   [a-z0-9]+ /, "", value); gsub(/^"|"$/, "", value)
            arg[n] = value
            next
        }
        /^      / && n == 6 && /string "/ {
            value = $0; sub(/^ *string "/, "", value); sub(/"$/, "", value)
            actions = actions (actions == "" ? "" : ",") value
            next
        }
        n == 7 && /string "urgency"/ { wantUrgency = 1; next }
        n == 7 && wantUrgency && /variant/ { urgency = $NF; wantUrgency = 0; next }
        n == 5 { value = $0; gsub(/"$/, "", value); arg[5] = arg[5] "|" value }
        END { flush() }
    ' "$WORK/monitor.log"
}

# The ids of the notifications withdrawn, one a line.
closed_ids() {
    awk '/member=CloseNotification$/ { getline; print $2 }' "$WORK/monitor.log"
}

# wait_notify PATTERN [TENTHS]: the latest Notify call matching the extended
# regular expression, waited for up to TENTHS of a second (100 unless given).
wait_notify() {
    local n=0 line
    while [ "$n" -lt "${2:-100}" ]; do
        line=$(notify_calls | grep -E -- "$1" | tail -n 1)
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
        n=$((n + 1))
    done
    notify_calls >&2
    return 1
}

field() {
    cut -f "$1" <<<"$2"
}

# closed_has ID: true once the notification with that id was withdrawn.
closed_has() {
    closed_ids | grep -qx "$1"
}

settings_from notifications

FAKE_FILE=$WORK/faketime FAKE_START="2025-06-02 07:59:57" run_program
main=$(main_window) || fail "no window appeared"

# 8:00: the ring is posted at once, critical, until it is closed, and
# without actions while its wait runs.
ring=$(wait_notify $'^0\tZelk Alarm\tWake up (&amp;|&) stretch\t') || fail "the 8:00 ring was not posted"
[ "$(field 4 "$ring")" = "" ] || fail "the ring was posted with actions during its wait: $ring"
[ "$(field 5 "$ring")" = 2 ] || fail "the ring is not critical: $ring"
[ "$(field 6 "$ring")" = 0 ] || fail "the ring's notification expires: $ring"
dialog=$(find_alarm_dialog "$main") || fail "no alarm dialog at 8:00"

# The wait's end replaces it with one that has Snooze and Close.
again=$(wait_notify $'^[1-9][0-9]*\tZelk Alarm\tWake up (&amp;|&) stretch\tsnooze,Snooze,close,Close\t2\t0$') ||
    fail "the wait's end did not replace the notification with one that has Snooze and Close"
id=$(field 1 "$again")

# Another program says Close was chosen: nothing happens.
dbus-send --session --type=signal /org/freedesktop/Notifications \
    org.freedesktop.Notifications.ActionInvoked uint32:"$id" string:close
sleep 1 # what is tested: nothing happens meanwhile
xwininfo -id "$dialog" | grep -q IsViewable || fail "a spoofed ActionInvoked closed the alarm dialog"

# Snooze chosen in dunst's menu: the ring is snoozed for 10 minutes, and its
# dialog goes.
echo Snooze >"$WORK/pick"
timeout 10 dunstctl context || fail "dunstctl could not open the menu"
wait_for 50 sh -c "! xwininfo -id $dialog | grep -q IsViewable" ||
    fail "Snooze in the notification did not close the alarm dialog"
wait_for 50 sh -c "'$PROGRAM' --next 2>/dev/null | grep -q 'T08:10:.*Wake up && stretch'" ||
    fail "Snooze in the notification did not snooze the ring: $("$PROGRAM" --next 2>&1)"

# The computer wakes at 8:19:50: the snooze it slept through is listed in
# the notice, posted as a normal notification.
echo "@2025-06-02 08:19:50" >"$WORK/faketime"
notice=$(wait_notify $'^0\tWhile you were away\t') || fail "the notice of missed alarms was not posted"
[ "$(field 5 "$notice")" = 1 ] || fail "the notice is not of normal urgency: $notice"
field 3 "$notice" | grep -q 'Wake up.*(snoozed)' || fail "the notice does not list the missed snooze: $notice"
[ "$(field 4 "$notice")" = "" ] || fail "the notice has actions: $notice"

# 8:20: a sound alone is posted at once, with Close only; with no sound
# server here, its body says under the message that nothing is heard.
kettle=$(wait_notify $'\tZelk Alarm\tKettle(\\|No sound: [^\t]*)?\t' 300) || fail "the sound that rang alone was not posted"
case $(field 3 "$kettle") in
Kettle | "Kettle|No sound: no audio server is running.") ;;
*) fail "the sound alone was posted with another text: $kettle" ;;
esac
[ "$(field 4 "$kettle")" = "close,Close" ] || fail "the sound alone was posted with other actions: $kettle"

# The notice, closed, stays in the server's list; then the 8:20 ring shows,
# and closed from the command line its notification is withdrawn.
before=$(closed_ids | wc -l)
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not close the notice"
second=$(wait_notify $'^[1-9][0-9]*\tZelk Alarm\tSecond\tsnooze') || fail "the 8:20 ring was not posted"
[ "$(closed_ids | wc -l)" = "$before" ] || fail "closing the notice withdrew its notification"
second_id=$(field 1 "$second")
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not close the 8:20 ring"
wait_for 50 closed_has "$second_id" || fail "closing the ring from the command line did not withdraw its notification"

end_program TERM
echo "PASS"
