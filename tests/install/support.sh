# Sourced by the install tests: a failed check prints what was expected and the test goes on, so
# one run shows every fault; finish() turns any failure into the exit status.
failures=0

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

expect_eq() {  # what actual expected
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

expect_file() {  # path mode
    if [ ! -f "$1" ]; then
        fail "missing file $1"
    elif [ "$(stat -c %a "$1")" != "$2" ]; then
        fail "$1 has mode $(stat -c %a "$1"), expected $2"
    fi
}

finish() {
    if [ "$failures" -ne 0 ]; then
        printf '%d check(s) failed\n' "$failures" >&2
        exit 1
    fi
    echo "all checks passed"
}
