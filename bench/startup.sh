#!/usr/bin/env bash
# Start-up of the game against a bare one-window Qt program, side by side in one run: the
# milliseconds from launch to the first paint of the splash screen (of the bare window), and the
# peak memory of a run that ends there. Both run in turns in one virtual X display with a window
# manager, so both see the same machine at the same moment. Prints every run, the medians and the
# ratio of the medians.
#
#   bench/startup.sh [game binary] [runs]
#
# The bare program is built in the build tree (TIDEWICK_BUILD_DIR, default build/) first; so is
# the game, unless a binary is given.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/startup-common.sh"
runs="${2:-9}"
if [ "$runs" -lt 7 ]; then
    echo "startup.sh: at least 7 runs, so the median means something" >&2
    exit 2
fi
for tool in xvfb-run openbox; do
    command -v "$tool" >/dev/null || { echo "startup.sh: needs $tool (apt-get install xvfb openbox)" >&2; exit 2; }
done
startup_programs "${1:-}"
startup_scratch_folder
data="$startup_data"

startup_on_desktop '
    game="$1"; bare="$2"; runs="$3"
    once() { # label binary
        printf "%s " "$1"
        TIDEWICK_STARTUP_PROBE=$(date +%s%N) /usr/bin/time -f "peak %M KB" "$2" 2>&1 | tr "\n" " "
        echo
    }
    # One run of each first, so every measured run finds the libraries and fonts in the page cache.
    once warm-game "$game" >/dev/null
    once warm-bare "$bare" >/dev/null
    for i in $(seq "$runs"); do
        once game "$game"
        once bare "$bare"
    done' "$game" "$bare" "$runs" | tee "$data/runs.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { # program, pattern
    grep "^$1 " "$data/runs.txt" | grep -o "$2 [0-9.]*" | awk '{ print $NF }' | median
}
game_ms=$(field game "first paint after" 4)
bare_ms=$(field bare "first paint after" 4)
game_kb=$(field game "peak" 2)
bare_kb=$(field bare "peak" 2)
echo "median over $runs runs: game first paint after $game_ms ms, peak $((game_kb / 1024)) MB ($game_kb KB)"
echo "median over $runs runs: bare first paint after $bare_ms ms, peak $((bare_kb / 1024)) MB ($bare_kb KB)"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "ratio game/bare: %.2f\n", g / b }'
