#!/usr/bin/env bash
# The command line asks the running copy, or the settings file when none
# runs: --next prints the next ring; --snooze is refused while the alarm
# dialog's wait runs and snoozes after it; --quit ends the program, which
# saves; a request of another form gets an error and changes nothing.
# usage: command_line.sh ZELK_ALARM RAW_REQUEST
RAW=${2:?usage: $0 ZELK_ALARM RAW_REQUEST}
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from wake_up WaitTime=1 WaitTimeSeconds=4

# The command line's own copy runs at a faked time too, standing still.
at_time() {
    local time=$1 lib
    shift
    lib=$(faketime_lib) || exit
    env LD_PRELOAD="$lib" FAKETIME="$time" "$PROGRAM" "$@"
}

# No copy runs: the file is read, and nothing else happens.
out=$(at_time "2025-06-02 07:00:00" --next) || fail "--next without a running copy failed"
[ "$out" = $'2025-06-02T08:00:00\t3600\tWake up' ] || fail "--next without a running copy printed \"$out\""
at_time "2025-06-02 07:00:00" --reset 2>"$WORK/reset.err" && fail "--reset without a running copy succeeded"
grep -q "not running" "$WORK/reset.err" || fail "--reset without a running copy did not say so"
[ ! -e "$SETTINGS_DIR/Settings.ini.saving" ] && [ "$(ls "$SETTINGS_DIR")" = Settings.ini ] ||
    fail "reading without a running copy left something beside the file"

# In German the messages, the help and --list speak German; what programs
# read (--next, --list --json, the exit statuses) stays as it is.
status=0
LANGUAGE=de at_time "2025-06-02 07:00:00" --bogus 2>"$WORK/de.err" || status=$?
[ "$status" = 2 ] || fail "a wrong option in German ended with status $status"
grep -q "bogus" "$WORK/de.err" && ! grep -q "Unknown option" "$WORK/de.err" ||
    fail "the German message for a wrong option reads \"$(cat "$WORK/de.err")\""
# The language as the desktop sets it: LANGUAGE first, then LC_ALL,
# LC_MESSAGES and LANG; English before German is English.
for env in "LANG=de_DE.UTF-8" "LC_MESSAGES=de_DE.UTF-8 LANG=en_US.UTF-8" "LANGUAGE=de:en LANG=en_US.UTF-8"; do
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $env "$PROGRAM" --bogus 2>&1 | grep -q "Unbekannte" ||
        fail "$env did not speak German"
done
for env in "LANG=en_US.UTF-8" "LANG=C.UTF-8" "LANGUAGE=en:de LANG=de_DE.UTF-8" "LC_ALL=C LANG=de_DE.UTF-8"; do
    [ "$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $env "$PROGRAM" --bogus 2>&1 | head -n 1)" = "zelk-alarm: Unknown option 'bogus'." ] ||
        fail "$env did not speak English"
done
LANGUAGE=de "$PROGRAM" --help | grep -q -- "--snooze" || fail "the German help names no --snooze"
LANGUAGE=de "$PROGRAM" --help | grep -q "Usage:" && fail "the help is English in German"
out=$(LANGUAGE=de at_time "2025-06-02 07:00:00" --next) || fail "--next in German failed"
[ "$out" = $'2025-06-02T08:00:00\t3600\tWake up' ] || fail "--next in German printed \"$out\""
out=$(LANGUAGE=de at_time "2025-06-02 07:00:00" --list) || fail "--list in German failed"
[[ $out == *"08:00"* && $out != *"8:00am"* ]] || fail "--list in German printed \"$out\""
out=$(LANGUAGE=de at_time "2025-06-02 07:00:00" --list --json) || fail "--list --json in German failed"
[[ $out == *'"summary":"At 8:00am on '* ]] || fail "--list --json in German printed \"$out\""

FAKE_START="2025-06-02 07:59:40" run_program
main=$(main_window) || fail "no window appeared"
out=$("$PROGRAM" --next) || fail "--next of the running copy failed"
[[ $out =~ ^2025-06-02T08:00:00$'\t'(1[0-9]|20)$'\t'Wake\ up$ ]] || fail "--next of the running copy printed \"$out\""

# A request of another form, and one too long: an error, and nothing changes.
socket=$(ls "$XDG_RUNTIME_DIR"/zelk-alarm-*.socket | head -n 1)
before=$(stat -c %y "$SETTINGS")
reply=$(printf 'request delete everything\n' | "$RAW" "$socket" | tr -d '\0')
[ "${reply%%$'\n'*}" = 2 ] || fail "a request of another form was answered \"$reply\""
reply=$(head -c 100000 /dev/zero | "$RAW" "$socket" | tr -d '\0')
[ "${reply%%$'\n'*}" = 2 ] || fail "an oversized request was answered \"$reply\""
kill -0 "$APP" || fail "a bad request ended the program"
[ "$(stat -c %y "$SETTINGS")" = "$before" ] || fail "a bad request changed the settings file"

# The alarm dialog's wait holds Snooze from the command line too.
find_alarm_dialog "$main" >/dev/null || fail "the alarm did not ring"
"$PROGRAM" --snooze=10 2>"$WORK/snooze.err" && fail "--snooze during the wait succeeded"
grep -q "wait time" "$WORK/snooze.err" || fail "--snooze during the wait did not say why"
# Taken once the four seconds are over.
wait_for 60 "$PROGRAM" --snooze=10 || fail "--snooze after the wait failed"
out=$("$PROGRAM" --next) || fail "--next after the snooze failed"
[[ $out =~ ^2025-06-02T08:10:..$'\t'[0-9]+$'\t'Wake\ up$ ]] || fail "--next after the snooze printed \"$out\""

# --quit ends the program the way Exit does: what changed (the window was
# moved) is written.
xdotool windowmove --sync "$main" 300 200
# The move reaches the program as an event of the window system, whose
# taking in nothing outside can see.
sleep 0.3
"$PROGRAM" --quit || fail "--quit failed"
wait_gone "$APP" 100 || fail "--quit did not end the program"
grep -q $'^\\[Clock\\]\r$' "$SETTINGS" || fail "--quit did not save"

# The snooze outlives the program: --next from the file names it.
out=$(at_time "2025-06-02 08:05:00" --next) || fail "--next from the file after --quit failed"
[[ $out =~ ^2025-06-02T08:10:..$'\t'[0-9]+$'\t'Wake\ up$ ]] || fail "the snooze was not kept over --quit (--next: \"$out\")"
echo "PASS"
