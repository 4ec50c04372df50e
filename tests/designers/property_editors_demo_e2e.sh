#!/usr/bin/env bash
# The property editors on a real X server, run from the stand-in host of the
# property editors demo as a user would: each launcher button opens the real
# window of one editor, which is looked at (a screenshot checked not blank)
# and confirmed or cancelled. The memo's lines, the fill colour, the font and
# the path are confirmed; the default style is loaded into the resources
# component and confirmed; the gradient and the bitmap cancelled; the shared
# brush designer and the language designer closed. What the host saw after
# each edit (the value shown, the modified notifications) and the values at
# the end are checked.
#   property_editors_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Property editors" "$1" 150
wait_for_painted_frame "$wid" "$work/launcher.png"
lx=$wx ly=$wy

last_line() { grep "^$1" "$log" | tail -n1 || true; }
count_lines() { grep -c "^$1" "$log" || true; }
# The visible window of the demo other than the launcher, once there is one:
# sets wid2 and its client area (wx, wy, ww, wh).
await_window() {
  found() {
    wid2="$(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | tail -n1)"
    [ -n "$wid2" ]
  }
  wait_for "no window opened for $1" found
  xdotool windowactivate --sync "$wid2" 2>/dev/null || true
  window_geometry "$wid2"
}
# Waits for the window NAME reports its buttons once more than Before times.
await_places() {
  local name="$1" before="$2"
  more() { [ "$(count_lines "at $name ")" -gt "$before" ]; }
  wait_for "the window did not say where $name is" more
}
# Opens BUTTON's window, waits until it shows a painted frame kept as SHOT.
open_window() {
  xdotool windowactivate --sync "$wid"
  click_reported "$lx" "$ly" "$1"
  await_window "$1"
  wait_for_painted_frame "$wid2" "$work/$2.png"
  echo "$1: window ${ww}x$wh, $(identify -format '%k' "$work/$2.png") colours: $work/$2.png"
}
# Waits for the host's line after the edit of PROPERTY and checks it.
expect_edited() {
  local property="$1" expected="$2"
  done_editing() { [ "$(count_lines "edited $property ")" -gt 0 ]; }
  wait_for "the edit of $property did not end" done_editing
  [ "$(last_line "edited $property ")" = "edited $property $expected" ] ||
    fail "after $property: $(last_line "edited $property ")"
}
gone() { ! xdotool getwindowname "$wid2" >/dev/null 2>&1 || ! xwininfo -id "$wid2" | grep -q IsViewable; }
replace_text() {  # replace_text X0 Y0 NAME LINES...: the box's whole text replaced by the lines
  local x0="$1" y0="$2" name="$3"
  shift 3
  click_reported "$x0" "$y0" "$name"
  xdotool key --clearmodifiers ctrl+a Delete
  local first=1
  for line in "$@"; do
    [ "$first" = 1 ] || xdotool key Return
    first=0
    xdotool type --delay 20 "$line"
  done
}

# The memo's lines in the path designer as a text editor: two items, OK.
before=$(count_lines "at pathOK ")
open_window lines memo_lines
await_places pathOK "$before"
replace_text "$wx" "$wy" pathMemo "First item" "Second item"
sleep 0.3
import -window "$wid2" "$work/memo_lines_typed.png"
click_reported "$wx" "$wy" pathOK
expect_edited Lines "value=(WideStrings) modified=1"

# The fill in the shared brush designer, which stays open without waiting:
# no modified notification; the window closed.
open_window fill fill_designer
expect_edited Fill "value=(Brush) modified=0"
xdotool windowactivate --sync "$wid2" key --clearmodifiers alt+F4
wait_for "the brush designer did not close" gone

# The fill colour in the brush dialog's solid page: a colour typed, OK.
before=$(count_lines "at brushOK ")
open_window fillColor fill_color_dialog
await_places brushOK "$before"
click_reported "$wx" "$wy" solidHex
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "#FF3949AB"
xdotool key Return
sleep 0.3
import -window "$wid2" "$work/fill_color_typed.png"
click_reported "$wx" "$wy" brushOK
expect_edited Color "value=#FF3949AB modified=1"

# The gradient in the brush dialog's gradient page: looked at, Cancel.
before=$(count_lines "at brushCancel ")
open_window gradient gradient_dialog
await_places brushCancel "$before"
click_reported "$wx" "$wy" brushCancel
expect_edited Gradient "value=(Gradient) modified=0"

# The caption's font in the platform font dialog: confirmed as proposed.
open_window font font_dialog
xdotool key --clearmodifiers Return
expect_edited Font "value=(Font) modified=1"

# The path in the path designer with its preview: a new path typed, OK.
before=$(count_lines "at pathOK ")
open_window path path_designer
await_places pathOK "$before"
replace_text "$wx" "$wy" pathMemo "M 0,0 L 100,100 L 0,100 Z"
sleep 0.5
import -window "$wid2" "$work/path_designer_typed.png"
click_reported "$wx" "$wy" pathOK
expect_edited Data "value=(PathData) modified=1"

# The picture in the bitmap editor: looked at, Cancel.
before=$(count_lines "at bitmapCancel ")
open_window bitmap bitmap_editor
await_places bitmapCancel "$before"
click_reported "$wx" "$wy" bitmapCancel
expect_edited Bitmap "value=(Bitmap) modified=0"

# The resources component in the style designer: the default style loaded
# into it, OK.
before=$(count_lines "at styleOK ")
open_window resource style_designer
await_places styleOK "$before"
click_reported "$wx" "$wy" styleLoadDefault
# The default style fills the objects tree once it is read.
style_shown() {
  import -window "$wid2" "$work/style_designer_default.png"
  [ "$(convert "$work/style_designer_default.png" -crop 220x500+12+75 -format '%k' info:)" -gt 8 ]
}
wait_for "the default style did not show in the style designer" style_shown
click_reported "$wx" "$wy" styleOK
expect_edited Resource "value=(Resource) modified=1"

# The language component in the language designer: closed by its close part.
open_window lang lang_designer
xdotool mousemove --sync $((wx + 10)) $((wy + 10)) click 1
expect_edited Lang "value= modified=0"

close_and_expect_exit "$wid"
cat "$log"
grep -q '^state lines [0-9]* wrap=on text=First item$' "$log" || fail "the memo's lines were not written, or it stays unwrapped"
grep -qx 'state fill #FF3949AB' "$log" || fail "the fill colour was not written"
grep -qx 'state gradient #FF1E88E5' "$log" || fail "the cancelled gradient changed"
grep -qx 'state path M 0,0 L 100,100 L 0,100 Z ' "$log" || fail "the typed path was not written"
grep -qx 'state bitmap 64x64' "$log" || fail "the cancelled bitmap changed"
grep -q '^state resource [1-9][0-9]*$' "$log" || fail "the style tree was not written into the resources component"
echo "every property editor opened its window and kept or wrote its value; screenshots in $work"
