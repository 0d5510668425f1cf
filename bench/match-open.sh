#!/usr/bin/env bash
# The first match window of a run opening (show to first paint, match start included), in fresh
# processes taken in turns: without the ground's sound, as the game was; with it and no sound
# server; with it and a private PulseAudio server playing into a null sink. Prints every run and
# the medians.
#
#   bench/match-open.sh [runs]     (TIDEWICK_BUILD_DIR, default build/; QT_QPA_PLATFORM, default
#                                   offscreen)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TIDEWICK_BUILD_DIR:-$root/build}"
runs="${1:-15}"
cmake --build "$build" --target match_open >/dev/null
program="$build/bench/match_open"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tidewick-match-open.XXXXXX")"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/tmp"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
export PULSE_CLIENTCONFIG="$scratch/client.conf"
printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"
server=""
finish() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT

once() { # label mode
    printf '%s ' "$1"
    "$program" "$2" 2>/dev/null
}

runs_file="$scratch/runs.txt"
once warm plain >/dev/null
for i in $(seq "$runs"); do
    once plain plain
    once sound-no-server sound
done | tee -a "$runs_file"
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
    --log-target=file:"$scratch/pulse.log" -L "module-null-sink sink_name=ground" \
    -L module-native-protocol-unix >"$scratch/pulse.out" 2>&1 &
server=$!
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    ((tries < 200)) || { echo "no sound server" >&2; exit 1; }
    sleep 0.05
done
for i in $(seq "$runs"); do
    once plain-server-up plain
    once sound-server sound
done | tee -a "$runs_file"

echo "medians (ms):"
for label in plain sound-no-server plain-server-up sound-server; do
    printf '  %-16s ' "$label"
    awk -v l="$label" '$1 == l { print $5 }' "$runs_file" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
done
