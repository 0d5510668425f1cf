#!/usr/bin/env bash
# After `DESTDIR=STAGE cmake --install BUILD --prefix /usr`: every file a player needs is where
# the desktop, the shell and man look for it, and the desktop entry and metainfo validate.
#   install_layout.sh STAGE VERSION DESKTOP_ID SHIPPED_SQUADS_DIR
set -uo pipefail
. "$(dirname "$0")/support.sh"
stage="$1/usr"
version="$2"
id="$3"
squads="$4"

expect_file "$stage/games/tidewick" 755
expect_file "$stage/games/tidewick-sim" 755
expect_file "$stage/games/tidewick-squads" 755
expect_file "$stage/libexec/tidewick2002/tidewick" 755
expect_file "$stage/share/tidewick2002/records.cfg" 644
for squad in "$squads"/*.txt; do
    installed="$stage/share/tidewick2002/${squad##*/}"
    expect_file "$installed" 644
    cmp -s "$squad" "$installed" || fail "$installed differs from $squad"
done
# README.TXT, the guide as text: Latin-1 (no UTF-8 sequence), CR LF at the end of every line.
readme="$stage/share/tidewick2002/README.TXT"
expect_file "$readme" 644
if [ -f "$readme" ]; then
    grep -q 'Batting and bowling aggression' "$readme" || fail "$readme lacks the guide's text"
    # A table stays a table: a row's cells side by side, the heading ruled off under it.
    grep -q $'^Alt+N or Space  *bowls the next ball\r$' "$readme" ||
        fail "$readme does not keep the keys table's rows whole"
    grep -q $'^Format  *Sides  *How it goes\r$' "$readme" ||
        fail "$readme does not keep the formats table's headings on one line"
    expect_eq "lines of $readme without CR LF" "$(grep -cv $'\r$' "$readme")" 0
    expect_eq "UTF-8 sequences in $readme" \
        "$(LC_ALL=C grep -c $'[\xc2-\xf4][\x80-\xbf]' "$readme")" 0
fi
expect_eq "shipped squad files" "$(ls "$stage/share/tidewick2002"/*.txt | wc -l)" 20
expect_file "$stage/share/doc/tidewick2002/copyright" 644
expect_file "$stage/share/doc/tidewick2002/changelog.gz" 644
expect_eq "changelog version" \
    "$(zcat "$stage/share/doc/tidewick2002/changelog.gz" | dpkg-parsechangelog -l - -S Version)" \
    "$version"

# Manual pages: compressed without name or time stamp, in section 6, and clean for man.
for page in tidewick tidewick-sim tidewick-squads; do
    gz="$stage/share/man/man6/$page.6.gz"
    expect_file "$gz" 644
    [ -f "$gz" ] || continue
    gzip -t "$gz" || fail "$gz is not a whole gzip file"
    # Bytes 4 to 7 of a gzip header are the time stamp; gzip -n leaves them 0, and flag bit 3
    # (a stored name) clear.
    expect_eq "$page.6.gz header flags and time" "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' ')" \
        "0000000000"
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$gz" 2>&1 >/dev/null)"
    expect_eq "man's warnings for $page.6" "$warnings" ""
    zcat "$gz" | grep -q "^\.TH .* \"Tidewick 2002 $version\"" ||
        fail "$page.6 does not name version $version"
done

# The game's and the workshop's pages point to the guide and to README.TXT.
for page in tidewick tidewick-squads; do
    text="$(zcat "$stage/share/man/man6/$page.6.gz" | sed -n '/^\.SH GUIDE/,/^\.SH /p')"
    [ -n "$text" ] || fail "$page.6 has no GUIDE section"
    for words in F1 README.TXT; do
        grep -qF "$words" <<<"$text" || fail "the GUIDE section of $page.6 does not name $words"
    done
done

# Every option the simulator accepts is in its manual page.
sim_page="$(zcat "$stage/share/man/man6/tidewick-sim.6.gz")"
options="$("$stage/games/tidewick-sim" --help | grep -o '^  --[a-z-]*' | sed 's/^  //')"
[ -n "$options" ] || fail "tidewick-sim --help lists no options"
for option in $options; do
    # In roff every hyphen of an option is written \-.
    pattern="^\.B[IR]? $(sed 's/-/\\\\-/g' <<<"$option")( |$)"
    grep -qE -- "$pattern" <<<"$sim_page" || fail "tidewick-sim.6 does not document $option"
done

desktop="$stage/share/applications/$id.desktop"
metainfo="$stage/share/metainfo/$id.metainfo.xml"
expect_file "$desktop" 644
expect_file "$metainfo" 644
expect_eq "desktop-file-validate" "$(desktop-file-validate "$desktop" 2>&1)" ""
grep -qx 'Categories=Game;SportsGame;' "$desktop" || fail "$desktop lacks the games categories"
grep -qx "Icon=$id" "$desktop" || fail "$desktop does not name the icon $id"
grep -qx 'Exec=tidewick' "$desktop" || fail "$desktop does not start the launcher"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
releases="$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | sed 's/.*version="//; s/"$//')"
expect_eq "metainfo release" "$releases" "$version"
for binary in tidewick tidewick-sim; do
    grep -q "<binary>$binary</binary>" "$metainfo" || fail "metainfo does not provide $binary"
done

# The squad workshop's entry and metainfo, beside the game's.
squads_desktop="$stage/share/applications/$id.squads.desktop"
squads_metainfo="$stage/share/metainfo/$id.squads.metainfo.xml"
expect_file "$squads_desktop" 644
expect_file "$squads_metainfo" 644
expect_eq "desktop-file-validate (workshop)" "$(desktop-file-validate "$squads_desktop" 2>&1)" ""
grep -qx 'Exec=tidewick-squads' "$squads_desktop" || fail "$squads_desktop does not start the workshop"
grep -qx "Icon=$id" "$squads_desktop" || fail "$squads_desktop does not name the icon $id"
appstreamcli validate --no-net --pedantic "$squads_metainfo" ||
    fail "appstreamcli rejects $squads_metainfo"
grep -q "<binary>tidewick-squads</binary>" "$squads_metainfo" ||
    fail "metainfo does not provide tidewick-squads"
# Installed, the workshop takes its shipped sides from the install, not from a source tree.
"$stage/games/tidewick-squads" --version | grep -qx "tidewick-squads $version" ||
    fail "tidewick-squads --version does not say $version"
strings "$stage/games/tidewick-squads" | grep -x '\.\./share/tidewick2002' >/dev/null ||
    fail "tidewick-squads does not look for the shipped squads beside it"

# The icon: the SVG as drawn, and a PNG of the size its folder names. A PNG's width and height
# are the two big-endian words at bytes 16 to 23.
expect_file "$stage/share/icons/hicolor/scalable/apps/$id.svg" 644
for size in 16 22 24 32 48 64 128 256; do
    png="$stage/share/icons/hicolor/${size}x$size/apps/$id.png"
    expect_file "$png" 644
    [ -f "$png" ] || continue
    expect_eq "$png signature" "$(od -An -tx1 -N8 "$png" | tr -d ' ')" "89504e470d0a1a0a"
    expect_eq "$png size" "$(od -An -tu4 --endian=big -j16 -N8 "$png" | xargs)" "$size $size"
done

finish
