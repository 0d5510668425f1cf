#!/usr/bin/env bash
# Where the time before the splash screen's first paint goes: runs the game and the bare
# one-window program once each under callgrind, on a virtual X display with a window manager, each
# ending at its first paint, and prints the instructions of the main thread in the steps of
# start-up. Instruction counts do not vary from run to run as times do, so a change shows here
# even when bench/startup.sh cannot tell it from the noise.
#
#   bench/startup-profile.sh [game binary]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TIDEWICK_BUILD_DIR:-$root/build}"
targets=(startup_bare)
[ -n "${1:-}" ] || targets+=(tidewick)
cmake --build "$build" --target "${targets[@]}" >/dev/null
game="$(realpath "${1:-$build/src/app/tidewick}")"
bare="$(realpath "$build/bench/startup_bare")"
for tool in xvfb-run openbox valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || { echo "startup-profile.sh: needs $tool" >&2; exit 2; }
done

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cp "$root"/assets/squads/*.txt "$root/assets/records.cfg" "$data"/
export XDG_RUNTIME_DIR="$data/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cd "$data"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox >/dev/null 2>&1 &
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    for program in game bare; do
        binary="$1"; [ "$program" = bare ] && binary="$2"
        TIDEWICK_STARTUP_PROBE=$(date +%s%N) TIDEWICK_STARTUP_PROBE_EXIT=1 \
            valgrind --tool=callgrind --separate-threads=yes \
            --callgrind-out-file="$program.%p" "$binary" >/dev/null 2>&1
    done' _ "$game" "$bare"

# The main thread's file is the first of each program's; other threads and forked helpers are not
# on the way to the first paint.
steps='PROGRAM TOTALS|_dl_start |QApplication::QApplication\(|SplashWindow::SplashWindow|LoadRaster|Caption\(|QFontDatabasePrivate::findFont|populateFontDatabase|fallbacksForFamily|loadEngine\(|PaintBeforeTheRest|QPainter::drawText|QWidget::show\(\)|FcInit '
for program in game bare; do
    file="$(ls -S "$program".*-01 | head -1)"
    echo "== $program: millions of instructions on the main thread before the first paint"
    callgrind_annotate --inclusive=yes "$file" 2>/dev/null | grep -E "$steps" | grep -v "=>" |
        sed -E 's/^ *([0-9,]+) \([^)]*\) +/\1 /; s/\(anonymous namespace\):://; s/\(.*//;
                s/ \[.*//; s/^([0-9,]+ )[^ ]*:/\1/' |
        awk '{ n = $1; gsub(",", "", n); $1 = ""; printf "%8.1f %s\n", n / 1e6, $0 }' |
        awk '!seen[$0]++'
done
