#!/usr/bin/env bash
# The path data designer on a real X server, used like a user from the path
# demo's window: "Edit Path..." opens it over the demo's heart, the window is
# checked at its stored size and not blank, a text that is no path is typed
# (under the preview the window shows where reading stops) and OK asks
# whether to apply what could be read, answered No (the window stays); the
# text is selected and a new path typed (the preview follows), Paste is
# pressed with nothing on the
# clipboard (the typed path stays), and OK hands the path to the demo, which
# reports it at its end. Screenshots are left in the work folder.
#   path_designer_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Path Demo" "$demo" 120
demo_x="$wx"
demo_y="$wy"


wait_for "the demo window stays blank" shot_not_blank "$wid" "$work/demo.png"
click_offset 280 33 "$demo_x" "$demo_y"
designer="$(window_titled 'Path Designer')" || fail "the path designer did not open"
window_geometry "$designer"
[ "$ww" -eq 682 ] && [ "$wh" -eq 493 ] || fail "the path designer is ${ww}x${wh}, not 682x493"
wait_for "the path designer shows a blank window" shot_not_blank "$designer" "$work/designer-heart.png"
px="$wx"
py="$wy"

click_offset 200 200 "$px" "$py"
xdotool key ctrl+a
xdotool type --delay 20 "M 10,10 L garbage Z 5e40,1 C Q 1"
sleep 0.5
import -window "$designer" "$work/designer-garbage.png"
click_offset 450 471 "$px" "$py"
wait_for "OK on a text that is no path asked nothing" more_windows_than 2
sleep 0.5
import -window root "$work/designer-asks.png"
box="$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$wid" | grep -vx "$designer" | head -n1)"
xdotool windowactivate --sync "$box" key Escape
wait_for "No did not return to the path designer" windows_are 2

click_offset 200 200 "$px" "$py"
xdotool key ctrl+a
xdotool type --delay 20 "M 0,0 L 40,0 L 20,30 Z"
sleep 0.5
import -window "$designer" "$work/designer-typed.png"
click_offset 40 471 "$px" "$py"
sleep 0.3
click_offset 450 471 "$px" "$py"
wait_for "OK did not close the path designer" windows_are 1

close_and_expect_exit
cat "$log"
grep -q '^path M 0,0 L 40,0 L 20,30 Z' "$log" || fail "the typed path did not reach the demo's path"
echo "path typed, kept by an empty Paste and handed back on OK"
