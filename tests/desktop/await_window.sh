# Sourced by the end-to-end tests: waiting for the editor's windows by their titles. The
# sourcing script defines fail MESSAGE, which ends it.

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
