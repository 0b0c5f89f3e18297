#!/usr/bin/env bash
# Starts the Windows build of Ampelle under Wine on a private X server, in a
# Wine prefix, home and battery of its own, and checks that it comes up with
# its meter and its tray icon, stays up, and that a second start finds the
# first and ends.
#   tests/windows/smoke.sh FOLDER   (the unpacked package, with ampelle.exe)
#
# The battery is a fake power-supply folder bound over /sys/class/power_supply
# in a mount namespace of the run's own (Wine reads the power status there),
# so the machine's own battery is never read.
set -euo pipefail
folder=$(cd "$1" && pwd)
if [[ -z ${AMPELLE_WINE_NAMESPACE:-} ]]; then
  ns=(unshare -m)
  [[ $(id -u) -eq 0 ]] || ns=(unshare -r -m)
  exec "${ns[@]}" env AMPELLE_WINE_NAMESPACE=1 bash "$0" "$@"
fi

note() { echo "windows-smoke: $*"; }
fail() {
  echo "windows-smoke: $*" >&2
  [[ -f $work/first.log ]] && sed 's/^/  ampelle: /' "$work/first.log" >&2
  exit 1
}
work=$(mktemp -d)
pids=()
cleanup() {
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A battery at 60 % that lasts three hours, and the mains unplugged, in the
# files Wine reads.
power=$work/power_supply
mkdir -p "$power/AC" "$power/BAT0"
echo Mains >"$power/AC/type"
echo 0 >"$power/AC/online"
echo Battery >"$power/BAT0/type"
echo Discharging >"$power/BAT0/status"
echo 5000000 >"$power/BAT0/charge_full"
echo 3000000 >"$power/BAT0/charge_now"
echo 1000000 >"$power/BAT0/current_now"
echo 12000000 >"$power/BAT0/voltage_now"
mount --bind "$power" /sys/class/power_supply

mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Xvfb picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 3>"$work/display" &
pids+=($!)
for ((i = 0; i < 100; i++)); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY

started=$(date +%s.%N)
# One wineserver for the whole run, started first, so that none started by
# a program outlives it holding the run's pipes.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed"
note "Wine prefix made in $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"

wine "$folder/ampelle.exe" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")

windows() { xwininfo -root -tree 2>/dev/null; }
meter_shown() { windows | grep -q '"Ampelle": ("ampelle.exe"'; }
tray_shown() { windows | grep -q '"Wine System Tray"'; }
wait_for() { # SECONDS WHAT COMMAND...
  local tries=$(($1 * 10)) what=$2
  shift 2
  until "$@"; do
    kill -0 "$first" 2>/dev/null || fail "the program ended while waiting for $what"
    ((--tries > 0)) || fail "no $what after ${tries}s"
    sleep 0.1
  done
}
wait_for 30 "meter window" meter_shown
wait_for 10 "tray icon" tray_shown
note "meter and tray icon shown $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s after the prefix was begun"

# It stays up.
for ((i = 0; i < 50; i++)); do
  kill -0 "$first" 2>/dev/null || fail "the program ended after $((i / 5)) s"
  sleep 0.2
done
meter_shown || fail "the meter window went away"
note "still running after 10 s"

# A second start finds the first over its pipe, says so and ends.
timeout 30 wine "$folder/ampelle.exe" >"$work/second.log" 2>&1 || fail "the second start ended with status $?"
grep -q 'already running' "$work/second.log" || fail "the second start did not find the first: $(cat "$work/second.log")"
kill -0 "$first" 2>/dev/null || fail "the first instance ended at the second start"
note "a second start found the first"
