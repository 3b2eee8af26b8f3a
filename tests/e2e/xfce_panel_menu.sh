#!/usr/bin/env bash
# The icon's menu in a real panel: xfce4-panel with its status tray, whose
# StatusNotifier watcher and host read the menu through libdbusmenu, as
# waybar and the other panels built on it do. Such a host clicks only with
# EventGroup. The program starts minimised into the panel (the README's
# "Everything" case); the menu is opened with the right button at the icon
# and its items chosen by their mnemonics, as a user would: Start with the
# Session writes the autostart entry, Preferences opens the preferences. What
# the panel sent is recorded from the bus, and QtDBus has nothing to say
# about the menu at start.
#
# usage: xfce_panel_menu.sh PATH_TO_ZELK_ALARM
source "$(dirname "$0")/lib.sh"
XFCONFD=/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd
need xfce4-panel gdbus dbus-monitor
[ -x "$XFCONFD" ] || skip "xfconfd is not installed"

start_x
start_wm
start_session_bus

# One panel along the top edge, holding the status tray only.
mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF

watcher() {
    timeout 5 gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1"
}

# The bus starts nothing on demand, so the settings store the panel reads
# its layout from is started here.
"$XFCONFD" >"$WORK/xfconfd.log" 2>&1 &
PIDS+=($!)
wait_for 50 timeout 2 gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.GetNameOwner org.xfce.Xfconf || fail "xfconfd did not start"
xfce4-panel --disable-wm-check >"$WORK/panel.log" 2>&1 &
PIDS+=($!)
wait_for 200 sh -c "$(declare -f watcher); watcher IsStatusNotifierHostRegistered | grep -q true" ||
    fail "xfce4-panel's status tray did not register as a StatusNotifier host"

dbus-monitor --session "interface=com.canonical.dbusmenu" >"$WORK/menu-calls.txt" 2>"$WORK/dbus-monitor.log" &
PIDS+=($!)
wait_for 50 test -s "$WORK/menu-calls.txt" || fail "dbus-monitor did not start"

settings_from tray_only
run_program -- --minimized

# The item as the panel's watcher has it: "SERVICE/PATH".
wait_for 100 sh -c "$(declare -f watcher); watcher RegisteredStatusNotifierItems | grep -q StatusNotifierItem" ||
    fail "the program's icon did not register with the panel's watcher"
item=$(watcher RegisteredStatusNotifierItems | grep -o "'[^']*'" | head -n 1 | tr -d "'")
service=${item%%/*}
menu_path=$(timeout 5 gdbus call --session -d "$service" -o "/${item#*/}" -m org.freedesktop.DBus.Properties.Get \
    org.kde.StatusNotifierItem Menu | grep -o "'[^']*'" | tr -d "'")
[ -n "$menu_path" ] || fail "the item names no menu"

# Every member of the menu protocol is on the bus; QtDBus warns about each
# one it leaves off when asked to describe the object.
introspection=$(timeout 5 gdbus introspect --session -d "$service" -o "$menu_path") ||
    fail "the menu does not answer Introspect"
for member in GetLayout GetGroupProperties GetProperty Event EventGroup AboutToShow AboutToShowGroup \
    ItemsPropertiesUpdated LayoutUpdated ItemActivationRequested; do
    grep -q "\b$member(" <<<"$introspection" || fail "the menu has no $member on the bus"
done
timeout 5 gdbus introspect --session -d "$service" -o "/${item#*/}" >/dev/null || fail "the item does not answer Introspect"
! grep -E 'Skipped method|QDBus|Cannot relay' "$WORK/program.log" >&2 || fail "QtDBus warned about the menu"

# The panel has read the menu once it has asked for the items' properties.
wait_for 100 grep -q 'member=GetGroupProperties' "$WORK/menu-calls.txt" || fail "the panel never read the menu"

# The status tray's icon: the only window of the panel's plugin that shows,
# before any menu is open.
icon=$(xdotool search --onlyvisible --class wrapper-2.0 | head -n 1)
[ -n "$icon" ] || fail "the panel shows no status tray"
window_origin "$icon" || fail "cannot read where the status tray is"
ICON_X=$((X + WIDTH / 2)) ICON_Y=$((Y + HEIGHT / 2))

# choose KEY: opens the icon's menu with the right button and presses an
# item's mnemonic there.
choose() {
    local before
    before=$(xdotool search --onlyvisible --class wrapper-2.0 | wc -l)
    xdotool mousemove "$ICON_X" "$ICON_Y" click 3
    wait_for 50 sh -c "[ \$(xdotool search --onlyvisible --class wrapper-2.0 | wc -l) -gt $before ]" ||
        fail "the right button at the icon opened no menu in the panel"
    # The panel's menu shows before it takes the keyboard, and nothing
    # outside tells when it does.
    sleep 0.3
    xdotool key "$1"
}

choose o
wait_for 50 test -e "$XDG_CONFIG_HOME/autostart/zelk-alarm.desktop" ||
    fail "Start with the Session, chosen in the panel's menu, wrote no autostart entry"
choose p
find_window '^Zelk Alarm Preferences$' >/dev/null ||
    fail "Preferences, chosen in the panel's menu, did not open the preferences"

# The panel clicked with EventGroup, as libdbusmenu does, never with Event.
grep -q 'member=EventGroup' "$WORK/menu-calls.txt" || fail "the panel sent no EventGroup"
! grep -q 'member=Event$' "$WORK/menu-calls.txt" || fail "the panel sent Event, which libdbusmenu never does"
grep -A 4 'member=EventGroup' "$WORK/menu-calls.txt" | grep -q 'string "clicked"' ||
    fail "the panel's EventGroup carried no click"
end_program TERM
echo "PASS"
