#!/usr/bin/env bash
# Runs a command in a home of its own: HOME, the XDG folders (the runtime folder private, as Qt
# wants it) and TMPDIR in a fresh folder under FOLDER, removed when the command ends, whether it
# passed, failed or was interrupted. Nothing the command or the tools it runs write for the user
# (Qt's QtProject.conf, dconf, openbox and at-spi caches, lintian's scratch files, temporary
# folders) reaches the home of whoever runs it, nor /tmp. No session bus of the runner's is
# reachable either; a test that needs one starts its own.
#   isolated.sh FOLDER COMMAND [ARGUMENTS...]
# Exits with the command's status.
set -euo pipefail
parent="${1:?usage: isolated.sh FOLDER COMMAND [ARGUMENTS...]}"
shift
[[ $# -gt 0 ]] || { echo "isolated.sh: no command" >&2; exit 2; }
# Absolute, as XDG_RUNTIME_DIR must be and as the command may change folders.
mkdir -p "$parent"
parent="$(cd "$parent" && pwd)"
own="$(mktemp -d "$parent/run-XXXXXX")"
remove() {
    # A test may leave a folder it made unreadable or unwritable on purpose.
    chmod -R u+rwx "$own" 2>/dev/null || true
    rm -rf "$own"
}
trap remove EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# A compositor's socket is named relative to the runtime folder it was started with.
if [[ -n "${WAYLAND_DISPLAY:-}" && "$WAYLAND_DISPLAY" != /* && -n "${XDG_RUNTIME_DIR:-}" ]]; then
    export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
fi
mkdir -p "$own/home" "$own/config" "$own/cache" "$own/data" "$own/state"
mkdir -m 0700 "$own/runtime"
# Like /tmp, open to the other users a test runs a step as (an ordinary user, "nobody").
chmod 0755 "$own"
mkdir -m 1777 "$own/tmp"
export HOME="$own/home"
export XDG_CONFIG_HOME="$own/config"
export XDG_CACHE_HOME="$own/cache"
export XDG_DATA_HOME="$own/data"
export XDG_STATE_HOME="$own/state"
export XDG_RUNTIME_DIR="$own/runtime"
export TMPDIR="$own/tmp"
unset DBUS_SESSION_BUS_ADDRESS
status=0
"$@" || status=$?
exit "$status"
