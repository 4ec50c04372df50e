#!/usr/bin/env bash
# The demos' first argument is a time limit in seconds. Anything else is
# refused before a window opens: a usage line naming the demo's arguments on
# standard error and a non-zero exit. A number still sets the limit. Started
# where no runtime folder is named, a demo says nothing about it.
#   demo_arguments_test.sh DEMOS_FOLDER   (build/tests)
set -uo pipefail
folder="$1"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# Runs the demo with the arguments; sets status and the first line it wrote
# to standard error. A demo that opened its window instead is ended.
run_demo() {
  local errors
  errors="$(timeout 5 "$@" 2>&1 >/dev/null)"
  status=$?
  first_error="${errors%%$'\n'*}"
}

# Expects the demo, given the arguments, to be refused with the usage line.
expect_refused() {
  local usage="$1"; shift
  run_demo "$@"
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "$* ended with $status, not refused"
  [ "$first_error" = "$usage" ] || fail "$* said \"$first_error\", not \"$usage\""
}

# Each demo with the arguments it takes, refused a word where its seconds go.
demos=(
  "scene/scene_window_demo|[SECONDS]"
  "scene/layouts_window_demo|[SECONDS]"
  "scene/scene_design_demo|[SECONDS]"
  "app/main_theme_demo|[SECONDS [--all]]"
  "controls/controls_window_demo|[SECONDS]"
  "controls/two_state_range_demo|[SECONDS]"
  "controls/popup_window_demo|[SECONDS [hud]]"
  "controls/layout_window_demo|[SECONDS]"
  "controls/image_controls_demo|[SECONDS]"
  "controls/lists_window_demo|[SECONDS]"
  "controls/text_boxes_demo|[SECONDS]"
  "controls/colors_window_demo|[SECONDS]"
  "controls/extctrls_demo|[SECONDS [FOLDER]]"
  "controls/memos_demo|[SECONDS [FILE]]"
  "controls/trees_tabs_demo|[SECONDS [ITEMS]]"
  "controls/compound_panel_demo|[SECONDS]"
  "designers/designers_demo|[SECONDS]"
  "designers/inspector_demo|[SECONDS]"
  "designers/path_designer_demo|[SECONDS [open]]"
  "designers/lang_imagelist_demo|[SECONDS]"
  "designers/property_editors_demo|[SECONDS]"
)
for entry in "${demos[@]}"; do
  demo="$folder/${entry%%|*}"
  expect_refused "usage: $demo ${entry#*|}" "$demo" open
done

# The data window takes its seconds after the file.
db="$folder/controls/db_window_demo"
db_usage="usage: $db [--data-module | --second-window] FILE [SECONDS]"
expect_refused "$db_usage" "$db" people.db open
expect_refused "$db_usage" "$db" --data-module people.db 2s

# What is not a number of seconds, for one demo.
path="$folder/designers/path_designer_demo"
for word in "" abc 2s 1,5 " 1" -1 inf nan 0x10; do
  expect_refused "usage: $path [SECONDS [open]]" "$path" "$word"
done

# Numbers, whole or not, end the demo after that time.
for seconds in 0.3 1e-1; do
  run_demo "$folder/scene/scene_window_demo" "$seconds"
  [ "$status" -eq 0 ] || fail "scene_window_demo $seconds ended with $status"
done

# The folder of the extra controls' image list: one that cannot be listed is
# refused with the system's reason before a window opens; one that can, empty
# or not, is shown until the time is up.
ext="$folder/controls/extctrls_demo"
pictures="$(mktemp -d)"
mkdir "$pictures/empty" "$pictures/one"
printf x >"$pictures/file"
printf x >"$pictures/one/notes.txt"
for row in "missing|$pictures/Pictures|No such file or directory" \
           "a file|$pictures/file|Not a directory" \
           "below a file|$pictures/file/Pictures|Not a directory"; do
  IFS='|' read -r what path reason <<<"$row"
  run_demo "$ext" 0 "$path"
  [ "$status" -eq 2 ] || fail "extctrls_demo of a folder $what ended with $status, not 2"
  expected="$ext: cannot list the folder \"$path\": $reason"
  [ "$first_error" = "$expected" ] || fail "extctrls_demo of a folder $what said \"$first_error\", not \"$expected\""
done
for path in "$pictures/empty" "$pictures/one" "$pictures/one/"; do
  run_demo "$ext" 0.3 "$path"
  [ "$status" -eq 0 ] || fail "extctrls_demo of the folder $path ended with $status: $first_error"
done
rm -rf "$pictures"

# Started where no runtime folder is named (a root shell), a demo says nothing
# about it: it makes a private one in TMPDIR, and leaves nothing there.
temp="$(mktemp -d)"
errors="$(env -u XDG_RUNTIME_DIR TMPDIR="$temp" timeout 20 "$folder/scene/scene_window_demo" 0.3 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 0 ] || fail "scene_window_demo without a runtime folder ended with $status"
[[ "$errors" != *XDG_RUNTIME_DIR* ]] || fail "scene_window_demo without a runtime folder said: $errors"
left="$(ls -A "$temp")"
[ -z "$left" ] || fail "scene_window_demo left in TMPDIR: $left"
rm -rf "$temp"

[ "$failures" -eq 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "every demo refused what is not a number of seconds; none spoke of a runtime folder"
