#!/usr/bin/env bash
# On a real X server, the game's windows carry the class the desktop entry names in
# StartupWMClass, so an X11 task bar puts them under the menu entry and its icon.
#   window_class.sh STAGE DESKTOP_ID SCRATCH
set -uo pipefail
. "$(dirname "$0")/support.sh"
stage="$1/usr"
desktop="$stage/share/applications/$2.desktop"
scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch/data"
mkdir -m 700 "$scratch/runtime"

wanted="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
[ -n "$wanted" ] || fail "$desktop has no StartupWMClass"

# Inside xvfb-run: start the game, wait for the splash screen to be mapped, print its WM_CLASS.
# No window manager is needed: the class is the program's own property on its window. The
# tests run with QT_QPA_PLATFORM=offscreen, so the game is told to use the X server.
# shellcheck disable=SC2016
classes="$(XDG_RUNTIME_DIR="$scratch/runtime" timeout -k 5 60 xvfb-run -a sh -c '
    QT_QPA_PLATFORM=xcb timeout -k 2 30 "$1" --data "$2" >/dev/null 2>&1 &
    for _ in $(seq 100); do
        sleep 0.2
        id="$(xwininfo -root -children 2>/dev/null |
            sed -n "s/^ *\(0x[0-9a-f]*\) \"Welcome to Tidewick 2002\".*/\1/p" | head -n1)"
        [ -n "$id" ] && xprop -id "$id" WM_CLASS && kill %1 && exit 0
    done
    kill %1
    exit 1' sh "$stage/games/tidewick" "$scratch/data")"
status=$?
expect_eq "status of the X server run" "$status" 0
# WM_CLASS(STRING) = "instance", "class"
class="$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' <<<"$classes")"
expect_eq "the splash screen's window class" "$class" "$wanted"

finish
