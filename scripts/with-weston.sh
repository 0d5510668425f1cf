#!/usr/bin/env bash
# Runs a command with a private Wayland compositor, as a player's Wayland desktop would be, and
# stops it when the command ends: with-weston.sh COMMAND [ARGS]. Weston runs in a window of its
# own private X server (Xvfb), so that keys typed there with xdotool reach the compositor, and
# from it the Wayland client that has the keyboard; its debug protocol lets weston-screenshooter
# take what the compositor shows. The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR and DISPLAY.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: with-weston.sh COMMAND [ARGS]" >&2; exit 2; }

scratch="$(mktemp -d)"
xvfb_pid=""
weston_pid=""
finish() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

# Polls for up to ten seconds.
wait_for() {
    for _ in $(seq 100); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for '[ -s "$scratch/display" ]' || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="tidewick-$$"

# The compositor is ready once its shell has started and a screenshot can be taken; a start that
# fails on a busy machine is tried again.
started=""
for attempt in 1 2 3; do
    weston --backend=x11-backend.so --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
        --debug --idle-time=0 --no-config >"$scratch/weston.log" 2>&1 &
    weston_pid=$!
    if wait_for '[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]' &&
        wait_for 'xdotool search --classname "^weston" >/dev/null 2>&1' &&
        wait_for '(cd "$scratch" && timeout 5 weston-screenshooter >/dev/null 2>&1)'; then
        started=yes
        break
    fi
    echo "weston did not start (attempt $attempt):" >&2
    cat "$scratch/weston.log" >&2
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=""
done
[ -n "$started" ] || exit 1
rm -f "$scratch"/*.png

# Keys typed into the X server go to the compositor's window.
xdotool search --classname "^weston" windowfocus --sync >/dev/null 2>&1 ||
    xdotool search --classname "^weston" windowfocus

# A client the compositor let go ("The Wayland connection broke") is explained only in the
# compositor's own log, which goes with the scratch folder: it is shown when the command fails.
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "with-weston.sh: the command failed ($status); the compositor's log ends:" >&2
    tail -n 40 "$scratch/weston.log" >&2
fi
exit "$status"
