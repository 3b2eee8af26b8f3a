#!/usr/bin/env bash
# What a screen reader user meets: the program on a private session bus with
# the accessibility bus running and switched on through dconf as a desktop
# does for a screen reader, read and driven over AT-SPI by
# screen_reader.py as Orca would (the clock window, the preferences' spin
# buttons, and an alarm rung with Test, whose dialog must announce itself as
# an alert carrying its message). Needs no faked time: the alarm rings from
# the preferences' Test, and its own days leave out today, so that it does
# not ring by itself meanwhile.
#
# usage: screen_reader.sh PATH_TO_ZELK_ALARM
source "$(dirname "$0")/lib.sh"

LAUNCHER=/usr/libexec/at-spi-bus-launcher
[ -x "$LAUNCHER" ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

DATA=$(cd "$(dirname "$0")/../data" && pwd)
MESSAGE="Stand up and stretch"
WAIT=2

start_x
start_wm
start_session_bus
# Accessibility switched on as a desktop does it for a screen reader: the
# toolkits' key in dconf, which the accessibility bus publishes as its
# IsEnabled; Qt joins the bus on that alone, as a user's program does.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
DCONF_SERVICE=/usr/libexec/dconf-service
[ -x "$DCONF_SERVICE" ] || skip "dconf-service is not installed"
need gsettings
"$DCONF_SERVICE" >"$WORK/dconf.log" 2>&1 &
PIDS+=($!)
wait_for 100 timeout 2 dbus-send --session --print-reply --dest=ca.desrt.dconf /ca/desrt/dconf/Writer/user \
    org.freedesktop.DBus.Peer.Ping || fail "dconf-service did not start"
GSETTINGS_BACKEND=dconf gsettings set org.gnome.desktop.interface toolkit-accessibility true ||
    fail "the toolkits' accessibility key cannot be set"
# The accessibility bus: Qt connects to it only once it is there, and does
# not start it. Its own bus daemon and registry go when the launcher goes.
"$LAUNCHER" >"$WORK/at-spi.log" 2>&1 &
PIDS+=($!)
wait_for 100 timeout 2 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
    string:org.a11y.Status string:IsEnabled | grep -q "boolean true" ||
    fail "the accessibility bus does not say that accessibility is on"

# Days: every day but today.
days=""
today=$(date +%w)
i=0
for day in Sunday Monday Tuesday Wednesday Thursday Friday Saturday; do
    days+="On$day=$([ "$i" = "$today" ] && echo 0 || echo 1)"$'\n'
    i=$((i + 1))
done
write_settings <<INI
[Application]
WaitTime=1
WaitTimeSeconds=$WAIT
AlarmCount=1
[Alarm.1]
StartHour=8
StartMinute=0
EndHour=17
EndMinute=0
Repeating=1
Interval=15
Message=$MESSAGE
Dismiss=0
AutoDismiss=0
ShowDialog=1
Picture=$DATA/pictures/sample.png
${days%$'\n'}
INI

run_program GSETTINGS_BACKEND=dconf --
main_window >/dev/null || fail "no window appeared"
timeout 120 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$MESSAGE" sample.png "$WAIT" \
    >"$WORK/reader.log" 2>&1 || fail "$(sed 's/^FAIL: //' "$WORK/reader.log")"
end_program TERM
echo "PASS"
