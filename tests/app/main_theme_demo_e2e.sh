#!/usr/bin/env bash
# The light theme's demo window on a real X server, its buttons clicked with
# the real pointer: "-" and "+" step the zoom to either end of the zoom box,
# "1:1" and "Best Fit" zoom back, a scroll bar's step pans the enlarged
# picture, the mirror buttons mirror the picture (and its preview) and mirror
# it back, the turn buttons turn it and turn it back, a style chosen in the
# style list shows in the 256 preview, "All Sizes" and the 256 check box
# switch that preview between styled and plain, and the first style brings
# its preview back. What the demo writes and what the screen shows are
# checked; screenshots are kept in the work folder.
#   main_theme_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Glyphary light theme" "$1" 150

said() { grep -q "^$1" "$log"; }
wait_for "the demo did not say where its controls are" said "frame preview256 "
wait_for_painted_frame "$wid" "$work/first.png"

# Clicks NAME's button; the pointer may stand there already, so the move is
# not waited for.
press() {
  local x y
  read -r x y <<<"$(reported_at "$1")"
  [ -n "$y" ] || fail "no place reported for $1"
  xdotool mousemove $((wx + x)) $((wy + y)) click 1
}
# The zoom lines written so far, their percentages on one line.
zooms() { sed -n 's/^zoom \([0-9]*\)% .*/\1/p' "$log" | paste -sd' ' -; }
zooms_end() { [[ " $(zooms)" == *" $1" ]]; }
# Clicks NAME, then expects the zooms written to end with Zooms.
#   zoom_by NAME Zooms
zoom_by() {
  press "$1"
  wait_for "after $1 the zooms written are \"$(zooms)\", not ending \"$2\"" zooms_end "$2"
}
# The shown size the last zoom line gives, as "W H".
shown_size() { sed -n 's/^zoom [0-9]*% \([0-9]*\)x\([0-9]*\)$/\1 \2/p' "$log" | tail -n1; }
lines() { grep -c "^$1" "$log" || true; }
# Clicks NAME and waits for one more line starting with Prefix.
click_for_line() {
  local before
  before="$(lines "$2")"
  press "$1"
  more() { [ "$(lines "$2")" -gt "$before" ]; }
  wait_for "$1 wrote no \"$2\" line" more "$1" "$2"
}
# A digest of the screen's pixels in the rectangle the demo wrote as NAME.
digest_of() {
  local l t r b
  read -r l t r b <<<"$(sed -n "s/^frame $1 //p" "$log" | tail -n1)"
  import -window root -crop "$((r - l))x$((b - t))+$((wx + l))+$((wy + t))" +repage rgb:- 2>/dev/null | md5sum |
    cut -c1-32
}
shows() { [ "$(digest_of "$1")" = "$2" ]; }
differs() { [ "$(digest_of "$1")" != "$2" ]; }

# Zoom: down a step and up to the largest entry, which "+" does not pass;
# down to the smallest, which "-" does not pass; "1:1" back to 100%.
read -r w100 h100 <<<"$(shown_size)"
[ "$(zooms)" = "100" ] || fail "the demo did not start at 100%: $(zooms)"
zoom_by minus "75"
zoom_by plus "75 100"
zoom_by plus "100 150"
read -r w150 h150 <<<"$(shown_size)"
[ $((w100 * 3 / 2 - w150)) -ge -1 ] && [ $((w100 * 3 / 2 - w150)) -le 1 ] && [ $((h100 * 3 / 2 - h150)) -ge -1 ] &&
  [ $((h100 * 3 / 2 - h150)) -le 1 ] || fail "at 150% the picture shows ${w150}x$h150, from ${w100}x$h100"
zoom_by plus "150 200"
zoom_by plus "200 300"
press plus
sleep 0.5
zooms_end "200 300" || fail "\"+\" went past 300%: $(zooms)"
import -window "$wid" "$work/zoomed.png"

# Enlarged, the picture pans with the horizontal bar's step button.
view="$(digest_of view)"
press panRight
wait_for "the scroll bar's step did not pan the picture" differs view "$view"

for percent in 200 150 100 75 50 25 10 5; do
  zoom_by minus "$percent"
done
press minus
sleep 0.5
zooms_end "10 5" || fail "\"-\" went below 5%: $(zooms)"
zoom_by original "5 100"
zoom_by plus "100 150"
# The picture fits the view whole at 100%.
zoom_by bestFit "150 100"

# Mirrored and mirrored back, the view and the 256 preview of the marked
# square show what they showed.
# The two mirrors give two pictures.
view="$(digest_of view)"
preview="$(digest_of preview256)"
mirrored=()
for mirror in mirrorAcross mirrorDown; do
  click_for_line "$mirror" "picture "
  wait_for "$mirror did not change the picture" differs view "$view"
  wait_for "$mirror did not change the preview" differs preview256 "$preview"
  sleep 0.2
  mirrored+=("$(digest_of view)")
  click_for_line "$mirror" "picture "
  wait_for "$mirror twice did not bring the picture back" shows view "$view"
  wait_for "$mirror twice did not bring the preview back" shows preview256 "$preview"
done
[ "${mirrored[0]}" != "${mirrored[1]}" ] || fail "both mirror buttons mirror the picture the same way"

# Turned right, the picture stands on its side and no longer fits at 100%;
# turned left again, it shows as before.
picture_size() { sed -n 's/^picture \([0-9]*\)x\([0-9]*\)$/\1 \2/p' "$log" | tail -n1; }
read -r pw ph <<<"$(picture_size)"
click_for_line turnRight "picture "
[ "$(picture_size)" = "$ph $pw" ] || fail "turned right, the picture is $(picture_size), not $ph $pw"
zoom_by bestFit "100 75"
import -window "$wid" "$work/turned.png"
click_for_line turnLeft "picture "
[ "$(picture_size)" = "$pw $ph" ] || fail "turned back, the picture is $(picture_size), not $pw $ph"
zoom_by original "75 100"
wait_for "turned back, the picture does not show as before" shows view "$view"

# The style list: another style shows in the 256 preview.
grep -qx "style 0 .*" "$log" || fail "the first style was not selected at start"
first="$(digest_of preview256)"
click_for_line style2 "style 2 "
wait_for "the 256 preview did not show the third style" differs preview256 "$first"
styled="$(digest_of preview256)"
import -window "$wid" "$work/style2.png"

# "All Sizes" and the 256 check box switch the preview to the plain square
# and back. A moment between two clicks on one box keeps them from making a
# double click.
press allSizes
wait_for "\"All Sizes\" did not show the plain square" differs preview256 "$styled"
plain="$(digest_of preview256)"
import -window "$wid" "$work/plain.png"
sleep 0.6
press allSizes
wait_for "\"All Sizes\" did not bring the style back" shows preview256 "$styled"
press check256
wait_for "the 256 check box did not show the plain square" shows preview256 "$plain"
sleep 0.6
press check256
wait_for "the 256 check box did not bring the style back" shows preview256 "$styled"

# The first style, chosen again, shows as it did.
click_for_line style0 "style 0 "
wait_for "the first style chosen again does not show as it did" shows preview256 "$first"

close_and_expect_exit
echo "zoom, pan, mirror, turn, styles and size check boxes did what they show; screenshots in $work"
