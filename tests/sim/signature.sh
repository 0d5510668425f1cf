#!/usr/bin/env bash
# Plays 500 random watched matches on a fixed clock and compares a digest of every commentary line
# and the summary with the one recorded in signature.txt, so any change to how the game plays is
# seen. When play changes on purpose, look at the new output, then record the new digest:
#   tests/sim/signature.sh build/src/sim/tidewick-sim assets/squads --update
set -euo pipefail
sim="$1"
squads="$2"
recorded="$(dirname "${BASH_SOURCE[0]}")/signature.txt"

digest="$("$sim" --data "$squads" --random --matches 500 --clock 43200000 --jitter-ms 997 \
    --seed 7 --log | sha256sum | cut -d' ' -f1)"

if [ "${3:-}" = "--update" ]; then
    echo "$digest" >"$recorded"
    echo "recorded $digest"
    exit 0
fi
expected="$(cat "$recorded")"
if [ "$digest" != "$expected" ]; then
    echo "play has changed: signature $digest, recorded $expected" >&2
    exit 1
fi
echo "signature $digest"
