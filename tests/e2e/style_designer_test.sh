#!/usr/bin/env bash
# The style designer on a real X server, opened from design mode as a user
# would, on the design-mode demo window: the "OK" button is selected, the
# design menu's "Edit Default Style..." opens the designer on the button
# style, the tree item "background: TsxRectangle" is picked, the inspector's
# Stroke > Color is typed in, Apply restyles the demo's buttons (their border
# takes the new colour; "Cancel", not covered by the selection frame, is
# looked at), and OK closes the designer. Screenshots of the
# designer (1064 x 622, checked not blank) and of the buttons before and after
# are left in the work folder.
#   style_designer_test.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
use_e2e_display
start_demo "$2" "Scene design view" "$1" 120
echo "demo window $wid at $wx,$wy"

# The "Cancel" button of the demo: scene (420, 62), 110 x 26.
cancel_crop="114x30+$((wx + 418))+$((wy + 60))"
shot_cancel() { import -window root -crop "$cancel_crop" +repage "$work/$1.png"; }
# Pixels of the typed colour (within a tolerance) in a picture.
typed_colour_pixels() {
  convert "$1" -alpha off -fuzz 12% -fill lime -opaque '#FF5040' -fuzz 0 -fill black +opaque lime \
    -format '%[fx:round(mean.g*w*h)]' info:
}
menus_written() { grep -c '^menu-end$' "$log" || true; }
more_menus_than() { [ "$(menus_written)" -gt "$1" ]; }
designer_shown() { xdotool search --onlyvisible --name '^Saxel Style Designer$' >/dev/null 2>&1; }
designer_gone() { ! designer_shown; }

sleep 1
shot_cancel cancel_before

# 1. Select "OK", open the design menu on it and choose "Edit Default
# Style...".
xdotool mousemove $((wx + 475)) $((wy + 37)) click 1
sleep 0.3
menus="$(menus_written)"
xdotool mousemove $((wx + 475)) $((wy + 37)) click 3
wait_for "no design menu after a right click on the button" more_menus_than "$menus"
entry="$(awk '/^menu-begin$/ { n = "" } /^menu [0-9]+ Edit Default Style[.][.][.]$/ { n = $2 } END { print n }' "$log")"
[ -n "$entry" ] || fail "the design menu has no \"Edit Default Style...\""
sleep 0.3
keys=(Down)
for ((i = 0; i < entry; i++)); do keys+=(Down); done
xdotool key --delay 40 "${keys[@]}" Return
wait_for "the style designer did not open" designer_shown
designer="$(xdotool search --onlyvisible --name '^Saxel Style Designer$' | head -n1)"
window_geometry "$designer"
dx="$wx" dy="$wy"
echo "style designer $designer at $dx,$dy, $ww x $wh"
[ "$ww" -eq 1064 ] && [ "$wh" -eq 622 ] || fail "the designer is $ww x $wh, not 1064 x 622"
wait_for_painted_frame "$designer" "$work/designer_opened.png"
size="$(identify -format '%w x %h' "$work/designer_opened.png")"
[ "$size" = "1064 x 622" ] || fail "the designer's picture is $size"

# 2. The tree shows the button style, chosen and folded: numeric-pad plus
# opens its items below it. Pick its "background" rectangle, the first.
xdotool mousemove $((dx + 86)) $((dy + 80)) click 1
sleep 0.3
xdotool key KP_Add
sleep 0.3
xdotool mousemove $((dx + 100)) $((dy + 100)) click 1
sleep 0.5
# 3. The inspector, scrolled to its end, shows the rectangle's Stroke row
# (the fourteenth from the bottom); its arrow opens the brush's rows, and the
# inspector is scrolled to its end again, where Color shows under Stroke.
inspector_to_end() {
  xdotool mousemove $((dx + 950)) $((dy + 400))
  for ((i = 0; i < 15; i++)); do xdotool click 5; done
  sleep 0.3
}
inspector_to_end
xdotool mousemove $((dx + 832)) $((dy + 450)) click 1
sleep 0.4
inspector_to_end
import -window "$designer" "$work/designer_stroke.png"
xdotool mousemove $((dx + 987)) $((dy + 355)) click 1
sleep 0.4
xdotool key ctrl+a
xdotool type --delay 30 '#FFFF5040'
xdotool key Return
sleep 0.4

# 4. Apply: the demo's buttons take the new border.
xdotool mousemove $((dx + 317)) $((dy + 18)) click 1
sleep 1
import -window "$designer" "$work/designer_applied.png"
shot_cancel cancel_applied
before="$(typed_colour_pixels "$work/cancel_before.png")"
after="$(typed_colour_pixels "$work/cancel_applied.png")"
echo "pixels of the typed colour on the Cancel button: $before before, $after after Apply"
[ "$before" -eq 0 ] || fail "the Cancel button showed the colour before it was typed"
[ "$after" -ge 100 ] || fail "Apply did not give the Cancel button the typed border colour"

# 5. OK closes the designer; the demo's window is the active one again.
xdotool mousemove $((dx + 397)) $((dy + 18)) click 1
wait_for "the style designer did not close on OK" designer_gone
sleep 0.5
import -window root "$work/after_ok.png"
shot_cancel cancel_after_ok
[ "$(typed_colour_pixels "$work/cancel_after_ok.png")" -ge 100 ] || fail "OK lost the applied style"

close_and_expect_exit
echo "the designer opened at 1064 x 622 on the button style, Apply restyled the demo, OK closed it; screenshots in $work"
