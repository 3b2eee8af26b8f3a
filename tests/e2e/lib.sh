# Shared by the end-to-end tests (sourced): a private X display with a window
# manager, a notification area and a sound server, each started on demand
# and stopped by its PID when the test ends, and helpers to run the program
# and look at its windows. A test acts as a user or another program would:
# through the command line (--next --json, --dismiss, --preferences...), or
# at a control found by its accessible name or reached by the keyboard,
# never at a position copied from a window's layout, and it waits for what
# it looks for (wait_for) rather than for a fixed time. Its settings come
# from a fixture in tests/data/e2e.
#
# Every test gets its own folder ($WORK) holding its settings folder
# ($XDG_CONFIG_HOME), runtime folder and logs; nothing outside it is touched.

set -u

PROGRAM=${1:?usage: $0 PATH_TO_ZELK_ALARM}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DATA=$(cd "$E2E_DIR/../data" && pwd)
WORK=$(mktemp -d /tmp/zelk-e2e.XXXXXX)
export XDG_CONFIG_HOME=$WORK/config
export XDG_RUNTIME_DIR=$WORK/runtime
export HOME=$WORK/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# Otherwise every Qt window starts a private D-Bus daemon, and Qt would use
# a StatusNotifier watcher instead of the X11 notification area.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
SETTINGS_DIR="$XDG_CONFIG_HOME/Corvash Software"
SETTINGS="$SETTINGS_DIR/Settings.ini"
PIDS=()

fail() {
    echo "FAIL: $*" >&2
    for log in "$WORK"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

cleanup() {
    local i
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        kill "${PIDS[i]}" 2>/dev/null
    done
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        wait_gone "${PIDS[i]}" 50 || kill -KILL "${PIDS[i]}" 2>/dev/null
    done
    if [ -n "${PULSE_PID:-}" ]; then
        timeout 10 pulseaudio --kill 2>/dev/null
    fi
    rm -rf "$WORK" ${SWAY_DIR:+"$SWAY_DIR"}
}
trap cleanup EXIT

# wait_gone PID TENTHS: true once the process has ended.
wait_gone() {
    local n=0
    while kill -0 "$1" 2>/dev/null; do
        [ "$n" -ge "$2" ] && return 1
        sleep 0.1
        n=$((n + 1))
    done
    return 0
}

# ended PID: true when the process has ended by now, also when it is a child
# of this shell not yet waited for (kill -0 still reaches that one).
ended() {
    [ ! -e "/proc/$1" ] || [ "$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d ' ' -f 1)" = Z ] ||
        [ ! -e "/proc/$1" ]
}

# wait_for TENTHS COMMAND...: true once the command succeeds.
wait_for() {
    local n=0 limit=$1
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$n" -ge "$limit" ] && return 1
        sleep 0.1
        n=$((n + 1))
    done
}

# The screen is 1280 x 1024 unless SCREEN_SIZE says otherwise.
# -noreset: an X server otherwise resets when its last client leaves, and a
# client that connects during the reset (the window manager, right after the
# check that the display answers) is refused.
start_x() {
    need Xvfb xdotool xprop xdpyinfo xwininfo
    local fdfile=$WORK/display
    Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1280x1024}x24" -nolisten tcp -noreset 3>"$fdfile" >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    wait_for 100 test -s "$fdfile" || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$fdfile")
    wait_for 50 xdpyinfo || fail "the display $DISPLAY does not answer"
}

# Openbox runs its start-up command once it manages windows; a window mapped
# before then may be left unmanaged.
start_wm() {
    need openbox
    openbox --sm-disable --startup "touch $WORK/wm-ready" >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    wait_for 100 test -e "$WORK/wm-ready" || fail "openbox did not start"
}

start_tray() {
    need trayer
    trayer --edge top --align right --widthtype request --height 32 >"$WORK/trayer.log" 2>&1 &
    PIDS+=($!)
    # The notification area exists once someone owns its selection.
    wait_for 50 sh -c 'xdotool search --class trayer' || fail "trayer did not start"
    # Its window shows a moment before it owns the selection, and nothing
    # outside tells when it does: an icon that comes earlier finds no area.
    sleep 0.5
}

# A private D-Bus session bus for this test alone (the other tests keep the
# unusable address above). Its configuration names no service folders, so
# nothing is started on demand (Qt asks for the accessibility bus, say) that
# would outlive the test. Stopped by its PID like the rest.
start_session_bus() {
    need dbus-daemon dbus-send timeout
    cat >"$WORK/bus.conf" <<END
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
END
    dbus-daemon --config-file="$WORK/bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$WORK/bus-address" >"$WORK/dbus.log" 2>&1 &
    PIDS+=($!)
    wait_for 50 test -s "$WORK/bus-address" || fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# A StatusNotifierWatcher with a host on the session bus, as Plasma, or GNOME
# with the AppIndicator extension, have: Qt then serves the icon over D-Bus.
# The watcher (sni_watcher.cpp, given as the argument) writes the items that
# register to $WORK/sni-items.
start_sni_watcher() {
    "$1" "$WORK/sni-items" >"$WORK/sni-watcher.log" 2>&1 &
    PIDS+=($!)
    wait_for 50 grep -qx ready "$WORK/sni-watcher.log" || fail "the StatusNotifier watcher did not start"
}

# sni_item [COUNT]: the latest item that registered, as "SERVICE PATH", once
# COUNT registrations (1 unless given) have come, waited for up to 10 s. Qt
# registers its item anew, under a new bus name, each time the icon is shown.
sni_item() {
    wait_for 100 sh -c "[ \$(wc -l <'$WORK/sni-items') -ge ${1:-1} ]" || return 1
    tail -n 1 "$WORK/sni-items"
}

# sni_activate SERVICE PATH: what a host does on a click at the item.
sni_activate() {
    timeout 10 dbus-send --session --print-reply --dest="$1" "$2" \
        org.kde.StatusNotifierItem.Activate int32:0 int32:0 >>"$WORK/dbus-send.log" 2>&1
}

# A headless Wayland compositor (sway, on wlroots) with one 1280 x 1024
# output and no bar. Sway refuses to run as root, so it runs as nobody, in a
# folder of its own outside $WORK; the program reaches its socket by path
# (WAYLAND_DISPLAY) and swaymsg its IPC socket (SWAYSOCK).
start_sway() {
    need sway swaymsg setpriv jq
    SWAY_DIR=$(mktemp -d /tmp/zelk-sway.XXXXXX)
    chown 65534:65534 "$SWAY_DIR"
    cat >"$SWAY_DIR/config" <<END
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland disable
END
    env -i PATH="$PATH" HOME="$SWAY_DIR" XDG_RUNTIME_DIR="$SWAY_DIR" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        setpriv --reuid=65534 --regid=65534 --clear-groups sway -c "$SWAY_DIR/config" >"$WORK/sway.log" 2>&1 &
    PIDS+=($!)
    wait_for 100 sh -c "ls '$SWAY_DIR'/sway-ipc.*.sock && ls '$SWAY_DIR'/wayland-*.lock" || fail "sway did not start"
    export SWAYSOCK
    SWAYSOCK=$(ls "$SWAY_DIR"/sway-ipc.*.sock | head -n 1)
    WAYLAND_DISPLAY=$(ls "$SWAY_DIR"/wayland-*.lock | head -n 1)
    export WAYLAND_DISPLAY=${WAYLAND_DISPLAY%.lock}
    wait_for 50 swaymsg -t get_outputs || fail "sway does not answer"
}

# sway_window TITLE: the window of that exact title as sway's tree has it,
# one line of JSON (its rect includes the title bar sway draws), with
# "floating" true or false; nothing when there is none.
sway_window() {
    swaymsg -t get_tree | jq -c --arg title "$1" '
        [recurse(.nodes[]?, .floating_nodes[]?) | select(.type == "floating_con" or .type == "con")
         | select(.name == $title) | {floating: (.type == "floating_con"), rect, window_rect}] | first // empty'
}

# True when the window manager manages the window: it is in _NET_CLIENT_LIST,
# which taskbars show.
managed() {
    xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$1")\b"
}

# A private PulseAudio whose only output is a null sink; RECORDING names the
# file start_recording writes.
start_pulse() {
    need pulseaudio pactl parecord paplay sox timeout
    export PULSE_SERVER=unix:$WORK/pulse.sock
    timeout 20 pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --load="module-native-protocol-unix socket=$WORK/pulse.sock auth-anonymous=1" \
        --load="module-null-sink sink_name=null" >"$WORK/pulse.log" 2>&1 || fail "pulseaudio did not start"
    PULSE_PID=1
    wait_for 50 timeout 2 pactl info || fail "pulseaudio does not answer"
    timeout 5 pactl set-default-sink null || fail "cannot select the null sink"
}

start_recording() {
    RECORDING=$WORK/capture.wav
    # A short fragment size keeps the file close behind what is played.
    parecord --device=null.monitor --file-format=wav --latency-msec=20 "$RECORDING" &
    RECORDER=$!
    PIDS+=($RECORDER)
    wait_for 50 sh -c '[ -n "$(timeout 2 pactl list short source-outputs)" ]' || fail "parecord did not attach"
    # The first stream to reach the idle null sink after the recorder
    # attached goes unrecorded for a second or so while the sink settles: a
    # short silence takes that turn, so the program's sound is heard.
    sox -n -r 44100 -c 2 -b 16 "$WORK/settle.wav" trim 0 0.2
    timeout 10 paplay "$WORK/settle.wav" || fail "cannot play into the null sink"
}

stop_recording() {
    kill -INT "$RECORDER" 2>/dev/null
    wait_gone "$RECORDER" 50
}

# sound_report FILE: the loud span (its start and end in seconds), the
# longest silence inside it in ms, and how long the recording runs on after
# it, as "start end gap tail"; 5 ms windows, silent below an RMS of 0.02.
sound_report() {
    python3 - "$1" <<'PY'
import array, math, sys, wave
w = wave.open(sys.argv[1])
rate, channels = w.getframerate(), w.getnchannels()
samples = array.array('h', w.readframes(w.getnframes()))
step = rate // 200
loud = []
for start in range(0, len(samples) // channels - step, step):
    chunk = samples[start * channels:(start + step) * channels]
    loud.append(math.sqrt(sum(s * s for s in chunk) / len(chunk)) / 32768 >= 0.02)
on = [i for i, l in enumerate(loud) if l]
if not on:
    print("0 0 0 0"); sys.exit()
gap = run = 0
for l in loud[on[0]:on[-1] + 1]:
    run = 0 if l else run + 1
    gap = max(gap, run)
print("%.3f %.3f %d %.3f" % (on[0] * 0.005, (on[-1] + 1) * 0.005, gap * 5, (len(loud) - on[-1] - 1) * 0.005))
PY
}

# The RMS amplitude of the whole recording.
recording_rms() {
    timeout 20 sox "$RECORDING" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}

# True when the program under test is built with a sanitizer: CTest says
# so, and the binary itself carries the sanitizer's run-time.
sanitized_program() {
    [ -n "${ZELK_SANITIZED:-}" ] && return 0
    nm -D "$PROGRAM" 2>/dev/null | grep -q -E ' (__asan_init|__ubsan_handle_)'
}

# Whether this run may fake the wall clock; a test leaves out its parts that
# need one when it may not, and says so.
can_fake_time() {
    if sanitized_program; then
        echo "(left out under the sanitizers: $*)" >&2
        return 1
    fi
}

# faketime_lib: the libfaketime to preload; the test is skipped without one,
# and fails when asked for it with a sanitized program.
faketime_lib() {
    # Preloaded into a sanitized program, libfaketime can deadlock it at
    # start (depending on the binary's layout): a test must fail, not hang.
    sanitized_program && fail "a faked time was asked for a sanitized program; run that part only in the plain build"
    local lib
    lib=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime.so.1$' | head -n 1)
    [ -n "$lib" ] || skip "libfaketime is not installed"
    echo "$lib"
}

# run_program [ENV=VALUE...] -- [ARGS...]: starts the program in the
# background (APP holds its PID), under faketime when FAKE_START is set (the
# monotonic clock too when FAKE_MONOTONIC is set; read from the file
# FAKE_FILE when that is set), or when FAKE_OFFSET is (seconds from now to
# the wanted instant, see fake_offset: the test itself then knows what the
# program's clock reads).
run_program() {
    local envs=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        envs+=("$1")
        shift
    done
    [ "${1:-}" = "--" ] && shift
    [ -n "${ACCESSIBLE:-}" ] && envs+=("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")
    if [ -n "${FAKE_START:-}${FAKE_OFFSET:-}" ]; then
        local lib
        lib=$(faketime_lib) || exit
        envs+=("LD_PRELOAD=$lib")
        if [ -n "${FAKE_OFFSET:-}" ]; then
            envs+=("FAKETIME=$FAKE_OFFSET")
        elif [ -n "${FAKE_FILE:-}" ]; then
            # Read from the file (at most a second late), so that the test
            # can move the clock on by writing another "@" time into it.
            echo "@$FAKE_START" >"$FAKE_FILE"
            envs+=("FAKETIME_TIMESTAMP_FILE=$FAKE_FILE" "FAKETIME_CACHE_DURATION=1")
        else
            envs+=("FAKETIME=@$FAKE_START")
        fi
        # The monotonic clock runs on unfaked unless FAKE_MONOTONIC is set (a
        # faster faked wall clock needs it, or every tick looks like a jump).
        [ -n "${FAKE_MONOTONIC:-}" ] || envs+=("FAKETIME_DONT_FAKE_MONOTONIC=1")
    fi
    env "${envs[@]}" "$PROGRAM" "$@" >>"$WORK/program.log" 2>&1 &
    APP=$!
    PIDS+=($APP)
}

# fake_offset INSTANT: the seconds from now to a local instant, as libfaketime
# takes them for a clock that runs on from there.
fake_offset() {
    awk -v then="$(date -d "$1" +%s.%N)" -v now="$(date +%s.%N)" 'BEGIN { printf "%+.3f", then - now }'
}

# set_fake INSTANT: moves the clock of a program that reads its offset from
# FAKE_FILE anew at every look (FAKETIME_TIMESTAMP_FILE with
# FAKETIME_NO_CACHE) to the local instant; offset holds the new offset.
set_fake() {
    offset=$(fake_offset "$1")
    echo "$offset" >"$FAKE_FILE"
}

# sleep_until_faked OFFSET INSTANT: sleeps until a clock faked with that offset
# reads the instant.
sleep_until_faked() {
    local left
    left=$(awk -v then="$(date -d "$2" +%s.%N)" -v offset="$1" -v now="$(date +%s.%N)" \
        'BEGIN { left = then - offset - now; printf "%.3f", (left > 0 ? left : 0) }')
    sleep "$left"
}

# The program's visible top-level window with the given title pattern
# (a regular expression; any title when empty), other than the window
# EXCLUDE, waited for up to TENTHS of a second (100 unless given).
find_window() {
    local pattern=${1:-.} pid=${2:-$APP} exclude=${3:-} tenths=${4:-100} n=0 w
    while [ "$n" -lt "$tenths" ]; do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$w" != "$exclude" ] || continue
            if xdotool getwindowname "$w" 2>/dev/null | grep -Eq -- "$pattern"; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
        n=$((n + 1))
    done
    return 1
}

main_window() {
    local w
    w=$(find_window "" "${1:-$APP}") || return 1
    echo "$w"
}

# Sets X and Y to a window's absolute top-left corner inside its frame
# (xdotool's own geometry is off by the frame for reparented windows).
window_origin() {
    local info
    info=$(xwininfo -id "$1") || return 1
    X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}

# The alarm dialog: the program's visible window titled exactly "Zelk Alarm"
# other than the clock window given. An error report is captioned so too: a
# test that may meet one looks at more than the title. Waits up to 30 s.
find_alarm_dialog() {
    find_window '^Zelk Alarm$' "$APP" "$1" 300
}

title_of() {
    xdotool getwindowname "$1"
}

active_window() {
    xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }'
}

# Ends the program with a signal and waits for it; fails when it does not end.
end_program() {
    local signal=${1:-TERM} pid=${2:-$APP}
    kill -"$signal" "$pid"
    wait_gone "$pid" 100 || fail "the program did not end after SIG$signal"
    wait "$pid" 2>/dev/null
}

# Compares the settings file with an expected text given on standard input
# (line ends added as the program writes them).
settings_are() {
    local expected=$WORK/expected.ini
    sed 's/$/\r/' >"$expected"
    cmp -s "$expected" "$SETTINGS" || {
        diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$SETTINGS") >&2
        fail "the settings file differs from what was expected"
    }
}

# Writes a settings file from standard input, with the program's line ends.
write_settings() {
    mkdir -p "$SETTINGS_DIR"
    sed 's/$/\r/' >"$SETTINGS"
}

# fixture NAME [KEY=VALUE | SECTION/KEY=VALUE]...: the settings file
# tests/data/e2e/NAME.ini with what this test needs otherwise, on standard
# output: each KEY=VALUE is set in [Application], each SECTION/KEY=VALUE in
# that section, in place of a line of the fixture that sets the same key;
# @DATA@ stands for the test data's folder.
fixture() {
    local file=$E2E_DIR/../data/e2e/$1.ini
    [ -r "$file" ] || fail "no fixture $file"
    shift
    awk -v data="$DATA" -v sets="$(printf '%s\n' "$@")" '
        function with_data(text, at) {
            while ((at = index(text, "@DATA@")) > 0) text = substr(text, 1, at - 1) data substr(text, at + 6)
            return text
        }
        BEGIN {
            n = split(sets, lines, "\n")
            for (i = 1; i <= n; i++) {
                if (lines[i] == "") continue
                eq = index(lines[i], "=")
                key = substr(lines[i], 1, eq - 1)
                section = "Application"
                if ((slash = index(key, "/")) > 0) {
                    section = substr(key, 1, slash - 1)
                    key = substr(key, slash + 1)
                }
                value[section, key] = key "=" with_data(substr(lines[i], eq + 1))
                keys[section] = keys[section] key "\n"
            }
        }
        { $0 = with_data($0) }
        /^\[.*\]$/ {
            section = substr($0, 2, length($0) - 2)
            print
            m = split(keys[section], own, "\n")
            for (i = 1; i <= m; i++) if (own[i] != "") print value[section, own[i]]
            next
        }
        ((section, substr($0, 1, index($0, "=") - 1)) in value) { next }
        { print }
    ' "$file"
}

# settings_from NAME [KEY=VALUE | SECTION/KEY=VALUE]...: the settings file
# written from a fixture (see fixture).
settings_from() {
    fixture "$@" >"$WORK/fixture.ini" || exit
    write_settings <"$WORK/fixture.ini"
}

# ringing MESSAGE: the ring of that alarm is out (--next alone would also
# name an alarm whose time passed a moment ago, before it rang).
ringing() {
    "$PROGRAM" --next --json 2>/dev/null | grep -q "\"message\":\"$1\",\"ringing\":true,"
}

# listed COUNT: the program (or the file, when none runs) lists that many alarms.
listed() {
    [ "$("$PROGRAM" --list 2>/dev/null | wc -l)" = "$1" ]
}

# visible WINDOW and gone WINDOW: whether the program shows that window.
visible() {
    xdotool search --onlyvisible --pid "$APP" 2>/dev/null | grep -qx "$1"
}
gone() {
    ! visible "$1"
}

active_is() {
    [ $(($(active_window))) = "$1" ]
}

# The accessibility bus on a private session bus, as a screen reader has
# it; the program started after this joins it, so that a test finds its
# controls by their accessible names (click_control) wherever the layout
# puts them. Qt connects only once the bus is there, and does not start it.
start_atspi() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || skip "at-spi2-core is not installed"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
    start_session_bus
    "$launcher" >"$WORK/at-spi.log" 2>&1 &
    PIDS+=($!)
    wait_for 100 timeout 2 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
    ACCESSIBLE=1
}

# click_control NAME ROLE [WINDOW]: clicks the middle of the program's
# control of that accessible name and role (push_button, say), in the
# window of that name when given, once it shows and can be used; waits up
# to 10 s for it.
click_control() {
    local at
    at=$(timeout 30 /usr/bin/python3 "$E2E_DIR/atspi_find.py" "$@" 2>>"$WORK/atspi.log") ||
        fail "no $2 \"$1\" to click${3:+ in \"$3\"}: $(tail -n 1 "$WORK/atspi.log")"
    read -r cx cy cw ch <<<"$at"
    xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2)) click 1
}

# open_menu WINDOW: the clock window's menu, opened from the keyboard as
# Shift+F10 opens it, waited for (it is one more window of the program's).
open_menu() {
    local before
    before=$(xdotool search --onlyvisible --pid "$APP" 2>/dev/null | wc -l)
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    wait_for 30 active_is "$1" || fail "the clock window cannot be activated"
    xdotool key shift+F10
    wait_for 30 sh -c "[ \$(xdotool search --onlyvisible --pid $APP 2>/dev/null | wc -l) -gt $before ]" ||
        fail "Shift+F10 opened no menu"
}
