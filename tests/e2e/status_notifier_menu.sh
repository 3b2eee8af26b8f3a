#!/usr/bin/env bash
# A StatusNotifier host (the AppIndicator host of many GNOME desktops, say)
# draws the icon's menu itself, from what the item publishes over the D-Bus
# menu protocol, and shows the tip's title with a line under it. Here a small
# host reads both as such a panel does: the tip names the program and the
# time of the next alarm, the menu has the clock window's items with their
# states, and a click at an item runs its command.
#
# usage: status_notifier_menu.sh PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER PATH_TO_SNI_HOST
source "$(dirname "$0")/lib.sh"
WATCHER=${2:?usage: $0 PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER PATH_TO_SNI_HOST}
HOST=${3:?usage: $0 PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER PATH_TO_SNI_HOST}

start_x
start_wm
start_session_bus
start_sni_watcher "$WATCHER"
settings_from wake_up MinimizeToTray=1 Alarm.1/StartHour=7 Alarm.1/StartMinute=30 Alarm.1/OnSaturday=1 Alarm.1/OnSunday=1

host() {
    timeout 10 "$HOST" "$service" "$path" "$@" 2>>"$WORK/sni-host.log"
}

# menu_is EXPECTED: the menu as the host reads it now, waited for (the
# program brings it up to date as it goes).
menu_is() {
    local n=0
    while [ "$n" -lt 50 ]; do
        [ "$(host menu)" = "$1" ] && return 0
        sleep 0.1
        n=$((n + 1))
    done
    diff <(echo "$1") <(host menu) >&2
    return 1
}

run_program -- --minimized
item=$(sni_item) || fail "the program's icon did not register with the StatusNotifier watcher"
read -r service path <<<"$item"

menu=$(host menu) || fail "the host could not read the item's menu"
[ "$(head -n 1 <<<"$menu")" != /NO_DBUSMENU ] || fail "the item publishes no menu (Menu is /NO_DBUSMENU)"
# In the notification area: Minimize is greyed, Restore is not; Start with
# the Session is a check mark, unchecked.
TAB=$'\t'
expected="/MenuBar
_Minimize${TAB}off${TAB}-1
_Restore${TAB}on${TAB}-1
-
Re_set Alarm${TAB}on${TAB}-1
_Cancel Snooze${TAB}off${TAB}-1
_Preferences${TAB}on${TAB}-1
Start with the Sessi_on${TAB}on${TAB}0
-
E_xit${TAB}on${TAB}-1"
menu_is "$expected" || fail "the menu is not the clock window's"

[ "$(host tip)" = "$(printf 'Zelk Alarm\t7:30am')" ] ||
    fail "the tip reads \"$(host tip)\", not the name over the time of the next alarm"

# A click at a check mark runs it, and the menu shows the new state.
host click "Start with the Sessi_on" || fail "the host could not click Start with the Session"
wait_for 50 test -e "$XDG_CONFIG_HOME/autostart/zelk-alarm.desktop" ||
    fail "Start with the Session, clicked in the host's menu, wrote no autostart entry"
menu_is "${expected/Sessi_on${TAB}on${TAB}0/Sessi_on${TAB}on${TAB}1}" ||
    fail "the menu does not show Start with the Session checked"

# Restore brings the clock window back, and the menu follows.
host click "_Restore" || fail "the host could not click Restore"
w=$(main_window) || fail "Restore in the host's menu did not bring the clock window back"
# The window is back, so the icon has gone: the item left the bus.
wait_for 50 sh -c "! timeout 2 dbus-send --session --print-reply --dest=$service $path \
    org.freedesktop.DBus.Peer.Ping" || fail "the icon stayed on the bus after the window came back"

# Minimised again, Exit in the host's menu ends the program, which saves.
xdotool windowminimize "$w"
item=$(sni_item 2) || fail "minimised again, the program did not show its icon"
read -r service path <<<"$item"
host click "E_xit" || fail "the host could not click Exit"
wait_gone "$APP" 100 || fail "Exit in the host's menu did not end the program"
wait "$APP" || fail "the program ended with status $? after Exit"
grep -q '^AlarmCount=1' "$SETTINGS" || fail "the program did not save its settings at Exit"
echo "PASS"
