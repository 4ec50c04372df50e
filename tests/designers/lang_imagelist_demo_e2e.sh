#!/usr/bin/env bash
# The language and image list designers on a real X server, used like a user
# from the designers' demo window: the language designer opens over the
# demo's captions, a language is typed and added, a translation typed into
# the first row and one holding "=" into the row of the caption "Zoom=100%",
# the whole data saved through the save dialog by typing a path, and the
# window closed by its close part, then opened again with the language chosen
# to see both translations back; the image list designer opens on three
# pictures, the first is deleted, a picture file added through the open
# dialog by typing its path, a text file named fake.png and a picture cut
# short refused with a message box each, and OK pressed; Quit then ends the
# demo. Screenshots of both windows are taken, checked not blank at their
# stored sizes, and left in the work folder; what the demo reports at its end
# is checked.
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
# Whether the picture of the window WID shows something in the rectangle
# W x H at (X, Y): an empty box has a colour or two, a text many.
#   shows_text_at WID X Y W H
shows_text_at() {
  import -window "$1" "$work/probe.png" 2>/dev/null &&
    [ "$(convert "$work/probe.png" -crop "$4x$5+$2+$3" +repage -format '%k' info:)" -gt 8 ]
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
# The original "Zoom=100%" sorts last of the seven rows.
click_offset 380 215 "$lx" "$ly"
xdotool type --delay 20 'Echelle=100%'
xdotool key Return
click_offset 100 127 "$lx" "$ly"
import -window root "$work/lang-designer-translated.png"
answer_dialog_at 493 459 "$lx" "$ly" "$work/saved.lng"
# The file is written once the dialog has closed, which may be a moment later.
wait_for "no language file saved" test -s "$work/saved.lng"
click_offset 10 10 "$lx" "$ly"
wait_for "the close part did not close the language designer" windows_are 1

# Opened again, the rows are filled from the component: with fr chosen in the
# selector (a click opens its menu over it, a second takes its only entry),
# the row of "Zoom=100%" shows its translation.
click_offset 110 133 "$demo_x" "$demo_y"
lang="$(window_titled 'Saxel Lang Designer')" || fail "the language designer did not open again"
window_geometry "$lang"
lx="$wx"
ly="$wy"
click_offset 204 51 "$lx" "$ly"
sleep 0.5
click_offset 204 51 "$lx" "$ly"
wait_for "the row of \"Zoom=100%\" shows no translation when filled again" shows_text_at "$lang" 245 209 120 13
import -window root "$work/lang-designer-reopened.png"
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
# Adds the file Path, which a message box must refuse; the screen with the
# box goes into the screenshot Name, and once the box is closed into
# Name-closed. Nothing is added (the count of pictures is checked at the end).
#   refused_by_add Path Name
refused_by_add() { refused_in_dialog 66 328 "$ix" "$iy" "$1" "$2"; }
# A text file named like a picture, and a picture cut short, whose header is
# whole: only its decode tells.
printf 'not a picture\n' >"$work/fake.png"
refused_by_add "$work/fake.png" image-list-designer-refused
head -c "$(($(stat -c %s "$work/demo.png") / 2))" "$work/demo.png" >"$work/cut.png"
refused_by_add "$work/cut.png" image-list-designer-cut-refused
click_offset 351 328 "$ix" "$iy"
wait_for "OK did not close the image list designer" windows_are 1

# Quit closes the window, which ends the demo.
click_offset 265 63 "$demo_x" "$demo_y"
expect_exit "Quit was clicked"
cat "$log"
grep -q '^lang - languages fr$' "$log" || fail "the language fr was not added, or Lang switched on closing"
grep -q '^translation fr .*=Traduit$' "$log" || fail "the typed translation did not reach the component"
grep -q '^applied fr Zoom=100% -> Echelle=100%$' "$log" || fail "the original holding \"=\" is not translated as typed"
grep -q '^imagelist 3 48x48$' "$log" || fail "the image list does not hold three pictures of its size"
grep -q '^picture 0 #FF5CB84C$' "$log" || fail "the first picture was not deleted"
tr -d '\000' <"$work/saved.lng" | grep -q 'Traduit' || fail "the saved language file lacks the translation"
tr -d '\000' <"$work/saved.lng" | grep -q 'Echelle=100%' || fail "the saved language file lacks the translation holding \"=\""
echo "languages and pictures edited as a user would"
