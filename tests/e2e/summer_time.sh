#!/usr/bin/env bash
# Summer time ends and begins under the running program (central Europe, the
# wall clock run 120 times as fast): a single alarm in the hour that repeats
# at the end of October rings once, not twice; one in the hour that is
# skipped at the end of March rings once, at 3:00. In the hour that repeats,
# --next --json gives the offset of the ring's own instant.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
export TZ=CET-1CEST,M3.5.0,M10.5.0/3

# Counts the alarm dialogs that show within SECONDS, closing each as Close
# does.
count_rings() {
    local seconds=$1 n=0 end=$((SECONDS + $1)) d
    while [ "$SECONDS" -lt "$end" ]; do
        if d=$(find_window '^Zelk Alarm$' "$APP" "$main" 5); then
            n=$((n + 1))
            "$PROGRAM" --dismiss >>"$WORK/request.log" 2>&1 || fail "--dismiss failed"
            wait_for 50 gone "$d" || fail "an alarm dialog did not close"
        fi
    done
    echo "$n"
}

ring_at() {
    settings_from night Alarm.1/StartMinute="$1"
}

# Both clocks faked and fast, so that the program sees time passing, not jumps.
run_fast() {
    FAKE_START="$1 x120" FAKE_MONOTONIC=1 run_program
    main=$(main_window) || fail "no window appeared"
}

# 1:59:30 summer time; 2:10 comes after about 5 s, 2:10 winter time half a
# minute later.
ring_at 10
run_fast "2025-10-26 01:59:30"
rings=$(count_rings 50)
end_program TERM
[ "$rings" = 1 ] || fail "the 2:10 alarm rang $rings times in the night summer time ended"

# 1:59:30 winter time; at 2:00 the clock goes on to 3:00, past 2:30.
ring_at 30
run_fast "2025-03-30 01:59:30"
rings=$(count_rings 20)
end_program TERM
[ "$rings" = 1 ] || fail "the 2:30 alarm rang $rings times in the night summer time began"

# In the hour that repeats, --next --json gives the UTC offset of the ring's
# own instant: at 2:00:08 summer time, 2:20 is 20 minutes away, still in
# summer time.
ring_at 20
FAKE_OFFSET=$(fake_offset "2027-10-31 02:00:08 CEST") run_program
main=$(main_window) || fail "no window appeared"
json=$("$PROGRAM" --next --json) || fail "--next --json failed"
grep -Eq '"seconds":11[89][0-9],.*"time":"2027-10-31T02:20:00\+02:00"' <<<"$json" ||
    fail "--next --json in the hour that repeats said $json"
end_program TERM
echo "PASS"
