#!/usr/bin/env bash
# The icon's menu as libdbusmenu-glib holds it, the library behind the menus
# of xfce4-panel's status tray and waybar: one client reads the menu, opens
# it, clicks Start with the Session (sent as EventGroup, the only way the
# library clicks), sees it checked once the program has written the
# autostart entry, and clicks Preferences, which opens the preferences.
#
# usage: libdbusmenu_menu.sh PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER PATH_TO_DBUSMENU_CLIENT
source "$(dirname "$0")/lib.sh"
WATCHER=${2:?usage: $0 PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER PATH_TO_DBUSMENU_CLIENT}
CLIENT=${3:?usage: $0 PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER PATH_TO_DBUSMENU_CLIENT}
[ -x "$CLIENT" ] || skip "the libdbusmenu-glib client is not built (libdbusmenu-glib-dev is not installed)"

start_x
start_wm
start_session_bus
start_sni_watcher "$WATCHER"
settings_from tray_only

run_program -- --minimized
item=$(sni_item) || fail "the program's icon did not register with the StatusNotifier watcher"
read -r service path <<<"$item"
menu_path=$(timeout 5 dbus-send --session --print-reply=literal --dest="$service" "$path" \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Menu | awk '{ print $NF }')
[ -n "$menu_path" ] || fail "the item names no menu"

# Built under the sanitizers, the client would report what libdbusmenu and
# GLib keep to the end of a process, which is not this program's to check.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 timeout 60 "$CLIENT" "$service" "$menu_path" open checked "Start with the Session" 0 \
    click "Start with the Session" checked "Start with the Session" 1 click "Preferences" \
    2>>"$WORK/dbusmenu-client.log" || fail "libdbusmenu could not use the menu"
test -e "$XDG_CONFIG_HOME/autostart/zelk-alarm.desktop" ||
    fail "Start with the Session, clicked through libdbusmenu, wrote no autostart entry"
find_window '^Zelk Alarm Preferences$' >/dev/null ||
    fail "Preferences, clicked through libdbusmenu, did not open the preferences"
end_program TERM
echo "PASS"
