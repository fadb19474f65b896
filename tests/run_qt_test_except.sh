#!/usr/bin/env bash
# Runs a Qt Test program with all its test functions but the ones named.
# Usage: run_qt_test_except.sh PROGRAM FUNCTION...
# A name the program has no function of is an error, so a renamed function is not left out
# of both runs unnoticed.
set -euo pipefail

program="$1"
shift
listing="$("$program" -functions)"
mapfile -t functions < <(printf '%s\n' "$listing" | sed -n 's/()$//p')

for name in "$@"; do
  if ! printf '%s\n' "${functions[@]}" | grep -qxF "$name"; then
    echo "error: $program has no test function $name" >&2
    exit 1
  fi
done

kept=()
for function in "${functions[@]}"; do
  printf '%s\n' "$@" | grep -qxF "$function" || kept+=("$function")
done
if [ ${#kept[@]} -eq 0 ]; then
  echo "error: every test function of $program is left out" >&2
  exit 1
fi
exec "$program" "${kept[@]}"
