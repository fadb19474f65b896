# Sourced by the end-to-end tests: the check before a test starts, and waiting for the
# editor's windows by their titles. The sourcing script defines fail MESSAGE, which ends it.

# Ends the test as skipped when one of the tools named is missing, and as misused without an
# X display.
require_x_session() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed (scripts/install-deps test installs it)"
      exit 77
    fi
  done
  [ -n "${DISPLAY:-}" ] || { echo "error: no DISPLAY; run through run_on_xvfb.sh" >&2; exit 2; }
}

# The id of the visible window whose title matches the pattern, once it is there. A search
# fails now and then while another window goes away, so it is asked again.
await_window() {
  local id
  for _ in $(seq 150); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled like '$1' appeared"
}

await_window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window titled like '$1' did not close"
}
