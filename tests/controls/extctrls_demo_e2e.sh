#!/usr/bin/env bash
# The extra controls' demo window on a real X server, used like a user: the
# image list of a folder of pictures scrolled with the wheel, the image
# viewer zoomed with the wheel, the dock bar hovered; a screenshot is taken,
# the window closed through the window manager, and what the demo reports
# having seen is checked.
#   extctrls_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
work="$2"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$work" 'Extra controls' "$demo" 120

wait_for_painted_frame "$wid" "$work/first.png"

# The places below are the demo's own layout, in the window's coordinates.
xdotool mousemove --window "$wid" --sync 135 300
xdotool click --repeat 6 --delay 60 5
sleep 1
xdotool mousemove --window "$wid" --sync 490 317
xdotool click --repeat 3 --delay 60 4
sleep 0.5
xdotool mousemove --window "$wid" --sync 490 576
# The thumbnails of the two screens seen load at idle priority: on a busy
# machine that takes a while.
loaded_enough() { [ "$(sed -n 's/^loaded //p' "$log" | tail -n1)" -ge 8 ] 2>/dev/null; }
wait_for "the thumbnails of the screens seen did not load" loaded_enough
sleep 0.5
import -window root "$work/extctrls.png"
echo "screenshot $work/extctrls.png"

close_and_expect_exit
cat "$log"

read -r _ items loaded _ scrolled < <(grep '^list ' "$log") || fail "no list report"
[ "$items" -ge 40 ] || fail "the list holds $items pictures of the folder"
[ "$loaded" -ge 8 ] && [ "$loaded" -lt "$items" ] ||
  fail "$loaded of $items thumbnails loaded: the seen ones should be, not all"
[ "$scrolled" -gt 0 ] || fail "the wheel did not scroll the list"
scale="$(sed -n 's/^viewer scale //p' "$log")"
awk -v s="$scale" 'BEGIN { exit !(s > 0.5) }' || fail "the wheel did not zoom the viewer (scale $scale)"
largest="$(sed -n 's/^dock largest //p' "$log")"
[ "$largest" -eq 64 ] || fail "hovering the dock bar magnified its icons to $largest, not 64"
echo "scrolled, zoomed and hovered as a user would"
