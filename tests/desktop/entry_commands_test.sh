#!/usr/bin/env bash
# Adds and renames entries as a person would, on an X server (run it through run_on_xvfb.sh):
# Insert and F2 in the identifier list, the identifier typed into the real dialog (small
# letters, a refused duplicate), then Save under a new name; compares the saved file's bytes
# with the sorted file expected.
# Usage: entry_commands_test.sh --lexivane PROGRAM --gxt LEXIVANE-GXT --close-window HELPER
#                               --charmap CHAR.TXT
# Exit status: 0 passed, 1 failed, 77 skipped (no xdotool or xmodmap).
set -euo pipefail

# shellcheck source=read_options.sh
source "$(dirname "$0")/read_options.sh"
lexivane="" gxt="" close_window="" charmap=""
read_options lexivane gxt close-window charmap -- "$@"

# shellcheck source=editor_session.sh
source "$(dirname "$0")/editor_session.sh"

# Answers the identifier dialog: what is proposed typed over.
answer_identifier() {
  local dialog
  dialog="$(await_window "$1")"
  press "$dialog" ctrl+a
  type_into "$dialog" "$2"
  press "$dialog" Return
  await_window_gone "$1"
}

cd "$work"
cp "$charmap" char.txt
printf '# lexivane-gxt text 1\nALPHA\tErster Text\nDELTA\tVierter\nGAMMA\tDritter\n' > in.txt
"$gxt" import --charmap char.txt in.txt in.gxt
# BETA added between ALPHA and DELTA, then renamed ZETA, which moves it to the end.
printf '# lexivane-gxt text 1\nALPHA\tErster Text\nDELTA\tVierter\nGAMMA\tDritter\nZETA\t\n' \
  > expected.txt
"$gxt" import --charmap char.txt expected.txt expected.gxt

start_editor_on in.gxt

# ALPHA, the first row of lstID (rows 13 pixels high from 128,32); the keys act on the list.
click_at "$main" 160 38
press "$main" Insert
# A name the file holds is refused, and the dialog comes again.
answer_identifier '^Neuer Eintrag$' delta
refusal="$(await_window '^Fehler$')"
press "$refusal" Return
await_window_gone '^Fehler$'
answer_identifier '^Neuer Eintrag$' beta

press "$main" F2
answer_identifier '^Eintrag umbenennen$' zeta

press "$main" ctrl+s
save_through_dialog "$work/out.gxt"

# Saved: closing asks nothing.
close_and_await_end "$main" "$close_window"

[ -f out.gxt ] || fail "the save dialog did not save out.gxt"
if ! cmp -s out.gxt expected.gxt; then
  echo "saved:" >&2; "$gxt" export --charmap char.txt out.gxt >&2 || true
  echo "expected:" >&2; cat expected.txt >&2
  fail "the saved file differs from the one expected"
fi
echo "passed: entries added and renamed through the real dialog, in order, and saved"
