#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite through CTest:
# once in a normal build, once under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the suites of the worker threads run a third
# time under ThreadSanitizer. Exits non-zero when anything fails. Builds and
# runs CMAKE_BUILD_PARALLEL_LEVEL jobs at a time when it is set, else one a core.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLYPHARY_BUILD_DIR:-$root/build}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
bash "$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen

# One X server with a window manager for every end-to-end test of the run; they
# find it in GLYPHARY_E2E_DISPLAY. The unit suites stay on the offscreen platform.
source "$root/scripts/e2e_display.sh"
trap stop_e2e_display EXIT
start_e2e_display

bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 600)

# The demo programs are built once, above: the tests that start them run there.
GLYPHARY_BUILD_DIR="$build-asan" bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON -DGLYPHARY_SANITIZE=ON \
  -DGLYPHARY_DEMOS=OFF
# The leak checker's tracking of the dynamic TLS of loaded plugins (the
# toolkit's image-format plugins) can trip over a resized TLS vector and crash
# at exit; our own code has no dynamic TLS, so nothing of ours goes unscanned.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$build-asan" && ctest --output-on-failure --parallel "$jobs" --timeout 900)

# The worker pool, the thumbnail loader, the image list designer's decodes of
# the files it adds and the hand-over of errors reported on other threads
# under ThreadSanitizer: only the four suites that run them are built so. The
# toolkit is not instrumented, so what it does inside itself is out of the
# sanitizer's sight; the suppressions cover only its internals.
GLYPHARY_BUILD_DIR="$build-tsan" GLYPHARY_BUILD_TARGETS="rtl_tests ui_tests thumbnail_loader_tests designers_tests" \
  bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON -DGLYPHARY_THREAD_SANITIZE=ON -DGLYPHARY_DEMOS=OFF
export TSAN_OPTIONS="suppressions=$root/tests/support/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
(cd "$build-tsan" && ctest --output-on-failure --parallel "$jobs" --timeout 900 \
  -R '^(rtl_tests|ui_tests|thumbnail_loader_tests|designers_tests)[.]')
