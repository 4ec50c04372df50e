#!/usr/bin/env bash
# The extra controls' demo window on a real X server, used like a user: the
# image list of a folder of pictures scrolled with the wheel, the image
# viewer zoomed with the wheel, the dock bar hovered; a screenshot is taken,
# the window closed through the window manager, and what the demo reports
# having seen is checked.
#   extctrls_demo_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$1"
work="$2"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display

rm -rf "$work"
mkdir -p "$work"
log="$work/demo.log"
pid=""
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  import -window root "$work/failed.png" 2>/dev/null || true
  echo "screen at the failure: $work/failed.png" >&2
  echo "--- demo output:" >&2
  cat "$log" >&2
  exit 1
}

"$demo" 120 >"$log" 2>&1 &
pid=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Extra controls$' | head -n1)" ||
  fail "no visible window titled Extra controls within 60 s"
xdotool windowactivate --sync "$wid"

# Waits for the first painted frame (a blank window has a handful of colours).
colours=0
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
  import -window "$wid" "$work/first.png" 2>/dev/null || true
  colours="$(identify -format '%k' "$work/first.png" 2>/dev/null || echo 0)"
  [ "$colours" -ge 200 ] && break
done
[ "$colours" -ge 200 ] || fail "the window shows only $colours colours (blank)"

# The places below are the demo's own layout, in the window's coordinates.
xdotool mousemove --window "$wid" --sync 135 300
xdotool click --repeat 6 --delay 60 5
sleep 1
xdotool mousemove --window "$wid" --sync 490 317
xdotool click --repeat 3 --delay 60 4
sleep 0.5
xdotool mousemove --window "$wid" --sync 490 576
# The thumbnails of the two screens seen load at idle priority: on a busy
# machine that takes a while.
loaded_enough() { [ "$(sed -n 's/^loaded //p' "$log" | tail -n1)" -ge 8 ] 2>/dev/null; }
deadline=$((SECONDS + 60))
until loaded_enough; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the thumbnails of the screens seen did not load"
  sleep 0.2
done
sleep 0.5
import -window root "$work/extctrls.png"
echo "screenshot $work/extctrls.png"

xdotool key --window "$wid" --clearmodifiers alt+F4
if ! timeout 30 tail --pid="$pid" -f /dev/null; then fail "the demo did not end after its window was closed"; fi
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit code $status"
cat "$log"

read -r _ items loaded _ scrolled < <(grep '^list ' "$log") || fail "no list report"
[ "$items" -ge 40 ] || fail "the list holds $items pictures of the folder"
[ "$loaded" -ge 8 ] && [ "$loaded" -lt "$items" ] ||
  fail "$loaded of $items thumbnails loaded: the seen ones should be, not all"
[ "$scrolled" -gt 0 ] || fail "the wheel did not scroll the list"
scale="$(sed -n 's/^viewer scale //p' "$log")"
awk -v s="$scale" 'BEGIN { exit !(s > 0.5) }' || fail "the wheel did not zoom the viewer (scale $scale)"
largest="$(sed -n 's/^dock largest //p' "$log")"
[ "$largest" -eq 64 ] || fail "hovering the dock bar magnified its icons to $largest, not 64"
echo "scrolled, zoomed and hovered as a user would"
