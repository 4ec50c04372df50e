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
# without one. A search ends with an X error when a window it walks past goes
# away meanwhile (a dialog closing), so it is asked again rather than waited on.
window_titled() {
  local id deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)" || true
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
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

# Takes pictures of the window WID into the file SHOT until one shows a
# painted frame (a blank window has a handful of colours), for at most 30 s;
# fails the script if none does.
wait_for_painted_frame() {
  local colours=0 deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    import -window "$1" "$2" 2>/dev/null || true
    colours="$(identify -format '%k' "$2" 2>/dev/null || echo 0)"
    [ "$colours" -ge 200 ] && return 0
  done
  fail "the window shows only $colours colours (blank)"
}

# Clicks the point (X, Y) of the window whose client area starts at (OX, OY).
click_offset() { xdotool mousemove "$(($1 + $3))" "$(($2 + $4))" click 1; sleep 0.3; }
# The program's ($pid) windows and pop-ups that are mapped.
windows_shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
windows_are() { [ "$(windows_shown)" -eq "$1" ]; }
more_windows_than() { [ "$(windows_shown)" -gt "$1" ]; }
# Whether the picture of the window WID, taken into SHOT, has at least 50
# colours (a blank window has a handful).
shot_not_blank() { import -window "$1" "$2" 2>/dev/null && [ "$(identify -format '%k' "$2")" -ge 50 ]; }

# The window-relative centre of NAME as the demo last reported it ("at NAME X Y").
reported_at() { grep "^at $1 " "$log" | tail -n1 | awk '{print $3, $4}' || true; }
# Clicks NAME's reported centre in the window whose client area starts at (X0, Y0).
click_reported() {
  local x y
  read -r x y <<<"$(reported_at "$3")"
  [ -n "$x" ] || fail "no place reported for $3"
  xdotool mousemove --sync $(($1 + x)) $(($2 + y)) click 1
}

# Clicks (X, Y) of the window whose client area starts at (OX, OY) and
# answers the file dialog that opens by typing Path; $shown_before is set to
# the count of windows shown before it opened.
#   type_into_dialog_at X Y OX OY Path
type_into_dialog_at() {
  shown_before="$(windows_shown)"
  click_offset "$1" "$2" "$3" "$4"
  wait_for "no file dialog opened" more_windows_than "$shown_before"
  sleep 0.5
  xdotool type --delay 20 "$5"
  xdotool key Return
}
# type_into_dialog_at, and the dialog closes.
#   answer_dialog_at X Y OX OY Path
answer_dialog_at() {
  type_into_dialog_at "$@"
  wait_for "the file dialog did not close" windows_are "$shown_before"
}
# type_into_dialog_at, and a message box titled with the program's name
# ($demo) refuses the file: the screen with the box goes into
# $work/Name.png, and once the box is closed into $work/Name-closed.png.
#   refused_in_dialog X Y OX OY Path Name
refused_in_dialog() {
  local refusal
  type_into_dialog_at "$1" "$2" "$3" "$4" "$5"
  refusal="$(window_titled "$(basename "$demo")")" || fail "no message box said $5 could not be read"
  sleep 0.5
  import -window root "$work/$6.png"
  echo "refused $5: $work/$6.png"
  xdotool windowactivate --sync "$refusal" key Return
  wait_for "the message box did not close" windows_are "$shown_before"
  sleep 0.5
  import -window root "$work/$6-closed.png"
}

# Whether the active window is another than the program's ($wid), or is it.
other_window_active() { local a; a="$(xdotool getactivewindow 2>/dev/null)" && [ "$a" != "$wid" ]; }
main_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }

# For a script that runs a program in the background with its process id in
# $pid: the program is ended when the script ends.
#   trap stop_program EXIT
stop_program() { [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true; }

# Closes the window WID (default: the program's, $wid) through the window
# manager and expects the program ($pid) to end with exit code 0 within 30 s.
#   close_and_expect_exit [WID]
close_and_expect_exit() {
  xdotool windowactivate --sync "${1:-$wid}" key --clearmodifiers alt+F4
  expect_exit "its window was closed"
}

# Expects the program ($pid) to end with exit code 0 within 30 s of What.
#   expect_exit What
expect_exit() {
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after $1"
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
  pid=""
  trap stop_program EXIT
  "$@" >"$log" 2>&1 &
  pid=$!
  wid="$(window_titled "$title")" || fail "no visible window titled \"$title\" within 60 s"
  xdotool windowactivate --sync "$wid"
  window_geometry "$wid"
}
