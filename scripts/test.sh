#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, in four rounds:
#   1. the normal build in build/ and its tests, the install, the launcher and the Debian
#      package among them, the windows on the offscreen platform, and the game's sound played
#      into a private sound server's null sink and measured (label "sound");
#   2. the window tests that need a real desktop (placement, frames, fonts, dialog sizes) on
#      Xvfb with the openbox window manager, then those that matter under Wayland (the
#      commentary strip and the keyboard, secondary windows, a whole match by keys) with the
#      game a client of weston;
#   3. the whole suite again, Qt windows included, built with AddressSanitizer and
#      UndefinedBehaviorSanitizer in build-asan/: any memory error, undefined behaviour or leak
#      fails it;
#   4. every fuzz target, built with clang and libFuzzer in build-fuzz/, run for
#      TIDEWICK_FUZZ_SECONDS (20) each from its seed corpus; a broken promise fails it.
# Every round runs in a home of its own under its build folder (scripts/isolated.sh), and so does
# each test inside it: nothing is read from or left in the runner's home or /tmp. A test that
# fails fails the round; none is retried or skipped.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
isolated="$root/scripts/isolated.sh"
jobs="$(nproc)"
fuzz_seconds="${TIDEWICK_FUZZ_SECONDS:-20}"

"$root/scripts/build.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen
"$isolated" "$root/build/isolated" \
    ctest --test-dir "$root/build" -LE desktop --output-on-failure --parallel "$jobs" --timeout 600

"$root/scripts/desktop-tests.sh" "$root/build"
"$root/scripts/wayland-tests.sh" "$root/build"

# GCC's -fsanitize=undefined leaves out float-cast-overflow, the check that a real converted to
# a whole number fits; the game's ratings are any real, so it is asked for here.
"$root/scripts/build.sh" "$root/build-asan" -DTIDEWICK_SANITIZE=ON -DTIDEWICK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow
suppressions="$root/scripts/sanitizer-suppressions"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0" \
    "$isolated" "$root/build-asan/isolated" ctest --test-dir "$root/build-asan" -LE desktop \
    --output-on-failure --parallel "$jobs" --timeout 600

CXX=clang++-14 cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja \
    -DTIDEWICK_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build "$root/build-fuzz" --parallel "$jobs"
ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer \
    "$isolated" "$root/build-fuzz/isolated" ctest --test-dir "$root/build-fuzz" \
    --output-on-failure --parallel "$jobs" --timeout 600
