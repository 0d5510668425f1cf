#!/usr/bin/env bash
# Runs the window tests that matter under a real Wayland compositor (the ctest label "wayland":
# the commentary strip and the keyboard, the placement of secondary windows, a whole match by
# keys) in the build folder given as the first argument, the game a Wayland client of weston.
# Further arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:?usage: wayland-tests.sh BUILD-DIR [ctest arguments]}"
shift
"$here/isolated.sh" "$build/isolated" "$here/with-weston.sh" ctest --test-dir "$build" -L wayland --output-on-failure --timeout 900 "$@"
