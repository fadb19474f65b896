#!/usr/bin/env bash
# Packs the build tree as the Debian package is packed (prefix /usr) and runs lintian on it;
# any error or warning fails.
# Usage: package_lint_test.sh BUILD-FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (lintian is not installed).
set -uo pipefail

build="$(realpath "$1")"
if ! command -v lintian >/dev/null 2>&1; then
  echo "skipped: lintian is not installed (Debian package lintian)"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB -D CPACK_PACKAGING_INSTALL_PREFIX=/usr -B "$work" \
    --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
  echo "FAILED: cpack could not pack the build:"
  cat "$work/cpack.log"
  exit 1
fi
package="$(ls "$work"/*.deb)"
if ! lintian --fail-on error,warning "$package"; then
  echo "FAILED: lintian finds fault with $(basename "$package")"
  exit 1
fi
echo "passed: lintian finds no error or warning in $(basename "$package")"
