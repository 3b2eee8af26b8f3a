#!/usr/bin/env bash
# On a desktop whose notification area is a StatusNotifier host (Plasma,
# GNOME with the AppIndicator extension) the icon is served over D-Bus, and a
# click at it reaches the program as the item's Activate call, never as a
# double click. Started minimised to the notification area, the program
# registers its item with the watcher and shows no window; one activation
# brings the clock window, and after minimising again another brings it back.
#
# usage: status_notifier.sh PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER
source "$(dirname "$0")/lib.sh"
WATCHER=${2:?usage: $0 PATH_TO_ZELK_ALARM PATH_TO_SNI_WATCHER}

start_x
start_wm
start_session_bus
start_sni_watcher "$WATCHER"
settings_from tray_only

run_program -- --minimized
item=$(sni_item) || fail "the program's icon did not register with the StatusNotifier watcher"
read -r service path <<<"$item"
# The icon is the host's to draw: the program shows no window of its own.
! find_window "" "$APP" "" 10 >/dev/null || fail "--minimized showed a window"

sni_activate "$service" "$path" || fail "the item did not answer Activate"
w=$(main_window) || fail "a click at the StatusNotifier icon did not show the clock window"
wait_for 50 managed "$w" || fail "the clock window is shown but not managed by the window manager"

# Minimised again it goes back into the notification area, and comes back
# on the next click.
xdotool windowminimize "$w"
wait_for 50 sh -c "! xdotool search --onlyvisible --pid $APP | grep -qx $w" ||
    fail "minimising did not send the window to the notification area"
item=$(sni_item 2) || fail "minimised, the program did not show its icon again"
read -r service path <<<"$item"
sni_activate "$service" "$path" || fail "the item did not answer Activate the second time"
wait_for 50 sh -c "xdotool search --onlyvisible --pid $APP | grep -qx $w" ||
    fail "a second click at the StatusNotifier icon did not bring the window back"
wait_for 50 managed "$w" || fail "the window came back but is not managed by the window manager"
end_program TERM
echo "PASS"
