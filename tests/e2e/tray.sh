#!/usr/bin/env bash
# Minimising goes to the notification area when the desktop has one, and a
# double click on the icon brings the window back (a single click does not:
# this area embeds the icon's own window, see status_notifier.sh for the
# other kind); without a notification area the window is minimised on the
# taskbar instead. Started minimised, the program shows only its icon.
source "$(dirname "$0")/lib.sh"

# The program's icon in the notification area (trayer's, at the top right),
# waited for: a menu that is still closing is a visible window too.
tray_icon() {
    local n=0 x
    while [ "$n" -lt 50 ]; do
        for x in $(xdotool search --onlyvisible --pid "$APP" 2>/dev/null); do
            window_origin "$x" 2>/dev/null || continue
            if [ "$Y" -lt 40 ] && [ "$X" -gt 1000 ] && [ "$HEIGHT" -le 40 ]; then
                echo "$x"
                return 0
            fi
        done
        sleep 0.1
        n=$((n + 1))
    done
    return 1
}

double_click_icon() {
    local icon
    icon=$(tray_icon) || fail "no icon in the notification area"
    window_origin "$icon"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 100 1
}

state_of() {
    xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ { print $3 }'
}

start_x
start_wm

# No notification area: minimised, but still there to be restored.
run_program
w=$(main_window) || fail "no window appeared"
xdotool windowminimize "$w"
wait_for 50 sh -c "xprop -id $w WM_STATE | grep -q Iconic" || fail "the window was not minimised on the taskbar"
# It must stay so for a while: a program that took it to a notification
# area it does not have would withdraw it only now.
sleep 0.5
[ "$(state_of "$w")" = Iconic ] || fail "without a notification area the window left the taskbar ($(state_of "$w"))"
end_program TERM

# With a notification area: the window goes, the icon comes.
start_tray
run_program
w=$(main_window) || fail "no window appeared"
xdotool windowminimize "$w"
wait_for 50 gone "$w" || fail "the window stayed visible after minimising to the notification area"
# The icon is the program's one visible window now, inside the tray.
wait_for 50 sh -c "xdotool search --onlyvisible --pid $APP | grep -q ." || fail "no icon in the notification area"
icon=$(xdotool search --onlyvisible --pid "$APP" | grep -vx "$w" | head -n 1)
window_origin "$icon"
[ "$Y" -lt 40 ] && [ "$X" -gt 1000 ] || fail "the icon is not in the notification area at the top right ($X,$Y)"
# On an embedded icon a single click does nothing; it takes a double click.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
sleep 1 # what is tested: nothing comes within a second
gone "$w" || fail "a single click at the embedded icon restored the window"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 100 1
wait_for 50 visible "$w" || fail "a double click on the icon did not bring the window back"
[ "$(state_of "$w")" = Normal ] || fail "the restored window is not in the normal state"

# Minimize from the window's menu does what the title bar's button does: no
# taskbar button is left. The menu is opened from the keyboard, and the item
# chosen by its mnemonic.
open_menu "$w"
xdotool key m # _Minimize
wait_for 50 gone "$w" || fail "Minimize from the menu left the window visible"
wait_for 10 sh -c "$(declare -f managed); ! managed $w" || fail "Minimize from the menu left a taskbar button"
# A window marked to start iconic would be iconified again by the window
# manager as it came back, and so go straight back to the notification area.
! xprop -id "$w" WM_HINTS | grep -q Iconic || fail "Minimize from the menu marked the window to come back iconic"

# The preferences, modal for the program, minimised by the window manager:
# the program goes with them, and restoring it brings them back.
double_click_icon
wait_for 50 visible "$w" || fail "the window did not come back"
sleep 1 # what is tested: it stays for a second
visible "$w" || fail "the window came back and went again"
timeout 10 "$PROGRAM" --preferences >>"$WORK/request.log" 2>&1 || fail "--preferences was refused"
prefs=$(find_window '^Zelk Alarm Preferences$') || fail "the preferences did not open"
xdotool windowminimize "$prefs"
wait_for 50 gone "$w" || fail "the clock window stayed, held by the minimised preferences"
double_click_icon
wait_for 50 sh -c "xwininfo -id $prefs | grep -q IsViewable" || fail "restoring the program did not bring the preferences back"
end_program TERM

# Started with --minimized, as the session's autostart entry starts it: only
# the icon shows, and the window manager manages none of the program's
# windows (no taskbar button); a double click on the icon shows the window.
run_program -- --minimized
wait_for 100 sh -c "xdotool search --onlyvisible --pid $APP | grep -q ." || fail "--minimized shows nothing at all"
sleep 1 # the time the window manager takes to manage a window it would manage
for x in $(xdotool search --pid "$APP"); do
    ! xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$x")\b" ||
        fail "--minimized left a window on the taskbar ($(title_of "$x"))"
    ! xprop -id "$x" WM_HINTS | grep -q Iconic || fail "--minimized marked a window to come back iconic ($(title_of "$x"))"
done
icon=$(xdotool search --onlyvisible --pid "$APP" | head -n 1)
window_origin "$icon"
[ "$WIDTH" -lt 100 ] || fail "--minimized showed the clock window"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 100 1
main_window >/dev/null || fail "a double click on the icon did not show the window"
wait_for 50 sh -c "xdotool search --onlyvisible --pid $APP | while read -r x; do xwininfo -id \$x; done | grep -q 'Width: 109'" ||
    fail "the clock window did not come"
end_program TERM
echo "PASS"
