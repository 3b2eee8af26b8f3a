#!/usr/bin/env bash
# The clock asleep in the notification area: it does not wake the processor
# while nothing on screen changes, and still rings at the alarm's second,
# takes a wall clock set back, gives the notice after a jump forward (as
# after a suspend) and rings what a new time zone makes due, each at once.
# The jumps are faked with libfaketime and told by the kernel's event of a
# clock set (clock_was_set); the time zone is changed in a private overlay
# of /etc that the program alone sees.
# usage: asleep.sh ZELK_ALARM CLOCK_WAS_SET
CLOCK_WAS_SET=${2:?usage: $0 ZELK_ALARM CLOCK_WAS_SET}
source "$(dirname "$0")/lib.sh"
need unshare nsenter

start_x
start_tray
settings_from seven

# The program's clock: an offset from the real one, in a file it reads anew
# at every look, so that the test can set it.
# The kernel tells of each jump.
FAKE_FILE=$WORK/faketime.rc
set_fake "2025-06-02 06:59:35"
jump_to() {
    set_fake "$1"
    "$CLOCK_WAS_SET" || { [ $? = 77 ] && skip "the wall clock may not be set here"; fail "clock_was_set failed"; }
}

# A private /etc, so that the time zone can be changed for the program alone.
mkdir -p "$WORK/etc-upper" "$WORK/etc-work"
cat >"$WORK/in-namespace" <<END
#!/bin/sh
mount -t overlay overlay -o lowerdir=/etc,upperdir=$WORK/etc-upper,workdir=$WORK/etc-work /etc || exit 77
exec "\$@"
END
chmod +x "$WORK/in-namespace"
unshare --mount --propagation private true 2>/dev/null || skip "no private mount namespace here"

lib=$(faketime_lib) || exit
env -u TZ LD_PRELOAD="$lib" FAKETIME_TIMESTAMP_FILE="$FAKE_FILE" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    unshare --mount --propagation private "$WORK/in-namespace" "$PROGRAM" --minimized >>"$WORK/program.log" 2>&1 &
APP=$!
PIDS+=($APP)
wait_for 100 sh -c "[ -n \"\$('$PROGRAM' --next 2>/dev/null)\" ]" || fail "the program did not start"

# In the notification area nothing on screen changes: the clock sleeps.
wakeups() {
    cat /proc/"$APP"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'
}
sleep 3 # past the start's own work
before=$(wakeups)
sleep 10 # what is measured: the wake-ups in these ten seconds
woke=$(($(wakeups) - before))
[ "$woke" -le 3 ] || fail "the program woke $woke times in 10 s with nothing on screen to change"

# The alarm at its second: the dialog is out within the second after 7:00.
sleep_until_faked "$offset" "2025-06-02 07:00:00"
wait_for 12 ringing Seven || fail "the 7:00 alarm did not ring at its second (--next: $("$PROGRAM" --next --json))"
find_window '^Zelk Alarm$' "$APP" "" 30 >/dev/null || fail "no alarm dialog at 7:00"
"$PROGRAM" --dismiss || fail "--dismiss failed"

# The wall clock set back an hour: the alarm is due again today, at once.
jump_to "2025-06-02 06:00:30"
wait_for 20 sh -c "'$PROGRAM' --next | grep -q '^2025-06-02T07:00:00	35[0-9][0-9]	Seven$'" ||
    fail "a set-back was not taken at once (--next: $("$PROGRAM" --next))"

# A jump forward, as a resume: the alarm missed is in the notice, at once.
jump_to "2025-06-02 08:00:00"
find_window '^While you were away$' "$APP" "" 20 >/dev/null || fail "no notice at once after a jump forward"
"$PROGRAM" --dismiss || fail "--dismiss of the notice failed"

# A new time zone: 8:00 UTC is 10:00 in Berlin, past the 9:30 alarm, which
# rings at once.
nsenter -t "$APP" -m ln -sf /usr/share/zoneinfo/Europe/Berlin /etc/localtime || fail "cannot change the zone"
wait_for 20 ringing "Half past nine" || fail "a new time zone was not taken at once (--next: $("$PROGRAM" --next --json))"
"$PROGRAM" --dismiss || fail "--dismiss of the 9:30 alarm failed"
end_program TERM
echo "PASS"
