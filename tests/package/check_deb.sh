#!/usr/bin/env bash
# The Debian package: built with cpack from the build folder, unpacked into
# a throw-away root, its files and control fields checked, and lintian
# reporting no error or warning; then installed, removed and purged with
# dpkg in a root of its own, where a session's autostart finds the program
# only while it is installed.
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
[[ "$(field Depends)" == *libqt6widgets6* ]] && pass "Depends: $(field Depends)" || fail "Depends lacks the Qt libraries: $(field Depends)"
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] && pass "Recommends: $(field Recommends)" || fail "Recommends lacks Qt's translations: $(field Recommends)"
# The one-instance socket is the program's own; the network library is not
# needed on Linux.
[[ "$(field Depends)" != *libqt6network6* ]] && pass "no dependency on libqt6network6" || fail "Depends names libqt6network6: $(field Depends)"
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

# Installed, removed and purged in a root of its own (dpkg --root: its own
# database and files, so the machine's packages and its /etc are never
# touched). The root holds none of the libraries the package depends on,
# hence --force-depends; the package has no maintainer scripts to run there.
# What a session would autostart is asked of dex, which, as sessions do,
# skips an entry whose TryExec program is not on the PATH.
SYS=$tmp/system
mkdir -p "$SYS/var/lib/dpkg/info" "$SYS/var/lib/dpkg/updates" "$SYS/var/lib/dpkg/triggers"
touch "$SYS/var/lib/dpkg/status" "$SYS/var/lib/dpkg/available"
entry=$SYS/etc/xdg/autostart/org.example.Ampelle.desktop
status() { dpkg-query --admindir="$SYS/var/lib/dpkg" -W -f '${Status}' ampelle 2>/dev/null; }
autostarted() { env PATH="$SYS/usr/bin" "$(command -v dex)" --autostart --dry-run --search-paths "$SYS/etc/xdg/autostart"; }
step() { # NAME DPKG-ARGUMENTS...
  local name=$1
  shift
  dpkg --root="$SYS" "$@" >"$tmp/dpkg-$name.log" 2>&1 && pass "dpkg $name" || { fail "dpkg $name: $(cat "$tmp/dpkg-$name.log")"; return 1; }
}

if step install --force-depends --install "$deb"; then
  [[ "$(status)" == "install ok installed" ]] && pass "installed: $(status)" || fail "installed: status $(status)"
  for f in "$entry" "$SYS/usr/share/applications/org.example.Ampelle.desktop"; do
    grep -qx 'TryExec=ampelle' "$f" && pass "${f#"$SYS"} has TryExec=ampelle" || fail "${f#"$SYS"} lacks TryExec=ampelle"
  done
  [[ "$(autostarted)" == "Executing command: ampelle" ]] && pass "installed, a session starts it" ||
    fail "installed, autostart gives: $(autostarted)"
fi
if step remove --remove ampelle; then
  [[ "$(status)" == "deinstall ok config-files" ]] && pass "removed: $(status)" || fail "removed: status $(status)"
  [[ ! -e "$SYS/usr/bin/ampelle" && ! -e "$SYS/usr/share/applications/org.example.Ampelle.desktop" ]] &&
    pass "removed: the program and its menu entry are gone" || fail "removed: the program or its menu entry is left"
  [[ -f "$entry" ]] && pass "removed: the autostart entry stays, a conffile" || fail "removed: the autostart entry went"
  [[ -z "$(autostarted)" ]] && pass "removed: a session skips the entry left" ||
    fail "removed, autostart still gives: $(autostarted)"
fi
if step purge --purge ampelle; then
  [[ -z "$(status)" ]] && pass "purged: dpkg knows the package no more" || fail "purged: status $(status)"
  left=$(find "$SYS" -path "$SYS/var" -prune -o ! -type d -print)
  [[ -z "$left" ]] && pass "purged: no file is left" || fail "purged: left $left"
fi

((failed == 0)) || { echo "$failed check(s) failed" >&2; exit 1; }
