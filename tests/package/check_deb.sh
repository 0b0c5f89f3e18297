#!/usr/bin/env bash
# The Debian package: built with cpack from the build folder, unpacked into
# a throw-away root, its files and control fields checked, and lintian
# reporting no error or warning.
#   check_deb.sh BUILD_DIR
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/package/lib.sh
source "$here/lib.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/ampelle-deb.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; exit 1; }
deb=$(ls "$tmp"/out/ampelle_*.deb 2>/dev/null | head -n1)
[[ -f "$deb" ]] || { echo "FAIL: cpack made no .deb" >&2; cat "$tmp/cpack.log" >&2; exit 1; }
pass "cpack -G DEB made $(basename "$deb")"

ROOT=$tmp/root
dpkg -x "$deb" "$ROOT"
# The package installs under /usr, its autostart entry under /etc.
sed -e 's|^etc/|ETC/|' -e '/^ETC\//!s|^|usr/|' -e 's|^ETC/|etc/|' "$here/files.txt" >"$tmp/deb-files.txt"
same_files "$tmp/deb-files.txt" "$ROOT"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Maintainer)" == "The Ampelle developers <"*"@example.org>" ]] && pass "Maintainer: $(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
[[ "$(field Depends)" == *libqt6widgets6* && "$(field Depends)" == *libqt6network6* ]] && pass "Depends: $(field Depends)" || fail "Depends lacks the Qt libraries: $(field Depends)"
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] && pass "Recommends: $(field Recommends)" || fail "Recommends lacks Qt's translations: $(field Recommends)"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles 2>/dev/null | grep -qx /etc/xdg/autostart/org.example.Ampelle.desktop &&
  pass "the autostart entry is a conffile" || fail "the autostart entry is not a conffile"
grep -q "License: MIT" "$ROOT/usr/share/doc/ampelle/copyright" || fail "the copyright file does not name the MIT licence"

# As root lintian says on stderr that it should not be; that is no finding.
lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1
status=$?
out=$(grep -v 'running with root privileges' "$tmp/lintian.log")
if ((status == 0)); then
  pass "lintian: no error or warning${out:+ ($out)}"
else
  fail "lintian: $out"
fi

((failed == 0)) || { echo "$failed check(s) failed" >&2; exit 1; }
