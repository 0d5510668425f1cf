#!/usr/bin/env bash
# Kills the game's writers mid-save, again and again, and counts what each kill leaves:
#   bench/kill-loops.sh BUILD [KILLS]
# 1. tidewick-sim saving records.cfg in a folder made read-only (chmod 555) whose records.cfg is
#    writable, as an ordinary user (root writes through any mode): records.cfg after each kill is
#    the old file, the saved one, empty or torn, and again after the next start has run.
# 2. two data folders whose records.cfg links to one shared file, two simulators at once: trials
#    in which the shared file is not what the two runs give one after the other.
# 3. the competition writer (bench/competition_writer) killed 300 times: the file whole or not,
#    and the stray temporary files left, after the kills and after the next save.
# Point BUILD at an older build to measure the same before a change. Needs setpriv as root.
set -uo pipefail
build="${1:?usage: kill-loops.sh BUILD [KILLS]}"
kills="${2:-144}"
root="$(cd "$(dirname "$0")/.." && pwd)"
sim="$build/src/sim/tidewick-sim"
writer="$build/bench/competition_writer"
scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

# As root, the runs are made as nobody, so that a read-only folder refuses new files. setpriv
# execs the simulator, so the process a kill reaches is the simulator itself.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

records_loop() {
    local base="$scratch/records" dir k i
    mkdir -p "$base/state" && chmod 777 "$base" "$base/state"
    dir="$base/d" && mkdir "$dir" && cp "$root"/assets/squads/*.txt "$dir"/
    cp "$root/assets/records.cfg" "$base/start.cfg"
    fresh() { chmod 755 "$dir"; cp "$base/start.cfg" "$dir/records.cfg"; chmod 666 "$dir/records.cfg"; chmod 555 "$dir"; }
    run() { XDG_STATE_HOME="$base/state" "${as_user[@]}" "$sim" --data "$dir" --clock 0 "$@" >/dev/null 2>&1; }
    fresh && run --matches 2 --records "$dir/records.cfg" && cp "$dir/records.cfg" "$base/final.cfg"
    classify() {
        if cmp -s "$1" "$base/start.cfg"; then echo untouched
        elif cmp -s "$1" "$base/final.cfg"; then echo saved
        elif [ ! -s "$1" ]; then echo empty
        else echo torn; fi
    }
    declare -A after=() next=()
    for i in $(seq "$kills"); do
        fresh
        XDG_STATE_HOME="$base/state" "${as_user[@]}" "$sim" --data "$dir" --clock 0 --matches 2 \
            --records "$dir/records.cfg" >/dev/null 2>&1 &
        sleep "${SLEEP:-0.002}"; kill -9 $! 2>/dev/null; wait $! 2>/dev/null
        k=$(classify "$dir/records.cfg"); after[$k]=$((${after[$k]:-0} + 1))
        run --matches 1  # the next start, which finishes a save a kill cut short
        k=$(classify "$dir/records.cfg"); next[$k]=$((${next[$k]:-0} + 1))
    done
    printf 'read-only folder, %s kills: after the kill' "$kills"
    for k in untouched saved empty torn; do printf ' %s %s' $k ${after[$k]:-0}; done
    printf '; after the next start'
    for k in untouched saved empty torn; do printf ' %s %s' $k ${next[$k]:-0}; done
    printf '; journals left %s\n' "$(ls -A "$base/state/tidewick2002/journal" 2>/dev/null | wc -l)"
}

linked_loop() {
    local b="$scratch/linked" lost=0 i trials=$((kills / 5 > 0 ? kills / 5 : 1))
    mkdir -p "$b/shared" "$b/a" "$b/c"
    cp "$root"/assets/squads/*.txt "$b/a/"; cp "$root"/assets/squads/*.txt "$b/c/"
    ln -s ../shared/records.cfg "$b/a/records.cfg"; ln -s ../shared/records.cfg "$b/c/records.cfg"
    runA() { "$sim" --data "$b/a" --home England --away Kenya --clock 0 --matches 40 --records "$b/a/records.cfg" >/dev/null 2>&1; }
    runC() { "$sim" --data "$b/c" --home India --away Australia --clock 5000 --matches 40 --records "$b/c/records.cfg" >/dev/null 2>&1; }
    cp "$root/assets/records.cfg" "$b/shared/records.cfg"; runA; runC; cp "$b/shared/records.cfg" "$b/expected"
    for i in $(seq "$trials"); do
        cp "$root/assets/records.cfg" "$b/shared/records.cfg"
        runA & runC & wait
        cmp -s "$b/shared/records.cfg" "$b/expected" || lost=$((lost + 1))
    done
    echo "linked folders, $trials trials: records lost in $lost; locks: $(cd "$b" && find . -name '*.lock' | sort | tr '\n' ' ')"
}

competition_loop() {
    local d="$scratch/competition" whole=0 other=0 seen=0 i
    mkdir -p "$d"
    for i in $(seq 300); do
        "$writer" "$d/competition.cfg" & sleep "0.00$((RANDOM % 9 + 1))"; kill -9 $! 2>/dev/null; wait $! 2>/dev/null
        seen=$((seen + $(ls -A "$d" | grep -c '^\.competition\.cfg\.tmp')))
        if [ -e "$d/competition.cfg" ] && [ "$("$writer" "$d/competition.cfg" check)" = whole ]; then
            whole=$((whole + 1))
        else
            other=$((other + 1))
        fi
    done
    "$writer" "$d/competition.cfg"
    echo "competition writer, 300 kills: file whole $whole, missing or refused $other; temporaries after the kills $seen, after the next save $(ls -A "$d" | grep -c '^\.competition\.cfg\.tmp')"
}

records_loop
linked_loop
[ -x "$writer" ] && competition_loop || echo "no $writer: the competition loop is left out"
