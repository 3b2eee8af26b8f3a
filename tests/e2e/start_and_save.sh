#!/usr/bin/env bash
# The program starts from a settings file at a fixed wall-clock time, shows
# the time left until its alarm as its title (the taskbar text), and on
# SIGTERM leaves the file as it is when nothing changed; after the window
# moved, SIGTERM writes the file as at a normal exit. (The sanitized build
# starts it at the real time and checks the file only.)
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from nine_silent

if can_fake_time "the title at a fixed instant"; then
    FAKE_START="2025-06-02 07:59:30" run_program
    w=$(main_window) || fail "no window appeared"
    # The first tick shows "None Due", the next ones the time left until 9:00.
    wait_for 50 sh -c "xdotool getwindowname $w | grep -Eq '^1:00:[0-5][0-9]$'" ||
        fail "the title reads \"$(title_of "$w")\", not the time left until 9:00"
else
    run_program
    w=$(main_window) || fail "no window appeared"
fi
[ "$(xprop -id "$w" WM_CLASS | grep -c zelk-alarm)" = 1 ] || fail "the window is not the program's"

written=$(cat "$SETTINGS")
end_program TERM
[ "$(cat "$SETTINGS")" = "$written" ] || fail "SIGTERM with nothing changed wrote the file"

run_program
w=$(main_window) || fail "no window appeared at the second start"
xdotool windowmove --sync "$w" 300 200
# The move reaches the program as an event of the window system, whose
# taking in nothing outside can see.
sleep 0.3
end_program TERM
# Where the window stood, frame and all: near where it was moved.
left=$(tr -d '\r' <"$SETTINGS" | awk -F= '$1 == "Left" { print $2 }')
top=$(tr -d '\r' <"$SETTINGS" | awk -F= '$1 == "Top" { print $2 }')
[ -n "$left" ] && [ "$left" -ge 280 ] && [ "$left" -le 300 ] && [ "$top" -ge 170 ] && [ "$top" -le 200 ] ||
    fail "the moved window was saved at $left,$top"
sed -i 's/^Left=.*\r$/Left=LEFT\r/; s/^Top=.*\r$/Top=TOP\r/' "$SETTINGS"
fixture nine_silent.expected | settings_are
echo "PASS"
