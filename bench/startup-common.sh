# What bench/startup.sh and bench/startup-profile.sh share; sourced, not run.
#
# startup_programs GAME_BINARY: builds the bare program (and the game, when no binary is given) in
#   TIDEWICK_BUILD_DIR (default build/) and sets $game and $bare to their paths.
# startup_scratch_folder: makes a scratch start-up folder with the squads and a records file, so
#   no error box holds up the splash screen, removes it on exit, and goes into it.
# startup_on_desktop SCRIPT ARGS...: runs SCRIPT with bash, with ARGS, on a virtual X display once
#   openbox owns it; openbox is stopped afterwards.

startup_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

startup_programs() {
    local build="${TIDEWICK_BUILD_DIR:-$startup_root/build}"
    local targets=(startup_bare)
    [ -n "${1:-}" ] || targets+=(tidewick)
    cmake --build "$build" --target "${targets[@]}" >/dev/null
    game="$(realpath "${1:-$build/src/app/tidewick}")"
    bare="$(realpath "$build/bench/startup_bare")"
}

startup_scratch_folder() {
    startup_data="$(mktemp -d)"
    trap 'rm -rf "$startup_data"' EXIT
    cp "$startup_root"/assets/squads/*.txt "$startup_root/assets/records.cfg" "$startup_data"/
    export XDG_RUNTIME_DIR="$startup_data/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    cd "$startup_data"
}

startup_on_desktop() {
    local script="$1"
    shift
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        openbox >/dev/null 2>&1 &
        wm=$!
        # The window manager owns the screen once it has set its supporting window.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
        script="$1"
        shift
        bash -c "$script" _ "$@"
        status=$?
        kill "$wm"
        exit $status' _ "$script" "$@"
}
