# Sourced by the end-to-end scripts: the X server scripts/test.sh starts, and
# the program's main window on it.

# Puts the script on the end-to-end display, or skips the test without one.
use_e2e_display() {
  if [ -z "${GLYPHARY_E2E_DISPLAY:-}" ]; then
    echo "no end-to-end display (GLYPHARY_E2E_DISPLAY); skipped"
    exit 77
  fi
  export DISPLAY="$GLYPHARY_E2E_DISPLAY"
  export QT_QPA_PLATFORM=xcb
}

# The id of the program's window once it shows; fails after 60 s without one.
glyphary_window() {
  timeout 60 xdotool search --sync --onlyvisible --name '^Glyphary$' | head -n1
}

# What the scripts driving a program share. They set $work (their folder),
# $log (the program's output) and $wid (the program's window).

# Ends the test as failed, leaving a picture of the screen in $work.
fail() {
  echo "FAILED: $*" >&2
  import -window root "$work/failed.png" 2>/dev/null || true
  echo "screen at the failure: $work/failed.png" >&2
  echo "--- program output:" >&2
  cat "$log" >&2
  exit 1
}
# Waits until Command succeeds, for at most 30 s; fails with What otherwise.
wait_for() {
  local what="$1"; shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what"
  done
}
other_window_active() { local a; a="$(xdotool getactivewindow 2>/dev/null)" && [ "$a" != "$wid" ]; }
main_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
# Sets wx, wy, ww and wh to the screen place and size of $wid's client area.
read_window_geometry() {
  local geometry
  geometry="$(xwininfo -id "$wid")"
  wx="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")"
  wy="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")"
  ww="$(sed -n 's/^ *Width: *//p' <<<"$geometry")"
  wh="$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
}
# Closes $wid through the window manager and expects the program ($pid) to
# end with exit code 0 within 30 s.
close_and_expect_exit() {
  xdotool windowactivate --sync "$wid" key --clearmodifiers alt+F4
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window was closed"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "exit code $status"
}
