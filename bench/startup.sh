#!/usr/bin/env bash
# Start-up of the game: milliseconds from launch to the splash screen's first paint, and the
# peak memory of a run that ends there, over several runs in one virtual X display. Prints each
# run and the medians.
#
#   bench/startup.sh [game binary] [runs]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$(realpath "${1:-$root/build/src/app/tidewick}")"
runs="${2:-9}"

# A scratch start-up directory with the squads and a records file, so no error box holds up the
# splash screen.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cp "$root"/assets/squads/*.txt "$data"/
if [ -f "$root/assets/records.cfg" ]; then
    cp "$root/assets/records.cfg" "$data"/
else
    for _ in $(seq 26); do printf '0\r\n'; done >"$data/records.cfg"
fi
export XDG_RUNTIME_DIR="$data/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

cd "$data"
xvfb-run -a bash -c '
    game="$1"; runs="$2"
    # One run first, so every measured run finds the libraries and fonts in the page cache.
    TIDEWICK_STARTUP_PROBE=$(date +%s%N) "$game" 2>/dev/null || true
    for i in $(seq "$runs"); do
        TIDEWICK_STARTUP_PROBE=$(date +%s%N) /usr/bin/time -f "peak %M KB" "$game" 2>&1
    done' _ "$game" "$runs" | tee "$data/runs.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms=$(grep -o 'first paint after [0-9.]*' "$data/runs.txt" | awk '{ print $4 }' | median)
kb=$(grep -o 'peak [0-9]*' "$data/runs.txt" | awk '{ print $2 }' | median)
echo "median over $runs runs: first paint after $ms ms, peak memory $((kb / 1024)) MB ($kb KB)"
