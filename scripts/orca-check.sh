#!/usr/bin/env bash
# Runs the check with the Orca screen reader itself (the ctest label "orca") in the build folder
# given as the first argument: what Orca speaks of a list choice, every ball at commentary speeds
# 18 and 5, the score key, a one-player toss and an aggression key. It takes some minutes.
# Further arguments go to ctest.
set -euo pipefail
build="${1:?usage: orca-check.sh BUILD-DIR [ctest arguments]}"
shift
ctest --test-dir "$build" -L orca --output-on-failure --timeout 1200 "$@"
