#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite through CTest:
# once in a normal build, once under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the suites of the worker threads run a third
# time under ThreadSanitizer. Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLYPHARY_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
bash "$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen

# One X server with a window manager for every end-to-end test of the run; they
# find it in GLYPHARY_E2E_DISPLAY. The unit suites stay on the offscreen platform.
e2e_dir="$(mktemp -d)"
xvfb_pid=""
openbox_pid=""
stop_e2e_display() {
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait $openbox_pid $xvfb_pid 2>/dev/null || true
  rm -rf "$e2e_dir"
}
trap stop_e2e_display EXIT
start_e2e_display() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
    3>"$e2e_dir/display" >"$e2e_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$e2e_dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$e2e_dir/display" ]; then
    echo "Xvfb did not start:" >&2; cat "$e2e_dir/xvfb.log" >&2; return 1
  fi
  export GLYPHARY_E2E_DISPLAY=":$(head -n1 "$e2e_dir/display")"
  DISPLAY="$GLYPHARY_E2E_DISPLAY" openbox >"$e2e_dir/openbox.log" 2>&1 &
  openbox_pid=$!
  # The window manager is up once it has announced itself on the root window.
  for _ in $(seq 100); do
    DISPLAY="$GLYPHARY_E2E_DISPLAY" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start:" >&2; cat "$e2e_dir/openbox.log" >&2; return 1
}
start_e2e_display

bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 600)

# The demo programs are for looking at; no test runs them, so they are built once, above.
GLYPHARY_BUILD_DIR="$build-asan" bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON -DGLYPHARY_SANITIZE=ON \
  -DGLYPHARY_DEMOS=OFF
# The leak checker's tracking of the dynamic TLS of loaded plugins (the
# toolkit's image-format plugins) can trip over a resized TLS vector and crash
# at exit; our own code has no dynamic TLS, so nothing of ours goes unscanned.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$build-asan" && ctest --output-on-failure --parallel "$jobs" --timeout 900)

# The worker pool and the thumbnail loader under ThreadSanitizer: only the two
# suites that run them are built so. The toolkit is not instrumented, so what
# it does inside itself is out of the sanitizer's sight; the suppressions
# cover only its internals.
GLYPHARY_BUILD_DIR="$build-tsan" GLYPHARY_BUILD_TARGETS="rtl_tests thumbnail_loader_tests" \
  bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON -DGLYPHARY_THREAD_SANITIZE=ON -DGLYPHARY_DEMOS=OFF
export TSAN_OPTIONS="suppressions=$root/tests/support/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
(cd "$build-tsan" && ctest --output-on-failure --parallel "$jobs" --timeout 900 \
  -R '^(rtl_tests|thumbnail_loader_tests)[.]')
