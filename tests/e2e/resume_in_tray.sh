#!/usr/bin/env bash
# Started into the notification area (--minimized, as the session's autostart
# starts it), the program rings after a resume as it does with its window on
# screen: an alarm due ten seconds after the wake shows its dialog at its
# time, and a sleep across an alarm brings the notice and its sound at once.
# The resume is faked as libfaketime's timestamp file makes it: the wall
# clock the program reads jumps, and the kernel says nothing of it.
source "$(dirname "$0")/lib.sh"

start_x
start_tray
start_pulse
settings_from resume

lib=$(faketime_lib) || exit
FAKE_FILE=$WORK/faketime.rc
set_fake "2025-06-02 07:39:00"
env -u TZ LD_PRELOAD="$lib" FAKETIME_TIMESTAMP_FILE="$FAKE_FILE" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$PROGRAM" --minimized >>"$WORK/program.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 100 sh -c "[ -n \"\$('$PROGRAM' --next 2>/dev/null)\" ]" || fail "the program did not start"
# Only the icon is on screen: the clock window stays in the notification area.
wait_for 100 sh -c "xdotool search --onlyvisible --pid $APP | grep -q ." || fail "--minimized shows nothing at all"
icon=$(xdotool search --onlyvisible --pid "$APP" | head -n 1)
window_origin "$icon"
[ "$WIDTH" -lt 100 ] || fail "--minimized showed the clock window"
# Some ticks at the time of the start, so that the next reading is a jump
# from it: the faked clock runs at the real one's pace.
sleep 3

# Ten minutes asleep with nothing due; the alarm ten seconds after the wake
# rings at its second.
set_fake "2025-06-02 07:49:50"
sleep_until_faked "$offset" "2025-06-02 07:50:00"
wait_for 40 ringing "Ten to eight" ||
    fail "the 7:50 alarm did not ring after the resume (--next: $("$PROGRAM" --next --json))"
find_window '^Zelk Alarm$' "$APP" "$icon" 30 >/dev/null || fail "no alarm dialog is mapped at 7:50"
"$PROGRAM" --dismiss || fail "--dismiss of the alarm after the resume failed"

# Asleep across the 8:05 alarm (a sound alone): the notice, and its sound,
# at once.
start_recording
set_fake "2025-06-02 08:15:00"
find_window '^While you were away$' "$APP" "" 100 >/dev/null || fail "no notice after a sleep across an alarm"
"$PROGRAM" --dismiss || fail "--dismiss of the notice failed"
sleep 2 # the one-second tone, and the recording catching up
stop_recording
rms=$(recording_rms)
awk -v rms="$rms" 'BEGIN { exit !(rms + 0 >= 0.01) }' || fail "the notice was silent (RMS $rms)"
end_program TERM
echo "PASS"
