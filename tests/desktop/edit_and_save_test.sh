#!/usr/bin/env bash
# Drives the built editor as a person would, on an X server (run it through run_on_xvfb.sh):
# opens a language file through the file dialog, picks an entry, types into the editor,
# applies, picks another entry by a drag over the list, edits and applies it, saves under a
# new name through the save dialog, answers the messages and closes the window; then
# compares the saved file's bytes with the file expected.
# Usage: edit_and_save_test.sh --lexivane PROGRAM --gxt LEXIVANE-GXT --close-window HELPER
#                              --charmap CHAR.TXT [--screenshot PNG]
# Exit status: 0 passed, 1 failed, 77 skipped (no xdotool or xmodmap).
set -euo pipefail

# shellcheck source=read_options.sh
source "$(dirname "$0")/read_options.sh"
lexivane="" gxt="" close_window="" charmap="" screenshot=""
read_options lexivane gxt close-window charmap screenshot -- "$@"
[ -z "$screenshot" ] || screenshot="$(realpath -m "$screenshot")"

# shellcheck source=editor_session.sh
source "$(dirname "$0")/editor_session.sh"

# The fixture: three entries, the second with colour tags; texts in display characters.
cd "$work"
cp "$charmap" char.txt
printf '# lexivane-gxt text 1\nALPHA\tErster Text\nBETA\t~y~Willkommen in ~r~Liberty City~w~!\nGAMMA\tDritter\n' \
  > in.txt
"$gxt" import --charmap char.txt in.txt in.gxt
cp in.gxt in-before.gxt
# What the edits must give: the typed text appended to BETA, "ü" stored as its file code,
# and to GAMMA, where the drag ended; ALPHA, where it began, unchanged.
printf '# lexivane-gxt text 1\nALPHA\tErster Text\nBETA\t~y~Willkommen in ~r~Liberty City~w~! Viel Glück\nGAMMA\tDritter Teil\n' \
  > expected.txt
"$gxt" import --charmap char.txt expected.txt expected.gxt

"$lexivane" >"$work/program.log" 2>&1 &
program_pid=$!
main="$(await_window '^Lexivane')"
sleep 0.5

# Open: cmdOpen, then the file name typed into the open dialog.
click_at "$main" 60 24
open_dialog="$(await_window '^GTA3-Sprachdatei')"
type_into "$open_dialog" "$work/in.gxt"
press "$open_dialog" Return
count_message="$(await_window '^Information$')"
press "$count_message" Return
await_window_gone '^Information$'

# Pick BETA, the second row of lstID (rows 13 pixels high from 128,32).
click_at "$main" 160 51
# Type at the end of the text in rtfMain; the picture for the README shows the edit.
type_at_end_of_text " Viel Glück"
sleep 0.1
if [ -n "$screenshot" ]; then
  if command -v import >/dev/null 2>&1; then
    mkdir -p "$(dirname "$screenshot")"
    import -window "$main" "$screenshot"
  else
    echo "note: no screenshot taken, ImageMagick's import is not installed"
  fi
fi
# Apply.
click_at "$main" 318 180

# Press on ALPHA, drag over BETA and release on GAMMA: the list and the editor show GAMMA.
xdotool mousemove --window "$main" 160 38 mousedown 1 \
  mousemove --window "$main" 160 51 mousemove --window "$main" 160 64 mouseup 1
sleep 0.3
type_at_end_of_text " Teil"
click_at "$main" 318 180

# Save: cmdSave, the new name over the proposed one, then the confirmation.
click_at "$main" 60 64
save_through_dialog "$work/out.gxt"

# Close the window; the editor asks nothing.
close_and_await_end "$main" "$close_window"

[ -f out.gxt ] || fail "the save dialog did not save out.gxt"
cmp -s in.gxt in-before.gxt || fail "the opened file was changed"
if ! cmp -s out.gxt expected.gxt; then
  echo "saved:" >&2; "$gxt" export --charmap char.txt out.gxt >&2 || true
  echo "expected:" >&2; cat expected.txt >&2
  fail "the saved file differs from the one expected"
fi
echo "passed: opened, edited, applied and saved through the real dialogs"
