#!/usr/bin/env bash
# Where the time before the splash screen's first paint goes: runs the game and the bare
# one-window program once each under callgrind, on a virtual X display with a window manager, each
# ending at its first paint, and prints the instructions of the main thread in the steps of
# start-up. Instruction counts do not vary from run to run as times do, so a change shows here
# even when bench/startup.sh cannot tell it from the noise.
#
#   bench/startup-profile.sh [game binary]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/startup-common.sh"
for tool in xvfb-run openbox valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || { echo "startup-profile.sh: needs $tool" >&2; exit 2; }
done
startup_programs "${1:-}"
startup_scratch_folder

startup_on_desktop '
    for program in game bare; do
        binary="$1"; [ "$program" = bare ] && binary="$2"
        TIDEWICK_STARTUP_PROBE=$(date +%s%N) TIDEWICK_STARTUP_PROBE_EXIT=1 \
            valgrind --tool=callgrind --separate-threads=yes \
            --callgrind-out-file="$program.%p" "$binary" >/dev/null 2>&1
    done' "$game" "$bare"

# The main thread's file is the first of each program's. The game's other threads read the fonts
# meanwhile, and the first caption waits for what they have not finished, so they are printed
# after it; forked helpers are not on the way to the first paint.
steps='PROGRAM TOTALS|_dl_start |QApplication::QApplication\(|SplashWindow::SplashWindow|LoadRaster|Caption\(|QFontDatabasePrivate::findFont|populateFontDatabase|fallbacksForFamily|loadEngine\(|PaintBeforeTheRest|QPainter::drawText|QWidget::show\(\)|FcInit '
for program in game bare; do
    file="$(ls -S "$program".*-01 | head -1)"
    echo "== $program: millions of instructions on the main thread before the first paint"
    callgrind_annotate --inclusive=yes "$file" 2>/dev/null | grep -E "$steps" | grep -v "=>" |
        sed -E 's/^ *([0-9,]+) \([^)]*\) +/\1 /; s/\(anonymous namespace\):://; s/\(.*//;
                s/ \[.*//; s/^([0-9,]+ )[^ ]*:/\1/' |
        awk '{ n = $1; gsub(",", "", n); $1 = ""; printf "%8.1f %s\n", n / 1e6, $0 }' |
        awk '!seen[$0]++'
    for thread in "${file%-01}"-0[2-9]; do
        [ -e "$thread" ] || continue
        callgrind_annotate --inclusive=yes "$thread" 2>/dev/null |
            grep -E "PROGRAM TOTALS|FcInit |populateFontDatabase" | head -3 |
            sed -E 's/^ *([0-9,]+) \([^)]*\) +/\1 /; s/\(.*//; s/ \[.*//; s/^([0-9,]+ )[^ ]*:/\1/' |
            awk -v t="${thread##*-}" '{ n = $1; gsub(",", "", n); $1 = ""
                printf "%8.1f  thread %s:%s\n", n / 1e6, t, $0 }'
    done
done
