#!/usr/bin/env bash
# Installs what is missing, builds, installs the game into a staging folder inside the build
# folder exactly as the Debian package lays it out, and starts the staged launcher, so this runs
# what a package installs. The launcher starts the game in the player's own folder, which holds
# the squad files and the records file that carries the all-time records from one game to the
# next; the first start copies them there, and later starts, rebuilds and updates leave them
# alone. Arguments go to the launcher (--data DIR, --help, --version).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
stage="$build/stage"
"$root/scripts/build.sh" "$build"
# Afresh every time, so nothing an older build installed lingers.
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
exec "$stage/usr/games/tidewick" "$@"
