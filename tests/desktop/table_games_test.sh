#!/usr/bin/env bash
# Edits a file of each table game as a person would, on an X server (run it through
# run_on_xvfb.sh): opens it, saves it unchanged under a new name, picks a table in the picker
# by typing its name, edits its entry, looks up a key of another table in txtQuick (the window
# switches table), edits that entry with a tag of the game's own, applies each with
# Ctrl+Return and saves with Ctrl+S. The unchanged save must give the file's bytes back, the
# edited one the bytes of the text form with just those two texts changed.
# Usage: table_games_test.sh --lexivane PROGRAM --gxt LEXIVANE-GXT --close-window HELPER
# Exit status: 0 passed, 1 failed, 77 skipped (no xdotool or xmodmap).
set -euo pipefail

while [ $# -gt 0 ]; do
  case "$1" in
    --lexivane) lexivane="$2" ;;
    --gxt) gxt="$2" ;;
    --close-window) close_window="$2" ;;
    *) echo "usage: see the head of $0" >&2; exit 2 ;;
  esac
  shift 2
done

# shellcheck source=editor_session.sh
source "$(dirname "$0")/editor_session.sh"

# The fixture of each game in text form 2: MAIN first, the table picked with one entry, so
# that its first row is that entry, and the table of the key looked up, which no other table
# has a key starting like. Vice City's names are in order; LCS's are not, which is what tells
# the window the game; San Andreas's keys are names the file keeps only the hashes of, and
# its header tells the game.
fixture() {
  case "$1" in
    vc) printf '%s\n' '# lexivane-gxt text 2 game=vc' \
          '@table MAIN' $'FEM_OK\t~y~OK' $'GAME_1\tVice City' \
          '@table BIKE' $'BIKE_A\t~g~Fahr los' \
          '@table HOTEL' $'HOT_1\t~b~Zimmer frei' $'HOT_2\tBesetzt' ;;
    lcs) printf '%s\n' '# lexivane-gxt text 2 game=lcs' \
          '@table MAIN' $'FEM_OK\t~y~OK' $'LCS_1\tLiberty' \
          '@table ZERO' $'ZER_A\tNull' $'ZER_B\t~r~Eins' \
          '@table ALPHA' $'ALP_1\t~w~Anfang' ;;
    sa) printf '%s\n' '# lexivane-gxt text 2 game=sa' \
          '@table MAIN' $'FEM_OK\t~y~OK' $'CRED212\tCredits' \
          '@table INTRO' $'IN_A\t~r~Grove Street' \
          '@table SWEET' $'SWT_1\tErster' $'SWT_2\t~g~Zweiter' ;;
  esac
}

# One case a game: the table picked (typed into the opened picker) and the text typed at the
# end of its entry; the key typed into txtQuick, in the table named, and the text typed at the
# end of that entry, a tag the game reads and the others do not draw as such among it.
cases=(
  # game | table picked | its entry | typed there | key looked up | its table | typed there
  "vc|BIKE|BIKE_A| Glück|HOT_1|HOTEL| ~B~fett~B~"
  "lcs|ALPHA|ALP_1| Glück|ZER_B|ZERO| ~n~zwei Zeilen"
  "sa|INTRO|IN_A| Glück|SWT_2|SWEET| ~x~ drücken"
)

# The text form with TEXT appended to KEY's text in TABLE, for each TABLE KEY TEXT given.
append_texts() {
  awk -F '\t' -v OFS='\t' -v edits="$*" '
    BEGIN { n = split(edits, e, "\034") }
    /^@table / { table = $0; sub(/^@table /, "", table); sub(/ .*/, "", table) }
    !/^[@#]/ { for (i = 1; i + 2 <= n; i += 3) if (e[i] == table && e[i + 1] == $1) $2 = $2 e[i + 2] }
    { print }'
}

# The editor's text: a click below its last line, then the end.
type_at_end_of_text() {
  click_at "$main" 360 140
  press "$main" ctrl+End
  type_into "$main" "$1"
  sleep 0.2
}

run_case() {
  local game="$1" picked="$2" picked_key="$3" picked_typed="$4" looked_up="$5" its_table="$6"
  local looked_up_typed="$7"
  mkdir "$work/$game"
  cd "$work/$game"
  fixture "$game" > in.txt
  "$gxt" import in.txt in.gxt
  cp in.gxt in-before.gxt
  append_texts "$picked"$'\034'"$picked_key"$'\034'"$picked_typed"$'\034'"$its_table"$'\034'"$looked_up"$'\034'"$looked_up_typed" \
    < in.txt > expected.txt
  "$gxt" import expected.txt expected.gxt
  cmp -s in.gxt expected.gxt && fail "$game: the expected file is the one opened"

  "$lexivane" in.gxt >"$work/program.log" 2>&1 &
  program_pid=$!
  count_message="$(await_window '^Information$')"
  press "$count_message" Return
  await_window_gone '^Information$'
  main="$(await_window '^Lexivane')"

  # Saved before anything is changed: the same bytes.
  press "$main" ctrl+s
  save_through_dialog "$work/$game/unchanged.gxt"

  # The picker, cmbTable, above lstID: opened, the table's name typed, taken with Return.
  click_at "$main" 170 43
  xdotool type --delay 30 "$picked"
  xdotool key Return
  sleep 0.3
  # Its only entry, the first row of lstID, now below the picker (rows 13 pixels high).
  click_at "$main" 160 62
  type_at_end_of_text "$picked_typed"
  press "$main" ctrl+Return

  # The look-up goes on to the other tables and switches to the key's.
  click_at "$main" 196 18
  press "$main" ctrl+a
  type_into "$main" "$looked_up"
  sleep 0.3
  type_at_end_of_text "$looked_up_typed"
  press "$main" ctrl+Return

  press "$main" ctrl+s
  save_through_dialog "$work/$game/out.gxt"
  close_and_await_end "$main" "$close_window"

  [ -f unchanged.gxt ] || fail "$game: the save dialog did not save unchanged.gxt"
  [ -f out.gxt ] || fail "$game: the save dialog did not save out.gxt"
  cmp -s in.gxt in-before.gxt || fail "$game: the opened file was changed"
  cmp -s unchanged.gxt in.gxt || fail "$game: the file saved unchanged differs from the one opened"
  if ! cmp -s out.gxt expected.gxt; then
    echo "saved:" >&2; "$gxt" export out.gxt >&2 || true
    echo "expected:" >&2; cat expected.txt >&2
    fail "$game: the saved file differs from the one expected"
  fi
  echo "passed: $game: saved unchanged byte for byte; a table picked, a key found in another, both edited and saved"
  cd "$work"
}

for case in "${cases[@]}"; do
  IFS='|' read -r game picked picked_key picked_typed looked_up its_table looked_up_typed <<<"$case"
  run_case "$game" "$picked" "$picked_key" "$picked_typed" "$looked_up" "$its_table" "$looked_up_typed"
done
