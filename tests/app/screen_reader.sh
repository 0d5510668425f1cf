#!/usr/bin/env bash
# What a screen reader hears of a watched match over the desktop's accessibility bus: the game on
# a real X server with a window manager, a listener on the bus where Orca would be, and the first
# two balls played from the keyboard. Each ball must be heard as its headline, then what happened.
# Run inside its own session bus: dbus-run-session -- screen_reader.sh GAME ASSET_DIR
set -euo pipefail
game="$1"
assets="$2"
work="$(mktemp -d)"
pids=()
# The game writes its files into the folder as it ends: it is removed once everything has ended.
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Polls for up to 30 seconds.
wait_for() {
    for _ in $(seq 300); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    echo "gave up waiting for: $1" >&2
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for '[ -s "$work/display" ]'
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)

/usr/bin/python3 "$(dirname "$0")/screen_reader_listener.py" >"$work/heard" 2>"$work/listener" &
pids+=($!)
wait_for 'grep -q listening "$work/listener"'

cp "$assets"/squads/*.txt "$assets/records.cfg" "$work/"
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game") \
    >/dev/null 2>&1 &
pids+=($!)

# Brings a window of the game to the front and presses keys in it.
keys_in() {
    local title="$1"
    shift
    wait_for "xdotool search --onlyvisible --name '$title' >/dev/null"
    xdotool search --onlyvisible --name "$title" windowactivate --sync >/dev/null 2>&1 || true
    xdotool key --delay 60 "$@"
}
# The balls' lines; the venue screen's key is not one of them.
heard_lines() { grep -vc '^Press any key to go on\.$' "$work/heard" || true; }

keys_in '^Welcome to Tidewick 2002$' space
keys_in '^Welcome to Tidewick 2002 Version' alt+f
# Eleven tabs from the home side's list reach the players' group at its choice, "One Player";
# Up selects "None (Watch)", Enter plays.
keys_in '^Tidewick 2002 - Configure Friendly$' Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab \
    Up Return
keys_in '^Live from ' space
keys_in ' from .* - Attendance: ' space
wait_for '[ "$(heard_lines)" -ge 2 ]'
# The ticker plays each phase for 1.8 seconds before "&Next Ball" can be pressed again.
sleep 4
keys_in ' from .* - Attendance: ' space
wait_for '[ "$(heard_lines)" -ge 4 ]'

mapfile -t heard < <(grep -v '^Press any key to go on\.$' "$work/heard")
printf 'heard: %s\n' "${heard[@]}"
[[ "${heard[0]}" == "Ball 1: "*" to "* ]]
[[ "${heard[1]}" != "Ball "* && -n "${heard[1]}" ]]
[[ "${heard[2]}" == "Ball 2: "*" to "* ]]
[[ "${heard[3]}" != "Ball "* && -n "${heard[3]}" ]]
echo "1 passed, 0 failed"
