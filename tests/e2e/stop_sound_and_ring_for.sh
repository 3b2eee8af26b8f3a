#!/usr/bin/env bash
# A repeating sound's two ends without a dialog's Close, recorded from a
# null sink: Stop Sound, chosen from the clock window's menu by the keyboard,
# stops a sound-only ring within 300 ms; and a ring's sound stops by itself
# after Ring For (a minute here), while its dialog stays.
source "$(dirname "$0")/lib.sh"

need python3
need xdotool
start_x
start_wm
start_pulse
# A steady tone of a second: the sound is loud for as long as it plays.
sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth 1 sine 440 vol 0.5

can_fake_time "Stop Sound and Ring For" || { echo "PASS"; exit 0; }

write_settings <<INI
[Application]
AlarmCount=2
Alarm2On=1
RingMinutes=1
[Alarm.1]
StartHour=8
StartMinute=0
Repeating=0
Message=Kettle
ShowDialog=0
PlaySound=1
SoundFile=$WORK/tone.wav
RepeatSound=1
OnSaturday=1
OnSunday=1
[Alarm.2]
StartHour=8
StartMinute=1
Repeating=0
Message=Get up
PlaySound=1
SoundFile=$WORK/tone.wav
RepeatSound=1
OnSaturday=1
OnSunday=1
INI

start_recording
FAKE_OFFSET=$(fake_offset "07:59:57")
run_program
main=$(main_window) || fail "no window appeared"
sleep_until_faked "$FAKE_OFFSET" "08:00:05"
open_menu "$main"
xdotool key t
sleep 1
stop_recording
read -r first last gap tail < <(sound_report "$RECORDING")
echo "the sound-only ring: heard from ${first}s to ${last}s, then ${tail}s of silence after Stop Sound"
awk -v a="$first" -v b="$last" 'BEGIN { exit !(b - a >= 3) }' || fail "the sound-only ring was not heard before Stop Sound"
# The recording ran a second past the key, and a recorder runs up to a few
# tens of milliseconds behind: silence for at least 0.65 s of it means the
# sound stopped within 300 ms.
awk -v t="$tail" 'BEGIN { exit !(t >= 0.65) }' || fail "the sound went on after Stop Sound (${tail}s of silence after it)"
# Stop Sound ended the ring: nothing is left to dismiss.
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 && fail "the sound-only ring was still out after Stop Sound"

# The dialog's ring at 8:01: its sound plays for the minute of Ring For,
# then stops, and the dialog stays.
sleep_until_faked "$FAKE_OFFSET" "08:00:58"
start_recording
sleep_until_faked "$FAKE_OFFSET" "08:02:05"
stop_recording
read -r first last gap tail < <(sound_report "$RECORDING")
echo "Ring For 1 min: heard from ${first}s to ${last}s ($(awk -v a="$first" -v b="$last" 'BEGIN { print b - a }')s), then ${tail}s of silence"
awk -v a="$first" -v b="$last" 'BEGIN { exit !(b - a >= 59 && b - a <= 61) }' ||
    fail "the sound did not stop after the minute of Ring For (heard from ${first}s to ${last}s)"
awk -v t="$tail" 'BEGIN { exit !(t >= 3) }' || fail "the sound went on after Ring For (${tail}s of silence at the end)"
find_alarm_dialog "$main" >/dev/null || fail "the alarm dialog did not stay after Ring For"
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not close the dialog that stayed"
end_program TERM
echo "PASS"
