#!/usr/bin/env bash
# Plays through the game on Xvfb with openbox and saves a picture of every window, frame and
# all, into docs/screenshots/ (or the folder given as the second argument), from the build folder
# given as the first (build/ when none is).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
folder="${2:-$root/docs/screenshots}"
cmake --build "$build" --target tidewick_screenshots
mkdir -p "$folder"
"$root/scripts/with-desktop.sh" "$build/tests/app/tidewick_screenshots" "$folder"
# The squad workshop as it opens on a laptop's screen.
cmake --build "$build" --target test_workshop_desktop
TIDEWICK_SCREEN=1366x768 TIDEWICK_SCREENSHOT_DIR="$folder" \
    "$root/scripts/with-desktop.sh" "$build/tests/workshop/test_workshop_desktop"
