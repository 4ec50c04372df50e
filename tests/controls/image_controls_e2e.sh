#!/usr/bin/env bash
# The image controls demo on a real X server, used like a user: the box
# holding a picture is clicked, and the open dialog answered by typing the
# path of a PNG cut in half; a message box must say it cannot be read, and
# once it is closed the box must show the same picture as before. Screenshots
# of the message and of the box after it are left in the work folder.
#   image_controls_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" 'Image controls' "$demo" 120

# The inside of the box "Picture" (150 x 110 at 190, 40 of the window), away
# from the edge where the focus shows.
box_inside() { convert "$1" -crop 110x70+210+60 +repage "$2"; }

wait_for_painted_frame "$wid" "$work/before.png"
box_inside "$work/before.png" "$work/box-before.png"
# A picture of many colours, cut in half: its header is whole, so only its
# decode tells.
convert -size 200x150 gradient:red-blue -swirl 90 "$work/whole.png"
head -c "$(($(stat -c %s "$work/whole.png") / 2))" "$work/whole.png" >"$work/cut.png"

refused_in_dialog 265 95 "$wx" "$wy" "$work/cut.png" refused
import -window "$wid" "$work/after.png"
box_inside "$work/after.png" "$work/box-after.png"
echo "the box after the message: $work/after.png"
[ "$(compare -metric AE "$work/box-before.png" "$work/box-after.png" null: 2>&1)" = 0 ] ||
  fail "the box no longer shows its picture"

close_and_expect_exit
echo "the picture box told why it cannot read a PNG cut in half and kept its picture"
