#!/bin/sh
# Each side's share of titles over many simulated World Cups beside its share of wins in
# friendlies (every pairing home and away, on a jittered clock), to see that a competition
# rewards the same sides the friendly does.
# usage: bench/world-cup-shares.sh [sim] [squads] [cups]
set -eu
sim=${1:-build/src/sim/tidewick-sim}
squads=${2:-assets/squads}
cups=${3:-1000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

i=0
while [ "$i" -lt "$cups" ]; do
    # Starts spread over the whole day, as players start their competitions.
    clock=$(( (i * 86399999 / cups + i * 7919) % 86400000 ))
    "$sim" --data "$squads" --competition world-cup --clock "$clock" | sed -n 's/^Champion: //p'
    i=$((i + 1))
done | sort | uniq -c >"$scratch/titles"

"$sim" --data "$squads" --league 5 --clock 0 --jitter-ms 997 >"$scratch/league"

printf '%-14s %8s %12s\n' side titles% friendly-win%
awk -v cups="$cups" '
    FNR == NR { count = $1; $1 = ""; sub(/^ /, ""); titles[$0] = count; next }
    /^ *[0-9]+ / && NF >= 8 {
        name = substr($0, 5, 12); sub(/ +$/, "", name)
        share = $(NF - 2); sub(/%/, "", share)
        printf "%8.1f\t%-14s %8.1f %12.1f\n", 100 * titles[name] / cups, name,
               100 * titles[name] / cups, share
    }' "$scratch/titles" "$scratch/league" | sort -nr | cut -f2
