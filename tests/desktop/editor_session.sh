# Sourced by the end-to-end tests that start the editor, after their options are read: the
# checks before the start, a working folder $work removed at exit (the editor of
# $program_pid ended if it still runs), fail MESSAGE, and the steps every test takes.

# shellcheck source=await_window.sh
source "$(dirname "${BASH_SOURCE[0]}")/await_window.sh"
require_x_session xdotool xmodmap

work="$(mktemp -d)"
program_pid=""
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  [ -s "$work/program.log" ] && { echo "--- the editor's output:" >&2; cat "$work/program.log" >&2; }
  exit 1
}

# shellcheck source=xdotool_input.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdotool_input.sh"

# Starts the editor on FILE, as a file manager would, and answers the count it tells; sets
# program_pid and main, the main window's id.
start_editor_on() {
  local count_message
  "$lexivane" "$1" >"$work/program.log" 2>&1 &
  program_pid=$!
  count_message="$(await_window '^Information$')"
  press "$count_message" Return
  await_window_gone '^Information$'
  main="$(await_window '^Lexivane')"
}

# TEXT typed at the end of the text in rtfMain: a click below its last line, then Ctrl+End.
type_at_end_of_text() {
  click_at "$main" 360 140
  press "$main" ctrl+End
  type_into "$main" "$1"
  sleep 0.2
}

# The open save dialog answered with FILE over the proposed name, then its confirmation.
save_through_dialog() {
  local save_dialog saved_message
  save_dialog="$(await_window '^GTA3 Sprachdatei')"
  press "$save_dialog" ctrl+a
  type_into "$save_dialog" "$1"
  press "$save_dialog" Return
  saved_message="$(await_window '^Information$')"
  press "$saved_message" Return
  await_window_gone '^Information$'
}

# Closes window WINDOW as its title bar's close button would (with the helper CLOSE-WINDOW);
# the editor must end at once, asking nothing, with status 0.
close_and_await_end() {
  local status=0
  "$2" "$1"
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the editor did not end when its window was closed"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "the editor ended with status $status"
}
