#!/usr/bin/env bash
# The language and image list designers on a real X server, used like a user
# from the designers' demo window: the language designer opens over the
# demo's captions, a language is typed and added, a translation typed into
# the first row, the whole data saved through the save dialog by typing a
# path, and the window closed by its close part; the image list designer
# opens on three pictures, the first is deleted, a picture file added through
# the open dialog by typing its path, and OK pressed. Screenshots of both
# windows are taken, checked not blank at their stored sizes, and left in the
# work folder; what the demo reports at its end is checked.
#   lang_imagelist_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Designers" "$demo" 120
demo_x="$wx"
demo_y="$wy"

# Checks the designer window WID: its stored size and a screenshot that is
# not blank (a blank window has a handful of colours).
check_window() {
  local id="$1" name="$2" width="$3" height="$4" colours
  window_geometry "$id"
  [ "$ww" -eq "$width" ] && [ "$wh" -eq "$height" ] || fail "$name is ${ww}x${wh}, not ${width}x${height}"
  wait_for "$name shows a blank window" shot_not_blank "$id" "$work/$name-window.png"
  import -window root "$work/$name.png"
  colours="$(identify -format '%k' "$work/$name-window.png")"
  echo "$name ${ww}x${wh} at $wx,$wy, $colours colours: $work/$name.png"
}
# Answers the file dialog that a click at (X, Y) of the window at (OX, OY)
# opens by typing Path.
answer_dialog_at() {
  local before
  before="$(windows_shown)"
  click_offset "$1" "$2" "$3" "$4"
  wait_for "no file dialog opened" more_windows_than "$before"
  sleep 0.5
  xdotool type --delay 20 "$5"
  xdotool key Return
  wait_for "the file dialog did not close" windows_are "$before"
}

wait_for "the demo window stays blank" shot_not_blank "$wid" "$work/demo.png"

# The language designer: "fr" added, the first row translated, saved, closed.
click_offset 110 133 "$demo_x" "$demo_y"
lang="$(window_titled 'Saxel Lang Designer')" || fail "the language designer did not open"
check_window "$lang" lang-designer 586 488
lx="$wx"
ly="$wy"
click_offset 225 51 "$lx" "$ly"
xdotool type fr
click_offset 313 51 "$lx" "$ly"
click_offset 380 83 "$lx" "$ly"
xdotool type Traduit
xdotool key Return
click_offset 100 127 "$lx" "$ly"
import -window root "$work/lang-designer-translated.png"
answer_dialog_at 493 459 "$lx" "$ly" "$work/saved.lng"
# The file is written once the dialog has closed, which may be a moment later.
wait_for "no language file saved" test -s "$work/saved.lng"
click_offset 10 10 "$lx" "$ly"
wait_for "the close part did not close the language designer" windows_are 1

# The image list designer: the first picture deleted, one added (the
# screenshot of the demo window), OK.
click_offset 310 133 "$demo_x" "$demo_y"
images="$(window_titled 'ImageList Designer')" || fail "the image list designer did not open"
check_window "$images" image-list-designer 501 361
ix="$wx"
iy="$wy"
click_offset 50 101 "$ix" "$iy"
click_offset 152 328 "$ix" "$iy"
answer_dialog_at 66 328 "$ix" "$iy" "$work/demo.png"
sleep 1
import -window root "$work/image-list-designer-edited.png"
click_offset 351 328 "$ix" "$iy"
wait_for "OK did not close the image list designer" windows_are 1

close_and_expect_exit
cat "$log"
grep -q '^lang - languages fr$' "$log" || fail "the language fr was not added, or Lang switched on closing"
grep -q '^translation fr .*=Traduit$' "$log" || fail "the typed translation did not reach the component"
grep -q '^imagelist 3 48x48$' "$log" || fail "the image list does not hold three pictures of its size"
grep -q '^picture 0 #FF5CB84C$' "$log" || fail "the first picture was not deleted"
tr -d '\000' <"$work/saved.lng" | grep -q 'Traduit' || fail "the saved language file lacks the translation"
echo "languages and pictures edited as a user would"
