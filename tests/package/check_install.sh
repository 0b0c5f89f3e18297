#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file there, and each
# passes its validator.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/package/lib.sh
source "$here/lib.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/ampelle-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
ROOT=$tmp/prefix
cmake --install "$build" --prefix "$ROOT" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log" >&2; exit 1; }

same_files "$here/files.txt" "$ROOT"
icon_sizes "$ROOT/share"
validate_desktop "$ROOT/share/applications/org.example.Ampelle.desktop" "$ROOT/etc/xdg/autostart/org.example.Ampelle.desktop"
validate_metainfo "$ROOT/share/metainfo/org.example.Ampelle.metainfo.xml"
if out=$(appstreamcli validate-tree --no-net --no-color "$ROOT" 2>&1); then pass "appstreamcli validate-tree"; else fail "appstreamcli validate-tree: $out"; fi
check_manual "$ROOT/share/man/man1/ampelle.1.gz" "$source/state/settings_keys.h"
grep -q "Copyright the Ampelle developers" "$source/LICENSE" || fail "LICENSE lacks its copyright line"
grep -q "License: MIT" "$ROOT/share/doc/ampelle/copyright" || fail "the copyright file does not name the MIT licence"
grep -q "<project_license>MIT</project_license>" "$ROOT/share/metainfo/org.example.Ampelle.metainfo.xml" || fail "the metainfo does not name the MIT licence"

((failed == 0)) || { echo "$failed check(s) failed" >&2; exit 1; }
