#!/usr/bin/env bash
# Runs a command (a benchmark program and its arguments) on an X server like
# the end-to-end tests' one, with a window manager and a session bus, as a
# desktop session has them:
#   bench/run_on_e2e_display.sh build/bench/startup_process_bench
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/e2e_display.sh"
trap stop_e2e_display EXIT
start_e2e_display
dbus-run-session -- "$@"
