#!/usr/bin/env bash
# Renders a man page as man(1) shows it and fails on any warning of the formatter, and when
# a section every page needs is missing.
# Usage: render_test.sh PAGE
# Exit status: 0 passed, 1 failed, 77 skipped (man-db is not installed).
set -uo pipefail

page="$1"
if ! command -v man >/dev/null 2>&1; then
  echo "skipped: man is not installed (Debian package man-db)"
  exit 77
fi

warnings="$(mktemp)"
trap 'rm -f "$warnings"' EXIT
text="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$warnings" | col -b)"
status=0
if [ -s "$warnings" ]; then
  echo "FAILED: $page renders with warnings:"
  cat "$warnings"
  status=1
fi
for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO"; do
  if ! grep -qx "$section" <<<"$text"; then
    echo "FAILED: $page has no section $section"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "passed: $page renders without warnings"
exit "$status"
