#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite through CTest:
# once in a normal build, once under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLYPHARY_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
bash "$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen

bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 600)

GLYPHARY_BUILD_DIR="$build-asan" bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON -DGLYPHARY_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$build-asan" && ctest --output-on-failure --parallel "$jobs" --timeout 900)
