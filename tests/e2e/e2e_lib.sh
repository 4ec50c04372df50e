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

# For a script that runs a program in the background: its process id in
# $pid, its output in $log, and $work, the folder for a picture of the screen
# at a failure. The program is ended when the script ends:
#   trap stop_program EXIT
stop_program() { [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true; }

# Says what failed, keeps a picture of the screen and shows the program's output.
fail() {
  echo "FAILED: $*" >&2
  import -window root "$work/failed.png" 2>/dev/null || true
  echo "screen at the failure: $work/failed.png" >&2
  echo "--- program output:" >&2
  cat "$log" >&2
  exit 1
}

# Closes the window WID through the window manager; the program must then
# end, with exit code 0.
close_window_expecting_exit_code_0() {
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window was closed"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "exit code $status"
}
