# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand, and read these variables, when they run
# Scenarios of the options beyond the design: the level in the tray icon, on
# the X tray and as a StatusNotifierItem, and the critical action with a
# mocked logind. Sourced by run_scenario.sh after lib.sh and upower.sh; the
# buses and services started here end with the scenario.

E2E_EXTRA_PIDS=()

extras_stop() {
  local i
  for ((i = ${#E2E_EXTRA_PIDS[@]} - 1; i >= 0; i--)); do
    e2e_stop_pid "${E2E_EXTRA_PIDS[i]}"
  done
  E2E_EXTRA_PIDS=()
}

# settings_write_extras KEY=VALUE...: a section [Extras] after what
# settings_write wrote.
settings_write_extras() {
  local kv
  {
    echo "[Extras]"
    for kv in "$@"; do echo "$kv"; done
  } >>"$E2E_CONFIG"
}

# ------------------------------------------------- the level on the X tray

# The level icon's colours (state/level_icon.cpp).
LEVEL_GREEN=28A03C LEVEL_ORANGE=E69600 LEVEL_RED=D21E1E LEVEL_MAINS=3C82E6

# tray_fill_rows COLOUR: how many rows of the docked icon hold the fill
# colour, in TRAY_ROWS; fails when none does.
tray_fill_rows() {
  local icon file="$E2E_TMP/tray.png" first last
  icon=$(tray_icon) || return 1
  read -r _ x y w h <<<"$icon"
  shot "$file" || return 1
  read -r first last < <(rows_of_colour "$file" "$x" "$y" "$w" "$h" "$1")
  TRAY_ROWS=$((first < 0 ? 0 : last - first + 1))
  E2E_SEEN="$TRAY_ROWS rows of $1 in the icon ${w}x$h"
  ((TRAY_ROWS > 0))
}

# tray_fill_rows_between COLOUR LEAST MOST
tray_fill_rows_between() { tray_fill_rows "$1" && ((TRAY_ROWS >= $2 && TRAY_ROWS <= $3)); }

# level_launch NAME: the program on battery at 80 % with the level in its
# tray icon, its files under NAME.
level_launch() {
  app_prepare "$1"
  unplug 80
  settings_write
  settings_write_extras TrayLevel=1
  app_launch
}

scenario_tray_level_xembed() {
  level_launch tray_level
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "on battery at 80 % the icon has a green fill" wait_until 4 tray_fill_rows "$LEVEL_GREEN" || return 1
  local high=$TRAY_ROWS
  check "the fill is most of the icon's height" eval '((high >= 8))'
  unplug 40
  expect "at 40 % the fill drops to about half" wait_until 4 tray_fill_rows_between "$LEVEL_GREEN" \
    $((high / 2 - 1)) $((high * 6 / 10)) || return 1
  unplug 5
  expect "at 5 % a red row at the bottom" wait_until 4 tray_fill_rows_between "$LEVEL_RED" 1 2 || return 1
  plug_in 5
  expect "on mains the fill turns blue" wait_until 4 tray_fill_rows "$LEVEL_MAINS"
}

# ------------------------------------------ the level as a StatusNotifierItem

E2E_SNI_STATE=""
E2E_SNI_BUS=""

# sni_state EXPRESSION: a Python expression over `s`, the watcher's state, is true.
sni_state() {
  E2E_SEEN=$(cat "$E2E_SNI_STATE" 2>/dev/null)
  "$E2E_PYTHON" -c "import json,sys; s=json.load(open(sys.argv[1])); sys.exit(0 if ($1) else 1)" \
    "$E2E_SNI_STATE" 2>/dev/null
}

# sni_value EXPRESSION: prints it.
sni_value() {
  "$E2E_PYTHON" -c "import json,sys; s=json.load(open(sys.argv[1])); print($1)" "$E2E_SNI_STATE" 2>/dev/null
}

# The fill's pixels in the item's 22-pixel picture.
SNI_FILL='sum(p["colours"].get("%s", 0) for p in s["pixmaps"] if p["width"] == 22)'

# sni_caught_up: the watcher has handled every signal that reached the bus
# before this call to it, whose answer comes only after those.
sni_caught_up() {
  "$E2E_PYTHON" -c 'import dbus,sys; b=dbus.bus.BusConnection(sys.argv[1]);
b.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher").Get("org.kde.StatusNotifierWatcher",
  "ProtocolVersion", dbus_interface="org.freedesktop.DBus.Properties")' "$E2E_SNI_BUS" 2>/dev/null
}

watcher_owns_name() {
  "$E2E_PYTHON" -c 'import dbus,sys; b=dbus.bus.BusConnection(sys.argv[1]);
sys.exit(0 if b.name_has_owner("org.kde.StatusNotifierWatcher") else 1)' "$1" 2>/dev/null
}

# sni_start EXTRAS...: a program on battery at 80 % with the given options
# of [Extras], its tray icon a StatusNotifierItem on a private session bus
# with the suite's watcher; E2E_SNI_ENV holds more of its environment.
E2E_SNI_ENV=()
sni_start() {
  app_prepare tray_level_sni
  unplug 80
  settings_write
  settings_write_extras "$@"
  expect "a private session bus" private_bus_start "$E2E_APP_DIR/session" || return 1
  E2E_EXTRA_PIDS+=("$E2E_BUS_PID")
  local bus=$E2E_BUS_ADDRESS
  E2E_SNI_BUS=$bus
  E2E_SNI_STATE="$E2E_APP_DIR/sni.json"
  e2e_start_bg "$E2E_APP_DIR/watcher.log" "$E2E_PYTHON" "$E2E_HERE/sni_watcher.py" "$bus" "$E2E_SNI_STATE"
  E2E_EXTRA_PIDS+=("$E2E_LAST_PID")
  expect "a StatusNotifierItem watcher with a host on it" wait_until 10 watcher_owns_name "$bus" || return 1
  app_launch DBUS_SESSION_BUS_ADDRESS="$bus" "${E2E_SNI_ENV[@]}"
  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_state 's["items"] == 1'
}

sni_level_scenario() {
  sni_start TrayLevel=1 || return 1
  # The item shows in the first tick, with the designed picture and tip,
  # and the level's pair comes in the same tick; the watcher reads the
  # item's tip after each signal: the counting starts from the level once it
  # shows and the watcher has handled all that the tick sent.
  expect "its picture becomes the level, its tip the status" wait_until 4 \
    sni_state 's["NewIcon"] >= 1 and s["tooltip"] == "Ampelle: 80% on battery, 4:00 left, 10 W|"' || return 1
  expect "the watcher has handled all that was sent so far" sni_caught_up || return 1
  local icons tips fill
  icons=$(sni_value 's["NewIcon"]') tips=$(sni_value 's["NewToolTip"]')
  fill=$(sni_value "${SNI_FILL//%s/$LEVEL_GREEN}")
  check "the 22-pixel IconPixmap has a green fill" eval '((fill > 0))'
  expect "three ticks at the same level send nothing" holds_for 6 \
    sni_state "s['NewIcon'] == $icons and s['NewToolTip'] == $tips" || return 1

  unplug 50
  expect "at 50 % one NewIcon and one NewToolTip" wait_until 4 \
    sni_state "s['NewIcon'] == $icons + 1 and s['NewToolTip'] == $tips + 1" || return 1
  check "the tip follows" sni_state 's["tooltip"] == "Ampelle: 50% on battery, 2:30 left, 10 W|"'
  local lower
  lower=$(sni_value "${SNI_FILL//%s/$LEVEL_GREEN}")
  check "the IconPixmap's fill shrinks" eval '((lower > 0 && lower < fill))'
  expect "and nothing more while it stays" holds_for 5 \
    sni_state "s['NewIcon'] == $icons + 1 and s['NewToolTip'] == $tips + 1" || return 1

  plug_in 50
  expect "on mains one more of each, the fill blue" wait_until 4 \
    sni_state "s['NewIcon'] == $icons + 2 and s['NewToolTip'] == $tips + 2 and s['tooltip'] == 'Ampelle: 50%, charging, 2:30 until charged|'
      and ${SNI_FILL//%s/$LEVEL_MAINS} > 0"
}

scenario_tray_level_sni() {
  sni_level_scenario
  local status=$?
  extras_stop
  return $status
}

# With the option off the item keeps the designed picture and tip, whatever
# the battery does.
sni_designed_scenario() {
  sni_start TrayLevel=0 || return 1
  expect "its tip is the designed one" wait_until 4 sni_state 's["tooltip"] == "Ampelle|"' || return 1
  # The item shows in the first tick, and whatever it sends as it shows
  # comes in the same tick.
  expect "the watcher has handled all that was sent so far" sni_caught_up || return 1
  local icons tips
  icons=$(sni_value 's["NewIcon"]') tips=$(sni_value 's["NewToolTip"]')
  unplug 50
  expect "the battery at 50 % changes nothing in the tray" holds_for 5 \
    sni_state "s['NewIcon'] == $icons and s['NewToolTip'] == $tips and s['tooltip'] == 'Ampelle|'"
}

scenario_tray_designed_sni() {
  sni_designed_scenario
  local status=$?
  extras_stop
  return $status
}

# ------------------------------------------------ the critical action

E2E_LOGIND_BUS=""

# logind_calls: the methods the mocked logind's manager was called with, one a line.
logind_calls() {
  "$E2E_PYTHON" - "$E2E_LOGIND_BUS" <<'PY'
import sys
import dbus
bus = dbus.bus.BusConnection(sys.argv[1])
manager = bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
for _, method, args in manager.GetCalls(dbus_interface="org.freedesktop.DBus.Mock"):
    print(method, *[str(bool(a)) if isinstance(a, dbus.Boolean) else str(a) for a in args])
PY
}

# logind_called_times METHOD COUNT
logind_called_times() {
  local n
  n=$(logind_calls | grep -c "^$1 ")
  E2E_SEEN="$n calls of $1; all calls: $(logind_calls | tr '\n' ';')"
  ((n == $2))
}

logind_owned() {
  "$E2E_PYTHON" -c 'import dbus,sys; b=dbus.bus.BusConnection(sys.argv[1]);
sys.exit(0 if b.name_has_owner("org.freedesktop.login1") else 1)' "$E2E_LOGIND_BUS" 2>/dev/null
}

# The countdown's urgent strip (notify/frmMsg.cpp): as wide as a message
# strip, taller.
COUNTDOWN_W=647 COUNTDOWN_H=140
countdown_id() { window_sized "$COUNTDOWN_W" "$COUNTDOWN_H"; }
countdown_shown() { countdown_id >/dev/null; }
countdown_gone() { ! countdown_id >/dev/null; }

# logind_untouched: the mocked logind was asked nothing at all about sleep
# or power, neither whether it would allow it nor to do it.
logind_untouched() {
  local calls
  calls=$(logind_calls | grep -E '^(Can|Suspend|Hibernate|HybridSleep|PowerOff)' | tr '\n' ';')
  E2E_SEEN="calls: ${calls:-none}"
  [[ -z "$calls" ]]
}

# app_said TEXT: the program's standard error holds a line with TEXT.
app_said() {
  E2E_SEEN="$(grep -F 'critical' "$E2E_APP_LOG" 2>/dev/null | tr '\n' ';')"
  grep -qF -- "$1" "$E2E_APP_LOG" 2>/dev/null
}

# critical_start DELAY [PERCENT [LOGIND_PARAMETERS [SETTING=VALUE...]]]: a
# program on battery at PERCENT (20 unless told) that suspends at 5 % after
# DELAY seconds, with logind mocked on its system bus, the template given
# LOGIND_PARAMETERS (JSON) where set, and the settings given.
critical_start() {
  local delay=$1 percent=${2:-20} parameters=${3:-}
  shift $(($# < 3 ? $# : 3))
  app_prepare critical
  unplug "$percent"
  settings_write "$@"
  settings_write_extras CriticalAction=suspend CriticalLevel=5 CriticalDelay="$delay"
  expect "a private system bus" private_bus_start "$E2E_APP_DIR/system" || return 1
  E2E_EXTRA_PIDS+=("$E2E_BUS_PID")
  E2E_LOGIND_BUS=$E2E_BUS_ADDRESS
  e2e_start_bg "$E2E_APP_DIR/logind.log" env DBUS_SYSTEM_BUS_ADDRESS="$E2E_LOGIND_BUS" \
    DBUS_SESSION_BUS_ADDRESS="$E2E_LOGIND_BUS" "$E2E_PYTHON" -m dbusmock --system --template logind \
    ${parameters:+--parameters "$parameters"}
  E2E_EXTRA_PIDS+=("$E2E_LAST_PID")
  expect "logind mocked on it" wait_until 10 logind_owned || return 1
  app_launch DBUS_SYSTEM_BUS_ADDRESS="$E2E_LOGIND_BUS"
  expect "the tray icon is docked" wait_until 6 tray_icon_docked
}

critical_suspend_scenario() {
  critical_start 3 || return 1
  expect "no call while above the level" holds_for 2 logind_called_times Suspend 0 || return 1
  unplug 5
  expect "two ticks at 5 %, and an opaque strip ${COUNTDOWN_W}x$COUNTDOWN_H counts down" wait_until 5 countdown_shown ||
    return 1
  check "the strip is opaque" eval 'window_opacity "$(countdown_id)" 255'
  expect "it stays up for the countdown, without a call" holds_for 2 eval 'countdown_shown && logind_called_times Suspend 0' ||
    return 1
  expect "then logind gets one Suspend, not interactive" wait_until 4 eval 'logind_calls | grep -qx "Suspend False"' ||
    return 1
  expect "the strip goes" wait_until 3 countdown_gone || return 1
  check "standard error tells the request and its end" eval 'app_said "the critical action suspend is asked of the system" &&
    app_said "the critical action suspend went through"'
  unplug 3
  expect "lower still on battery: no second call" holds_for 6 logind_called_times Suspend 1
}

scenario_critical_suspend_once() {
  critical_suspend_scenario
  local status=$?
  extras_stop
  return $status
}

critical_cancel_scenario() {
  critical_start 4 || return 1
  unplug 5
  expect "at 5 % a strip counts down" wait_until 5 countdown_shown || return 1
  plug_in 5
  expect "the charger plugged in, the strip goes" wait_until 3 countdown_gone || return 1
  expect "and logind never gets a Suspend" holds_for 6 logind_called_times Suspend 0
}

scenario_critical_cancelled_by_mains() {
  critical_cancel_scenario
  local status=$?
  extras_stop
  return $status
}

# One reading of 0 % for a single tick on a battery at 60 %: the low-battery
# warning shows that the program read it; no countdown, no question to
# logind, no Suspend.
critical_glitch_scenario() {
  critical_start 3 60 "" DisplayCritical=1 || return 1
  expect "nothing asked of logind at 60 %" holds_for 2 logind_untouched || return 1
  unplug 0
  expect "a tick reads the glitch: the low-battery warning" wait_until 3 message_shown || return 1
  unplug 60
  expect "back at 60 %: no countdown and nothing asked of logind" holds_for 8 eval 'countdown_gone && logind_untouched'
}

scenario_critical_glitch_no_suspend() {
  critical_glitch_scenario
  local status=$?
  extras_stop
  return $status
}

# The Debug test percentage 3 on a battery at 60 %: the countdown runs,
# marked as a test, and logind is never asked.
critical_debug_scenario() {
  critical_start 3 60 || return 1
  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  # The sixth item, "Debug - Set Percentage".
  xdotool key --delay 80 Down Down Down Down Down Return
  expect "\"Debug - Set Percentage\" opens its input box" wait_until 3 window_named_shown "Debug Percentage" || return 1
  xdotool key --delay 60 ctrl+a 3 Return
  expect "the answer closes it" wait_until 3 eval '! window_named_shown "Debug Percentage"' || return 1
  expect "a countdown strip, marked as a test" wait_until 4 eval 'countdown_shown && app_said "Debug test percentage at 3 %"' ||
    return 1
  expect "its end: the test is over, nothing done" wait_until 6 app_said "the test is over; nothing was done" || return 1
  expect "and logind was never asked" holds_for 4 logind_untouched
}

scenario_critical_debug_percentage_no_suspend() {
  critical_debug_scenario
  local status=$?
  extras_stop
  return $status
}

# A click on the countdown's strip stops it for this discharge.
critical_click_scenario() {
  critical_start 5 || return 1
  unplug 5
  expect "at 5 % a strip counts down" wait_until 5 countdown_shown || return 1
  local id
  id=$(countdown_id)
  geometry "$id" || return 1
  move_pointer $((GX + GW / 2)) $((GY + GH / 2)) && xdotool click 1
  expect "a click takes it down, and a message strip says it is cancelled" wait_until 3 eval 'countdown_gone && message_shown' ||
    return 1
  check "standard error says so" app_said "cancelled by the user for this discharge"
  unplug 4
  expect "logind never gets a Suspend, lower still" holds_for 9 eval 'logind_called_times Suspend 0 && countdown_gone'
}

scenario_critical_cancelled_by_click() {
  critical_click_scenario
  local status=$?
  extras_stop
  return $status
}

# logind needs authorisation for a suspend: told at once, no countdown.
critical_refusal_scenario() {
  critical_start 30 20 '{"CanSuspend": "challenge"}' || return 1
  unplug 5
  expect "the refusal is told at once in a message strip" wait_until 5 message_shown || return 1
  expect "with a line on standard error" app_said 'suspend failed: the system does not allow it (logind answers "challenge")' ||
    return 1
  expect "no countdown, and no Suspend" holds_for 6 eval 'countdown_gone && logind_called_times Suspend 0'
}

scenario_critical_refusal_told_at_once() {
  critical_refusal_scenario
  local status=$?
  extras_stop
  return $status
}

# Levels no battery has, on battery for several ticks: no countdown, nothing
# asked of logind.
critical_impossible_scenario() {
  critical_start 3 || return 1
  local level
  for level in -5 255; do
    unplug "$level"
    expect "a capacity of $level: no countdown, nothing asked of logind" holds_for 6 \
      eval 'countdown_gone && logind_untouched' || return 1
  done
}

scenario_critical_impossible_levels() {
  critical_impossible_scenario
  local status=$?
  extras_stop
  return $status
}

# The battery's folder vanishes during the countdown: the level is unknown
# at its end, and the action is dropped with a strip that says so.
critical_gone_scenario() {
  critical_start 4 || return 1
  unplug 5
  expect "at 5 % a strip counts down" wait_until 5 countdown_shown || return 1
  rm -rf "$E2E_POWER/BAT0"
  expect "the battery gone: the countdown ends in a message strip" wait_until 6 eval 'countdown_gone && message_shown' ||
    return 1
  check "standard error says why" eval 'app_said "ended: the battery level cannot be read" ||
    app_said "ended: the power source cannot be read"'
  expect "and logind never gets a Suspend" holds_for 6 logind_called_times Suspend 0
}

scenario_critical_dropped_when_the_battery_goes() {
  critical_gone_scenario
  local status=$?
  extras_stop
  return $status
}

# The tray menu's first item while the countdown runs stops it for this
# discharge; the item leaves the menu with it.
critical_menu_scenario() {
  critical_start 6 || return 1
  unplug 5
  expect "at 5 % a strip counts down" wait_until 5 countdown_shown || return 1
  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  xdotool key --delay 80 Down Return
  expect "its first item takes the strip down, and a message strip says it is cancelled" \
    wait_until 3 eval 'countdown_gone && message_shown' || return 1
  check "standard error says so" app_said "cancelled by the user for this discharge"
  expect "logind never gets a Suspend" holds_for 9 eval 'logind_called_times Suspend 0 && countdown_gone'
}

scenario_critical_cancelled_by_menu() {
  critical_menu_scenario
  local status=$?
  extras_stop
  return $status
}
