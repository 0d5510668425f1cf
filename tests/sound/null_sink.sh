#!/usr/bin/env bash
# Plays balls of a match into a private PulseAudio server whose only sink is a null sink, records
# that sink's monitor while each case plays, and measures the recording with sox: silent with the
# sound off and with the match minimised, heard, under speech, after boundaries with the sound on,
# and the crowd's murmur alone heard far under that. The server lives in a runtime folder of its own and is stopped at the end, whatever happens.
#   null_sink.sh TEST_GROUNDSOUND
set -euo pipefail
player="$1"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tidewick-sound.XXXXXX")"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" TMPDIR="$scratch/tmp"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus to find, no desktop server to reach: only the one started here.
unset DBUS_SESSION_BUS_ADDRESS PULSE_SERVER PULSE_SINK ALSOFT_DRIVERS
export PULSE_CLIENTCONFIG="$scratch/client.conf"
printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"
export QT_QPA_PLATFORM=offscreen

server=""
recorder=""
finish() {
    [[ -n "$recorder" ]] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT

rate=22050
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes -n \
    --log-target=file:"$scratch/pulse.log" \
    -L "module-null-sink sink_name=ground rate=$rate channels=1" \
    -L module-native-protocol-unix &
server=$!

# Waits until `check` succeeds, giving up after ten seconds; the condition decides, not the wait.
until_true() {
    local tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if ((tries > 200)); then
            echo "gave up waiting for: $*" >&2
            cat "$scratch/pulse.log" >&2 || true
            return 1
        fi
        sleep 0.05
    done
}
until_true pactl info
pactl set-default-sink ground

recording_connected() {
    pactl list short source-outputs | grep -q .
}

# The peak of a raw recording in dBFS (sox's maximum amplitude, 1 being full scale), and its
# length in seconds.
peak_of() {
    sox -t raw -r "$rate" -e signed -b 16 -c 1 "$1" -n stat 2>&1 |
        awk '/^Maximum amplitude/ { print $3 }'
}
seconds_of() {
    sox -t raw -r "$rate" -e signed -b 16 -c 1 "$1" -n stat 2>&1 |
        awk '/^Length \(seconds\)/ { print $3 }'
}

failures=0
bytes_per_second=$((rate * 2))
recorded_bytes() {
    stat -c %s "$1"
}
# Whether the recording has grown to `bytes`: the server's own clock fills it.
recorded_at_least() {
    (($(recorded_bytes "$1") >= $2))
}
# play CASE: runs one case of the player with the sink recorded meanwhile; leaves CASE.raw. Once
# the player has played its balls the recording goes on for two seconds of the server's sound,
# longer than any cue and its way through the server, before the player may close its sound.
play() {
    local case="$1" raw="$scratch/$1.raw" hold="$scratch/$1.hold" out="$scratch/$1.out" player_pid
    parec -d ground.monitor --raw --format=s16le --rate="$rate" --channels=1 \
        --latency-msec=10 >"$raw" &
    recorder=$!
    until_true recording_connected
    mkfifo "$hold"
    "$player" "$case" <"$hold" >"$out" 2>&1 &
    player_pid=$!
    exec 3>"$hold"
    local status=0
    if until_true grep -qx played "$out"; then
        local after=$(($(recorded_bytes "$raw") + 2 * bytes_per_second))
        until_true recorded_at_least "$raw" "$after" || status=1
    else
        status=1
    fi
    exec 3>&-
    wait "$player_pid" || status=1
    kill -INT "$recorder"
    wait "$recorder" || true
    recorder=""
    if ((status != 0)); then
        cat "$out" >&2
        echo "FAIL $case: the player did not play its balls" >&2
        failures=$((failures + 1))
    fi
}

# expect CASE silent|heard
expect() {
    local case="$1" want="$2" peak seconds
    play "$case"
    peak="$(peak_of "$scratch/$case.raw")"
    seconds="$(seconds_of "$scratch/$case.raw")"
    echo "$case: peak amplitude $peak over $seconds s of recording"
    # A recording too short to have held the balls proves nothing.
    if ! awk -v s="$seconds" 'BEGIN { exit !(s >= 0.5) }'; then
        echo "FAIL $case: only $seconds s recorded" >&2
        failures=$((failures + 1))
        return
    fi
    case "$want" in
    silent)
        if ! awk -v p="$peak" 'BEGIN { exit !(p == 0) }'; then
            echo "FAIL $case: the sink was not silent (peak $peak)" >&2
            failures=$((failures + 1))
        fi
        ;;
    heard)
        # Above -40 dBFS (0.01), and no louder than a cue may be, -12 dBFS (0.2512).
        if ! awk -v p="$peak" 'BEGIN { exit !(p > 0.01 && p <= 0.2512) }'; then
            echo "FAIL $case: peak $peak is not between -40 and -12 dBFS" >&2
            failures=$((failures + 1))
        fi
        ;;
    murmur)
        # Above -60 dBFS (0.001), and under -30 dBFS (0.0316).
        if ! awk -v p="$peak" 'BEGIN { exit !(p > 0.001 && p <= 0.0316) }'; then
            echo "FAIL $case: peak $peak is not between -60 and -30 dBFS" >&2
            failures=$((failures + 1))
        fi
        ;;
    esac
}

expect soundOffFours silent
expect minimisedFours silent
expect soundOnFours heard
expect murmurOnly murmur
exit $((failures > 0))
