#!/usr/bin/env bash
# Installs the built programs into a prefix of their own and starts the editor as a file
# manager's double click does: from the installed desktop entry, with a language file, under
# a small window manager (openbox). Checks that the file's identifiers are listed, that the
# installed character map was found although the working directory has none, that the count
# message stands over the window, and that the window's class is the one the desktop entry
# names. Run it through run_on_xvfb.sh.
# Usage: open_from_desktop_entry_test.sh --build BUILD-FOLDER --close-window HELPER
#                                        [--screenshot PNG]
# Exit status: 0 passed, 1 failed, 77 skipped (openbox, xdotool, xclip or gio missing).
set -euo pipefail

# shellcheck source=read_options.sh
source "$(dirname "$0")/read_options.sh"
build="" close_window="" screenshot=""
read_options build close-window screenshot -- "$@"
build="$(realpath "$build")"
[ -z "$screenshot" ] || screenshot="$(realpath -m "$screenshot")"

# shellcheck source=await_window.sh
source "$(dirname "$0")/await_window.sh"
require_x_session openbox xdotool xclip xprop gio

work="$(mktemp -d)"
wm_pid=""
cleanup() {
  # The editor was started by gio, not by this script: it is found by its window.
  if [ -n "${main:-}" ]; then
    pid="$(xprop -id "$main" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')" || true
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  fi
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  [ -s "$work/launch.log" ] && { echo "--- the launch's output:" >&2; cat "$work/launch.log" >&2; }
  exit 1
}

# What the control under the click holds: selected whole and copied to the clipboard. The
# clipboard holds a mark before, so that the copy is awaited rather than a step before it read.
copied_from() {
  local mark="(nothing copied)" got=""
  printf '%s' "$mark" | xclip -selection clipboard >/dev/null 2>&1
  xdotool mousemove --window "$main" "$1" "$2" click 1
  xdotool key --clearmodifiers ctrl+a ctrl+c
  for _ in $(seq 100); do
    got="$(xclip -o -selection clipboard 2>/dev/null)" || got="$mark"
    [ "$got" != "$mark" ] && break
    sleep 0.1
  done
  printf '%s\n' "$got"
}

# The install step, as a user's `cmake --install`.
cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install did not install"; }
entry="$work/usr/share/applications/org.lexivane.Lexivane.desktop"
[ -f "$entry" ] || fail "no desktop entry installed"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The fixture, written by the installed lexivane-gxt with the installed map: "ü" is a file
# byte of its own there. The language file lies apart from any char.txt, and the editor
# starts in a folder without one.
mkdir -p "$work/texts" "$work/home"
printf '# lexivane-gxt text 1\nALPHA\tErster Text\nBETA\t~y~Grüße aus ~r~Liberty City~w~!\nGAMMA\tDritter\n' \
  > "$work/texts/story.txt"
(cd "$work/home" && "$work/usr/bin/lexivane-gxt" import --charmap "$work/usr/share/lexivane/char.txt" \
  "$work/texts/story.txt" "$work/texts/story.gxt") || fail "lexivane-gxt import failed"
[ ! -e "$work/home/char.txt" ] || fail "the fixture left a char.txt in the working directory"

# A double click: the desktop entry's Exec line with the file, through GIO.
(cd "$work/home" && PATH="$work/usr/bin:$PATH" gio launch "$entry" "$work/texts/story.gxt") \
  >"$work/launch.log" 2>&1 || fail "gio launch could not start the entry"

count_message="$(await_window '^Information$')"
main="$(await_window '^Lexivane - ')"
if xdotool search --onlyvisible --name '^Lexivane v0.6$' >/dev/null 2>&1; then
  fail "an error box came up (the character map not found?)"
fi
# The count message stands over the window, as after Open, not where the window was before
# the window manager placed it.
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/main_/')"
eval "$(xdotool getwindowgeometry --shell "$count_message" | sed 's/^/count_/')"
centre_x=$((count_X + count_WIDTH / 2))
centre_y=$((count_Y + count_HEIGHT / 2))
if [ "$centre_x" -lt "$main_X" ] || [ "$centre_x" -ge $((main_X + main_WIDTH)) ] \
   || [ "$centre_y" -lt "$main_Y" ] || [ "$centre_y" -ge $((main_Y + main_HEIGHT)) ]; then
  fail "the count message's centre $centre_x,$centre_y lies outside the window" \
    "($main_WIDTH x $main_HEIGHT at $main_X,$main_Y)"
fi
xdotool windowactivate --sync "$count_message" key Return
sleep 0.5

# The window's class is the one the desktop entry names, so docks group it with the entry.
wm_class="$(xprop -id "$main" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')"
entry_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
[ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
[ "$wm_class" = "$entry_class" ] || fail "window class '$wm_class', desktop entry '$entry_class'"

# Each row of lstID (13 pixels high from 128,32) shows its identifier in txtQuick.
xdotool windowactivate --sync "$main"
row=0
for id in ALPHA BETA GAMMA; do
  xdotool mousemove --window "$main" 160 $((38 + 13 * row)) click 1
  sleep 0.3
  got="$(copied_from 200 18)"
  [ "$got" = "$id" ] || fail "row $row shows '$got', expected '$id'"
  row=$((row + 1))
done

# BETA's text, through the installed map: "ü" shows as itself. The editor copies its markup,
# as the text will be stored.
xdotool mousemove --window "$main" 160 51 click 1
sleep 0.3
text="$(copied_from 360 100)"
[ "$text" = "~y~Grüße aus ~r~Liberty City~w~!" ] || fail "BETA shows '$text'"
xdotool mousemove --window "$main" 360 100 click 1
sleep 0.3
if [ -n "$screenshot" ]; then
  mkdir -p "$(dirname "$screenshot")"
  # The screen is black around the window and its frame.
  import -window root -trim +repage "$screenshot"
fi

"$close_window" "$main"
await_window_gone '^Lexivane - '
main=""
echo "passed: started from its desktop entry with a file, the map found, the class matching"
