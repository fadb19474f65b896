#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, on Qt's xcb platform: real windows, real
# focus and real input events, and no window manager.
# Usage: run_on_xvfb.sh COMMAND [ARGUMENT...]
# Exit status: the command's, or 77 (skipped) when Xvfb is not installed.
set -euo pipefail

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi

state="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$state"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it takes connections, so
# several runs can start side by side. A server starting while another on the same display
# ends may give up, or hand out a display that takes no connection: it is started again.
start_xvfb() {
  : >"$state/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display" 2>"$state/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    if [ -s "$state/display" ]; then
      xprop -display ":$(head -n 1 "$state/display")" -root >/dev/null 2>&1 && return 0
      break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  return 1
}
started=""
for _ in 1 2 3 4 5; do
  start_xvfb && { started=yes; break; }
  sleep 0.$((RANDOM % 10))
done
if [ -z "$started" ]; then
  echo "error: Xvfb did not start, or took no connection:" >&2
  cat "$state/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$(head -n 1 "$state/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "note: the X server on $DISPLAY had ended:" >&2
  cat "$state/xvfb.log" >&2
fi
exit "$status"
