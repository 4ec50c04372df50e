# Sourced by scripts that need the end-to-end tests' X server: Xvfb with the
# openbox window manager. start_e2e_display starts both and exports
# GLYPHARY_E2E_DISPLAY; stop_e2e_display (for an EXIT trap) ends them.
e2e_dir="$(mktemp -d)"
xvfb_pid=""
openbox_pid=""
stop_e2e_display() {
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait $openbox_pid $xvfb_pid 2>/dev/null || true
  rm -rf "$e2e_dir"
}
start_e2e_display() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
    3>"$e2e_dir/display" >"$e2e_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$e2e_dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$e2e_dir/display" ]; then
    echo "Xvfb did not start:" >&2; cat "$e2e_dir/xvfb.log" >&2; return 1
  fi
  export GLYPHARY_E2E_DISPLAY=":$(head -n1 "$e2e_dir/display")"
  DISPLAY="$GLYPHARY_E2E_DISPLAY" openbox >"$e2e_dir/openbox.log" 2>&1 &
  openbox_pid=$!
  # The window manager is up once it has announced itself on the root window.
  for _ in $(seq 100); do
    DISPLAY="$GLYPHARY_E2E_DISPLAY" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start:" >&2; cat "$e2e_dir/openbox.log" >&2; return 1
}
