# Sourced by the end-to-end scripts: the X server scripts/test.sh starts, the
# program's main window on it, and failing or waiting there.

# Puts the script on the end-to-end display, or skips the test without one.
use_e2e_display() {
  if [ -z "${GLYPHARY_E2E_DISPLAY:-}" ]; then
    echo "no end-to-end display (GLYPHARY_E2E_DISPLAY); skipped"
    exit 77
  fi
  export DISPLAY="$GLYPHARY_E2E_DISPLAY"
  export QT_QPA_PLATFORM=xcb
}

# The id of the visible window titled Title once it shows; fails after 60 s
# without one.
window_titled() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# The id of the program's window once it shows; fails after 60 s without one.
glyphary_window() { window_titled Glyphary; }

# Sets wx, wy, ww and wh to the client area of the window on the screen.
window_geometry() {
  local geometry
  geometry="$(xwininfo -id "$1")"
  wx="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")"
  wy="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")"
  ww="$(sed -n 's/^ *Width: *//p' <<<"$geometry")"
  wh="$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
}

# Ends the test with the reason, a picture of the screen and what the program
# wrote; the script names its folder in $work and the program's output in $log.
fail() {
  echo "FAILED: $*" >&2
  import -window root "$work/failed.png" 2>/dev/null || true
  echo "screen at the failure: $work/failed.png" >&2
  echo "--- program output:" >&2
  cat "$log" >&2
  exit 1
}

# Waits until Command succeeds, for at most 30 s; fails with What otherwise.
#   wait_for What Command...
wait_for() {
  local what="$1"; shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what"
    sleep 0.1
  done
}

# Whether the active window is another than the program's ($wid), or is it.
other_window_active() { local a; a="$(xdotool getactivewindow 2>/dev/null)" && [ "$a" != "$wid" ]; }
main_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }

# Closes the program's window ($wid) through the window manager and expects
# the program ($pid) to end with exit code 0 within 30 s.
close_and_expect_exit() {
  xdotool windowactivate --sync "$wid" key --clearmodifiers alt+F4
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window was closed"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "exit code $status"
}

# Starts a demo program in a fresh work folder and finds its window: sets
# $work, $log (the demo's output there), $pid (ended with the script), $wid
# and the window's client area (wx, wy, ww, wh).
#   start_demo WORK_FOLDER "Window title" DEMO ARGUMENTS...
start_demo() {
  work="$1"
  local title="$2"
  shift 2
  rm -rf "$work"
  mkdir -p "$work"
  log="$work/demo.log"
  "$@" >"$log" 2>&1 &
  pid=$!
  trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
  wid="$(window_titled "$title")" || fail "no visible window titled \"$title\" within 60 s"
  xdotool windowactivate --sync "$wid"
  window_geometry "$wid"
}
