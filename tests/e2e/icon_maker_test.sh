#!/usr/bin/env bash
# The icon maker does its whole job on a real X server, driven like a user:
# a generated 512 x 512 picture of four coloured quarters is loaded through
# the open dialog, the selection is dragged, a style and then the plain style
# are picked, the 64-pixel size is made current, and the icon is saved as
# ICNS, ICO and PNG through the save dialogs, and a bare name typed into the
# next save dialog lands in the folder of those saves, not the picture's. The
# files are then checked with outside tools (icns2png, ImageMagick), and the
# ICNS file is opened again.
#   icon_maker_test.sh PROGRAM STYLES_FOLDER WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
program="$1"
styles="$2"
work="$3"
source "$(dirname "$0")/e2e_lib.sh"
use_e2e_display

# The program with a styles folder of its own: the shipped styles and no
# start-up picture, so that the first picture comes through the open dialog.
rm -rf "$work"
mkdir -p "$work/bin/styles" "$work/out"
cp "$program" "$work/bin/glyphary"
cp "$styles"/*.wisp "$work/bin/styles/"
picture="$work/quarters.png"
convert -size 256x256 xc:'#FF0000' xc:'#00FF00' +append \
  \( -size 256x256 xc:'#0000FF' xc:'#FFFFFF' +append \) -append PNG32:"$picture"

log="$work/program.log"
pid=""
trap stop_program EXIT

"$work/bin/glyphary" >"$log" 2>&1 &
pid=$!
wid="$(glyphary_window)" ||
  fail "no visible window titled Glyphary within 60 s"
xdotool windowactivate --sync "$wid"

# The window's client area on the screen; every control is found from it.
window_geometry "$wid"
echo "window $wid at $wx,$wy, $ww x $wh"

shot() { import -window root "$work/$1.png"; }
# Colour of the screen pixel (x, y) as "r,g,b".
pixel() {
  import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | tail -n1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# Waits for Command to succeed for at most Seconds; answers whether it did.
within() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do [ "$SECONDS" -lt "$deadline" ] || return 1; done
}
# Answers the file dialog that has just opened with Path. A dialog that is
# mapped but not yet listening loses the keys: they are typed again.
answer_dialog() {
  wait_for "no file dialog opened" other_window_active
  for _ in 1 2 3; do
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    within 10 main_window_active && return 0
  done
  fail "the file dialog did not close"
}
file_written() { [ -s "$1" ]; }
# The program's pop-up menu: its one visible window besides the main window.
menu_window=""
menu_shown() {
  menu_window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
  [ -n "$menu_window" ]
}
menu_gone() { ! menu_shown; }

# The working area starts 8 units in; the size panel is 279 wide against the
# right edge (3 of margin), the style list 87 high along the bottom.
panel_x=$((wx + ww - 8 - 3 - 279))
panel_y=$((wy + 8 + 3))

# Load: the button at the top left, then the open dialog.
click $((wx + 8 + 40)) $((wy + 8 + 13))
answer_dialog "$picture"

# The picture is shown 1:1 and centred: find its red quarter in the picture
# view (left of the size panel, above the style list).
# Takes the screenshot Name and prints the box ("WxH+X+Y") Colour covers in
# the picture view.
colour_box_in_view() {
  shot "$1"
  convert "$work/$1.png" -crop "$((panel_x - wx))x$((wh - 100))+$wx+$wy" +repage \
    -fill black +opaque "$2" -format '%@' info:
}
red_box=""
red_quarter_shown() {
  red_box="$(colour_box_in_view loaded '#FF0000')"
  [[ "$red_box" =~ ^256x256\+([0-9]+)\+([0-9]+)$ ]]
}
wait_for "no 256 x 256 red quarter in the picture view" red_quarter_shown
px=$((wx + BASH_REMATCH[1])) py=$((wy + BASH_REMATCH[2]))
echo "picture at $px,$py (red quarter $red_box)"

# Drag the selection (256 x 256, centred on the picture) 64 right and 64 down.
xdotool mousemove --sync $((px + 256)) $((py + 256)) mousedown 1
for d in 8 16 24 32 40 48 56 64; do xdotool mousemove --sync $((px + 256 + d)) $((py + 256 + d)); done
xdotool mouseup 1

# A style with layers, then the plain style (the first of the list).
list_y=$((wy + wh - 8 - 44))
click $((wx + 8 + 60 * 2 + 30)) "$list_y"
click $((wx + 8 + 30)) "$list_y"

# The 64-pixel preview becomes the current size.
click $((panel_x + 8 + 31 + 32)) $((panel_y + 168 + 36 + 32))

# Saving: the format box holds the format, the Save button opens its dialog.
# Saves in the format of menu item INDEX (-1 keeps the one chosen), typing
# NAME into the dialog; waits for WRITTEN (default NAME) to be written.
#   save_as INDEX NAME [WRITTEN]
save_as() {
  local index="$1" file="$2" written="${3:-$2}"
  if [ "$index" -ge 0 ]; then
    click $((panel_x + 8 + 70)) $((panel_y + 633 + 29))
    wait_for "the format menu did not open" menu_shown
    local menu; menu="$(xwininfo -id "$menu_window")"
    local mx my mw mh
    mx="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$menu")"
    my="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$menu")"
    mw="$(sed -n 's/^ *Width: *//p' <<<"$menu")"
    mh="$(sed -n 's/^ *Height: *//p' <<<"$menu")"
    click $((mx + mw / 2)) $((my + mh * (2 * index + 1) / 6))
    wait_for "the format menu did not close" menu_gone
  fi
  click $((panel_x + 156 + 57)) $((panel_y + 627 + 24))
  answer_dialog "$file"
  wait_for "$written was not written" file_written "$written"
}
save_as -1 "$work/out/icon.icns"
save_as 1 "$work/out/icon.ico"
save_as 2 "$work/out/icon.png"
shot saved
save_as -1 again "$work/out/again.png"
[ ! -e "$work/again.png" ] || fail "a bare name was saved in the picture's folder"

# ICNS: the nine elements, and five images that extract.
listing="$(icns2png -l "$work/out/icon.icns")"
echo "$listing"
for element in is32 s8mk il32 l8mk ih32 h8mk it32 t8mk ic08; do
  grep -q "'$element'" <<<"$listing" || fail "icon.icns has no $element element"
done
(cd "$work/out" && icns2png -x icon.icns >/dev/null) || fail "icns2png -x failed"
for size in 16x16 32x32 48x48 128x128 256x256; do
  ls "$work/out"/icon_"$size"x32.png >/dev/null 2>&1 || fail "no $size image extracted from icon.icns"
done

# ICO: six 32-bit images (8 bits for each of red, green, blue and alpha) in
# the writer's order.
identify "$work/out/icon.ico"
widths="$(identify -format '%w ' "$work/out/icon.ico")"
[ "$widths" = "32 48 64 128 256 16 " ] || fail "icon.ico holds images of widths $widths"
channels="$(identify -format '%z:%[channels] ' "$work/out/icon.ico")"
[ "$channels" = "$(printf '8:srgba %.0s' 1 2 3 4 5 6)" ] || fail "icon.ico images are not 32-bit ($channels)"

# PNG: the 256-pixel preview.
identify "$work/out/icon.png" | grep -q 'PNG 256x256 256x256' || fail "icon.png is not a 256 x 256 PNG"

# The plain style shows the moved selection: its corners lie on the four
# quarters, and the red-green edge has moved 64 pixels left of the middle.
png_pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | tail -n1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+),?([0-9]*).*/\1,\2,\3/'
}
expect_pixel() {
  local got; got="$(png_pixel "$1" "$2" "$3")"
  [ "$got" = "$4" ] || fail "$(basename "$1") at $2,$3 is $got, not $4"
}
for image in "$work/out/icon.png" "$work/out/icon_256x256x32.png"; do
  expect_pixel "$image" 0 0 255,0,0
  expect_pixel "$image" 255 0 0,255,0
  expect_pixel "$image" 0 255 0,0,255
  expect_pixel "$image" 255 255 255,255,255
  expect_pixel "$image" 40 20 255,0,0
  expect_pixel "$image" 100 20 0,255,0
  expect_pixel "$image" 100 100 255,255,255
done

# The saved ICNS opens again at its largest picture: 256 pixels shown 1:1,
# whose blue quarter is the 64 x 192 left of the moved selection.
click $((wx + 8 + 40)) $((wy + 8 + 13))
answer_dialog "$work/out/icon.icns"
reopened_at_256() { [[ "$(colour_box_in_view reopened '#0000FF')" =~ ^64x192\+ ]]; }
wait_for "the reopened icon.icns is not shown at 256 pixels" reopened_at_256

close_and_expect_exit
echo "icons checked; screenshots in $work"
