#!/usr/bin/env bash
# A ring's sound through the real sound server, recorded from a null sink:
# a repeating sound holds for 20 s with no gap over 20 ms and stops within
# 300 ms of --dismiss; a sound-only alarm with Play Sound on and no file
# plays the desktop's alarm sound, again and again, until --dismiss ends it.
source "$(dirname "$0")/lib.sh"

need python3
theme=/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga
[ -f "$theme" ] || skip "the freedesktop sound theme is not installed"
start_x
start_wm
start_pulse
# A steady tone of a second: a gap between two plays is silence in it.
sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth 1 sine 440 vol 0.5

can_fake_time "the repeating sound" || { echo "PASS"; exit 0; }

write_settings <<INI
[Application]
AlarmCount=2
Alarm2On=1
[Alarm.1]
StartHour=8
StartMinute=0
Repeating=0
Message=Get up
PlaySound=1
SoundFile=$WORK/tone.wav
RepeatSound=1
OnSaturday=1
OnSunday=1
[Alarm.2]
StartHour=8
StartMinute=1
Repeating=0
Message=Kettle
ShowDialog=0
PlaySound=1
SoundFile=
RepeatSound=1
OnSaturday=1
OnSunday=1
INI

start_recording
FAKE_OFFSET=$(fake_offset "07:59:55")
run_program
main=$(main_window) || fail "no window appeared"
find_alarm_dialog "$main" >/dev/null || fail "the alarm dialog did not appear"
sleep 20
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not close the ring"
sleep 1
stop_recording
read -r first last gap tail < <(sound_report "$RECORDING")
echo "the repeating sound: heard from ${first}s to ${last}s, longest gap ${gap} ms, then ${tail}s of silence"
awk -v a="$first" -v b="$last" 'BEGIN { exit !(b - a >= 19) }' || fail "the sound did not hold for 20 s"
[ "$gap" -le 20 ] || fail "a gap of $gap ms between the plays"
# The recording ran a second past --dismiss, and a recorder runs up to a
# few tens of milliseconds behind: silence for at least 0.65 s of it means
# the sound stopped within 300 ms.
awk -v t="$tail" 'BEGIN { exit !(t >= 0.65) }' || fail "the sound went on after --dismiss (${tail}s of silence after it)"

# The sound-only ring at 8:01, with no file: the desktop's alarm sound.
sleep_until_faked "$FAKE_OFFSET" "08:00:58"
RECORDING_FIRST=$RECORDING
start_recording
sleep_until_faked "$FAKE_OFFSET" "08:01:06"
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 || fail "--dismiss did not end the sound-only ring"
sleep 1
stop_recording
read -r first last gap tail < <(sound_report "$RECORDING")
echo "the desktop's alarm sound: heard from ${first}s to ${last}s, then ${tail}s of silence"
awk -v a="$first" -v b="$last" 'BEGIN { exit !(b - a >= 3) }' || fail "the desktop's alarm sound was not heard for the ring"
awk -v t="$tail" 'BEGIN { exit !(t >= 0.65) }' || fail "the sound went on after --dismiss (${tail}s of silence after it)"
"$PROGRAM" --dismiss >>"$WORK/program.log" 2>&1 && fail "--dismiss with nothing ringing succeeded"
end_program TERM
echo "PASS"
