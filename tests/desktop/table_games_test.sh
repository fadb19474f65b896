#!/usr/bin/env bash
# Edits a file of each table game as a person would, on an X server (run it through
# run_on_xvfb.sh): opens it, chooses the game where the file does not tell, loads a names
# list, types into an entry and reverts, saves it unchanged under a new name, picks a table in
# the picker by typing its name, edits its entry, looks up a key of another table in txtQuick
# (the window switches table), edits that entry with a tag of the game's own, applies each
# with Ctrl+Return and saves with Ctrl+S. The unchanged save must give the file's bytes back,
# the edited one the bytes of the text form with just those two texts changed.
# Usage: table_games_test.sh --lexivane PROGRAM --gxt LEXIVANE-GXT --close-window HELPER
# Exit status: 0 passed, 1 failed, 77 skipped (no xdotool or xmodmap).
set -euo pipefail

# shellcheck source=read_options.sh
source "$(dirname "$0")/read_options.sh"
lexivane="" gxt="" close_window=""
read_options lexivane gxt close-window -- "$@"

# shellcheck source=editor_session.sh
source "$(dirname "$0")/editor_session.sh"

# The fixture of each case in text form 2: MAIN first, the table picked with one entry, so
# that its first row is that entry, and the table of the key looked up, which no other table
# has a key starting like. Each holds, outside the entries edited, what only an exact writer
# keeps: Vice City bytes after the NUL of a key and of a table name and odd padding; LCS a
# duplicate key whose records are out of their texts' order, padding, and its table names out
# of order, which is what tells the window the game (the other LCS file tells nothing: the
# window assumes Vice City until the user chooses); San Andreas bytes after its texts in TDAT
# and a key known only by its hash. San Andreas's keys are names the file keeps the hashes of.
fixture() {
  case "$1" in
    vc) printf '%s\n' '# lexivane-gxt text 2 game=vc padding=0102,-,-' \
          '@table MAIN' '@key-field 46454D5F4F4B0058' $'FEM_OK\t~y~OK' $'GAME_1\tVice City' \
          '@table BIKE record=42494B450000AA00' $'BIKE_A\t~g~Fahr los' \
          '@table HOTEL' $'HOT_1\t~b~Zimmer frei' $'HOT_2\tBesetzt' ;;
    lcs) printf '%s\n' '# lexivane-gxt text 2 game=lcs padding=-,01,-' \
          '@table MAIN' $'FEM_OK\t~y~OK' $'LCS_1\tzweites' $'LCS_1\terstes' '@records LCS_1 2 1' \
          '@table ZERO' $'ZER_A\tNull' $'ZER_B\t~r~Eins' \
          '@table ALPHA' $'ALP_1\t~w~Anfang' ;;
    lcs-chosen) printf '%s\n' '# lexivane-gxt text 2 game=lcs' \
          '@table MAIN' $'FEM_OK\t~y~OK' \
          '@table ALPHA' $'ALP_1\t~w~Anfang' \
          '@table ZERO' $'ZER_A\tNull' $'ZER_B\t~r~Eins' ;;
    sa | sa16)
      if [ "$1" = sa ]; then echo '# lexivane-gxt text 2 game=sa'
      else echo '# lexivane-gxt text 2 game=sa bits=16'; fi
      printf '%s\n' '@table MAIN tdat-padding=00AB' $'FEM_OK\t~y~OK' $'CRED212\tCredits' \
        '@table INTRO' $'IN_A\t~r~Grove Street' \
        '@table SWEET' $'SWT_1\tErster' $'SWT_2\t~g~Zweiter' $'0x00000010\tnur Hash' ;;
  esac
}

# One case a line: the table picked (typed into the opened picker) and the text typed at the
# end of its entry; the game chosen in cmdGame's menu, or "-"; the names of a list loaded
# through lstID's context menu, or "-"; what is typed into txtQuick, the key it finds and the
# table that holds it, and the text typed at the end of that entry, a tag the game reads and
# the others do not draw as such among it. Keys go in lower case: the window takes them as
# capitals. 0x8EF51C95 is SWT_2's hash.
cases=(
  # case | picked | its entry | typed there | game | names | typed in txtQuick | key | its table | typed there
  "vc|BIKE|BIKE_A| Glück|-|-|hot_1|HOT_1|HOTEL| ~B~fett~B~"
  "lcs|ALPHA|ALP_1| Glück|-|-|zer_b|ZER_B|ZERO| ~n~zwei Zeilen"
  "lcs-chosen|ALPHA|ALP_1| Glück|lcs|-|zer_b|ZER_B|ZERO| ~f~blinkt~f~"
  "sa|INTRO|IN_A| Glück|-|IN_A SWT_2|swt_2|SWT_2|SWEET| ~x~ drücken"
  "sa16|INTRO|IN_A| Glück|-|-|0x8ef51c95|SWT_2|SWEET| ~z~Untertitel"
)

# The text form of standard input with TEXT appended to KEY's text in TABLE, for each
# TABLE KEY TEXT given.
append_texts() {
  local IFS=$'\034'
  awk -F '\t' -v OFS='\t' -v edits="$*" '
    BEGIN { n = split(edits, e, "\034") }
    /^@table / { table = $0; sub(/^@table /, "", table); sub(/ .*/, "", table) }
    !/^[@#]/ { for (i = 1; i + 2 <= n; i += 3) if (e[i] == table && e[i + 1] == $1) $2 = $2 e[i + 2] }
    { print }'
}

# Loads the names NAMES (a list written here) through "Namen laden…", the entry before the
# overview in lstID's context menu, and its file dialog.
load_key_names() {
  local dialog message
  tr ' ' '\n' <<<"$1" > names.txt
  xdotool mousemove --window "$main" 160 62 click 3
  sleep 0.3
  xdotool key Up Up Return
  dialog="$(await_window '^Namen laden')"
  type_into "$dialog" "$PWD/names.txt"
  press "$dialog" Return
  message="$(await_window '^Information$')"
  press "$message" Return
  await_window_gone '^Information$'
}

# Chooses Liberty City Stories, the second of cmdGame's menu, beside the picker.
choose_lcs() {
  click_at "$main" 241 43
  xdotool key Down Down Return
  sleep 0.3
}

run_case() {
  local case="$1" picked="$2" picked_key="$3" picked_typed="$4" game="$5" names="$6"
  local typed_key="$7" found_key="$8" its_table="$9" found_typed="${10}"
  mkdir "$work/$case"
  cd "$work/$case"
  fixture "$case" > in.txt
  "$gxt" import in.txt in.gxt
  cp in.gxt in-before.gxt
  append_texts "$picked" "$picked_key" "$picked_typed" "$its_table" "$found_key" "$found_typed" \
    < in.txt > expected.txt
  "$gxt" import expected.txt expected.gxt
  cmp -s in.gxt expected.gxt && fail "$case: the expected file is the one opened"

  start_editor_on in.gxt

  [ "$game" = - ] || "choose_$game"
  [ "$names" = - ] || load_key_names "$names"
  # Saved with no text changed, after an edit taken back with Revert: the same bytes.
  click_at "$main" 160 62
  type_at_end_of_text " verworfen"
  click_at "$main" 418 180
  press "$main" ctrl+s
  save_through_dialog "$work/$case/unchanged.gxt"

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
  type_into "$main" "$typed_key"
  sleep 0.3
  type_at_end_of_text "$found_typed"
  press "$main" ctrl+Return

  press "$main" ctrl+s
  save_through_dialog "$work/$case/out.gxt"
  close_and_await_end "$main" "$close_window"

  [ -f unchanged.gxt ] || fail "$case: the save dialog did not save unchanged.gxt"
  [ -f out.gxt ] || fail "$case: the save dialog did not save out.gxt"
  cmp -s in.gxt in-before.gxt || fail "$case: the opened file was changed"
  cmp -s unchanged.gxt in.gxt || fail "$case: the file saved unchanged differs from the one opened"
  if ! cmp -s out.gxt expected.gxt; then
    # Read as the game of the fixture: Vice City and LCS files do not tell.
    local read_as=(--game "$(sed -n '1s/.* game=\([a-z]*\).*/\1/p' in.txt)")
    [ "${read_as[1]}" = sa ] && read_as=()
    echo "saved:" >&2; "$gxt" export "${read_as[@]}" out.gxt >&2 || true
    echo "expected:" >&2; "$gxt" export "${read_as[@]}" expected.gxt >&2 || true
    fail "$case: the saved file differs from the one expected"
  fi
  echo "passed: $case: saved unchanged byte for byte; a table picked, a key found in another, both edited and saved"
  cd "$work"
}

for case in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$case"
  run_case "${fields[@]}"
done
