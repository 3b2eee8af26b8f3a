#!/usr/bin/env bash
# An alarm due some seconds after the start rings: its sound comes out of
# the sound server (recorded from a null sink, not silent) and its dialog
# appears.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
start_pulse
settings_from tea_sound

start_recording
FAKE_START="2025-06-02 07:59:52" run_program
main=$(main_window) || fail "no window appeared"
find_alarm_dialog "$main" >/dev/null || fail "the alarm dialog did not appear"
sleep 3 # the one-second tone plays, and the recording catches up
stop_recording
rms=$(recording_rms)
echo "loudest RMS of the recording: $rms"
awk -v rms="$rms" 'BEGIN { exit !(rms + 0 >= 0.01) }' || fail "the alarm was silent (RMS $rms)"
end_program TERM
echo "PASS"
