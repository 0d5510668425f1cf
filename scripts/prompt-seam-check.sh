#!/usr/bin/env bash
# Keeps gui/Prompter the only way a window asks the player anything: fails when a file under
# src/ other than the prompter runs a dialog's own loop (exec() on a box or dialog, or Qt's static
# askers), or when a test under tests/ looks for the active modal widget instead of answering
# through a prompter. With --self-test, plants each fault in a scratch tree and fails unless
# every one is caught.
set -euo pipefail

check() {
    local root="$1" found=0
    local seam='src/gui/QtPrompter.cpp'
    local asking='[.>]exec[[:space:]]*\([[:space:]]*\)|Q(MessageBox|FileDialog|ColorDialog|InputDialog|FontDialog)::(critical|warning|information|question|about|get[A-Za-z]*)[[:space:]]*\('
    while IFS= read -r hit; do
        echo "asks the player outside the prompter: $hit" >&2
        found=1
    done < <(cd "$root" && grep -rnE --include='*.cpp' --include='*.h' "$asking" src | grep -v "^$seam:" || true)
    while IFS= read -r hit; do
        echo "looks for the active modal widget: $hit" >&2
        found=1
    done < <(cd "$root" && grep -rn 'activeModalWidget' tests || true)
    return "$found"
}

self_test() {
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/prompt-seam-check-XXXXXX")"
    trap 'rm -rf "$scratch"' EXIT
    local faults=(
        'src/app/A.cpp:    return box.exec() == QMessageBox::Yes;'
        'src/app/B.cpp:    if (dialog->exec() != QDialog::Accepted) {'
        'src/workshop/C.cpp:    QColorDialog::getColor(start, this);'
        'src/app/D.cpp:    QMessageBox::warning(this, title, text);'
        'tests/app/E.cpp:    auto* box = QApplication::activeModalWidget();'
    )
    for fault in "${faults[@]}"; do
        rm -rf "${scratch:?}/tree"
        mkdir -p "$scratch/tree/src/gui" "$scratch/tree/tests"
        echo '    return box.exec();' >"$scratch/tree/src/gui/QtPrompter.cpp"
        if ! check "$scratch/tree" 2>/dev/null; then
            echo "self-test: the prompter's own exec() was taken for a fault" >&2
            return 1
        fi
        local file="${fault%%:*}"
        mkdir -p "$scratch/tree/$(dirname "$file")"
        echo "${fault#*:}" >"$scratch/tree/$file"
        if check "$scratch/tree" 2>/dev/null; then
            echo "self-test: not caught: $fault" >&2
            return 1
        fi
    done
    rm -rf "${scratch:?}/tree"
    mkdir -p "$scratch/tree/src/app" "$scratch/tree/tests"
    echo '    loop.exec(QEventLoop::ExcludeUserInputEvents);' >"$scratch/tree/src/app/F.cpp"
    if ! check "$scratch/tree" 2>/dev/null; then
        echo "self-test: an event loop's exec() was taken for a dialog's" >&2
        return 1
    fi
    echo "self-test: all ${#faults[@]} faults caught"
}

if [[ "${1:-}" == "--self-test" ]]; then
    self_test
else
    check "${1:?usage: prompt-seam-check.sh ROOT | --self-test}"
fi
