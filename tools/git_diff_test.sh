#!/usr/bin/env bash
# The version-control recipe of the ReadMe: git shows a language file through the text form,
# so that changing one text shows as a one-line change.
# Usage: git_diff_test.sh LEXIVANE_GXT
# Exit status: 0 passed, 1 failed, 77 skipped (git is not installed).
set -euo pipefail

tool="$1"
if ! command -v git >/dev/null 2>&1; then
  echo "skipped: git is not installed (Debian package git)"
  exit 77
fi

repo="$(mktemp -d)"
trap 'rm -rf "$repo"' EXIT
cd "$repo"
# Only this repository's settings count.
export HOME="$repo" GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat
git init -q .
git config user.name test
git config user.email test@example.invalid
echo '*.gxt diff=gxt' > .gitattributes
git config diff.gxt.textconv "$tool export"

printf '# lexivane-gxt text 1\nBYE\tGoodbye\nHELLO\tHello ~1~\nTHANKS\tThank you\n' > v1.txt
printf '# lexivane-gxt text 1\nBYE\tGoodbye\nHELLO\tHallo ~1~\nTHANKS\tThank you\n' > v2.txt
"$tool" import --raw v1.txt american.gxt
git add .gitattributes american.gxt
git commit -q -m "first"
"$tool" import --raw v2.txt american.gxt

diff="$(git diff --no-color -U0 -- american.gxt)"
changes="$(printf '%s\n' "$diff" | grep -E '^[-+]' | grep -vE '^(---|\+\+\+) ' || true)"
expected="$(printf -- '-HELLO\tHello ~1~\n+HELLO\tHallo ~1~')"
if [ "$changes" != "$expected" ]; then
  echo "FAILED: git diff does not show the one changed text:"
  printf '%s\n' "$diff"
  exit 1
fi
if printf '%s\n' "$diff" | grep -q '^Binary files'; then
  echo "FAILED: git diff treats the file as binary"
  exit 1
fi

# A file of tables (Vice City) the same way, its table named in the text form.
printf '# lexivane-gxt text 2 game=vc\n@table MAIN\nBYE\tGoodbye\nHELLO\tHello\n@table BIKE\nB1\tRide\n' > t1.txt
printf '# lexivane-gxt text 2 game=vc\n@table MAIN\nBYE\tGoodbye\nHELLO\tHello\n@table BIKE\nB1\tFahr\n' > t2.txt
"$tool" import t1.txt vice.gxt
git add vice.gxt
git commit -q -m "tables"
"$tool" import t2.txt vice.gxt
diff="$(git diff --no-color -U0 -- vice.gxt 2>/dev/null)"
changes="$(printf '%s\n' "$diff" | grep -E '^[-+]' | grep -vE '^(---|\+\+\+) ' || true)"
expected="$(printf -- '-B1\tRide\n+B1\tFahr')"
if [ "$changes" != "$expected" ]; then
  echo "FAILED: git diff does not show the one changed text of a file of tables:"
  printf '%s\n' "$diff"
  exit 1
fi
echo "passed: git diff shows one line changed, in a file of one table and in a file of tables"
