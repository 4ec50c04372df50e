#!/usr/bin/env bash
# The pop-up demo's buttons clicked with the real pointer on a real X server:
# OK closes the message pop-up, Close the pop-up below the button, and the
# button opens that pop-up again and closes it. What the demo writes and the
# windows shown are checked; a screenshot is kept in the work folder.
#   popup_window_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Pop-up windows" "$1" 120

said() { grep -qx "$1" "$log"; }
# Times the demo wrote the line.
said_times() { [ "$(grep -cx "$1" "$log")" -eq "$2" ]; }
expect() { wait_for "the demo did not write \"$1\"" said "$1"; }
# The screen centre the demo gave last for NAME's button.
screen_of() { grep "^screen $1 " "$log" | tail -n1 | awk '{print $3, $4}'; }
# Whether the screen point (x, y) shows the demo window's background, which
# no pop-up covers.
background_at() {
  [ "$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')" = "#2B2B2B" ]
}

expect "message open"
expect "options open"
wait_for_painted_frame "$wid" "$work/first.png"
sleep 0.5
import -window root "$work/opened.png"
for name in message options; do
  read -r x y <<<"$(screen_of "$name")"
  [ -n "$y" ] || fail "no place written for the button of $name"
  ! background_at "$x" "$y" || fail "the $name pop-up's button does not show"
  xdotool mousemove --sync "$x" "$y" click 1
  expect "$name closed"
  wait_for "the $name pop-up still shows after a click on its button" background_at "$x" "$y"
done

# The button below which the pop-up hangs opens it and closes it.
click_reported "$wx" "$wy" options
wait_for "the button did not open its pop-up again" said_times "options open" 2
# The pointer stands on the button already.
xdotool click 1
wait_for "the button did not close its pop-up" said_times "options closed" 2

sleep 0.5
import -window root "$work/popup_window.png"
close_and_expect_exit
echo "OK, Close and the button did what they say; screenshots in $work"
