#!/usr/bin/env bash
# Runs the window tests that need a real desktop (the ctest label "desktop": placement, frame
# geometry, fonts, dialog sizes) in the build folder given as the first argument, on Xvfb with
# openbox; the Wayland round is scripts/wayland-tests.sh. Further arguments go to ctest. The
# round, display server and window manager included, runs in a home of its own (isolated.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:?usage: desktop-tests.sh BUILD-DIR [ctest arguments]}"
shift
"$here/isolated.sh" "$build/isolated" "$here/with-desktop.sh" ctest --test-dir "$build" -L desktop -LE "wayland|orca" --output-on-failure --timeout 600 "$@"
