#!/usr/bin/env bash
# Installs the file type into a shared-mime-info database of its own and asks GIO, as a file
# manager does, which type a table of files has: by name, and by content where the name
# tells nothing.
# Usage: mime_type_test.sh MIME-XML
# Exit status: 0 passed, 1 failed, 77 skipped (shared-mime-info or gio is not installed).
set -uo pipefail

package="$(realpath "$1")"
for tool in update-mime-database gio; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian packages shared-mime-info, libglib2.0-bin)"
    exit 77
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages" "$work/files"
cp "$package" "$work/share/mime/packages/"
export XDG_DATA_HOME="$work/share" XDG_DATA_DIRS="$work/share:/usr/share"
if ! update-mime-database "$work/share/mime" 2>"$work/update.log" || [ -s "$work/update.log" ]; then
  echo "FAILED: update-mime-database does not take the file type:"
  cat "$work/update.log"
  exit 1
fi

key_block() { printf 'TKEY\x0c\x00\x00\x00'; }
cd "$work/files" || exit 1
key_block > american.gxt
key_block > GERMAN.GXT
key_block > named-nothing
printf 'TKEY' > bare
printf 'TDAT\x00\x00\x00\x00' > not-a-language-file
printf 'just text\n' > notes.txt

failures=0
while read -r file expected; do
  got="$(gio info --attributes=standard::content-type "$file" 2>&1 | sed -n 's/^ *standard::content-type: //p')"
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $file is '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<'TABLE'
american.gxt application/x-gta3-gxt
GERMAN.GXT application/x-gta3-gxt
named-nothing application/x-gta3-gxt
bare application/x-gta3-gxt
not-a-language-file application/octet-stream
notes.txt text/plain
TABLE
[ "$failures" -eq 0 ] || exit 1
echo "passed: the file type is known by name and by its first bytes"
