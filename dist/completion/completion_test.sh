#!/usr/bin/env bash
# Asks the bash completion of lexivane-gxt for the words of a table of command lines, in a
# folder of its own with a few files, and compares them with the words expected.
# Usage: completion_test.sh COMPLETION-FILE
# Exit status: 0 passed, 1 failed, 77 skipped (bash-completion is not installed).
set -uo pipefail

completion="$(realpath "$1")"
framework=/usr/share/bash-completion/bash_completion
if [ ! -r "$framework" ]; then
  echo "skipped: $framework is missing (Debian package bash-completion)"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch american.gxt GERMAN.GXT notes.txt char.txt de.po
mkdir texts

# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$completion"

failures=0
# The line typed so far (the last word is the one completed) | the words offered, sorted.
while IFS='|' read -r line expected; do
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$line"
  COMP_POINT=${#line}
  COMPREPLY=()
  _lexivane_gxt lexivane-gxt "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  got="$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')"
  if [ "$got" != "$expected" ]; then
    echo "FAILED: '$line' offered '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<'TABLE'
lexivane-gxt |--help --version check compare export find hash help import list po po-import show
lexivane-gxt ex|export
lexivane-gxt help |check compare export find hash import list po po-import show
lexivane-gxt list --|--game --help --names --version
lexivane-gxt show --|--charmap --color --game --help --names --raw --styled --table --version
lexivane-gxt show --color=a|--color=always --color=auto
lexivane-gxt export --format |csv text
lexivane-gxt po --|--charmap --fuzzy-same --game --help --language --names --output --raw --version
lexivane-gxt po american.gxt |GERMAN.GXT american.gxt texts
lexivane-gxt po -o |GERMAN.GXT american.gxt char.txt de.po notes.txt texts
lexivane-gxt po-import |de.po texts
lexivane-gxt po-import de.po |GERMAN.GXT american.gxt texts
lexivane-gxt po-import --skip-fuzzy de.po american.gxt |GERMAN.GXT american.gxt char.txt de.po notes.txt texts
lexivane-gxt import --s|--sort
lexivane-gxt import --a|--allow-duplicates
lexivane-gxt check --|--charmap --format --game --help --names --raw --version
lexivane-gxt check --game |lcs sa vc
lexivane-gxt list --names n|notes.txt
lexivane-gxt export --names notes.txt |GERMAN.GXT american.gxt texts
lexivane-gxt hash --|--help --version
lexivane-gxt hash |
lexivane-gxt hash FEM_OK |
lexivane-gxt check --game vc |GERMAN.GXT american.gxt texts
lexivane-gxt show --table MAIN |GERMAN.GXT american.gxt texts
lexivane-gxt compare --|--charmap --format --game --help --names --only --raw --version
lexivane-gxt check --format |json text
lexivane-gxt compare --only s|same-text
lexivane-gxt compare --only same-text |GERMAN.GXT american.gxt texts
lexivane-gxt compare --format json american.gxt |GERMAN.GXT american.gxt texts
lexivane-gxt list |GERMAN.GXT american.gxt texts
lexivane-gxt show a|american.gxt
lexivane-gxt show american.gxt |
lexivane-gxt find --raw american.gxt |GERMAN.GXT american.gxt texts
lexivane-gxt export american.gxt |GERMAN.GXT american.gxt char.txt de.po notes.txt texts
lexivane-gxt import |GERMAN.GXT american.gxt char.txt de.po notes.txt texts
lexivane-gxt import notes.txt |GERMAN.GXT american.gxt char.txt de.po notes.txt texts
lexivane-gxt check --charmap c|char.txt
lexivane-gxt check --charmap char.txt |GERMAN.GXT american.gxt texts
lexivane-gxt frobnicate |
TABLE

if [ "$failures" -gt 0 ]; then
  echo "$failures completion cases failed"
  exit 1
fi
echo "passed: every completion case"
