#!/usr/bin/env bash
# Lists the longest functions under a folder (default src/app), longest first, as
# "lines  file:line  name", from Universal Ctags' start and end lines.
#   scripts/longest-functions.sh [FOLDER] [COUNT]
set -euo pipefail
folder="${1:-src/app}"
count="${2:-5}"
ctags -R --languages=C++ --kinds-C++=f --fields=+ne -o - "$folder" |
    awk -F'\t' '{
        start = ""; end = ""; scope = "";
        for (i = 4; i <= NF; i++) {
            if ($i ~ /^line:/) start = substr($i, 6);
            else if ($i ~ /^end:/) end = substr($i, 5);
            else if ($i ~ /^(class|struct):/) { scope = $i; sub(/^[a-z]+:(tidewick::)?/, "", scope); scope = scope "::" }
        }
        if (start != "" && end != "") printf "%5d  %s:%s  %s%s\n", end - start + 1, $2, start, scope, $1
    }' | sort -rn | head -n "$count"
