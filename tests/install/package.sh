#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` builds it in the build folder: lintian finds nothing to
# warn about, and the control data names what the game needs at run time.
#   package.sh BUILD OUT VERSION
set -uo pipefail
. "$(dirname "$0")/support.sh"
build="$1"
out="$2"
version="$3"
rm -rf "$out"
mkdir -p "$out"

(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    fail "cpack -G DEB failed"
    finish
}
arch="$(dpkg --print-architecture)"
deb="$out/tidewick2002_${version}_$arch.deb"
[ -f "$deb" ] || { fail "no $deb"; finish; }

# lintian refuses nothing at error or warning level, pedantic tags included.
lintian --pedantic --display-info --fail-on error,warning "$deb" || fail "lintian"

field() { dpkg-deb -f "$deb" "$1"; }
expect_eq Package "$(field Package)" tidewick2002
expect_eq Version "$(field Version)" "$version"
expect_eq Section "$(field Section)" games
depends="$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')"
info="$(dpkg-deb -I "$deb")"
grep -q "^ Depends: " <<<"$info" || fail "dpkg-deb -I shows no Depends"
# The fonts are opened by name; Qt SVG (with its plugins) and the X11 platform plugin come with
# the linked libraries; OpenAL Soft (the ground's sound) is loaded by name.
for needed in fonts-comic-neue fonts-urw-base35 libqt6svg6 libqt6gui6 libqt6widgets6 libc6 \
    libopenal1; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
expect_eq Recommends "$(field Recommends)" qt6-wayland

contents="$(dpkg-deb -c "$deb" | awk '{print $1, $2, $6}')"
for entry in "-rwxr-xr-x root/root ./usr/games/tidewick" \
    "-rwxr-xr-x root/root ./usr/games/tidewick-sim" \
    "-rwxr-xr-x root/root ./usr/libexec/tidewick2002/tidewick" \
    "-rw-r--r-- root/root ./usr/share/tidewick2002/records.cfg" \
    "-rw-r--r-- root/root ./usr/share/applications/net.brackenfold.tidewick2002.desktop"; do
    grep -qxF -- "$entry" <<<"$contents" || fail "the package lacks $entry"
done

finish
