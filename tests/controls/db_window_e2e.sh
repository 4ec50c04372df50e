#!/usr/bin/env bash
# The data window driven like a user on a real X server, on an SQLite file of
# three people with pictures, both made here with sqlite3 and ImageMagick:
# the navigator steps to the second person, a new name is typed into the
# name box and posted with the navigator, and the person is deleted after
# the question is answered. A new record posted without a name breaks the
# table's NOT NULL: the error box shows and the record stays in insert mode
# until it is cancelled. A last name is typed and the window closed with
# Alt+F4 without posting it. What the window reports on its output is checked
# as it goes, and the file is read back with sqlite3 once the window is
# closed: the last name is in it. Screenshots are kept in the work folder
# (db_window.png, db_window_error.png, db_window_closing.png).
# Then the same typing and closing with the table in a data module that
# outlives the window (the window freed as it closes), and in a second window
# over the first window's table, whose file is read back while the first
# window is still open (module/db_window_module.png,
# second/db_window_second.png, second/db_window_second_closed.png).
# Last, the window on files it cannot open, under a short path and a very
# long one: the whole error line lies inside the window on the screen
# (error/db_window_error.png, error_long/db_window_error.png).
#   db_window_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$(realpath "$1")"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display

# The file and its pictures in the fresh work folder, then the window on it,
# with the demo's options given.
people_window() {
  cd "$work"
  convert -size 96x96 xc:none -fill '#e0603a' -draw 'circle 48,48 48,10' ann.png
  convert -size 96x96 gradient:'#3a7bd5'-'#00d2ff' -fill white -draw 'rectangle 30,30 66,66' bob.png
  convert -size 96x96 xc:'#2d6a4f' -fill '#95d5b2' -draw 'polygon 48,12 84,84 12,84' cy.png
  sqlite3 people.db \
    "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score REAL, photo BLOB);
     INSERT INTO people (name, score, photo) VALUES
       ('Ann', 1.5, readfile('ann.png')), ('Bob', 2, readfile('bob.png')), ('Cy', 3.25, readfile('cy.png'));"
  exec "$demo" "$@" people.db 120
}
start_demo "$2" People people_window
db="$work/people.db"

last_record() { grep '^record ' "$log" | tail -n1; }
showing() { [[ "$(last_record)" == "record $1 state=dsBrowse" ]]; }
editing() { [[ "$(last_record)" == "record $1 state=dsEdit" ]]; }
inserting() { [[ "$(last_record)" == "record id= name= state=dsInsert" ]]; }
click() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)) click 1; }
# Button i of the navigator: ten buttons of 30 in a row from (20, 20), 27 high.
navigator() { click $((35 + 30 * $1)) 33; }
# A message box of the program over its window: its id in $box.
box=""
box_shown() {
  box="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
  [ -n "$box" ]
}
box_gone() { ! box_shown; }

wait_for "the first person was not shown: $(last_record)" showing "id=1 name=Ann"
navigator 2
wait_for "next did not step to the second person: $(last_record)" showing "id=2 name=Bob"

# The name box (90, 70 to 300, 92): everything in it replaced by the typed name,
# then the navigator's post while the box keeps the focus.
click 200 81
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 Bobby
navigator 7
wait_for "post did not store the typed name: $(last_record)" showing "id=2 name=Bobby"
import -window "$wid" "$work/db_window.png"

navigator 5
wait_for "delete asked nothing" box_shown
xdotool windowactivate --sync "$box" key Return
wait_for "the answered delete did not step to the next person: $(last_record)" showing "id=3 name=Cy"

# A new record posted without a name: the table refuses it, the error box
# says why, and the record is still being inserted once the box is closed.
navigator 4
wait_for "insert did not start a new record: $(last_record)" inserting
navigator 7
wait_for "a refused post showed no error box" box_shown
sleep 0.5
import -window root "$work/db_window_error.png"
grep -q 'NOT NULL constraint failed: people.name' "$log" || fail "the refused post's reason was not written"
xdotool windowactivate --sync "$box" key Return
wait_for "the error box did not close" box_gone
inserting || fail "the refused record left insert mode: $(last_record)"
navigator 8
wait_for "cancel did not go back to the person: $(last_record)" showing "id=3 name=Cy"

# A name typed and never posted: closing the window stores it.
click 200 81
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 Cyril
wait_for "typing did not start editing: $(last_record)" editing "id=3 name=Cy"
[ "$(sqlite3 -readonly "$db" "SELECT name FROM people WHERE id = 3")" == Cy ] || fail "the typed name was stored early"
import -window "$wid" "$work/db_window_closing.png"
close_and_expect_exit

stored="$(sqlite3 -readonly "$db" "SELECT id, name, score FROM people ORDER BY id")"
[ "$stored" == $'1|Ann|1.5\n3|Cyril|3.25' ] || fail "the file holds: $stored"
(cd "$work" && sqlite3 -readonly people.db \
  "SELECT count(*) FROM people WHERE (id = 1 AND photo = readfile('ann.png')) OR (id = 3 AND photo = readfile('cy.png'))") |
  grep -qx 2 || fail "the pictures left in the file are not the ones stored"
[ "$(sqlite3 -readonly "$db" "PRAGMA integrity_check")" == ok ] || fail "the file is damaged"
summary="stepped, edited, posted, deleted, refused a nameless record and stored the name typed before closing;
  the file holds $(tr '\n' ' ' <<<"$stored")"
folder="$2"

# The table in a data module: the window's close stores the name typed, the
# window is freed, the module later.
start_demo "$folder/module" People people_window --data-module
wait_for "the first person was not shown: $(last_record)" showing "id=1 name=Ann"
click 200 81
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 Annabel
wait_for "typing did not start editing: $(last_record)" editing "id=1 name=Ann"
import -window "$wid" "$work/db_window_module.png"
close_and_expect_exit
stored="$(sqlite3 -readonly "$work/people.db" "SELECT name FROM people WHERE id = 1")"
[ "$stored" == Annabel ] || fail "with the table in a data module the file holds: $stored"

# A second window over the first window's table: closing it stores the name
# typed into it while the first window stays open.
start_demo "$folder/second" People people_window --second-window
main="$wid"
second="$(window_titled "People: name")" || fail "no second window"
xdotool windowactivate --sync "$second"
window_geometry "$second"
wait_for "the first person was not shown: $(last_record)" showing "id=1 name=Ann"
click 200 31
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 Anna
wait_for "typing in the second window did not start editing: $(last_record)" editing "id=1 name=Ann"
import -window root "$work/db_window_second.png"
xdotool windowactivate --sync "$second" key --clearmodifiers alt+F4
wait_for "the second window did not close" windows_are 1
stored="$(sqlite3 -readonly "$work/people.db" "SELECT name FROM people WHERE id = 1")"
[ "$stored" == Anna ] || fail "once the second window closed the file holds: $stored"
showing "id=1 name=Anna" || fail "the first window's table did not post: $(last_record)"
import -window "$main" "$work/db_window_second_closed.png"
close_and_expect_exit "$main"

# The place of the error as the demo reports it ("error shown X Y W H text
# W H"): the room its text takes fits in the place, and the place in the
# window on the screen.
error_shown() { grep -q '^error shown ' "$log"; }
error_fits() {
  grep '^error shown ' "$log" | tail -n1 |
    awk -v ww="$ww" -v wh="$wh" '{ exit !($8 <= $5 + 0.5 && $9 <= $6 + 0.5 && $3 + $5 <= ww && $4 + $6 <= wh) }'
}
for case in "error missing/people.db" \
  "error_long no-such-folder-$(printf 'x%.0s' {1..150})/and/then/some/more/folders/people-of-the-year.db"; do
  read -r name path <<<"$case"
  start_demo "$folder/$name" People "$demo" "$folder/$name/$path" 120
  wait_for "the unopened file was not reported" error_shown
  import -window "$wid" "$work/db_window_error.png"
  error_fits || fail "the error does not show whole in a $ww x $wh window: $(grep '^error' "$log" | tr '\n' ' ')"
  close_and_expect_exit
done

echo "$summary; the names typed over a data module's table and in a second window were stored as their" \
  "windows closed; the errors of files that could not be opened show whole; screenshots in $folder"
