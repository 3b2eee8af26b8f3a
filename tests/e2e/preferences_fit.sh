#!/usr/bin/env bash
# On a 1366 x 768 screen at 144 dpi and more (the scale of the desktop and
# of the fonts together, 2.25 here, made the dialog 1024 pixels high) the
# preferences fit the screen, frame and all, their pages scrolling inside;
# at 144 dpi alone they fit, as wide as designed but for a scroll bar. Each
# at the scale given.
source "$(dirname "$0")/lib.sh"

SCREEN_SIZE=1366x768 start_x
start_wm
settings_from tea

# fits SCALE FONT_DPI: starts the program at that scale, opens the
# preferences and checks that they lie on the screen; sets PREFS_WIDTH.
fits() {
    local prefs frame
    run_program QT_SCALE_FACTOR="$1" ${2:+QT_FONT_DPI=$2} --
    main_window >/dev/null || fail "no window appeared at scale $1"
    timeout 10 "$PROGRAM" --preferences >>"$WORK/request.log" 2>&1 || fail "--preferences was refused"
    prefs=$(find_window '^Zelk Alarm Preferences$') || fail "the preferences did not open at scale $1"
    # The window manager places the frame once the window is mapped, which
    # nothing outside tells of.
    sleep 0.5
    window_origin "$prefs"
    # The frame's top: the window manager's caption stands above the window.
    frame=$(xwininfo -frame -id "$prefs" | awk '/Absolute upper-left Y/ { print $NF }')
    [ "$frame" -ge 0 ] && [ $((Y + HEIGHT)) -le 768 ] && [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] ||
        fail "at scale $1${2:+ with fonts at $2 dpi} the preferences stand at $X,$Y (${WIDTH}x$HEIGHT), frame top $frame: off the 1366x768 screen"
    PREFS_WIDTH=$WIDTH
    end_program TERM
}

fits 1.5 ""
# As designed in width; the editor's sound and wake rows make the pages a
# little taller than 768 pixels hold at this scale, so they scroll, with the
# scroll bar beside them and nothing else wider.
designed=$((427 * 3 / 2))
[ "$PREFS_WIDTH" -ge "$designed" ] && [ "$PREFS_WIDTH" -le $((designed + 30)) ] ||
    fail "at 144 dpi alone the preferences are not as designed: $PREFS_WIDTH wide"
fits 1.5 144
echo "PASS"
