#!/usr/bin/env bash
# The settings file edited by hand while the program runs. With nothing of
# its own unsaved, the program takes the new file in (--list shows the alarm
# added by hand), says nothing, and its next save (the window moved) and the
# exit keep the hand edit. With a change of its own not yet saved (the window
# just moved), its state wins the file, the hand-edited version is kept
# beside it as a conflict copy, and a report says so.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
settings_from hand_edits

# As an editor saves: the whole file written anew and renamed over the old.
edit_by_hand() {
    sed 's/$/\r/' >"$SETTINGS.edit" && mv "$SETTINGS.edit" "$SETTINGS"
}

run_program
w=$(main_window) || fail "no window appeared"
wait_for 50 listed 2 || fail "the running copy does not list the file's two alarms"

# An alarm added by hand is taken in.
fixture hand_edits.added | edit_by_hand
edited=$(cat "$SETTINGS")
wait_for 50 listed 3 || fail "the alarm added by hand was not taken in: $("$PROGRAM" --list | tr '\n' '|')"
"$PROGRAM" --list | grep -q '^3 on' || fail "the alarm added by hand is not listed as number 3"
sleep 2 # what is tested: nothing is written meanwhile
[ "$(cat "$SETTINGS")" = "$edited" ] || fail "the program wrote the file after taking it in"
[ -z "$(find_window "" "$APP" "$w" 5)" ] || fail "taking the file in opened a window"

# The program's next save keeps it.
xdotool windowmove "$w" 220 180
wait_for 40 sh -c "grep -q '^Left=2[0-2][0-9]' '$SETTINGS'" || fail "the window's move was not saved"
grep -q $'^Message=Added by hand\r$' "$SETTINGS" || fail "the program's save lost the alarm added by hand"
grep -q $'^AlarmCount=3\r$' "$SETTINGS" || fail "the program's save lost the alarm count"

# Both changed: the window moves, and before that is saved the file is
# edited again. The program's state wins; the edit is kept beside the file.
xdotool windowmove "$w" 320 280
fixture hand_edits.meanwhile | edit_by_hand
conflicting=$(cat "$SETTINGS")
wait_for 50 sh -c "ls '$SETTINGS_DIR' | grep -q '^Settings.ini.conflict-[0-9]\{8\}-[0-9]\{6\}$'" ||
    fail "no conflict copy beside the file: $(ls "$SETTINGS_DIR" | tr '\n' ' ')"
copy=$(ls "$SETTINGS_DIR"/Settings.ini.conflict-*)
[ "$(cat "$copy")" = "$conflicting" ] || fail "the conflict copy does not hold the edited version"
wait_for 40 sh -c "grep -q '^Left=3[0-2][0-9]' '$SETTINGS'" || fail "the program's state did not win the file"
grep -q $'^Message=Added by hand\r$' "$SETTINGS" || fail "the program's alarms are not in the file"
find_window "" "$APP" "$w" 50 >/dev/null || fail "the conflict was not reported"

"$PROGRAM" --quit || fail "--quit failed"
wait_gone "$APP" 100 || fail "the program did not end"
[ "$(ls "$SETTINGS_DIR" | wc -l)" = 2 ] || fail "more than the file and one copy: $(ls "$SETTINGS_DIR" | tr '\n' ' ')"
echo "PASS"
