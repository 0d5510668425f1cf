#!/usr/bin/env bash
# What Orca itself says of the game, played by keys alone: Orca with its debug log, the game and a
# listener on a private accessibility bus, on a private X server with a window manager. The
# listener hears what the game announces; Orca's log says what Orca spoke. Checked: a choice in a
# list, the headline and outcome of every ball (at commentary speed 18, then a whole match at
# speed 5), the score on request, the toss of a one-player match and a change of aggression.
# Run inside its own session bus: dbus-run-session -- orca_check.sh GAME ASSET_DIR
# TIDEWICK_ORCA_BALLS_AT_18 sets how many balls are played at speed 18 (8 by default).
set -euo pipefail
game="$1"
assets="$2"
balls_at_18="${TIDEWICK_ORCA_BALLS_AT_18:-8}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ -n "${TIDEWICK_ORCA_KEEP:-}" ]; then
        cp "$work/orca.log" "$work/heard" "$TIDEWICK_ORCA_KEEP/" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

# Polls for up to a minute: Orca's debug log slows everything it watches.
wait_for() {
    for _ in $(seq 600); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    echo "gave up waiting for: $1" >&2
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for '[ -s "$work/display" ]'
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_for 'wmctrl -m >/dev/null 2>&1'

/usr/bin/python3 "$here/screen_reader_listener.py" >"$work/heard" 2>"$work/listener" &
pids+=($!)
wait_for 'grep -q listening "$work/listener"'

# Orca logs what it speaks whether or not a speech server takes it; without one on the machine
# it would wait at every start of speech for a server that never comes, so speech is off.
mkdir -p "$HOME/.local/share/orca"
cat >"$HOME/.local/share/orca/user-settings.conf" <<'SETTINGS'
{"general": {"enableSpeech": false, "enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": false,
                          "enableBraille": false}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
# Orca writes its log through a buffer; line by line, the check reads it as Orca speaks.
cat >"$HOME/.local/share/orca/orca-customizations.py" <<'CUSTOM'
import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile.flush()
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
    orca.debug.debugLevel = orca.debug.LEVEL_INFO
CUSTOM
orca --replace --debug-file="$work/orca.log" >/dev/null 2>&1 &
pids+=($!)
wait_for 'grep -q "ORCA: Starting ATSPI registry" "$work/orca.log" 2>/dev/null'

cp "$assets"/squads/*.txt "$assets/records.cfg" "$work/"
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game") \
    >/dev/null 2>&1 &
pids+=($!)

# What Orca spoke, one utterance a line, and what the game announced.
spoken() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$work/orca.log"; }
heard_lines() { wc -l <"$work/heard"; }
# Whether, and then waits until, Orca has spoken a line containing the text (which holds no
# single quote) after the first $2 lines of its speech.
has_spoken() { spoken | tail -n +$(($2 + 1)) | grep -qF -- "$1"; }
wait_spoken() { wait_for "has_spoken '$1' ${2:-0}"; }
spoken_count() { spoken | wc -l; }

# Brings a window of the game to the front and presses keys in it.
keys_in() {
    local title="$1"
    shift
    wait_for "xdotool search --onlyvisible --name '$title' >/dev/null"
    xdotool search --onlyvisible --name "$title" windowactivate --sync >/dev/null 2>&1 || true
    xdotool key --delay 120 "$@"
}
match_title=' from .* - Attendance: '
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Plays balls by Alt+N until the match ends or $1 balls are bowled. A press while the strip
# is up is ignored, so Alt+N goes again every half second until the ball's headline is heard
# (the listener's log grows), then its outcome.
play_balls() {
    local limit="$1" played=0 lines tries
    local start="$(heard_lines)"
    while [ "$played" -lt "$limit" ]; do
        lines="$(heard_lines)"
        for tries in $(seq 120); do
            tail -n +$((start + 1)) "$work/heard" | grep -qE ' win by |Match Tied' && break 2
            keys_in "$match_title" alt+n
            sleep 0.5
            [ "$(heard_lines)" -gt "$lines" ] && break
        done
        # The result comes with the end of the last ball's strip, after its outcome, so a
        # press may seem to have bowled when it was only the result arriving.
        wait_for "[ \"\$(heard_lines)\" -ge $((lines + 2)) ] ||
            tail -n +$((start + 1)) \"\$work/heard\" | grep -qE ' win by |Match Tied'" || break
        played=$((played + 1))
        tail -n +$((start + 1)) "$work/heard" | grep -qE ' win by |Match Tied' && break
    done
    echo "$played balls played" >&2
}

# Every line the game announced from line $1 on was spoken by Orca, in the same order.
all_spoken_in_order() {
    local from="$1"
    /usr/bin/python3 - "$work/heard" "$from" <<'EOF'
import sys, re
heard = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8")][int(sys.argv[2]):]
log = open(sys.argv[1].rsplit("/", 1)[0] + "/orca.log", encoding="utf-8", errors="replace").read()
spoken = re.findall(r"SPEECH OUTPUT: '(.*)' *\{", log)
at = 0
missing = []
for line in heard:
    for i in range(at, len(spoken)):
        if line in spoken[i]:
            at = i + 1
            break
    else:
        missing.append(line)
balls = sum(1 for l in heard if re.match(r"Ball \d+: .+ to .+", l))
print(f"{len(heard)} lines announced ({balls} headlines), {len(missing)} not spoken")
for line in missing[:10]:
    print("  not spoken:", line)
sys.exit(1 if missing or balls == 0 else 0)
EOF
}

# The splash screen says how to go on.
wait_spoken 'Press any key to go on.' || fail "the splash screen's key"
keys_in '^Welcome to Tidewick 2002$' space
keys_in '^Welcome to Tidewick 2002 Version' alt+f

# A choice in a list is spoken as it changes. As a player does, the arrow waits until the list
# has been read out: a line said before the reader has come to the window is not spoken.
wait_spoken 'Home Team combo box' || fail "the set-up window"
before="$(spoken_count)"
keys_in '^Tidewick 2002 - Configure Friendly$' Down
wait_spoken 'Home Team: Holland' "$before" || fail "the list choice"
{ spoken | tail -n +$((before + 1)) | grep -F 'Holland' | head -1 | sed 's/^/list: /'; } || true

# A watched match at the default speed, 18.
keys_in '^Tidewick 2002 - Configure Friendly$' Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab \
    Up Return
before="$(spoken_count)"
keys_in '^Live from ' space
# As a player does, the first ball waits until the match window has been read out.
wait_spoken 'Next Ball' "$before" || fail "the match window"
from="$(heard_lines)"
play_balls "$balls_at_18"
all_spoken_in_order "$from" || fail "the balls at speed 18"
{ spoken | grep -A1 -E "Ball 1: " | head -2 | sed 's/^/ball: /'; } || true

# The score on request, without leaving "Next Ball", once the last ball's strip has gone (a key
# while it is up is ignored, as the scoreboard is hidden).
sleep 4
before="$(spoken_count)"
keys_in "$match_title" F2
wait_spoken ' batting: ' "$before" || fail "the score key"
{ spoken | tail -n +$((before + 1)) | grep -F ' batting: ' | head -1 | sed 's/^/score: /'; } ||
    true

# Speed 5 from the options, then a whole watched match.
keys_in "$match_title" alt+c
keys_in '^Tidewick 2002 - Configure Friendly$' alt+m
keys_in '^Welcome to Tidewick 2002 Version' alt+o
keys_in '^Tidewick 2002 Options$' Tab Home Return
keys_in '^Welcome to Tidewick 2002 Version' alt+f
keys_in '^Tidewick 2002 - Configure Friendly$' Return
before="$(spoken_count)"
keys_in '^Live from ' space
wait_spoken 'Next Ball' "$before" || fail "the match window"
from="$(heard_lines)"
play_balls 200
grep -qE ' win by |Match Tied' "$work/heard" || fail "the match at speed 5 did not end"
all_spoken_in_order "$from" || fail "the balls at speed 5"

# A one-player match: the toss by keys, then a change of aggression.
keys_in "$match_title" alt+c
keys_in '^Tidewick 2002 - Configure Friendly$' alt+h Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab \
    Tab Down Return
before="$(spoken_count)"
keys_in '^Toss of Coin$' alt+h alt+o
wait_spoken 'The Coin has come up as: ' "$before" || fail "the toss"
if spoken | tail -n +$((before + 1)) | grep -qF 'Choose which option to take, Player One'; then
    keys_in '^Toss of Coin$' alt+b alt+c
fi
keys_in '^Toss of Coin$' alt+s
before="$(spoken_count)"
keys_in '^Live from ' space
wait_spoken 'Next Ball' "$before" || fail "the match window"
before="$(spoken_count)"
keys_in "$match_title" F5
wait_spoken 'innings, Batting Aggression: 11' "$before" || fail "the aggression key"
{ spoken | tail -n +$((before + 1)) | grep -F 'Batting Aggression: 11' | head -1 |
    sed 's/^/aggression: /'; } || true

if [ "$failures" -gt 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "Orca spoke everything checked"
