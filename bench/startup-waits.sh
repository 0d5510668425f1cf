#!/usr/bin/env bash
# Where the game's interface thread waits before the splash screen's first paint: runs the game
# once under strace, on a virtual X display with a window manager, and prints each system call of
# the main thread that kept it waiting for at least 0.3 ms before that paint, with its time since
# the launch, and each program another thread started meanwhile (a session bus's autolaunch, for
# one). Instruction counts (bench/startup-profile.sh) cannot see a wait; this can, though strace
# makes every call slower, so the times are larger than bench/startup.sh gives.
#
#   bench/startup-waits.sh [game binary]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/startup-common.sh"
for tool in xvfb-run openbox strace; do
    command -v "$tool" >/dev/null || { echo "startup-waits.sh: needs $tool" >&2; exit 2; }
done
startup_programs "${1:-}"
startup_scratch_folder

startup_on_desktop '
    TIDEWICK_STARTUP_PROBE=$(date +%s%N) TIDEWICK_STARTUP_PROBE_EXIT=1 \
        strace -f -tt -T -o trace.txt "$1" >/dev/null 2>&1 || true' "$game"

# The first line is the launch, by the main thread; the report of the first paint ends the look.
awk '
    function seconds(clock,   part) { split(clock, part, ":"); return part[1] * 3600 + part[2] * 60 + part[3] }
    NR == 1 { main = $1; start = seconds($2) }
    $1 == main && /first paint after/ { exit }
    $1 != main && $3 ~ /^execve\(/ && !started[$1]++ {
        split($3, call, "\""); n = split(call[2], path, "/")
        printf "%8.1f ms  another thread starts %s\n", (seconds($2) - start) * 1000, path[n]
    }
    $1 == main && match($0, /<[0-9.]+>$/) {
        waited = substr($0, RSTART + 1, RLENGTH - 2) * 1000
        if (waited < 0.3) next
        name = $3; sub(/\(.*/, "", name); if (name == "<...") name = $4
        printf "%8.1f ms  main thread waits %5.1f ms in %s\n", (seconds($2) - start) * 1000 - waited, waited, name
    }' trace.txt
