#!/usr/bin/env bash
# Installs the build afresh into STAGE as a package would: DESTDIR=STAGE, prefix /usr.
#   stage.sh BUILD STAGE
set -euo pipefail
rm -rf "$2"
DESTDIR="$2" cmake --install "$1" --prefix /usr
