#!/bin/sh
# Usage: run_with_pulse.sh TEST_BINARY [TEST_ARGUMENTS...]
#
# Runs a test binary under a private PulseAudio whose only output is a null
# sink, records that sink's monitor while the test runs, and fails unless the
# test passes and the recording holds real sound (RMS amplitude at least
# ZELK_CAPTURE_MIN_RMS, 0.01 unless set). The test sees the recording's path
# in ZELK_PULSE_CAPTURE, and in ZELK_PULSE_CAPTURE_LAG_MS how far the
# recording may trail what the server plays.
#
# ZELK_CAPTURE_RECORDER chooses the recorder:
#   close   (the default) parecord with 20 ms fragments, close behind the
#           sink; the sink never sleeps while it records
#   behind  parecord at its default latency (2 s), which has the sink render
#           that far ahead of what is heard, as a sink on real hardware may
#   asleep  ZELK_SINK_RECORDER (tests/platform/sink_recorder), which does not
#           keep the sink awake: the sink suspends after a second of quiet,
#           and the test sees ZELK_PULSE_SUSPENDS=1
#
# Everything lives in a fresh temporary directory, socket included, so runs
# side by side do not meet, and the desktop's own sound server (if any) is
# neither used nor disturbed. Works as root: with -n and the modules named
# here the daemon needs no --system, only a writable HOME and runtime dir.
#
# Exit status: the test's if it failed, 1 for silence or a broken setup, 77
# when the tools are missing (reported to CTest as a skip).

set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 TEST_BINARY [TEST_ARGUMENTS...]" >&2
    exit 2
fi
test_binary=$1
shift
min_rms=${ZELK_CAPTURE_MIN_RMS:-0.01}
recorder=${ZELK_CAPTURE_RECORDER:-close}
case $recorder in
close | behind) ;;
asleep)
    if [ ! -x "${ZELK_SINK_RECORDER:-}" ]; then
        echo "run_with_pulse: ZELK_SINK_RECORDER must name sink_recorder" >&2
        exit 2
    fi
    ;;
*)
    echo "run_with_pulse: unknown recorder $recorder" >&2
    exit 2
    ;;
esac

for tool in pulseaudio pactl parecord paplay sox timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run_with_pulse: $tool not found; skipping the capture" >&2
        exit 77
    fi
done

# A short base keeps the socket path under the 108 bytes a unix socket allows.
work=$(mktemp -d /tmp/zelk-pulse.XXXXXX) || exit 1
daemon_pid=
recorder_pid=

# Waits up to $2 tenths of a second for process $1 to end, then kills it.
reap()
{
    n=0
    while kill -0 "$1" 2>/dev/null; do
        if [ "$n" -ge "$2" ]; then
            kill -KILL "$1" 2>/dev/null
            break
        fi
        sleep 0.1
        n=$((n + 1))
    done
    wait "$1" 2>/dev/null
}

stop_recorder()
{
    if [ -n "$recorder_pid" ]; then
        # SIGINT lets the recorder finish the wave header.
        kill -INT "$recorder_pid" 2>/dev/null
        reap "$recorder_pid" 50
        recorder_pid=
    fi
}

cleanup()
{
    stop_recorder
    if [ -n "$daemon_pid" ]; then
        kill -TERM "$daemon_pid" 2>/dev/null
        reap "$daemon_pid" 50
        daemon_pid=
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail()
{
    echo "run_with_pulse: $*" >&2
    exit 1
}

# For failures of the sound server itself.
fail_with_log()
{
    if [ -s "$work/pulseaudio.log" ]; then
        echo "--- pulseaudio log ---" >&2
        tail -n 30 "$work/pulseaudio.log" >&2
    fi
    fail "$@"
}

mkdir -p "$work/home" "$work/config" && mkdir -m 700 "$work/runtime" || fail "cannot make $work"
# The daemon and every client (the test included) look only here.
HOME=$work/home
XDG_CONFIG_HOME=$work/config
XDG_RUNTIME_DIR=$work/runtime
PULSE_SERVER=unix:$work/pulse.sock
export HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR PULSE_SERVER
unset PULSE_SINK PULSE_SOURCE
# No display is needed to make sound.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QPA_PLATFORM

# Not daemonized, so that this script owns the process and can always end it.
suspend=
[ "$recorder" = asleep ] && suspend=--load="module-suspend-on-idle timeout=1"
pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 -n \
    --log-target="file:$work/pulseaudio.log" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    --load="module-null-sink sink_name=null" ${suspend:+"$suspend"} &
daemon_pid=$!

n=0
until timeout 2 pactl info >/dev/null 2>&1; do
    kill -0 "$daemon_pid" 2>/dev/null || { daemon_pid=; fail_with_log "pulseaudio did not start"; }
    [ "$n" -lt 100 ] || fail_with_log "pulseaudio did not answer within 10 s"
    sleep 0.1
    n=$((n + 1))
done
timeout 5 pactl set-default-sink null || fail_with_log "cannot select the null sink"

capture=$work/capture.wav
ZELK_PULSE_CAPTURE_LAG_MS=100
case $recorder in
close)
    # A short fragment size keeps the recording close behind what is played,
    # so that a test sees a sound in it soon after the sound ends.
    parecord --device=null.monitor --file-format=wav --latency-msec=20 \
        --format=s16le --channels=1 --rate=44100 "$capture" &
    ;;
behind)
    parecord --device=null.monitor --file-format=wav \
        --format=s16le --channels=1 --rate=44100 "$capture" &
    ZELK_PULSE_CAPTURE_LAG_MS=2500
    ;;
asleep)
    "$ZELK_SINK_RECORDER" null.monitor "$capture" >/dev/null &
    ZELK_PULSE_SUSPENDS=1
    export ZELK_PULSE_SUSPENDS
    ;;
esac
recorder_pid=$!
export ZELK_PULSE_CAPTURE_LAG_MS

# Start the test only once the recording stream is attached, or its first
# sound could go unheard.
n=0
until [ -n "$(timeout 2 pactl list short source-outputs 2>/dev/null)" ]; do
    kill -0 "$recorder_pid" 2>/dev/null || { recorder_pid=; fail_with_log "the recorder did not start"; }
    [ "$n" -lt 50 ] || fail_with_log "the recorder did not attach within 5 s"
    sleep 0.1
    n=$((n + 1))
done

# The first stream to reach the idle null sink after the recorder attached is
# not recorded for its first second or so (the sink is still settling on the
# recorder's latency), so a sound made right at the start would be lost to
# the recording though the server played it. A short silence takes that turn.
sox -n -r 44100 -c 2 -b 16 "$work/settle.wav" trim 0 0.2 ||
    fail "cannot make the settling silence"
timeout 10 paplay "$work/settle.wav" || fail_with_log "cannot play into the null sink"

ZELK_PULSE_CAPTURE=$capture timeout -k 5 75 "$test_binary" "$@"
test_status=$?

stop_recorder

stats=$(sox "$capture" -n stat 2>&1)
rms=$(printf '%s\n' "$stats" | awk '/^RMS[ \t]+amplitude:/ { print $3; exit }')
if [ -z "$rms" ]; then
    printf '%s\n' "$stats" >&2
    fail "could not measure the recording"
fi
length=$(printf '%s\n' "$stats" | awk '/^Length \(seconds\):/ { print $3; exit }')
echo "run_with_pulse: captured ${length:-?} s, RMS amplitude $rms (needs $min_rms)"

if [ "$test_status" -ne 0 ]; then
    echo "run_with_pulse: $test_binary failed with status $test_status" >&2
    exit "$test_status"
fi
# sox gives "nan" for an empty recording, which must not pass for loud.
if ! awk -v rms="$rms" -v min="$min_rms" \
    'BEGIN { exit !(rms ~ /^[0-9]+(\.[0-9]+)?$/ && rms + 0 >= min + 0) }'; then
    fail "the recording is silent"
fi
exit 0
