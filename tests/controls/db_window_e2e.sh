#!/usr/bin/env bash
# The data window driven like a user on a real X server, on an SQLite file of
# three people with pictures, both made here with sqlite3 and ImageMagick:
# the navigator steps to the second person, a new name is typed into the
# name box and posted with the navigator, and the person is deleted after
# the question is answered. What the window reports on its output is checked
# as it goes, and the file is read back with sqlite3 once the window is
# closed. A screenshot is kept in the work folder (db_window.png).
#   db_window_e2e.sh DEMO WORK_FOLDER
# Needs the display scripts/test.sh starts (GLYPHARY_E2E_DISPLAY); without one
# the test is skipped.
set -euo pipefail
demo="$(realpath "$1")"
source "$(dirname "$0")/../e2e/e2e_lib.sh"
use_e2e_display

# The file and its pictures in the fresh work folder, then the window on it.
people_window() {
  cd "$work"
  convert -size 96x96 xc:none -fill '#e0603a' -draw 'circle 48,48 48,10' ann.png
  convert -size 96x96 gradient:'#3a7bd5'-'#00d2ff' -fill white -draw 'rectangle 30,30 66,66' bob.png
  convert -size 96x96 xc:'#2d6a4f' -fill '#95d5b2' -draw 'polygon 48,12 84,84 12,84' cy.png
  sqlite3 people.db \
    "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score REAL, photo BLOB);
     INSERT INTO people (name, score, photo) VALUES
       ('Ann', 1.5, readfile('ann.png')), ('Bob', 2, readfile('bob.png')), ('Cy', 3.25, readfile('cy.png'));"
  exec "$demo" people.db 120
}
start_demo "$2" People people_window
db="$work/people.db"

last_record() { grep '^record ' "$log" | tail -n1; }
showing() { [[ "$(last_record)" == "record $1 state=dsBrowse" ]]; }
click() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)) click 1; }
# Button i of the navigator: ten buttons of 30 in a row from (20, 20), 27 high.
navigator() { click $((35 + 30 * $1)) 33; }
question=""
question_shown() {
  question="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n1)"
  [ -n "$question" ]
}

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
wait_for "delete asked nothing" question_shown
xdotool windowactivate --sync "$question" key Return
wait_for "the answered delete did not step to the next person: $(last_record)" showing "id=3 name=Cy"

close_and_expect_exit

stored="$(sqlite3 -readonly "$db" "SELECT id, name, score FROM people ORDER BY id")"
[ "$stored" == $'1|Ann|1.5\n3|Cy|3.25' ] || fail "the file holds: $stored"
(cd "$work" && sqlite3 -readonly people.db \
  "SELECT count(*) FROM people WHERE (id = 1 AND photo = readfile('ann.png')) OR (id = 3 AND photo = readfile('cy.png'))") |
  grep -qx 2 || fail "the pictures left in the file are not the ones stored"
[ "$(sqlite3 -readonly "$db" "PRAGMA integrity_check")" == ok ] || fail "the file is damaged"
echo "stepped, edited, posted and deleted; the file holds $(tr '\n' ' ' <<<"$stored"); screenshot in $work"
