#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. The game runs in the player's own
# folder, which holds the squad files and the records file that carries the all-time records from
# one game to the next; the first start copies them there, and later starts, rebuilds and updates
# leave them alone.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"

data="${XDG_DATA_HOME:-$HOME/.local/share}/tidewick2002"
mkdir -p "$data"
# Only what is missing: a squad file the player has edited stays as it is.
for squad in "$root"/assets/squads/*.txt; do
    [ -e "$data/$(basename "$squad")" ] || cp "$squad" "$data/"
done
if [ ! -e "$data/records.cfg" ]; then
    cp "$root/assets/records.cfg" "$data/records.cfg"
    chmod u+w "$data/records.cfg"
fi

# The game looks for its files in the folder it starts in.
cd "$data"
exec "$root/build/src/app/tidewick" "$@"
