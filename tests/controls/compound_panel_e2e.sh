#!/usr/bin/env bash
# The panel of compound editors on a real X server, used like a user: the
# opacity track's thumb is dragged to the left, a screenshot is taken, the
# window closed through the window manager, and the value label the demo
# reports is checked against the value it shows.
#   compound_panel_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
work="$2"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$work" 'Compound editors' "$demo" 0

wait_for_painted_frame "$wid" "$work/first.png"
read -r _ x y < <(grep '^thumb ' "$log") || fail "no thumb place reported"
xdotool mousemove --window "$wid" --sync "$x" "$y" mousedown 1
for step in 20 40 60 80; do
  xdotool mousemove --window "$wid" --sync "$((x - step))" "$y"
  sleep 0.1
done
xdotool mouseup 1
sleep 0.5
import -window root "$work/compounds.png"
echo "screenshot $work/compounds.png"

close_and_expect_exit
cat "$log"

read -r _ value label < <(grep '^track ' "$log" | tail -n1) || fail "dragging the thumb changed nothing"
awk -v v="$value" 'BEGIN { exit !(v < 75) }' || fail "the thumb dragged left left the value at $value"
[ "$label" = "$(printf '%.0f' "$value")%" ] || fail "the value label shows $label for the value $value"
echo "the dragged track's value label follows it: $label"
