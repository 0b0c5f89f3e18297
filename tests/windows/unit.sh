#!/usr/bin/env bash
# Runs the unit and widget tests of the Windows build under Wine: CTest in
# the build folder, each test program through the build's emulator (wine),
# in a Wine prefix of the run's own and a mount namespace whose power-supply
# folder holds no battery, so the machine's own is never read.
#   AMPELLE_WINDOWS_BUILD_DIR=FOLDER tests/windows/unit.sh
# The JUnit report goes to $AMPELLE_WINDOWS_JUNIT when that is set; WINEPATH
# must name the folders of Qt's and the compiler's libraries
# (scripts/windows test does all this).
set -euo pipefail
tag=windows-unit
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/lib.sh
. "$here/lib.sh"
in_own_namespace "$@"
build=$(cd "${AMPELLE_WINDOWS_BUILD_DIR:?}" && pwd)

work=$(mktemp -d)
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
  stop_prefix
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/power_supply"
mount --bind "$work/power_supply" /sys/class/power_supply
# Wine's display driver wants an X server even for the offscreen platform.
start_xvfb "$work/xvfb.log" || { echo "$tag: Xvfb did not start" >&2; exit 1; }
started=$(date +%s.%N)
make_prefix "$work/prefix" "$work/wineboot.log" || { cat "$work/wineboot.log" >&2; exit 1; }
note "Wine prefix made in $(seconds_since "$started") s"

junit=()
[[ -n ${AMPELLE_WINDOWS_JUNIT:-} ]] && junit=(--output-junit "$AMPELLE_WINDOWS_JUNIT")
started=$(date +%s.%N)
status=0
(cd "$build" && ctest --output-on-failure -j "${AMPELLE_WINDOWS_JOBS:-$(nproc)}" "${junit[@]}" "$@") || status=$?
note "tests run in $(seconds_since "$started") s"
exit $status
