#!/usr/bin/env bash
# What each of the two sound libraries the game could play through would add to the installed
# size of the package: the runtime packages it pulls in (Depends and Pre-Depends, all the way
# down, alternatives counted) beyond those the package's own dependencies already pull in, and
# the sum of their Installed-Size in KiB, from apt's lists.
#
#   bench/sound-library-size.sh
set -euo pipefail
closure() {
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "$@" 2>/dev/null | grep -v '^[ <]' | sed 's/:amd64$//' |
        sort -u
}
size_kib() {
    local total=0 size
    for package in "$@"; do
        size="$(apt-cache show --no-all-versions "$package" 2>/dev/null |
            awk '/^Installed-Size/ { print $2; exit }')"
        total=$((total + ${size:-0}))
    done
    echo "$total"
}
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# What the package depends on without sound.
closure libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6dbus6 qt6-qpa-plugins \
    fonts-comic-neue fonts-urw-base35 libfontconfig1 libc6 libstdc++6 libgcc-s1 >"$scratch/base"
for library in libopenal1 libqt6multimedia6; do
    closure "$library" | comm -13 "$scratch/base" - >"$scratch/$library"
    mapfile -t extra <"$scratch/$library"
    echo "$library: ${#extra[@]} packages, $(size_kib "${extra[@]}") KiB"
    echo "    ${extra[*]}" | fold -s -w 96
done
