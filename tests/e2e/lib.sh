# shellcheck shell=bash disable=SC2034  # the variables here are read by the scripts that source this
# Helpers for driving the real ampelle program on a private X server, and
# the checked steps of the end-to-end scenarios. Sourced by run_scenario.sh,
# scripts/screenshots and scripts/bench; needs bash 4, Xvfb, trayer, xdotool,
# xwininfo, xprop and ImageMagick (import, convert).
#
# Everything started here is recorded and ended by e2e_cleanup, which the
# caller installs as its EXIT trap. Every wait polls with short sleeps up to
# a limit; none waits a fixed long time.

E2E_PIDS=()          # every process started, ended in reverse order
E2E_TMP=""           # scratch folder of the run
E2E_APP_PID=""       # the running ampelle, if any
E2E_APP_LOG=""
E2E_TRAY_PID=""
E2E_SEEN=""          # what the last failing check observed, for the report
E2E_POWER=""         # power-supply folder the program reads
E2E_CONFIG=""        # settings file of the program
E2E_APP_DIR=""       # the folder app_prepare made for the program
E2E_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd) # the source tree

SCREEN_W=1280
SCREEN_H=800
# Where the pointer rests between steps: over nothing of the program's.
PARK_X=1000
PARK_Y=300

e2e_note() { printf 'e2e: %s\n' "$*"; }

now_ms() { date +%s%3N; }

# Seconds (decimals allowed) to milliseconds.
to_ms() { awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }'; }

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails when it has not succeeded within SECONDS.
wait_until() {
  local deadline=$(($(now_ms) + $(to_ms "$1")))
  shift
  until "$@"; do
    (($(now_ms) >= deadline)) && return 1
    sleep 0.1
  done
}

# holds_for SECONDS COMMAND...: COMMAND keeps succeeding for SECONDS.
holds_for() {
  local deadline=$(($(now_ms) + $(to_ms "$1")))
  shift
  while (($(now_ms) < deadline)); do
    "$@" || return 1
    sleep 0.2
  done
}

# ---------------------------------------------------------------- processes

# A pid names a process only until it has ended and been reaped: then the
# system may give it to any new process, of this run or not. So each process
# recorded keeps its start time beside its pid, and is signalled or waited
# for only while the pid still has that time.
declare -gA E2E_STARTED=()

# proc_stat PID: "STATE START_TIME" of the process with that pid (the third
# and the 22nd field of its stat; state Z for one that has ended and is not
# reaped yet); fails when there is none.
proc_stat() {
  local stat fields
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  read -r -a fields <<<"${stat##*) }"
  echo "${fields[0]} ${fields[19]}"
}

e2e_track() { # PID: a process to end with the run, started by us or not
  local state started
  E2E_PIDS+=("$1")
  read -r state started < <(proc_stat "$1")
  E2E_STARTED[$1]=${started:-ended}
}

e2e_start_bg() { # LOG COMMAND...: starts COMMAND in the background; pid in E2E_LAST_PID
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  E2E_LAST_PID=$!
  e2e_track "$E2E_LAST_PID"
}

# e2e_stop_pid PID: TERM, then KILL after a second, to the process recorded
# with that pid (or that has it now, for one never recorded) while it runs;
# reaped once it has ended, when it is a child of ours.
e2e_stop_pid() {
  local pid=$1 started state now i
  [[ -n "$pid" ]] || return 0
  read -r state now < <(proc_stat "$pid")
  started=${E2E_STARTED[$pid]:-$now}
  [[ -n "$now" && "$now" == "$started" ]] || return 0
  if [[ $state != Z ]]; then
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 20; i++)); do
      read -r state now < <(proc_stat "$pid")
      [[ "$now" == "$started" && $state != Z ]] || break
      sleep 0.05
    done
    [[ "$now" == "$started" && $state != Z ]] && kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  return 0
}

e2e_cleanup() {
  local i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    e2e_stop_pid "${E2E_PIDS[i]}"
  done
  E2E_PIDS=()
  if [[ -n "$E2E_TMP" && -d "$E2E_TMP" && -z "${E2E_KEEP:-}" ]]; then
    rm -rf "$E2E_TMP"
  fi
}

e2e_init() { # creates the scratch folder and a clean environment for X clients
  # Sockets are made deep inside the scratch folder (a session bus, a
  # compositor's), and a socket's path may not exceed 107 bytes: a folder
  # given by a long TMPDIR (a build tree deep in a clone) gives way to /tmp.
  local base=${TMPDIR:-/tmp}
  ((${#base} <= 40)) || base=/tmp
  E2E_TMP=$(mktemp -d "$base/ampelle-e2e.XXXXXX")
  mkdir -p "$E2E_TMP/runtime"
  chmod 700 "$E2E_TMP/runtime"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  # No session bus: the tray icon must dock through the X tray protocol, and
  # nothing may start a bus daemon on the side.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"
  unset DBUS_SYSTEM_BUS_ADDRESS WAYLAND_DISPLAY XDG_SESSION_TYPE SESSION_MANAGER
  export NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
  unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
  # The program's own English, whatever language the machine speaks; a step
  # that means a language gives it to app_launch.
  export LANGUAGE=en
}

# catalogue LANGUAGE CONTEXT TEXT: the text as the program shows it in that
# language, from the catalogue in the source tree.
catalogue() {
  python3 - "$E2E_SOURCE/translations/ampelle_$1.ts" "$2" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ET
path, context, source = sys.argv[1:]
for c in ET.parse(path).getroot().iter("context"):
    if c.findtext("name") != context:
        continue
    for m in c.iter("message"):
        if m.findtext("source") == source:
            print(m.findtext("translation"))
            sys.exit(0)
sys.exit(f"catalogue: no '{source}' in {context} of {path}")
PY
}

# Starts Xvfb on a free display (it picks the number itself) and a system
# tray host along the top edge at the right.
# A display number from 100 up that no server holds now. Xvfb left to pick
# takes the lowest free one, and the XWayland of a wlroots compositor looks
# only among 0 to 32, which the suite's servers side by side would fill.
e2e_free_display() {
  local n
  for ((n = 100 + RANDOM % 800; n < 1000; n++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo "$n"; return 0; }
  done
  return 1
}

e2e_start_display() {
  local numfile="$E2E_TMP/display-number" n="" xvfb try
  # Another scenario may take the same free number a moment before: then
  # this server ends at once, and the next number is tried.
  for ((try = 0; try < 5; try++)); do
    : >"$numfile"
    n=$(e2e_free_display) || break
    e2e_start_bg "$E2E_TMP/xvfb.log" Xvfb ":$n" -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" \
      -dpi 96 -nolisten tcp -noreset 3>"$numfile"
    xvfb=$E2E_LAST_PID
    wait_until 15 eval 'grep -q "^[0-9][0-9]*$" "$numfile" || ! kill -0 "$xvfb" 2>/dev/null'
    kill -0 "$xvfb" 2>/dev/null && break
  done
  if ! grep -q '^[0-9][0-9]*$' "$numfile" || ! kill -0 "$xvfb" 2>/dev/null; then
    e2e_note "Xvfb did not start:"
    cat "$E2E_TMP/xvfb.log" >&2
    return 1
  fi
  n=$(cat "$numfile")
  export DISPLAY=":$n"
  e2e_note "X server on $DISPLAY"

  mkdir -p "$E2E_TMP/tray-home"
  e2e_start_bg "$E2E_TMP/trayer.log" env HOME="$E2E_TMP/tray-home" \
    trayer --edge top --align right --widthtype request --height 24 \
    --SetDockType true --transparent false --tint 0x808080
  E2E_TRAY_PID=$E2E_LAST_PID
  if ! wait_until 10 tray_panel >/dev/null; then
    e2e_note "the tray host did not come up:"
    cat "$E2E_TMP/trayer.log" >&2
    return 1
  fi
  park_pointer
}

# Window id of the tray host's panel.
tray_panel() {
  xdotool search --onlyvisible --pid "$E2E_TRAY_PID" --name '^panel$' 2>/dev/null | head -n1 | grep .
}

park_pointer() { move_pointer "$PARK_X" "$PARK_Y"; }

# move_pointer X Y: moves the pointer and waits until it is there (xdotool's
# --sync waits for a motion event, which never comes when it is there already).
move_pointer() {
  local X Y
  eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^(X|Y)=')"
  [[ "${X:-}" == "$1" && "${Y:-}" == "$2" ]] && return 0
  xdotool mousemove --sync "$1" "$2"
}

# ------------------------------------------------------- power and settings

# A folder shaped like /sys/class/power_supply with one mains adapter and one
# battery of 50 Wh that draws or takes 10 W.
power_init() {
  E2E_POWER="$1"
  mkdir -p "$E2E_POWER/AC" "$E2E_POWER/BAT0"
  echo Mains >"$E2E_POWER/AC/type"
  echo Battery >"$E2E_POWER/BAT0/type"
  echo 1 >"$E2E_POWER/BAT0/present"
  echo 50000000 >"$E2E_POWER/BAT0/energy_full"
  echo 10000000 >"$E2E_POWER/BAT0/power_now"
}

power_write() { # FILE VALUE: replaces the file at once, so no reader sees it half written
  printf '%s\n' "$2" >"$1.new" && mv -f "$1.new" "$1"
}

# power_set AC PERCENT STATUS: AC 1 on mains, 0 on battery; STATUS is
# Discharging, Charging or Full.
power_set() {
  local ac=$1 pct=$2 status=$3
  power_write "$E2E_POWER/BAT0/capacity" "$pct"
  power_write "$E2E_POWER/BAT0/energy_now" $((pct * 500000))
  power_write "$E2E_POWER/BAT0/status" "$status"
  power_write "$E2E_POWER/AC/online" "$ac"
}

unplug() { power_set 0 "$1" Discharging; }
plug_in() { power_set 1 "$1" Charging; }

# settings_write KEY=VALUE...: the settings file the program reads at start.
settings_write() {
  mkdir -p "$(dirname "$E2E_CONFIG")"
  {
    echo "[Options]"
    local kv
    for kv in "$@"; do echo "$kv"; done
  } >"$E2E_CONFIG"
}

# setting_is KEY VALUE: the settings file holds KEY=VALUE in [Options].
setting_is() {
  E2E_SEEN="$(cat "$E2E_CONFIG" 2>/dev/null)"
  awk -v key="$1" -v value="$2" '
    /^\[/ { group = $0; next }
    group == "[Options]" && index($0, key "=") == 1 && substr($0, length(key) + 2) == value { found = 1 }
    END { exit !found }' "$E2E_CONFIG" 2>/dev/null
}

# The battery history file of the program prepared last.
history_file() { echo "$E2E_APP_DIR/home/.local/state/Ampelle/history"; }

# history_write_day END: a recorded day in the history file, one sample a
# minute up to END (seconds since the epoch): charged overnight, a gap while
# the laptop was off, a morning on battery, a charge at noon, a short sleep,
# an afternoon on battery down to 18 %, and back on mains since.
history_write_day() {
  mkdir -p "$(dirname "$(history_file)")"
  awk -v end="$1" 'BEGIN {
    # hours before END: from, to, AC status, charge from, charge to, draw
    n = split("24 21 1 35 98 0|16 12 0 98 52 10|12 11 1 52 75 0|10.5 4 0 75 18 11|4 0 1 18 90 0", seg, "|")
    srand(7)
    print "# Ampelle battery history: seconds-since-epoch percent ac-status watts"
    for (i = 1; i <= n; i++) {
      split(seg[i], f, " ")
      t0 = end - f[1] * 3600; t1 = end - f[2] * 3600
      for (t = t0; t < t1; t += 60) {
        pct = int(f[4] + (f[5] - f[4]) * (t - t0) / (t1 - t0) + 0.5)
        watts = f[6] > 0 ? sprintf("%.1f", f[6] + 3 * sin(t / 2400) + rand() * 0.4) : "-"
        printf "%d %d %d %s\n", t, pct, f[3], watts
      }
    }
  }' >"$(history_file)"
}

# ---------------------------------------------------------------- program

# app_start NAME: a fresh home, settings folder and power tree under NAME;
# the caller fills them (power_set, settings_write) before app_launch.
app_prepare() {
  local dir="$E2E_TMP/$1"
  rm -rf "$dir"
  mkdir -p "$dir/home" "$dir/config"
  power_init "$dir/power_supply"
  E2E_CONFIG="$dir/config/Ampelle/Ampelle.conf"
  E2E_APP_DIR=$dir
}

# app_launch [NAME=VALUE...]: starts the program, with more of its
# environment given when asked.
app_launch() {
  local dir=$E2E_APP_DIR
  E2E_APP_LOG="$dir/ampelle.log"
  e2e_start_bg "$E2E_APP_LOG" env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_STATE_HOME="$dir/home/.local/state" \
    AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$@" "$AMPELLE"
  E2E_APP_PID=$E2E_LAST_PID
}

# No one-instance lock or socket is left in the runtime folder.
guard_gone() {
  local left
  left=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'ampelle-*' -printf '%f ' 2>/dev/null)
  E2E_SEEN="left in the runtime folder: ${left:-nothing}"
  [[ -z "$left" ]]
}

app_running() { [[ -n "$E2E_APP_PID" ]] && pid_running "$E2E_APP_PID"; }
app_ended() { ! app_running; }

# The exit status of the program once it has ended.
app_exit_status() {
  wait "$E2E_APP_PID" 2>/dev/null
  E2E_APP_STATUS=$?
  E2E_SEEN="exit status $E2E_APP_STATUS"
  ((E2E_APP_STATUS == 0))
}

app_stop() {
  e2e_stop_pid "$E2E_APP_PID"
  E2E_APP_PID=""
  park_pointer
}

# ------------------------------------------------------------------ windows

# Lines "id x y width height" for each window of the program that is on
# screen (mapped, with mapped parents), including a docked tray icon.
app_windows() {
  local id
  [[ -n "$E2E_APP_PID" ]] || return 0
  for id in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null); do
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')" || continue
    echo "$id $X $Y $WIDTH $HEIGHT"
  done
}

# The program's windows on screen, as "[WxH+X+Y] ...".
windows_summary() {
  echo "windows on screen: $(app_windows | awk '{ printf "[%sx%s+%s+%s] ", $4, $5, $2, $3 }')"
}

# window_sized W H: id of the program's on-screen window of that size.
window_sized() {
  local list out
  list=$(app_windows)
  out=$(awk -v w="$1" -v h="$2" '$4 == w && $5 == h { print $1; exit }' <<<"$list")
  E2E_SEEN="windows on screen: $(awk '{ printf "[%sx%s+%s+%s] ", $4, $5, $2, $3 }' <<<"$list")"
  [[ -n "$out" ]] && echo "$out"
}
window_sized_shown() { window_sized "$@" >/dev/null; }
window_sized_gone() { ! window_sized "$@" >/dev/null; }

# window_named TITLE: id of the program's on-screen window with that title.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --pid "${E2E_APP_PID:-0}" 2>/dev/null); do
    if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]]; then
      echo "$id"
      return 0
    fi
  done
  E2E_SEEN="no window titled '$1' on screen"
  return 1
}
window_named_shown() { window_named "$1" >/dev/null; }

# geometry ID: sets GX GY GW GH (position on the screen, size).
geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')" || return 1
  GX=$X GY=$Y GW=$WIDTH GH=$HEIGHT
}

# near A B TOLERANCE
near() { local d=$(($1 - $2)); ((d < 0)) && d=$((-d)); ((d <= $3)); }

# window_type ID: the _NET_WM_WINDOW_TYPE names of a window, e.g. POPUP_MENU.
window_type() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -o '_NET_WM_WINDOW_TYPE_[A-Z_]*' | sed 's/_NET_WM_WINDOW_TYPE_//'
}

# The program's open popup menu: a top-level window of the program that the
# window manager does not handle (override-redirect) and is not a tooltip.
popup_menu() {
  local id top
  top=$(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }')
  for id in $(xdotool search --onlyvisible --pid "${E2E_APP_PID:-0}" 2>/dev/null); do
    grep -qx "$(printf '0x%x' "$id")" <<<"$top" || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    if ! window_type "$id" | grep -qx TOOLTIP; then
      echo "$id"
      return 0
    fi
  done
  E2E_SEEN="no popup menu on screen"
  return 1
}
popup_menu_shown() { popup_menu >/dev/null; }
popup_menu_gone() { ! popup_menu >/dev/null; }

# The program's icon docked in the tray host: a window of the program that
# lies inside the host's panel. Prints "id x y width height".
tray_icon() {
  local panel ids id
  panel=$(tray_panel) || { E2E_SEEN="no tray host panel"; return 1; }
  ids=$(xwininfo -tree -id "$panel" 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }')
  for id in $(xdotool search --onlyvisible --pid "${E2E_APP_PID:-0}" 2>/dev/null); do
    local hex
    hex=$(printf '0x%x' "$id")
    if grep -qx "$hex" <<<"$ids"; then
      local X Y WIDTH HEIGHT
      eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
      echo "$id $X $Y $WIDTH $HEIGHT"
      return 0
    fi
  done
  E2E_SEEN="nothing of the program docked in the tray host"
  return 1
}
tray_icon_docked() { tray_icon >/dev/null; }
tray_icon_absent() { ! tray_icon >/dev/null; }

# ------------------------------------------------------------------- pixels

# shot FILE: a screenshot of the whole screen.
shot() { import -display "$DISPLAY" -window root "$1" 2>/dev/null; }

# pixels FILE X Y W H: lines "x y RRGGBB" for each pixel of the rectangle,
# x and y relative to its corner.
pixels() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 -colorspace sRGB txt:- 2>/dev/null |
    awk -F'[ ,:()]+' '/^[0-9]/ { printf "%s %s %02X%02X%02X\n", $1, $2, $3, $4, $5 }'
}

# count_colour FILE X Y W H RRGGBB: how many pixels of the rectangle have it.
count_colour() {
  pixels "$1" "$2" "$3" "$4" "$5" | awk -v c="${6^^}" '$3 == c { n++ } END { print n + 0 }'
}

# count_dark FILE X Y W H: pixels whose brightest channel is below 0x60,
# the strokes of black text on a light background.
count_dark() {
  pixels "$1" "$2" "$3" "$4" "$5" | awk '
    function h(s) { return index("0123456789ABCDEF", substr(s, 1, 1)) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 17 }
    { r = h(substr($3, 1, 2)); g = h(substr($3, 3, 2)); b = h(substr($3, 5, 2))
      m = r; if (g > m) m = g; if (b > m) m = b; if (m < 96) n++ }
    END { print n + 0 }'
}

# dark_span FILE X Y W H: "first last" column (relative) holding dark pixels.
dark_span() {
  pixels "$1" "$2" "$3" "$4" "$5" | awk '
    function h(s) { return index("0123456789ABCDEF", substr(s, 1, 1)) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 17 }
    { r = h(substr($3, 1, 2)); g = h(substr($3, 3, 2)); b = h(substr($3, 5, 2))
      m = r; if (g > m) m = g; if (b > m) m = b
      if (m < 96) { if (first == "" || $1 < first) first = $1; if ($1 > last) last = $1 } }
    END { if (first == "") print "-1 -1"; else print first, last + 0 }'
}

# rows_of_colour FILE X Y W H RRGGBB: "first last" row (relative) with the colour.
rows_of_colour() {
  pixels "$1" "$2" "$3" "$4" "$5" | awk -v c="${6^^}" '
    $3 == c { if (first == "" || $2 < first) first = $2; if ($2 > last) last = $2 }
    END { if (first == "") print "-1 -1"; else print first, last + 0 }'
}

# ------------------------------------------------ what the program shows

# Geometry the program gives its windows at 15 twips per pixel on a
# 1280 × 800 screen.
METER_W=23 METER_H=201
METER_LEFT=25                                    # 375 twips
METER_RIGHT_LEFT=$(((SCREEN_W * 15 - 800) / 15)) # 1226.67 px: 1226 or 1227
METER_BOTTOM_GAP=67                              # 1000 twips
SPLASH_W=278 SPLASH_H=103
MSG_W=647 MSG_H=45

# --------------------------------------------------------------- the meter

meter_id() { window_sized "$METER_W" "$METER_H"; }
meter_shown() { meter_id >/dev/null; }
meter_hidden() { ! meter_id >/dev/null; }

# meter_at SIDE: the meter stands at the left or right edge, its bottom
# 1000 twips above the bottom of the screen.
meter_at() {
  local id want
  id=$(meter_id) || { E2E_SEEN="no meter; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  E2E_SEEN="meter at x=$GX y=$GY, ${GW}x$GH, bottom $((SCREEN_H - GY - GH)) px above the screen's bottom"
  [[ $1 == left ]] && want=$METER_LEFT || want=$METER_RIGHT_LEFT
  near "$GX" "$want" 1 && near $((SCREEN_H - GY - GH)) "$METER_BOTTOM_GAP" 1
}

# meter_painted OUTLINE FILL PERCENT: a screenshot of the meter shows a bar
# outlined in OUTLINE, filled with FILL from the bottom up to PERCENT of its
# height (within 4 points), and text above and below the bar.
meter_painted() {
  local outline=$1 fill=$2 pct=$3 id file n_out top_text bottom_text o_top o_bottom f_top f_bottom
  id=$(meter_id) || { E2E_SEEN="no meter; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  file="$E2E_TMP/meter-$(now_ms).png"
  shot "$file" || { E2E_SEEN="no screenshot"; return 1; }
  n_out=$(count_colour "$file" "$GX" "$GY" "$GW" "$GH" "$outline")
  # The column through the middle of the bar: outline at the top and the
  # bottom of the bar, the fill from its level down.
  local mid=$((GX + GW / 2))
  read -r o_top o_bottom < <(rows_of_colour "$file" "$mid" "$GY" 1 "$GH" "$outline")
  read -r f_top f_bottom < <(rows_of_colour "$file" "$mid" "$GY" 1 "$GH" "$fill")
  top_text=$(count_dark "$file" "$GX" "$GY" "$GW" 16)
  bottom_text=$(count_dark "$file" "$GX" $((GY + GH - 16)) "$GW" 16)
  local level=-1
  if ((o_top >= 0 && f_top >= 0 && o_bottom > o_top)); then
    level=$(((100 * (o_bottom - f_top) + (o_bottom - o_top) / 2) / (o_bottom - o_top)))
  fi
  E2E_SEEN="$n_out pixels #$outline; outline rows $o_top..$o_bottom, #$fill rows $f_top..$f_bottom in the middle column (level $level %); dark text pixels: $top_text above, $bottom_text below the bar ($file)"
  ((n_out >= 250)) && ((level >= 0)) && near "$level" "$pct" 4 && ((top_text >= 10 && bottom_text >= 10))
}

# window_opacity ID ALPHA: the window asks the compositor for opacity ALPHA
# (0..255); a window without the property is opaque.
window_opacity() {
  local id=$1 raw
  raw=$(xprop -id "$id" _NET_WM_WINDOW_OPACITY 2>/dev/null | awk -F' = ' '/=/ { print $2 }')
  [[ -z "$raw" ]] && raw=4294967295 # no property: opaque
  local alpha=$(((raw * 255 + 2147483647) / 4294967295))
  E2E_SEEN="_NET_WM_WINDOW_OPACITY ${raw} (opacity $alpha of 255)"
  ((alpha == $2))
}

# meter_opacity ALPHA: the meter's opacity.
meter_opacity() {
  local id
  id=$(meter_id) || { E2E_SEEN="no meter; $(windows_summary)"; return 1; }
  window_opacity "$id" "$1"
}

# ------------------------------------------------------------ the messages

message_id() { window_sized "$MSG_W" "$MSG_H"; }
message_shown() { message_id >/dev/null; }
message_gone() { ! message_id >/dev/null; }

# message_centred: the strip stands in the middle of the screen and shows a
# line of text; MSG_TEXT_SPAN is set to the width of the text in pixels.
message_centred_with_text() {
  local id file dark first last
  id=$(message_id) || { E2E_SEEN="no message strip; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  file="$E2E_TMP/message-$(now_ms).png"
  shot "$file" || return 1
  dark=$(count_dark "$file" "$GX" "$GY" "$GW" "$GH")
  read -r first last < <(dark_span "$file" "$GX" "$GY" "$GW" "$GH")
  MSG_TEXT_SPAN=$((last - first + 1))
  E2E_SEEN="strip at x=$GX y=$GY; $dark dark pixels, text columns $first..$last ($file)"
  near $((2 * GX + GW)) "$SCREEN_W" 2 && near $((2 * GY + GH)) "$SCREEN_H" 2 &&
    ((dark >= 100 && first >= 0)) &&
    # a line of text, roughly centred in the strip
    near $((first + last)) "$GW" 60
}


# click_tray BUTTON: a click in the middle of the docked icon.
click_tray() {
  local icon
  icon=$(tray_icon) || { E2E_SEEN="no tray icon to click"; return 1; }
  read -r _ x y w h <<<"$icon"
  move_pointer $((x + w / 2)) $((y + h / 2)) && xdotool click "$1"
}

# ----------------------------------------------------------- checked steps

STEP=""             # the step running now
FIRST_FAILED=""     # the first step of the scenario that failed
SCENARIO_STARTED=0  # when the scenario started, in ms
stamp() { local t=$(($(now_ms) - SCENARIO_STARTED)); printf "  [%d.%01d s]" $((t / 1000)) $((t % 1000 / 100)); }

# expect DESCRIPTION COMMAND...: one checked step of a scenario. What the
# command observed, or what was noted in E2E_SEEN just before, goes with a
# failure into the report.
expect() {
  STEP=$1
  shift
  if "$@"; then
    e2e_note "  ok   $STEP$(stamp)"
    E2E_SEEN=""
    return 0
  fi
  e2e_note "  FAIL $STEP$(stamp)"
  [[ -n "$E2E_SEEN" ]] && e2e_note "       seen: $E2E_SEEN"
  E2E_SEEN=""
  [[ -n "$FIRST_FAILED" ]] || FIRST_FAILED=$STEP
  return 1
}

# check DESCRIPTION COMMAND...: a step whose failure fails the scenario but
# does not stop it, for checks the later steps do not depend on.
check() {
  expect "$@" || true
}

# A message appears within a tick, shows text in the middle of the screen
# and closes after about SECONDS; MSG_TEXT_SPAN holds its text's width.
# With OPACITY, the strip must ask for that opacity.
expect_message_for() {
  local seconds=$1 opacity=${2:-} t0 t1
  expect "a message strip ${MSG_W}x$MSG_H appears within a monitor tick" wait_until 3 message_shown || return 1
  t0=$(now_ms)
  if [[ -n "$opacity" ]]; then
    # shellcheck disable=SC2016  # expanded when the step runs
    expect "the strip is translucent, opacity $opacity" eval 'window_opacity "$(message_id)" "$opacity"' || return 1
  fi
  expect "the strip is centred on the screen and shows a line of text" message_centred_with_text || return 1
  expect "the strip closes by itself" wait_until $((seconds + 3)) message_gone || return 1
  t1=$(now_ms)
  local up=$((t1 - t0)) want=$((seconds * 1000))
  E2E_SEEN="on screen for ${up} ms, set to $seconds s"
  expect "the strip stayed about $seconds s" test "$up" -ge $((want - 700)) -a "$up" -le $((want + 1000))
}

tray_panel_lacks() {
  local panel
  panel=$(tray_panel) || return 1
  E2E_SEEN="$(xwininfo -tree -id "$panel" 2>/dev/null | grep -c '^ *0x') windows in the panel"
  ! xwininfo -tree -id "$panel" 2>/dev/null | awk '{ print $1 }' | grep -qx "$(printf '0x%x' "$1")"
}

# The history file holds a sample taken at or after the time given.
history_sample_since() {
  E2E_SEEN="last lines: $(tail -n 2 "$(history_file)" 2>/dev/null | tr '\n' '|')"
  awk -v since="$1" '!/^#/ && $1 >= since { found = 1 } END { exit !found }' "$(history_file)" 2>/dev/null
}

# A process started here that has not ended (an ended one that is not yet
# reaped is a zombie, which does not count, and its pid given to another
# process since does not either).
pid_running() {
  local state started
  read -r state started < <(proc_stat "$1") || return 1
  [[ -n "$state" && "$state" != Z* && "$started" == "${E2E_STARTED[$1]:-$started}" ]]
}

# On the X tray protocol Qt opens the offered menu itself on a right press
# and reports the click too: one menu must open, not two.
program_popup_count() {
  local id top n=0
  top=$(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }')
  for id in $(xdotool search --onlyvisible --pid "${E2E_APP_PID:-0}" 2>/dev/null); do
    grep -qx "$(printf '0x%x' "$id")" <<<"$top" || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    window_type "$id" | grep -qx TOOLTIP || n=$((n + 1))
  done
  echo "$n"
}

one_popup_menu() {
  local n
  n=$(program_popup_count)
  E2E_SEEN="$n popup menus of the program on screen"
  ((n == 1))
}
