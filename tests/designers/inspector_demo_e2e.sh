#!/usr/bin/env bash
# The design-time editors together on a real X server, used like a user: in
# the object inspector "abc" is typed into the rectangle's Width row and
# Return pressed (an error box says it is no number, and is closed), then a
# width is typed and Return pressed (the rectangle widens); "notacolor" is
# typed into the Fill > Color row and Return pressed (an error box says it is
# no colour, and is closed), Escape puts the colour back and another row is
# chosen without a second box; "Edit Path..." opens the path data
# designer over the heart, a new path is typed and OK pressed; the compound
# track's thumb is dragged. Screenshots of each step are checked not blank
# and left in the work folder; what the demo reports at its end is checked.
#   inspector_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Design Editors" "$demo" 120
demo_x="$wx"
demo_y="$wy"

# Whether the demo reported a line matching the pattern.
reported() { grep -q "$1" "$log"; }

wait_for_painted_frame "$wid" "$work/first.png"
echo "screenshot $work/first.png"

# refused X Y TEXT NAME REASON: TEXT typed into the row at X Y and Return
# pressed; the error box shows (the screen kept as NAME-refused.png), the
# reason is written, and the box is closed with Return.
refused() {
  click_offset "$1" "$2" "$demo_x" "$demo_y"
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key Return
  wait_for "the refused $4 showed no error box" more_windows_than 1
  sleep 0.5
  import -window root "$work/$4-refused.png"
  echo "screenshot $work/$4-refused.png"
  grep -q "$5" "$log" || fail "the refused $4's reason was not written"
  box="$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$wid" | head -n1)"
  xdotool windowactivate --sync "$box" key Return
  wait_for "the error box did not close" windows_are 1
}

# The inspector: a text that is no number typed into the Width row's text
# box, then Return: the error box shows it; it is closed with Return.
read -r _ ex ey < <(grep '^editor ' "$log") || fail "no editor place reported"
refused "$ex" "$ey" "abc" width '"abc"'

# Then a width typed into the same box, then Return.
click_offset "$ex" "$ey" "$demo_x" "$demo_y"
xdotool key ctrl+a
xdotool type --delay 20 "160"
xdotool key Return
sleep 0.5
wait_for "the inspector shows a blank window" shot_not_blank "$wid" "$work/width-typed.png"
echo "screenshot $work/width-typed.png"

# The Fill > Color row: a text that is no colour, Return: the error box says
# so; closed with Return. Escape puts the colour back in the row, and the
# Width row chosen next shows no second box.
read -r _ cx cy < <(grep '^colour ' "$log") || fail "no colour row place reported"
refused "$cx" "$cy" "notacolor" colour '"notacolor" is an invalid colour'
xdotool windowactivate --sync "$wid" key Escape
sleep 0.5
import -window "$wid" "$work/colour-escaped.png"
echo "screenshot $work/colour-escaped.png"
click_offset "$ex" "$ey" "$demo_x" "$demo_y"
sleep 1
windows_are 1 || fail "choosing another row after Escape showed an error box again"

# The path data designer over the heart: a new path typed, OK.
click_offset 90 329 "$demo_x" "$demo_y"
designer="$(window_titled 'Path Designer')" || fail "the path designer did not open"
wait_for "the path designer shows a blank window" shot_not_blank "$designer" "$work/designer-heart.png"
window_geometry "$designer"
px="$wx"
py="$wy"
click_offset 200 200 "$px" "$py"
xdotool key ctrl+a
xdotool type --delay 20 "M 0,0 L 40,0 L 40,30 L 0,30 Z"
sleep 0.5
import -window "$designer" "$work/designer-typed.png"
echo "screenshot $work/designer-typed.png"
click_offset 450 471 "$px" "$py"
wait_for "OK did not close the path designer" windows_are 1

# The compound track's thumb dragged to the left.
read -r _ tx ty < <(grep '^thumb ' "$log") || fail "no thumb place reported"
xdotool mousemove --window "$wid" --sync "$tx" "$ty" mousedown 1
for step in 20 40 60 80; do
  xdotool mousemove --window "$wid" --sync "$((tx - step))" "$ty"
  sleep 0.1
done
xdotool mouseup 1
wait_for "dragging the compound track changed nothing" reported '^track '
sleep 0.5
wait_for "the window shows a blank picture" shot_not_blank "$wid" "$work/edited.png"
import -window root "$work/edited-screen.png"
echo "screenshot $work/edited.png"

close_and_expect_exit
cat "$log"
grep -q '^rect 160 90$' "$log" || fail "the typed width did not reach the rectangle"
grep -q '^fill #FF3C8CE8$' "$log" || fail "the refused colour changed the rectangle's fill"
grep -q '^path M 0,0 L 40,0 L 40,30 L 0,30 Z' "$log" || fail "the typed path did not reach the heart"
read -r _ value label < <(grep '^track ' "$log" | tail -n1)
[ "$label" = "$(printf '%.0f' "$value")%" ] || fail "the compound's value label shows $label for $value"
echo "a width typed, a path edited and a compound track dragged as a user would"
