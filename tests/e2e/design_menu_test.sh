#!/usr/bin/env bash
# The design menu and the tab-order editor on a real X server, driven like a
# user on the design-mode demo window: a right click on the empty design
# surface opens the design menu, "Add object" puts a button at the pointer,
# "Snap to grid" and then "Snap to lines" are chosen, and on a selected
# control "Tab Order..." opens the editor, where Up moves that control one
# place up. The demo writes the menus it opens (how the entries are reached
# by the keyboard) and, once closed, its objects and snap settings, which are
# then checked. Screenshots of the open menus and of the editor are left in
# the work folder.
#   design_menu_test.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Scene design view" "$1" 120
echo "demo window $wid at $wx,$wy"
shot() { import -window root "$work/$1.png"; }

# Screen point of the scene point (X, Y).
at() { echo "$((wx + $1)) $((wy + $2))"; }
# Clicks Button at the scene point (X, Y). Not "mousemove --sync": that waits
# for a move, which never comes when the pointer is there already.
click_at() { xdotool mousemove $(at "$1" "$2") click "$3"; }
menus_written() { grep -c '^menu-end$' "$log" || true; }
more_menus_than() { [ "$(menus_written)" -gt "$1" ]; }

# A right click at the scene point (X, Y); returns once the menu shows.
open_menu() {
  local menus windows
  menus="$(menus_written)"
  windows="$(windows_shown)"
  click_at "$1" "$2" 3
  wait_for "no design menu written after a right click at $1,$2" more_menus_than "$menus"
  wait_for "no design menu shown after a right click at $1,$2" more_windows_than "$windows"
}
# The positions of the entries along the captions given, in the last menu
# written ("Grid" "Snap to lines" gives "8 2").
entry_path() {
  local menu prefix="" index path=()
  menu="$(awk '/^menu-begin$/ { block = "" } /^menu / { block = block $0 "\n" } END { printf "%s", block }' "$log")"
  for caption in "$@"; do
    index="$(awk -v p="$prefix" -v c="$caption" '{
        path = $2; name = $0; sub(/^menu [^ ]+ /, "", name)
        n = split(path, parts, ".")
        parent = ""; for (i = 1; i < n; i++) parent = parent (i > 1 ? "." : "") parts[i]
        if (parent == p && name == c) { print parts[n]; exit }
      }' <<<"$menu")"
    [ -n "$index" ] || fail "the menu has no entry \"$caption\" (after \"$prefix\")"
    path+=("$index")
    prefix="${prefix:+$prefix.}$index"
  done
  echo "${path[@]}"
}
# Opens the submenus along the path of positions given with the keyboard,
# leaving the last entry highlighted: Down onto the first entry of the menu,
# Right into a submenu (onto its first entry), Down to the entry wanted. The
# menus take the keys in order, so they go in one run.
walk_to() {
  local keys=(Down) i
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  shift
  for index in "$@"; do
    keys+=(Right)
    for ((i = 0; i < index; i++)); do keys+=(Down); done
  done
  xdotool key --delay 40 "${keys[@]}"
  sleep 0.2
}
choose() {
  walk_to $(entry_path "$@")
  xdotool key Return
  sleep 0.2
}

# The window paints its first frame just after it maps.
sleep 1

# 1. "Add object" puts a button where the right click was.
open_menu 470 250
walk_to $(entry_path "Add object" "Buttons")
shot menu_add_object
xdotool key Escape Escape Escape
sleep 0.2
open_menu 470 250
choose "Add object" "Buttons" "Button"
shot added_button

# 2. The snap settings: the grid first, then the lines; the menu of the second
# choice shows the radio mark on "Snap to grid".
open_menu 470 180
choose "Grid" "Snap to grid"
open_menu 470 180
walk_to $(entry_path "Grid")
xdotool key Right
sleep 0.2
shot menu_grid
xdotool key Escape Escape
sleep 0.2
open_menu 470 180
choose "Grid" "Snap to lines"

# 3. The tab order of the "Cancel" button, second of the controls.
click_at 475 75 1
sleep 0.3
open_menu 475 75
choose "Tab Order..."
wait_for "the tab-order editor did not open" other_window_active
editor="$(xdotool getactivewindow)"
eval "$(xdotool getwindowgeometry --shell "$editor")"
echo "tab-order editor $editor at $X,$Y, $WIDTH x $HEIGHT"
[ "$WIDTH" -eq 300 ] && [ "$HEIGHT" -eq 400 ] || fail "the editor is $WIDTH x $HEIGHT, not 300 x 400"
sleep 0.5
shot editor
xdotool mousemove --sync $((X + 255)) $((Y + 63)) click 1
sleep 0.5
shot editor_after_up
xdotool key Escape
editor_gone() { ! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$editor"; }
wait_for "the tab-order editor did not close on Escape" editor_gone
wait_for "the demo window did not become active again" main_window_active

# 4. Closed, the demo writes what its design view holds.
close_and_expect_exit

grep -q '^object TsxButton - (470,250) tab=6$' "$log" ||
  fail "no button inserted at the pointer (470,250) as the root's seventh control"
grep -q '^snap grid=0 lines=1$' "$log" || fail "the snap settings are not grid off, lines on"
grep -q '^object TsxButton cancel (420,62) tab=3$' "$log" || fail "Cancel did not move up to tab order 3"
grep -q '^object TsxButton ok (420,24) tab=4$' "$log" || fail "OK did not follow Cancel at tab order 4"
echo "button inserted at the pointer, snapping to lines, Cancel moved up; screenshots in $work"
