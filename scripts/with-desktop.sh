#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1280 x 1024, or the size in TIDEWICK_SCREEN) with the
# openbox window manager, as a player's desktop would be, and stops both when the command ends:
# with-desktop.sh COMMAND [ARGS].
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: with-desktop.sh COMMAND [ARGS]" >&2; exit 2; }

scratch="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
finish() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

# The server picks a free display itself and writes its number once it is ready, so parallel
# runs never clash over a fixed number.
Xvfb -displayfd 3 -screen 0 "${TIDEWICK_SCREEN:-1280x1024}x24" -nolisten tcp \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"

# Openbox is ready once it names itself on the root window; wmctrl asks exactly that.
HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    kill -0 "$wm_pid" 2>/dev/null || { cat "$scratch/openbox.log" >&2; exit 1; }
    sleep 0.1
done
wmctrl -m >/dev/null
# A test may hold the window manager up (SIGSTOP) to play one slow to answer on a busy machine.
export TIDEWICK_WM_PID="$wm_pid"

"$@"
