#!/usr/bin/env bash
# The close buttons of the layout demo's in-scene windows clicked with the
# real pointer on a real X server: each hides its own window, and the demo's
# window stays open until it is closed through the window manager. What the
# demo writes and what the screen shows are checked; a screenshot is kept in
# the work folder.
#   layout_window_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Splitters, progress, dials, indicators, expanders and windows" "$1" 120

said() { grep -qx "$1" "$log"; }
expect() { wait_for "the demo did not write \"$1\"" said "$1"; }
# Whether the window point (x, y) shows the demo window's background.
background_at() {
  [ "$(import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')" = "#2B2B2B" ]
}

placed() { [ -n "$(reported_at close2)" ]; }
wait_for "the demo did not say where the close buttons are" placed
wait_for_painted_frame "$wid" "$work/first.png"
for row in "close1|Inspector" "close2|Close on the right, thick stroke"; do
  IFS='|' read -r name caption <<<"$row"
  read -r x y <<<"$(reported_at "$name")"
  ! background_at "$x" "$y" || fail "the close button of \"$caption\" does not show"
  click_reported "$wx" "$wy" "$name"
  expect "hid $caption"
  wait_for "the window \"$caption\" still shows" background_at "$x" "$y"
  window_titled "Splitters, progress, dials, indicators, expanders and windows" >/dev/null ||
    fail "the close button of \"$caption\" closed the demo"
done

sleep 0.3
import -window root "$work/layout_window.png"
close_and_expect_exit
echo "each in-scene window's close button hid that window alone; screenshots in $work"
