#!/usr/bin/env bash
# The memos driven like a user on a real X server: two lines typed with
# Return into "notes", the second one selected by a drag, cut and pasted
# back at the start from the right-click menu, the paste taken back with
# the menu's "Undo", and the HUD "log" scrolled by the wheel. What the
# window reports on its output is checked; a screenshot is kept in the work
# folder (memos.png).
#   memos_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Memos" "$1" 120

last_line() { grep "^$1 " "$log" | tail -n1; }
reports() { [[ "$(last_line "$1")" == *"$2"* ]]; }
expect() { wait_for "$1 does not report \"$2\": $(last_line "$1")" reports "$1" "$2"; }
# Window point (x, y) on the screen.
at() { echo $((wx + $1)) $((wy + $2)); }

# The edit menu opened by a right click at (x, y), then its item number N
# (0 Undo, 1 Cut, 2 Copy, 3 Paste, 4 Delete, 5 Select All) clicked.
menu=""
menu_shown() {
  menu="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
  [ -n "$menu" ]
}
menu_gone() { ! menu_shown; }
choose() {
  xdotool mousemove --sync $(at "$1" "$2") click 3
  wait_for "no edit menu opened" menu_shown
  sleep 0.3
  local geometry mx my mw mh
  geometry="$(xwininfo -id "$menu")"
  mx="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")"
  my="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")"
  mw="$(sed -n 's/^ *Width: *//p' <<<"$geometry")"
  mh="$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
  xdotool mousemove --sync $((mx + mw / 2)) $((my + mh * (2 * $3 + 1) / 12)) click 1
  wait_for "the edit menu did not close" menu_gone
}

wait_for "the window reported nothing" reports notes "text=Icon notes "
wait_for_painted_frame "$wid" "$work/first.png"

# "notes" lies at (20, 34), 250 x 110; its lines are 14 high from y 37.
xdotool mousemove --sync $(at 260 42) click 1
xdotool type --delay 30 " hello"
xdotool key Return
xdotool type --delay 30 "world"
expect notes 'text=Icon notes hello\r\nworld sel='

# The second line selected by a drag from its start past its end.
xdotool mousemove --sync $(at 26 56) mousedown 1
xdotool mousemove --sync $(at 120 56)
xdotool mousemove --sync $(at 240 56) mouseup 1
expect notes 'sel=world '

choose 100 56 1
expect notes 'text=Icon notes hello\r\n sel= '
xdotool key ctrl+Home
choose 100 56 3
expect notes 'text=worldIcon notes hello\r\n sel='
choose 100 56 0
expect notes 'text=Icon notes hello\r\n sel='

# The HUD log (at 304, 46, 222 x 250) turned by the wheel.
xdotool mousemove --sync $(at 400 150) click 5 click 5 click 5
wait_for "the log did not scroll: $(last_line log)" bash -c "! grep -q 'top=0\$' <<<\"\$(grep '^log ' '$log' | tail -n1)\""

sleep 0.5
import -window "$wid" "$work/memos.png"
echo "typing, a drag selection, cut, paste, undo and the wheel worked; screenshot in $work"
