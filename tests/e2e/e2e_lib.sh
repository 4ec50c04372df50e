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

# "X Y": where the client area of window $1 lies on the screen.
window_origin() {
  local geometry
  geometry="$(xwininfo -id "$1")"
  echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry") $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")"
}
