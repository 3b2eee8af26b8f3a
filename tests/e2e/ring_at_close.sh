#!/usr/bin/env bash
# An alarm due in the very second another's dialog is closed rings: the
# 07:04 alarm's dialog is closed from the command line a few milliseconds
# after 07:05:00, and the 07:05 alarm still shows its dialog (and --next
# names it while it is out) instead of being counted on to tomorrow.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from first_second

offset=$(fake_offset "2025-06-02 07:03:57")
FAKE_OFFSET=$offset run_program
main=$(main_window) || fail "no window appeared"
dialog=$(find_alarm_dialog "$main") || fail "no alarm dialog at 7:04"
out=$("$PROGRAM" --next) || fail "--next failed while the 7:04 alarm was out"
[[ $out == 2025-06-02T07:04:00$'\t'0$'\t'First ]] || fail "--next printed \"$out\" while the 7:04 alarm was out"

# Closed in the second the next alarm falls due, before a tick finds it.
sleep_until_faked "$offset" "2025-06-02 07:05:00.010"
"$PROGRAM" --dismiss || fail "--dismiss at 7:05:00 failed"
# A tick later the 7:05 alarm is out, and it stays out.
second_out() {
    ringing Second && [ "$("$PROGRAM" --next)" = $'2025-06-02T07:05:00\t0\tSecond' ] &&
        xwininfo -id "$dialog" | grep -q IsViewable
}
wait_for 35 second_out ||
    fail "the 7:05 alarm did not ring after the 7:04 one was closed at 7:05:00 (--next: $("$PROGRAM" --next))"
sleep 1 # what is tested: it stays out over the next tick
second_out || fail "the 7:05 alarm did not stay out"
"$PROGRAM" --dismiss || fail "--dismiss of the 7:05 alarm failed"
end_program TERM
echo "PASS"
