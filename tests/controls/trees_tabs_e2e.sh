#!/usr/bin/env bash
# The tree view and tab control demo on a real X server, driven like a user
# with the pointer and the keyboard: a branch is expanded with its button, a
# row clicked and a range Shift+clicked, a check box clicked, the selection
# moved with Home, End and Up and a branch opened with the numeric-pad plus,
# the first page's button clicked twice to toggle its check box, and tabs of
# both tab controls clicked. Each step is checked in what the demo
# writes; a screenshot of the window is kept.
#   trees_tabs_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" 'Trees and tabs' "$1" 120

# Client points the demo wrote at start.
at() { sed -n "s/^at $1 //p" "$log"; }
read -r rx ry <<<"$(at row0)"
[ -n "$ry" ] || fail "the demo wrote no row position"
# The middle of row $1 (rows are 19 high); x is $2 units into the rows.
point() { echo "$((wx + rx + $2)) $((wy + ry + 19 * $1 + 9))"; }
client() { read -r x y <<<"$(at "$1")"; echo "$((wx + x)) $((wy + y))"; }
click() { xdotool mousemove $1 $2 click 1; }
expect() { wait_for "no line with: $1" grep -qF -- "$1" "$log"; }

# Shapes' button (the first 19 units of its row) expands it; a click on the
# caption of the second row, now Rectangles, selects it.
click $(point 0 9)
click $(point 1 100)
expect "tree current=Rectangles selected=Rectangles visible=6"
xdotool mousemove $(point 3 100) keydown shift click 1 keyup shift
expect "tree current=Paths selected=Rectangles,Ellipses,Paths visible=6"
# Ellipses' check box: indented one level, after the button.
click $(point 2 $((19 + 19 + 9)))
expect "check Ellipses on"
xdotool key Home
expect "tree current=Shapes selected=Shapes,Rectangles,Ellipses,Paths"
xdotool key End
expect "tree current=Layers"
xdotool key KP_Add key End
expect "tree current=Foreground"
expect "visible=8"
xdotool key Up
expect "tree current=Background"

# The first page's button toggles its check box, on and off again.
click $(client toggle)
expect "page Show General on"
click $(client toggle)
expect "page Show General off"

click $(client tab1)
expect "tabs 1"
click $(client tab2)
expect "tabs 2"
click $(client hudtab0)
expect "hud 0"

sleep 0.5
import -window "$wid" "$work/trees_tabs.png"
echo "screenshot $work/trees_tabs.png"
close_and_expect_exit
echo "every step answered; closed with exit code 0"
