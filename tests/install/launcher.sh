#!/usr/bin/env bash
# The installed launcher, as a player meets it: it makes the data folder the player's own, never
# replaces a file already there, refuses a folder it cannot write, and answers --help and
# --version without a window.
#   launcher.sh STAGE VERSION SCRATCH
set -uo pipefail
. "$(dirname "$0")/support.sh"
stage="$1/usr"
version="$2"
scratch="$3"
launcher="$stage/games/tidewick"
game="$(readlink -f "$stage/libexec/tidewick2002/tidewick")"
shipped="$stage/share/tidewick2002"
rm -rf "$scratch"
mkdir -p "$scratch"

# The process whose parent is $1, if any (ps may be missing from a bare system).
child_of() {
    local stat pid ppid
    for stat in /proc/[0-9]*/stat; do
        read -r pid _ _ ppid _ <"$stat" 2>/dev/null || continue
        [ "$ppid" = "$1" ] && echo "$pid" && return 0
    done
    return 1
}

# Starts the launcher on the offscreen platform under `timeout`, and checks that the game is still
# running in the expected folder when the timeout ends it: status 124 says it neither failed nor
# quit early, and -k makes sure a game that ignores the signal cannot hang the test. The game is
# looked for as long as the timeout runs, however long a busy machine takes the launcher to
# hand over to it.
start_game() {  # folder-the-game-must-run-in launcher-arguments...
    local folder="$1" pid="" cwd="" exe="" status
    shift
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout -k 5 8 "$launcher" "$@" >"$scratch/out" 2>&1 &
    local timer=$!
    while kill -0 "$timer" 2>/dev/null; do
        sleep 0.1
        pid="$(child_of "$timer")" || continue
        exe="$(readlink "/proc/$pid/exe" 2>/dev/null)"
        [ "$exe" = "$game" ] && cwd="$(readlink "/proc/$pid/cwd")" && break
    done
    wait "$timer"
    status=$?
    expect_eq "the game started from the launcher" "$exe" "$game"
    expect_eq "the game's folder" "$cwd" "$(readlink -f "$folder")"
    expect_eq "status after the timeout" "$status" 124
    [ "$status" = 124 ] || cat "$scratch/out" >&2
}

expect_shipped_files() {  # folder
    local file
    expect_eq "squad files in $1" "$(ls "$1"/*.txt 2>/dev/null | wc -l)" 20
    for file in "$shipped"/*.txt "$shipped/records.cfg"; do
        [ -f "$1/${file##*/}" ] || fail "${file##*/} was not copied into $1"
    done
    [ -w "$1/records.cfg" ] && [ "$(stat -c %A "$1/records.cfg" | cut -c3)" = w ] ||
        fail "$1/records.cfg is not writable by its owner"
    cmp -s "$1/README.TXT" "$shipped/README.TXT" || fail "$1/README.TXT is not the shipped one"
}

mkdir -m 700 "$scratch/runtime"

# A player's folder that already holds an edited squad and records of their own, read-only: the
# missing squads arrive, the player's files keep every byte, and the records become writable.
player="$scratch/player"
mkdir -p "$player"
printf 'Edited Bat 1\r\nEdited\r\n' >"$player/England.txt"
# Whole records in the game's own form: the save as the timeout ends the game keeps every byte.
records='212\r\n3\r\nEngland\r\nKenya\r\n40\r\n5\r\nUSA\r\nEngland\r\n210\r\nIndia\r\nUSA\r\n'
records+='57\r\n1\r\nRavi Menon\r\nIndia\r\nKenya\r\n4\r\n12\r\nJoe Bloggs\r\nEngland\r\nUSA\r\n'
records+='1\r\n60\r\nTom Smith\r\nKenya\r\nNepal\r\n'
printf "$records" >"$player/records.cfg"
chmod 444 "$player/records.cfg"
cp "$player/England.txt" "$scratch/England.before"
cp "$player/records.cfg" "$scratch/records.before"
start_game "$player" --data "$player"
expect_shipped_files "$player"
cmp -s "$player/England.txt" "$scratch/England.before" || fail "the edited England.txt changed"
cmp -s "$player/records.cfg" "$scratch/records.before" || fail "the player's records.cfg changed"
cmp -s "$player/Kenya.txt" "$shipped/Kenya.txt" || fail "Kenya.txt is not the shipped squad"

# A records.cfg that links to a file kept elsewhere: the launcher leaves that file's mode alone,
# and the game's save on the way out updates it where it lives, the link still a link. Only root
# gets past the launcher's check that a read-only file can be written.
if [ "$(id -u)" = 0 ]; then
    linked="$scratch/linked"
    mkdir -p "$linked"
    printf "$records" >"$scratch/elsewhere.cfg"
    chmod 444 "$scratch/elsewhere.cfg"
    ln -s "$scratch/elsewhere.cfg" "$linked/records.cfg"
    start_game "$linked" --data "$linked"
    [ -L "$linked/records.cfg" ] || fail "the linked records.cfg was replaced by a file"
    expect_eq "mode of the linked records file" "$(stat -c %a "$scratch/elsewhere.cfg")" 444
    cmp -s "$scratch/elsewhere.cfg" "$player/records.cfg" || fail "the linked records changed"
fi

# Without --data, the folder is made under XDG_DATA_HOME, parents and all.
xdg="$scratch/xdg/nested"
XDG_DATA_HOME="$xdg" start_game "$xdg/tidewick2002"
expect_shipped_files "$xdg/tidewick2002"
cmp -s "$xdg/tidewick2002/records.cfg" "$shipped/records.cfg" ||
    fail "the starting records.cfg is not the shipped one"

# README.TXT from one version to the next. Each version is a copy of the installed launcher in a
# tree of its own, beside the shipped squads and a README.TXT of that version, with a game that
# only ends: what is checked happens before the game starts.
version_tree() {  # folder readme-file
    mkdir -p "$1/games" "$1/libexec/tidewick2002" "$1/share/tidewick2002"
    cp "$launcher" "$1/games/tidewick"
    printf '#!/bin/sh\nexit 0\n' >"$1/libexec/tidewick2002/tidewick"
    chmod 755 "$1/libexec/tidewick2002/tidewick"
    cp "$shipped"/*.txt "$shipped/records.cfg" "$1/share/tidewick2002/"
    cp "$2" "$1/share/tidewick2002/README.TXT"
}
printf 'Tidewick 2002 Guide\r\n===================\r\n\r\nAn older text.\r\n' >"$scratch/old-readme"
version_tree "$scratch/older" "$scratch/old-readme"
version_tree "$scratch/newer" "$shipped/README.TXT"
run_version() {  # tree data-folder
    "$1/games/tidewick" --data "$2" >"$scratch/out" 2>&1 || {
        cat "$scratch/out" >&2
        fail "the launcher in $1 failed for $2"
    }
}
for folder in unedited edited own; do
    run_version "$scratch/older" "$scratch/$folder"
    cmp -s "$scratch/$folder/README.TXT" "$scratch/old-readme" ||
        fail "the older version did not put its README.TXT into $folder"
done
printf 'My notes\r\n' >>"$scratch/edited/README.TXT"
cp "$scratch/edited/README.TXT" "$scratch/edited.before"
rm -f "$scratch/own/README.TXT" "$scratch/own"/.README*
printf 'My own README\r\n' >"$scratch/own/README.TXT"
for folder in unedited edited own; do
    run_version "$scratch/newer" "$scratch/$folder"
done
cmp -s "$scratch/unedited/README.TXT" "$shipped/README.TXT" ||
    fail "an unedited older README.TXT was not brought up to date"
cmp -s "$scratch/edited/README.TXT" "$scratch/edited.before" ||
    fail "a README.TXT the player edited was replaced"
expect_eq "a README.TXT the launcher never wrote" "$(cat "$scratch/own/README.TXT")" \
    "$(printf 'My own README\r')"
# Once the player deletes an edited copy, the next start brings the shipped one back.
rm "$scratch/edited/README.TXT"
run_version "$scratch/newer" "$scratch/edited"
cmp -s "$scratch/edited/README.TXT" "$shipped/README.TXT" ||
    fail "a deleted README.TXT did not come back"
# And the shipped one is kept up to date afterwards, as an unedited copy.
run_version "$scratch/older" "$scratch/edited"
cmp -s "$scratch/edited/README.TXT" "$scratch/old-readme" ||
    fail "a README.TXT written by the launcher was not replaced by another version's"

# Not a file where README.TXT stands: a pipe, or a link to a device made here with mknod (never one
# in /dev). The launcher names it, leaves it as it is and starts the game without waiting on it.
mkdir -p "$scratch/odd-pipe" "$scratch/odd-device"
mkfifo "$scratch/odd-pipe/README.TXT"
start_game "$scratch/odd-pipe" --data "$scratch/odd-pipe"
grep -qF "tidewick: '$scratch/odd-pipe/README.TXT' is not a file" "$scratch/out" ||
    fail "a pipe as README.TXT was not named: $(cat "$scratch/out")"
[ -p "$scratch/odd-pipe/README.TXT" ] || fail "the pipe in place of README.TXT was replaced"
if mknod "$scratch/odd-device/zero" c 1 5 2>/dev/null; then
    ln -s zero "$scratch/odd-device/README.TXT"
    start_game "$scratch/odd-device" --data "$scratch/odd-device"
    grep -qF "tidewick: '$scratch/odd-device/README.TXT' is not a file" "$scratch/out" ||
        fail "a device as README.TXT was not named: $(cat "$scratch/out")"
    [ -c "$scratch/odd-device/zero" ] && [ -L "$scratch/odd-device/README.TXT" ] ||
        fail "the device behind README.TXT was replaced"
else
    echo "mknod refused here: no device in place of README.TXT"
fi

# Folders it cannot use: a message naming the folder, status 1, and no game.
touch "$scratch/a-file"
refused() {  # expected-message launcher-command...
    local message="$1" status
    shift
    QT_QPA_PLATFORM=offscreen timeout -k 5 20 "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    expect_eq "status for $*" "$status" 1
    expect_eq "stdout for $*" "$(cat "$scratch/out")" ""
    grep -qF "$message" "$scratch/err" || fail "for $*: '$(cat "$scratch/err")' lacks '$message'"
}
refused "tidewick: cannot create the data folder '$scratch/a-file/data'" \
    "$launcher" --data "$scratch/a-file/data"
refused "is where the game's own files are installed" "$launcher" --data "$shipped/../tidewick2002"
refused "neither XDG_DATA_HOME nor HOME is set" env -u HOME -u XDG_DATA_HOME "$launcher"
mkdir -p "$scratch/pipe-records"
mkfifo "$scratch/pipe-records/records.cfg"
refused "tidewick: the records file '$scratch/pipe-records/records.cfg' is not a file" \
    "$launcher" --data "$scratch/pipe-records"
[ -p "$scratch/pipe-records/records.cfg" ] || fail "the pipe in place of records.cfg was replaced"

# A read-only folder. Root writes through any permission bits, so as root the launcher runs
# without the capabilities that let it, and meets the bits as an ordinary user would. Another
# user would do, but could not reach the build folder when it stands in a private one.
locked="$scratch/locked"
mkdir -m 555 "$locked"
if [ "$(id -u)" = 0 ]; then
    refused "tidewick: cannot write in the data folder '$locked'" \
        setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search,-fowner \
        "$launcher" --data "$locked"
else
    refused "tidewick: cannot write in the data folder '$locked'" "$launcher" --data "$locked"
fi
expect_eq "files left in the read-only folder" "$(ls -A "$locked")" ""

# Questions answered without a display: with the X11 platform and no DISPLAY, starting Qt would
# abort.
ask() {  # expected-status expected-first-line command...
    local status first="$2" expected="$1"
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$scratch/asked" \
        timeout -k 5 20 "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    expect_eq "status of $*" "$status" "$expected"
    expect_eq "first line of $*" "$(head -n1 "$scratch/out")" "$first"
}
ask 0 "tidewick $version" "$launcher" --version
ask 0 "usage: tidewick [--data DIR] [--help | --version]" "$launcher" --help
ask 0 "tidewick $version" "$game" --version
ask 0 "usage: tidewick [--help | --version]" "$game" --help
ask 2 "" "$launcher" --data
grep -q '^usage: tidewick' "$scratch/err" || fail "--data without a folder shows no usage"
[ ! -e "$scratch/asked" ] || fail "--help or --version made a data folder"

finish
