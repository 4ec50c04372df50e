#!/usr/bin/env bash
# The program starts on a real X server: its window titled "Glyphary" maps,
# shows a painted (not blank) picture of the window, and closing it through
# the window manager ends the program with exit code 0.
#   start_window_test.sh PROGRAM SCREENSHOT
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
program="$1"
shot="$2"
source "$(dirname "$0")/e2e_lib.sh"
use_e2e_display
log="$(mktemp)"
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  echo "--- program output:" >&2
  cat "$log" >&2
  exit 1
}

"$program" >"$log" 2>&1 &
pid=$!

wid="$(glyphary_window)" ||
  fail "no visible window titled Glyphary within 60 s"

# The scene paints its first frame just after the window maps: take pictures
# until one shows the window's content, for at most 30 s.
wait_for_painted_frame "$wid" "$shot"
colours="$(identify -format '%k' "$shot")"
size="$(identify -format '%w %h' "$shot")"
read -r width height <<<"$size"
[ "$width" -ge 900 ] && [ "$height" -ge 700 ] || fail "the window is $width x $height, below its minimum"
echo "window $wid: $width x $height, $colours colours; screenshot $shot"

close_and_expect_exit
echo "closed with exit code 0"
