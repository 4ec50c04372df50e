#!/usr/bin/env bash
# The designers tried as a user would on a real X server, through the demo
# launcher: the bitmap editor crops its sample with a dragged frame and OK;
# the brush designer, shown on the launcher's gradient rectangle, is looked
# at on each tab (its angle label reading the gradient's angle), has its
# middle gradient stop dragged and a hex colour typed for it, then a text
# that is no colour, which is refused; the brush dialog and a colour button
# using it take a typed colour (the dialog also a refused text) and OK. Screenshots of every window (and tab) are kept in the work folder
# and checked not blank at the stored sizes.
#   designers_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Designers" "$1" 150
wait_for_painted_frame "$wid" "$work/launcher.png"
lx=$wx ly=$wy

last_line() { grep "^$1 " "$log" | tail -n1 || true; }
lines() { grep -c "^$1 " "$log" || true; }
# For wait_for, which runs its command anew each try (a "$(...)" in its
# arguments would be read once, before the first).
has_line() { [ -n "$(last_line "$1")" ]; }
has_place() { [ -n "$(reported_at "$1")" ]; }
drag() {  # drag X1 Y1 X2 Y2 in screen coordinates, through a few points between
  xdotool mousemove --sync "$1" "$2" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove --sync $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4))
  done
  xdotool mouseup 1
}
type_into() {  # type_into X0 Y0 NAME TEXT: replaces the box's text and commits it with Return
  click_reported "$1" "$2" "$3"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$4"
  xdotool key Return
}
# The window titled Title of the demo other than the ones named after it.
other_window() {
  local title="$1" id
  shift
  for id in $(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null); do
    [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
  done
  return 1
}
# Waits for that window, then sets its id and client area (wid2, wx, wy, ww, wh).
await_window() {
  local title="$1"
  shift
  wid2=""
  found() { wid2="$(other_window "$title" "$@")"; }
  wait_for "no window \"$title\" opened" found
  xdotool windowactivate --sync "$wid2" || true
  window_geometry "$wid2"
}
expect_size() {  # expect_size W H: the window found last is W x H
  [ "$ww" -eq "$1" ] && [ "$wh" -eq "$2" ] || fail "the window is ${ww}x$wh, not $1x$2"
}

# The bitmap editor on the sample (400 x 300): Crop, the frame dragged by
# (30, 20), OK.
click_reported "$lx" "$ly" bitmapEditor
await_window "Bitmap Editor" "$wid"
expect_size 600 508
wait_for_painted_frame "$wid2" "$work/bitmap_editor.png"
wait_for "the editor did not say where its controls are" has_place crop
click_reported "$wx" "$wy" crop
wait_for "no crop frame" has_line "frame crop"
read -r _ _ fl ft fr fb <<<"$(last_line "frame crop")"
drag $((wx + fl + 60)) $((wy + ft + 60)) $((wx + fl + 90)) $((wy + ft + 80))
sleep 0.3
import -window "$wid2" "$work/bitmap_editor_crop.png"
# The resize panel slides in, is looked at, and slides out again unused.
click_reported "$wx" "$wy" resize
sleep 0.8
import -window "$wid2" "$work/bitmap_editor_resize.png"
click_reported "$wx" "$wy" resizeCancel
sleep 0.8
click_reported "$wx" "$wy" ok
wait_for "the editor gave nothing back" has_line bitmap
[[ "$(last_line bitmap)" =~ ^bitmap\ (3[12][0-9])x(2[34][0-9])\ first=([0-9]+),([0-9]+)$ ]] ||
  fail "not about 320 x 240 at full resolution: $(last_line bitmap)"
(( BASH_REMATCH[3] > 50 && BASH_REMATCH[4] > 35 )) ||
  fail "the dragged frame did not move the crop: $(last_line bitmap)"
echo "bitmap editor: $(last_line bitmap)"

# The brush designer on the gradient rectangle: each tab looked at.
click_reported "$lx" "$ly" brushDesigner
await_window "Brush Designer" "$wid"
designer=$wid2 dx=$wx dy=$wy
wait_for_painted_frame "$designer" "$work/brush_designer.png"
# The launcher's gradient runs top to bottom: the knob's stored -90.
[ "$(last_line "label angle")" = "label angle -90" ] || fail "the angle label reads: $(last_line "label angle")"
for tab in tabNone tabSolid tabBitmap tabRes tabGradient; do
  click_reported "$dx" "$dy" "$tab"
  sleep 0.4
  import -window "$designer" "$work/brush_designer_$tab.png"
done
# Clicking None and the others changed the style; the Gradient tab brings the
# gradient back. The middle stop (offset 0.5) dragged to a quarter of the bar.
read -r _ _ gl gt gr gb <<<"$(last_line "frame gradEditor")"
bar=$((gr - gl - 20))
drag $((dx + gl + 10 + bar / 2)) $((dy + gb - 5)) $((dx + gl + 10 + bar / 4)) $((dy + gb - 5))
moved() { [[ "$(last_line brush)" == "brush offsets=0.00,0.25,1.00 "* ]]; }
wait_for "the stop did not move: $(last_line brush)" moved
type_into "$dx" "$dy" gradHex "#FF00FF00"
typed() { [[ "$(last_line brush)" == *"colors="*"#FF00FF00"* ]]; }
wait_for "the typed colour did not reach the brush: $(last_line brush)" typed
import -window "$designer" "$work/brush_designer_edited.png"
# Text that is no colour: the stop keeps its colour, the box shows it again.
type_into "$dx" "$dy" gradHex "#zz12"
sleep 1
typed || fail "the refused text changed the brush: $(last_line brush)"
import -window "$designer" "$work/brush_designer_refused.png"
echo "brush designer: $(last_line brush)"
xdotool windowactivate --sync "$designer" key --clearmodifiers alt+F4
gone() { ! xdotool getwindowname "$designer" >/dev/null 2>&1 || ! other_window "Brush Designer" "$wid" >/dev/null; }
wait_for "the brush designer did not close" gone

# The brush dialog: a colour typed on the Solid page, OK. Each dialog says
# where its controls are once it shows.
more_places() { [ "$(lines at\ OK)" -gt "$dialogs" ]; }
dialogs=$(lines at\ OK)
xdotool windowactivate --sync "$wid"
click_reported "$lx" "$ly" brushDialog
await_window "Brush Designer" "$wid"
wait_for_painted_frame "$wid2" "$work/brush_dialog.png"
wait_for "the dialog did not say where its controls are" more_places
type_into "$wx" "$wy" solidHex "#FF123456"
type_into "$wx" "$wy" solidHex "#zz12"
sleep 0.3
import -window "$wid2" "$work/brush_dialog_typed.png"
click_reported "$wx" "$wy" OK
wait_for "the dialog did not answer" has_line dialog
[ "$(last_line dialog)" = "dialog true #FF123456" ] || fail "wrong answer: $(last_line dialog)"

# The colour button without the standard dialog: the brush dialog, Solid
# only, keeps the alpha typed.
dialogs=$(lines at\ OK)
xdotool windowactivate --sync "$wid"
click_reported "$lx" "$ly" colorButton
await_window "Brush Designer" "$wid"
wait_for_painted_frame "$wid2" "$work/color_button_dialog.png"
wait_for "the dialog did not say where its controls are" more_places
type_into "$wx" "$wy" solidHex "#80336699"
click_reported "$wx" "$wy" OK
wait_for "the colour button did not change" has_line button
[ "$(last_line button)" = "button #80336699" ] || fail "wrong colour: $(last_line button)"

close_and_expect_exit "$wid"
echo "bitmap editor, brush designer, brush dialog and colour button worked; screenshots in $work"
