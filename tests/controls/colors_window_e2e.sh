#!/usr/bin/env bash
# The colour controls driven like a user on a real X server: the quad's marker
# is dragged past the quad's right edge half way down, the middle stop of the
# gradient is dragged along the bar, and the platform colour dialog is opened
# from a colour button and cancelled with Escape. What the window reports on
# its output and shows on the screen is checked; screenshots are kept in the
# work folder (colors_window.png, colour_dialog.png).
#   colors_window_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Colour controls" "$1" 120

# Colour of the window's pixel (x, y) as "r g b".
pixel() {
  import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" +repage -depth 8 txt:- | tail -n1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
# The pixel (x, y) of the window is near r g b (each channel within 8).
pixel_near() {
  local r g b
  read -r r g b <<<"$(pixel "$1" "$2")"
  (( r - $3 <= 8 && $3 - r <= 8 && g - $4 <= 8 && $4 - g <= 8 && b - $5 <= 8 && $5 - b <= 8 ))
}
# Drags with the left button from (x1, y1) to (x2, y2) in window coordinates,
# through a few points between.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4
  xdotool mousemove --sync $((wx + x1)) $((wy + y1)) mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove --sync $((wx + x1 + (x2 - x1) * step / 4)) $((wy + y1 + (y2 - y1) * step / 4))
  done
  xdotool mouseup 1
}
last_line() { grep "^$1 " "$log" | tail -n1; }
reported() { [[ "$(last_line "$1")" == "$2" ]]; }

# The quad (150 x 150 at 50, 40) has been painted once it shows the colour of
# the current gradient stop, a red, about its marker.
painted() { [[ "$(last_line quad)" =~ marker=([0-9]+),([0-9]+) ]] && ! pixel_near 125 115 43 43 43; }
wait_for "the window was not painted" painted
[[ "$(last_line quad)" =~ marker=([0-9]+),([0-9]+) ]]
mx="${BASH_REMATCH[1]}" my="${BASH_REMATCH[2]}"
echo "quad marker at $mx,$my"

# The marker dragged past the quad's right edge, half way down: full
# saturation, half lightness, which the box (60 x 40 at 215, 40) shows.
drag "$mx" "$my" 215 115
wait_for "the quad did not report full saturation at half lightness: $(last_line quad)" \
  reported quad "quad sat=1.00 lum=0.50 marker=200,115"
wait_for "the box does not show pure red: $(pixel 245 60)" pixel_near 245 60 255 3 0

# The middle stop (its disc centred at 170, 255 under the bar at 20, 236, 300
# wide) dragged to a quarter of the bar.
drag 170 255 100 255
wait_for "the gradient did not report the moved stop: $(last_line gradient)" \
  reported gradient "gradient current=1 offsets=0.00,0.25,1.00"
import -window "$wid" "$work/colors_window.png"

# The first colour button (at 20, 300) opens the platform colour dialog;
# Escape cancels it and nothing changes.
dialog=""
dialog_shown() {
  dialog="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
  [ -n "$dialog" ]
}
dialog_gone() { ! dialog_shown; }
xdotool mousemove --sync $((wx + 50)) $((wy + 311)) click 1
wait_for "no colour dialog opened" dialog_shown
sleep 0.5
import -window "$dialog" "$work/colour_dialog.png"
xdotool windowactivate --sync "$dialog" key Escape
wait_for "the colour dialog did not close on Escape" dialog_gone
if grep -q '^button ' "$log"; then fail "a cancelled dialog changed a button: $(last_line button)"; fi

echo "quad, gradient and colour dialog worked; screenshots in $work"
