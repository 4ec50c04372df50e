#!/usr/bin/env bash
# The tool bar's "−" and "+" of the controls demo clicked with the real
# pointer on a real X server: each steps the icon size the group box shows
# through 16, 32, 48, 64, 128 and 256 pixels, and stops at either end. What
# the demo writes is checked; a screenshot is kept in the work folder.
#   controls_window_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Controls" "$1" 120
wait_for_painted_frame "$wid" "$work/first.png"

# The sizes the demo wrote, one line.
sizes() { sed -n 's/^icon size \([0-9]*\) px$/\1/p' "$log" | paste -sd' ' -; }
sizes_are() { [ "$(sizes)" = "$1" ]; }
# Clicks NAME's button; the pointer may stand there already, so the move is
# not waited for.
press() {
  local x y
  read -r x y <<<"$(reported_at "$1")"
  [ -n "$y" ] || fail "no place reported for $1"
  xdotool mousemove $((wx + x)) $((wy + y)) click 1
}
# Clicks NAME's button, then expects the sizes written so far to be Sizes.
#   step NAME Sizes
step() {
  press "$1"
  wait_for "after $1 the sizes written are \"$(sizes)\", not \"$2\"" sizes_are "$2"
}

step plus "256"
# At the largest size "+" changes nothing; a moment is left for a wrong line.
press plus
sleep 0.5
sizes_are "256" || fail "\"+\" went past 256 px: $(sizes)"
for sizes in "256 128" "256 128 64" "256 128 64 48" "256 128 64 48 32" "256 128 64 48 32 16"; do
  step minus "$sizes"
done
press minus
sleep 0.5
sizes_are "256 128 64 48 32 16" || fail "\"−\" went below 16 px: $(sizes)"

import -window "$wid" "$work/controls_window.png"
close_and_expect_exit
echo "\"−\" and \"+\" stepped the icon size between 16 and 256 px; screenshots in $work"
