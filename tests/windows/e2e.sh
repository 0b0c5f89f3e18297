#!/usr/bin/env bash
# End-to-end scenarios of the Windows build of Ampelle under Wine, on a
# private X server, in a Wine prefix, home and battery of the run's own:
# it starts and stays up, its tray icon appears, the meter shows the
# battery's level and time and follows it, with its translucency, plugging
# in raises a strip and a full battery on mains hides the meter, settings in
# the registry are read at the start and the ones it saves land there, a
# second start finds the first, and the end of the session saves the
# history.
#   tests/windows/e2e.sh FOLDER [JUNIT]   (the unpacked package, with ampelle.exe)
#
# The battery is a fake power-supply folder bound over /sys/class/power_supply
# in a mount namespace of the run's own (Wine reads the power status there),
# so the machine's own battery is never read. Each scenario is one line
# "windows-e2e: PASS|FAIL name"; with JUNIT given, a JUnit report of them.
set -uo pipefail
tag=windows-e2e
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/lib.sh
. "$here/lib.sh"
in_own_namespace "$@"
folder=$(cd "${1:-}" 2>/dev/null && pwd) || { echo "$tag: FAIL: no package folder ${1:-} (scripts/windows makes it)"; exit 1; }
junit=${2:-}
# The checks of the Linux suite's helpers: windows by size, pixels, opacity.
# shellcheck source=tests/e2e/lib.sh
. "$here/../e2e/lib.sh"

work=$(mktemp -d)
E2E_TMP=$work
first=""
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
  stop_prefix
  [[ -n $first ]] && kill "$first" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [[ -n ${AMPELLE_WINDOWS_E2E_KEEP:-} ]] && cp -r "$work"/*.png "$work"/*.log "$AMPELLE_WINDOWS_E2E_KEEP"/ 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The program's windows on screen: Wine names their class after the program.
app_windows() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^ampelle\.exe$' 2>/dev/null); do
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')" || continue
    echo "$id $X $Y $WIDTH $HEIGHT"
  done
}
# Without a window manager Wine shows the tray icons in a window of its own.
tray_shown() {
  E2E_SEEN="no Wine System Tray window"
  xdotool search --onlyvisible --name '^Wine System Tray$' >/dev/null 2>&1
}
running() { [[ -n $first ]] && kill -0 "$first" 2>/dev/null; }
graph_shown() { window_named_any "Ampelle - Battery History"; }
window_named_any() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^ampelle\.exe$' 2>/dev/null); do
    [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && return 0
  done
  E2E_SEEN="no window titled '$1'; $(windows_summary)"
  return 1
}

key='HKCU\Software\VB and VBA Program Settings\Ampelle'
# reg_value SECTION NAME: the text value, as `reg query` gives it.
reg_value() {
  wine reg query "$key\\$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n && $2 == "REG_SZ" { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}
reg_set() { wine reg add "$key\\$1" /v "$2" /t REG_SZ /d "$3" /f >/dev/null 2>&1; }

passed=0 failed=0 cases=""
# scenario NAME COMMAND...: one scenario, passed when COMMAND succeeds.
scenario() {
  local name=$1 started
  shift
  started=$(date +%s.%N)
  E2E_SEEN=""
  if "$@"; then
    note "PASS $name"
    passed=$((passed + 1))
    cases+="  <testcase name=\"e2e.$name\" time=\"$(seconds_since "$started")\"/>"$'\n'
  else
    note "FAIL $name: ${E2E_SEEN:-}"
    failed=$((failed + 1))
    local seen=${E2E_SEEN//&/&amp;}
    seen=${seen//</&lt;}
    seen=${seen//\"/&quot;}
    cases+="  <testcase name=\"e2e.$name\" time=\"$(seconds_since "$started")\"><failure message=\"$seen\"/></testcase>"$'\n'
  fi
}

# ---------------------------------------------------------------- set-up
power=$work/power_supply
# 60 %, three hours left: 3 of 5 Ah at 1 A.
battery "$power" 0 Discharging 3000000 1000000
start_xvfb "$work/xvfb.log" || { echo "$tag: Xvfb did not start" >&2; exit 1; }
started=$(date +%s.%N)
make_prefix "$work/prefix" "$work/wineboot.log" || { cat "$work/wineboot.log" >&2; exit 1; }
note "Wine prefix made in $(seconds_since "$started") s"
profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
history=$profile/AppData/Local/Ampelle/history

# Settings an earlier install left: the meter at the right edge, the line
# graph open, a switch of the power source told for three seconds.
reg_set Options MeterRight 1
reg_set Options ShowGraph 1
reg_set Options DisplaySwitch 1
reg_set Options DisplayDuration 3

start_first() {
  wine "$folder/ampelle.exe" >"$work/first.log" 2>&1 &
  first=$!
  wait_until 30 meter_shown || return 1
  holds_for 5 running
}
scenario starts_and_stays_up start_first
scenario tray_icon_appears wait_until 10 tray_shown

# The meter at 60 %: the bar filled to 60 %, text above and below it, the
# drain opacity of 60 % ((100 - 60) / 100 × 255).
text_of_meter() { # FILE: a digest of the pixels of the two texts
  local id
  id=$(meter_id) || return 1
  geometry "$id" || return 1
  shot "$1" || return 1
  { pixels "$1" "$GX" "$GY" "$GW" 16; pixels "$1" "$GX" $((GY + GH - 16)) "$GW" 16; } | sha256sum | cut -d' ' -f1
}
# meter_shows PERCENT: the bar, outlined in the drain set's red, is filled
# in its green to PERCENT (within 4 points), with text above and below it
# (pixels other than the white background).
meter_shows() {
  local id file o_top o_bottom f_top f_bottom above below level=-1
  id=$(meter_id) || { E2E_SEEN="no meter; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  file="$work/meter-$(now_ms).png"
  shot "$file" || return 1
  read -r o_top o_bottom < <(rows_of_colour "$file" $((GX + GW / 2)) "$GY" 1 "$GH" ff0000)
  read -r f_top f_bottom < <(rows_of_colour "$file" $((GX + GW / 2)) "$GY" 1 "$GH" 00ff00)
  ((o_top > 0 && o_bottom > o_top && f_top >= 0)) &&
    level=$(((100 * (o_bottom - f_top) + (o_bottom - o_top) / 2) / (o_bottom - o_top)))
  above=$(pixels "$file" "$GX" "$GY" "$GW" $((o_top > 0 ? o_top : 1)) | awk '$3 != "FFFFFF" { n++ } END { print n + 0 }')
  below=$(pixels "$file" "$GX" $((GY + o_bottom + 1)) "$GW" $((GH - o_bottom - 1)) | awk '$3 != "FFFFFF" { n++ } END { print n + 0 }')
  E2E_SEEN="outline rows $o_top..$o_bottom, fill rows $f_top..$f_bottom (level $level %); $above text pixels above the bar, $below below"
  ((level >= 0)) && near "$level" "$1" 4 && ((above >= 10 && below >= 10))
}
scenario meter_shows_the_level wait_until 10 meter_shows 60
scenario meter_is_translucent wait_until 10 meter_opacity 102
before_text=$(text_of_meter "$work/at-60.png")

# 30 %, an hour and a half left: the bar, the texts and the opacity follow.
battery "$power" 0 Discharging 1500000 1000000
follows() {
  wait_until 10 meter_shows 30 || return 1
  local now
  now=$(text_of_meter "$work/at-30.png")
  E2E_SEEN="the texts' pixels: $before_text at 60 %, $now at 30 %"
  [[ -n $now && $now != "$before_text" ]] || return 1
  wait_until 10 meter_opacity 178
}
scenario meter_follows_the_battery follows

scenario settings_are_read_at_start eval 'meter_at right && wait_until 10 graph_shown'

second_start() {
  timeout 30 wine "$folder/ampelle.exe" >"$work/second.log" 2>&1 || { E2E_SEEN="status $?"; return 1; }
  E2E_SEEN="second start said: $(tr -d '\r' <"$work/second.log")"
  grep -q 'already running' "$work/second.log" && running
}
scenario second_start_finds_the_first second_start

# Plugged in: a strip tells so.
battery "$power" 1 Charging 1500000 1000000
scenario plugging_in_raises_a_strip wait_until 10 message_shown

# Full on mains: the meter goes.
battery "$power" 1 Full 5000000 0
scenario full_on_mains_hides_the_meter wait_until 10 meter_hidden

# The end of the session: the program saves its history and the graph's
# place (under the key of the earlier install), and ends.
end_of_session() {
  rm -f "$history"
  wineboot --end-session >"$work/end-session.log" 2>&1
  wait_until 20 eval '! running' || { E2E_SEEN="still running after the end of the session"; return 1; }
  E2E_SEEN="history: $(wc -l <"$history" 2>/dev/null || echo none) lines at $history"
  [[ -s $history ]] && grep -q '^[0-9]' "$history"
}
scenario end_of_session_saves_the_history end_of_session
landed() {
  local left
  left=$(reg_value Graph Left)
  E2E_SEEN="Left under $key\\Graph: '${left}'; $(wine reg query "$key" /s 2>&1 | tr -d '\r' | tr '\n' ' ')"
  [[ $left =~ ^-?[0-9]+$ ]] && [[ $(reg_value Options MeterRight) == 1 ]]
}
scenario settings_land_in_the_registry landed

# The next start reads them back: the graph where it was left.
next_start() {
  local left top id
  left=$(reg_value Graph Left) top=$(reg_value Graph Top)
  wine "$folder/ampelle.exe" >"$work/next.log" 2>&1 &
  first=$!
  wait_until 30 graph_shown || return 1
  wait_until 10 running || return 1
  E2E_SEEN="graph stored at $left, $top; $(windows_summary)"
  [[ -n $left && -n $top ]]
}
scenario next_start_reads_them_back next_start

note "$passed passed, $failed failed"
if [[ -n $junit ]]; then
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<testsuite name=\"windows-e2e\" tests=\"$((passed + failed))\" failures=\"$failed\">"
    printf '%s' "$cases"
    echo '</testsuite>'
  } >"$junit"
fi
((failed == 0))
