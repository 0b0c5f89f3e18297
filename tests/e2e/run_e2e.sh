#!/usr/bin/env bash
# shellcheck disable=SC2016  # steps run through eval expand when they run
# End-to-end scenarios: the real ampelle on its own X server, with a system
# tray host, a power-supply folder that the scenarios change while the
# program runs, and a settings file of its own. What is checked is what a
# user sees: windows, where they stand, their size, their pixels.
#
#   run_e2e.sh PATH_TO_AMPELLE [SCENARIO...]
#
# Each scenario starts a fresh program with a fresh power folder and
# settings, prints PASS or FAIL, and the run ends with "N passed, M failed".
# E2E_KEEP=1 keeps the scratch folder (logs, screenshots) for a look.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/upower.sh
source "$here/upower.sh"
# shellcheck source=tests/e2e/desktop.sh
source "$here/desktop.sh"
# shellcheck source=tests/e2e/wayland.sh
source "$here/wayland.sh"
# shellcheck source=tests/e2e/layer_shell.sh
source "$here/layer_shell.sh"
# shellcheck source=tests/e2e/extras.sh
source "$here/extras.sh"
# shellcheck source=tests/e2e/graph_place.sh
source "$here/graph_place.sh"
# shellcheck source=tests/e2e/tray_sizes.sh
source "$here/tray_sizes.sh"
# shellcheck source=tests/e2e/guard.sh
source "$here/guard.sh"

AMPELLE=${1:?usage: run_e2e.sh PATH_TO_AMPELLE [SCENARIO...]}
shift
[[ -x "$AMPELLE" ]] || { echo "run_e2e.sh: not an executable: $AMPELLE" >&2; exit 2; }
AMPELLE=$(cd "$(dirname "$AMPELLE")" && pwd)/$(basename "$AMPELLE")

STEP=""
FIRST_FAILED=""
SCENARIO_STARTED=0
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
    expect "the strip is translucent, opacity $opacity" eval 'window_opacity "$(message_id)" "$opacity"' || return 1
  fi
  expect "the strip is centred on the screen and shows a line of text" message_centred_with_text || return 1
  expect "the strip closes by itself" wait_until $((seconds + 3)) message_gone || return 1
  t1=$(now_ms)
  local up=$((t1 - t0)) want=$((seconds * 1000))
  E2E_SEEN="on screen for ${up} ms, set to $seconds s"
  expect "the strip stayed about $seconds s" test "$up" -ge $((want - 700)) -a "$up" -le $((want + 1000))
}

# ---------------------------------------------------------------- scenarios

scenario_startup_on_battery() {
  app_prepare startup
  unplug 80
  app_launch
  expect "the splash appears, ${SPLASH_W}x$SPLASH_H" wait_until 5 window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  local t0 id
  t0=$(now_ms)
  id=$(window_sized "$SPLASH_W" "$SPLASH_H")
  geometry "$id"
  E2E_SEEN="splash at x=$GX y=$GY"
  expect "the splash is centred" eval 'near $((2 * GX + GW)) $SCREEN_W 1 && near $((2 * GY + GH)) $SCREEN_H 1' || return 1
  expect "no tray icon while the splash is up" tray_icon_absent || return 1
  expect "  (the splash was still up)" window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  expect "the splash goes away" wait_until 5 window_sized_gone "$SPLASH_W" "$SPLASH_H" || return 1
  local up=$(($(now_ms) - t0))
  E2E_SEEN="splash on screen for $up ms"
  expect "the splash stayed about two seconds" test "$up" -ge 1300 -a "$up" -le 3200 || return 1
  expect "the tray icon is docked in the tray host" wait_until 3 tray_icon_docked || return 1
  expect "the meter appears, ${METER_W}x$METER_H" wait_until 3 meter_shown || return 1
  expect "the meter stands at the left edge, 1000 twips above the bottom" meter_at left || return 1
  expect "red outline, green fill four fifths up, texts above and below" \
    wait_until 3 meter_painted ff0000 00ff00 80 || return 1
  expect "the meter asks for opacity 51 (80 % left)" meter_opacity 51
}

scenario_power_switch_messages() {
  app_prepare switch
  plug_in 60
  settings_write DisplaySwitch=1 DisplayDuration=3
  app_launch
  # The icon comes with the first tick, which would announce a change.
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "no announcement without a change" message_gone || return 1

  unplug 60
  # The default 50 % message transparency gives opacity 129.
  expect_message_for 3 129 || return 1
  local battery_span=$MSG_TEXT_SPAN
  expect "drain colours after unplugging: outline #ff0000" wait_until 3 meter_painted ff0000 00ff00 60 || return 1

  plug_in 60
  expect_message_for 3 || return 1
  E2E_SEEN="text widths: $battery_span px, then $MSG_TEXT_SPAN px"
  expect "a different, shorter text than before" test "$MSG_TEXT_SPAN" -lt $((battery_span - 20)) || return 1
  expect "charge colours: outline #404000, green fill at 60 %" wait_until 3 meter_painted 404000 00ff00 60 || return 1
  expect "the meter asks for opacity 50 while charging" meter_opacity 50
}

scenario_full_battery_hides_meter() {
  app_prepare full
  unplug 99
  settings_write DisplaySwitch=1 DisplayDuration=2
  app_launch
  expect "the meter appears on battery at 99 %" wait_until 6 meter_shown || return 1
  power_set 1 100 Full
  expect "the meter disappears when plugged in with the battery full" wait_until 3 meter_hidden || return 1
  expect_message_for 2 || return 1
  local mains_span=$MSG_TEXT_SPAN
  expect "the meter stays away while the battery is full" holds_for 4.5 meter_hidden || return 1
  unplug 99
  expect_message_for 2 || return 1
  E2E_SEEN="text widths: $mains_span px on mains, then $MSG_TEXT_SPAN px on battery"
  expect "the mains message is a different, shorter text than the battery one" \
    test "$mains_span" -lt $((MSG_TEXT_SPAN - 10)) || return 1
  expect "the meter is back on battery" meter_shown || return 1
  expect "in the drain colours" wait_until 3 meter_painted ff0000 00ff00 99
}

# A laptop that stops charging at 80 % to spare its battery: at that limit
# the battery counts as full, so the meter goes and the switch is announced
# as to mains, not as charging; below it, it charges as ever.
scenario_charge_limit_counts_as_full() {
  app_prepare limit
  unplug 80
  settings_write DisplaySwitch=1 DisplayDuration=2
  app_launch
  expect "the meter appears on battery at 80 %" wait_until 6 meter_shown || return 1
  power_write "$E2E_POWER/BAT0/charge_control_end_threshold" 80
  power_write "$E2E_POWER/BAT0/power_now" 0
  power_set 1 80 "Not charging"
  expect "plugged in, held at its 80 % limit: the meter goes as for a full battery" wait_until 3 meter_hidden || return 1
  expect_message_for 2 || return 1
  local limit_span=$MSG_TEXT_SPAN
  expect "the meter stays away while the battery is held" holds_for 4.5 meter_hidden || return 1

  unplug 80
  expect_message_for 2 || return 1
  power_write "$E2E_POWER/BAT0/charge_control_end_threshold" 90
  power_set 1 80 Charging
  expect_message_for 2 || return 1
  E2E_SEEN="text widths: $limit_span px at the limit, $MSG_TEXT_SPAN px charging below it"
  expect "at the limit the mains message, longer than the charging one" \
    test "$limit_span" -gt $((MSG_TEXT_SPAN + 10)) || return 1
  expect "charging below a raised limit: the charge colours" wait_until 3 meter_painted 404000 00ff00 80
}

# status_time_is known|unknown: the status window's third line shows a time
# left (a few characters) or says that it cannot tell (a long sentence).
status_time_is() {
  local id file first last
  id=$(window_named "Laptop Power") || { E2E_SEEN="no status window; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  file="$E2E_TMP/status-$(now_ms).png"
  shot "$file" || return 1
  read -r first last < <(dark_span "$file" $((GX + 8)) $((GY + 56)) 257 17)
  E2E_SEEN="third status line's text from column $first to $last ($file)"
  ((first >= 0)) || return 1
  if [[ $1 == known ]]; then ((last - first < 60)); else ((last - first > 150)); fi
}

# history_draws AC: the draws of the history file's samples with that AC
# status, one a line.
history_draws() {
  awk -v ac="$1" '!/^#/ && $3 == ac { print $4 }' "$(history_file)" 2>/dev/null
}

# Many batteries read a draw of 0 for their first seconds off the mains.
# That is no draw: the time left comes once a draw is read, and the history
# holds no 0 W for those seconds.
scenario_draw_starts_at_zero() {
  app_prepare zero_draw
  plug_in 50
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 1
  expect "a click on the icon shows the status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "charging, it cannot tell the time left" wait_until 3 status_time_is unknown || return 1

  power_write "$E2E_POWER/BAT0/power_now" 0
  unplug 50
  expect "unplugged: the meter in the drain colours" wait_until 3 meter_painted ff0000 00ff00 50 || return 1
  # Five ticks or more of it.
  expect "while the battery reads no draw, no time left" holds_for 10.5 status_time_is unknown || return 1
  power_write "$E2E_POWER/BAT0/power_now" 10000000
  local t0=$(now_ms)
  expect "a steady 10 W: a time left within a minute" wait_until 60 status_time_is known || return 1
  E2E_SEEN="shown after $(($(now_ms) - t0)) ms"
  e2e_note "       ($E2E_SEEN)"

  kill -TERM "$E2E_APP_PID"
  expect "the program ends on SIGTERM" wait_until 5 app_ended || return 1
  local draws
  draws=$(history_draws 0 | tr '\n' ' ')
  E2E_SEEN="draws on battery in the history: $draws"
  expect "the history has the battery sample of the switch" test -n "$draws" || return 1
  expect "with no draw of 0 W in it" eval '! history_draws 0 | grep -qx "0.0"'
}

scenario_pointer_fading() {
  app_prepare fading
  unplug 80
  settings_write FadeMeter=1
  app_launch
  expect "the meter appears" wait_until 6 meter_shown || return 1
  local id
  id=$(meter_id)
  geometry "$id"
  move_pointer $((GX + GW / 2)) $((GY + GH / 2))
  xdotool mousemove_relative --sync 1 1
  expect "the meter hides when the pointer touches it" wait_until 2 meter_hidden || return 1
  expect "and stays hidden while the pointer stays on its spot" holds_for 6.5 meter_hidden || return 1
  park_pointer
  local t0
  t0=$(now_ms)
  expect "it comes back once the pointer has left" wait_until 12 meter_shown || return 1
  E2E_SEEN="back after $(($(now_ms) - t0)) ms"
  e2e_note "       ($E2E_SEEN)"
  expect "back at the left edge" meter_at left || return 1
  expect "faded in to the drain opacity 51" wait_until 3 meter_opacity 51
}

scenario_pointer_side_switch() {
  app_prepare sides
  unplug 80
  settings_write FadeMeter=0
  app_launch
  expect "the meter appears at the left edge" wait_until 6 meter_at left || return 1
  local id
  id=$(meter_id)
  geometry "$id"
  move_pointer $((GX + GW / 2)) $((GY + GH / 2))
  xdotool mousemove_relative --sync 1 1
  expect "the meter jumps to the right edge when the pointer touches it" wait_until 2 meter_at right || return 1
  expect "and stays there" holds_for 2.5 meter_at right || return 1
  id=$(meter_id)
  geometry "$id"
  move_pointer $((GX + GW / 2)) $((GY + GH / 2))
  xdotool mousemove_relative --sync 1 1
  expect "touched at the right edge, it jumps back to the left" wait_until 2 meter_at left
}

# The three status lines of the status window: text in each of the bands
# where the lines stand (tops 120, 480, 840 twips; 255 twips high).
status_lines_shown() {
  local id file n1 n2 n3
  id=$(window_named "Laptop Power") || { E2E_SEEN="no status window; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  file="$E2E_TMP/status-$(now_ms).png"
  shot "$file" || return 1
  n1=$(count_dark "$file" $((GX + 8)) $((GY + 8)) 257 17)
  n2=$(count_dark "$file" $((GX + 8)) $((GY + 32)) 257 17)
  n3=$(count_dark "$file" $((GX + 8)) $((GY + 56)) 257 17)
  E2E_SEEN="status window ${GW}x$GH at x=$GX y=$GY; dark pixels per line: $n1 $n2 $n3 ($file)"
  ((n1 >= 20 && n2 >= 20 && n3 >= 20))
}

# The status window stands where it was designed: 4380 × 2775 twips at
# 9030, 3645, not centred.
status_window_placed() {
  local id
  id=$(window_named "Laptop Power") || return 1
  geometry "$id" || return 1
  E2E_SEEN="status window ${GW}x$GH at x=$GX y=$GY"
  ((GW == 292 && GH == 185)) && near "$GX" 602 1 && near "$GY" 243 1
}


window_exists() { xwininfo -id "$1" >/dev/null 2>&1; }
tray_panel_lacks() {
  local panel
  panel=$(tray_panel) || return 1
  E2E_SEEN="$(xwininfo -tree -id "$panel" 2>/dev/null | grep -c '^ *0x') windows in the panel"
  ! xwininfo -tree -id "$panel" 2>/dev/null | awk '{ print $1 }' | grep -qx "$(printf '0x%x' "$1")"
}

scenario_tray_menu() {
  app_prepare tray
  unplug 80
  local started
  started=$(date +%s)
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 1
  expect "a click on the icon shows the status window \"Laptop Power\"" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "with its three status lines" wait_until 3 status_lines_shown || return 1
  check "292x185 at its designed place (602, 243), not centred" status_window_placed

  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  # Settings, About, Show Line Graph: the third item.
  xdotool key --delay 80 Down Down Down Return
  expect "the menu closes on choosing \"Show Line Graph\"" wait_until 3 popup_menu_gone || return 1
  expect "ShowGraph=1 is stored" wait_until 3 setting_is ShowGraph 1 || return 1

  local icon_id
  icon_id=$(tray_icon | awk '{ print $1 }')
  click_tray 3
  expect "the menu opens again" wait_until 3 popup_menu_shown || return 1
  xdotool key x
  expect "\"Exit\" ends the program" wait_until 3 app_ended || return 1
  expect "and its icon leaves the tray" wait_until 3 tray_panel_lacks "$icon_id" || return 1
  expect "and it ends cleanly, with exit status 0" app_exit_status
  expect "and the history of the run is in its file" history_sample_since "$started"
  expect "and its one-instance lock and socket are gone" guard_gone
}

# The options as stored, one key a line in order, whatever else the file
# holds (the graph window keeps its place in a section of its own).
stored_options() {
  awk '/^\[/ { options = ($0 == "[Options]"); next } options && NF' "$1" | sort
}

# SIGTERM, SIGINT and SIGHUP end the program as Exit does: the icon leaves
# the tray, the status is 0, the stored options are left as they were, and
# the history kept in memory reaches its file.
scenario_signals() {
  local sig icon_id started
  for sig in TERM INT HUP; do
    app_prepare "signal_$sig"
    settings_write "ShowGraph=1" "BatteryFull=95"
    stored_options "$E2E_CONFIG" >"$E2E_APP_DIR/options.before"
    unplug 80
    started=$(date +%s)
    app_launch
    expect "SIG$sig: the tray icon is docked" wait_until 6 tray_icon_docked || return 1
    icon_id=$(tray_icon | awk '{ print $1 }')
    kill "-$sig" "$E2E_APP_PID"
    expect "SIG$sig ends the program" wait_until 3 app_ended || return 1
    expect "and its icon leaves the tray" wait_until 3 tray_panel_lacks "$icon_id" || return 1
    expect "and it ends cleanly, with exit status 0" app_exit_status
    E2E_SEEN="$(stored_options "$E2E_CONFIG" | tr '\n' ' ')"
    expect "and the stored options are unchanged" eval \
      'stored_options "$E2E_CONFIG" | cmp -s - "$E2E_APP_DIR/options.before"'
    expect "and the history of the run is in its file" history_sample_since "$started"
    expect "and its one-instance lock and socket are gone" guard_gone
    app_stop
  done
}

# A second X server, for the scenarios that need two displays or one to
# lose: its display in E2E_OTHER_DISPLAY, its server's pid in E2E_OTHER_XVFB.
start_other_display() {
  local numfile="$E2E_APP_DIR/other-display"
  : >"$numfile"
  e2e_start_bg "$E2E_APP_DIR/other-xvfb.log" Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" \
    -dpi 96 -nolisten tcp -noreset 3>"$numfile"
  E2E_OTHER_XVFB=$E2E_LAST_PID
  if ! wait_until 15 grep -q '^[0-9][0-9]*$' "$numfile"; then
    E2E_SEEN="$(cat "$E2E_APP_DIR/other-xvfb.log")"
    return 1
  fi
  E2E_OTHER_DISPLAY=":$(cat "$numfile")"
}

# The X server going away under the program: Qt says that the connection
# broke and ends the program at once (status 1). The history of the run
# reaches its file all the same, and the one-instance guard goes with it.
scenario_x_server_lost() {
  app_prepare x_server_lost
  unplug 80
  expect "a second X server starts" start_other_display || return 1
  local started status
  started=$(date +%s)
  app_launch DISPLAY="$E2E_OTHER_DISPLAY"
  expect "the meter shows on it" wait_until 6 eval 'DISPLAY=$E2E_OTHER_DISPLAY meter_shown' || return 1
  expect "the guard is held" eval '! guard_gone' || return 1
  expect "no sample of this run is in the history file yet" eval '! history_sample_since "$started"' || return 1
  kill -KILL "$E2E_OTHER_XVFB"
  wait "$E2E_OTHER_XVFB" 2>/dev/null
  # A server killed so leaves its socket and lock behind; a later server
  # that binds its own sockets (weston's XWayland) would find them taken.
  rm -f "/tmp/.X11-unix/X${E2E_OTHER_DISPLAY#:}" "/tmp/.X${E2E_OTHER_DISPLAY#:}-lock"
  expect "the X server gone, the program ends" wait_until 5 app_ended || return 1
  wait "$E2E_APP_PID" 2>/dev/null
  status=$?
  E2E_SEEN="exit status $status"
  expect "with Qt's exit status 1" test "$status" -eq 1
  E2E_SEEN="$(cat "$E2E_APP_LOG")"
  expect "after Qt's word on the broken connection" grep -q "The X11 connection broke" "$E2E_APP_LOG"
  expect "the history of the run is in its file" history_sample_since "$started"
  expect "the one-instance lock and socket are gone" guard_gone
  E2E_APP_PID=""
}

# The status window's close box, with no other window of the program open:
# the program ends with status 0, the history of the run in its file, its
# guard gone. (The suite runs without a window manager; the tool sends what
# one sends on a click on the close box.)
scenario_close_box() {
  local close=${E2E_CLOSE_WINDOW:-$(dirname "$AMPELLE")/tests/e2e/e2e_close_window}
  E2E_SEEN="no tool at $close"
  expect "the suite's close-box tool is built" test -x "$close" || return 1
  app_prepare close_box
  unplug 80
  local started status_id
  started=$(date +%s)
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 1
  expect "a click on the icon shows the status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  status_id=$(window_named "Laptop Power")
  "$close" "$status_id"
  expect "its close box ends the program" wait_until 3 app_ended || return 1
  expect "with exit status 0" app_exit_status
  expect "the history of the run is in its file" history_sample_since "$started"
  expect "its one-instance lock and socket are gone" guard_gone
}

# A logout through a session manager of the X session management protocol
# (tests/e2e/session_manager.cpp): asked to save itself for the shutdown,
# the program writes the history of the run, asks not to be restarted with
# the session (its autostart entry starts it) and runs on with its guard;
# told to die, it ends the way of Exit.
scenario_session_logout() {
  local sm=${E2E_SESSION_MANAGER:-$(dirname "$AMPELLE")/tests/e2e/e2e_session_manager}
  E2E_SEEN="no session manager at $sm"
  expect "the suite's session manager is built" test -x "$sm" || return 1
  app_prepare session_logout
  unplug 80
  local smlog="$E2E_APP_DIR/session-manager.log" smpid started address
  e2e_start_bg "$smlog" "$sm"
  smpid=$E2E_LAST_PID
  expect "a session manager listens" wait_until 5 grep -q '^SESSION_MANAGER=' "$smlog" || return 1
  address=$(sed -n 's/^SESSION_MANAGER=//p' "$smlog")
  started=$(date +%s)
  app_launch SESSION_MANAGER="$address"
  E2E_SEEN="$(cat "$smlog")"
  expect "the program registers with it" wait_until 6 grep -qx registered "$smlog" || return 1
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "no sample of this run is in the history file yet" eval '! history_sample_since "$started"' || return 1
  kill -USR1 "$smpid"
  E2E_SEEN="$(cat "$smlog")"
  expect "asked to save itself for a logout, it is done" wait_until 5 grep -qx 'save-done 1' "$smlog" || return 1
  expect "the history of the run is in its file" history_sample_since "$started"
  E2E_SEEN="$(cat "$smlog")"
  expect "it asks not to be restarted with the session" grep -qx "property RestartStyleHint 3" "$smlog"
  expect "it runs on" app_running
  expect "holding its guard" eval '! guard_gone'
  kill -USR2 "$smpid"
  expect "told to die, it ends" wait_until 5 app_ended || return 1
  expect "with exit status 0" app_exit_status
  expect "its one-instance lock and socket are gone" guard_gone
  e2e_stop_pid "$smpid"
}

# A start from a terminal on one display that names another: $DISPLAY, or
# Qt's -display option in its four forms. The run stands on the display
# named, and keeps to one instance there.
scenario_display_forms() {
  app_prepare display_forms
  unplug 80
  expect "a second X server starts" start_other_display || return 1
  local here=$DISPLAY there=$E2E_OTHER_DISPLAY form log pid status
  local -a words
  app_launch_with "--display=$there"
  expect "started from $here with --display=$there, the meter shows on $there" \
    wait_until 6 eval 'DISPLAY=$there meter_shown' || return 1
  expect "and not on $here" eval '! meter_shown'
  expect "its guard is named after $there" test -e "$XDG_RUNTIME_DIR/ampelle-tester-_${there#:}.lock"
  expect "and none after $here" test ! -e "$XDG_RUNTIME_DIR/ampelle-tester-_${here#:}.lock"
  for form in "--display=$there" "-display=$there" "-display $there" "--display $there" "DISPLAY=$there"; do
    log="$E2E_APP_DIR/later.log"
    read -r -a words <<<"$form"
    if [[ $form == DISPLAY=* ]]; then
      e2e_start_bg "$log" env HOME="$E2E_APP_DIR/home" XDG_CONFIG_HOME="$E2E_APP_DIR/config" USER=tester \
        AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$form" "$AMPELLE"
    else
      e2e_start_bg "$log" env HOME="$E2E_APP_DIR/home" XDG_CONFIG_HOME="$E2E_APP_DIR/config" USER=tester \
        AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$AMPELLE" "${words[@]}"
    fi
    pid=$E2E_LAST_PID
    expect "a later start with $form from $here ends" wait_until 10 eval '! pid_running $pid' || return 1
    wait "$pid"
    status=$?
    E2E_SEEN="exit status $status: $(cat "$log")"
    expect "with status 0, told that the running one showed its status window" eval \
      '((status == 0)) && [[ $(wc -l <"$log") -eq 1 ]] && grep -qx "ampelle: already running on this display; its status window is shown" "$log"' ||
      return 1
  done
  expect "the status window is shown on $there" wait_until 3 eval 'DISPLAY=$there window_named_shown "Laptop Power"'
  expect "the first still runs" app_running
}

# app_launch_with ARGUMENT...: starts the program with arguments, as the
# user "tester" (the guard's name holds the user's).
app_launch_with() {
  local dir=$E2E_APP_DIR
  E2E_APP_LOG="$dir/ampelle.log"
  e2e_start_bg "$E2E_APP_LOG" env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_STATE_HOME="$dir/home/.local/state" \
    USER=tester AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$AMPELLE" "$@"
  E2E_APP_PID=$E2E_LAST_PID
}

scenario_settings_dialog() {
  app_prepare settings
  plug_in 60
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  xdotool key s
  expect "\"&Settings\" opens \"Ampelle - Settings\"" wait_until 3 window_named_shown "Ampelle - Settings" || return 1
  local id
  id=$(window_named "Ampelle - Settings")
  geometry "$id"
  E2E_SEEN="dialog ${GW}x$GH at x=$GX y=$GY"
  # The designed 657 x 376, and the group of further options below it.
  expect "the dialog is 657x477 and centred" eval 'test $GW -eq 657 -a $GH -eq 477 && near $((2 * GX + GW)) $SCREEN_W 2 && near $((2 * GY + GH)) $SCREEN_H 2' || return 1
  # Focus order: the announcement check box first, then the one for the
  # low-battery message, then the duration, the two levels and Done.
  xdotool key --delay 60 space Tab Tab ctrl+a
  xdotool type --delay 60 1
  xdotool key --delay 60 Tab Tab Tab space
  expect "Done closes the dialog" wait_until 3 eval '! window_named_shown "Ampelle - Settings"' || return 1
  expect "DisplaySwitch=1 is stored" wait_until 3 setting_is DisplaySwitch 1 || return 1
  expect "DisplayDuration=1 is stored" setting_is DisplayDuration 1 || return 1
  expect "the untouched keys are stored with their values" eval 'setting_is FadeMeter 0 && setting_is ColourChargeOutline 404000 && setting_is BatteryFull 97' || return 1

  unplug 60
  expect_message_for 1
}

# The program in three of its languages: the status window, the settings
# dialog and a message strip, each titled and worded from the language's
# catalogue, the dialog at its designed size; the tray menu's items as the
# menu lists them.
scenario_languages() {
  local language locale title dialog id
  for locale in de_DE fr_FR ja_JP; do
    language=${locale%_*}
    app_prepare "language_$language"
    plug_in 60
    settings_write DisplaySwitch=1 DisplayDuration=2
    app_launch LANGUAGE="$language" LANG="$locale.UTF-8"
    expect "$language: the tray icon is docked" wait_until 6 tray_icon_docked || return 1
    title=$(catalogue "$language" ampelle::frmMeter "Laptop Power")
    click_tray 1
    expect "$language: a click shows the status window \"$title\"" wait_until 3 window_named_shown "$title" || return 1
    dialog=$(catalogue "$language" ampelle::frmConfig "Ampelle - Settings")
    click_tray 3
    expect "$language: a right click opens the menu" wait_until 3 popup_menu_shown || return 1
    xdotool key --delay 80 Down Return
    expect "$language: its first item opens \"$dialog\"" wait_until 3 window_named_shown "$dialog" || return 1
    id=$(window_named "$dialog")
    geometry "$id"
    E2E_SEEN="dialog ${GW}x$GH"
    check "$language: the dialog keeps its size, 657x477" test "$GW" -eq 657 -a "$GH" -eq 477
    # The dialog has the keyboard as it opens.
    xdotool key Escape
    expect "$language: Escape closes it" wait_until 3 eval '! window_named_shown "$dialog"' || return 1
    unplug 60
    expect "$language: unplugging shows a message strip ${MSG_W}x$MSG_H" wait_until 3 message_shown || return 1
    check "$language: centred, with a line of text" message_centred_with_text
    app_stop
  done
}

# The power status from a mocked UPower on a private system bus, with an
# empty power-supply folder beside it: AMPELLE_POWER_SOURCE=upower wins over
# the folder that every scenario gives the program.
upower_scenario() {
  app_prepare upower
  rm -rf "${E2E_POWER:?}"/*
  expect "a private system bus with the mocked UPower" upower_start '{"OnBattery": false}' || return 1
  expect "its display device: a battery charging at 60 %" upower_display Type='dbus.UInt32(2)' \
    State='dbus.UInt32(1)' Percentage='dbus.Double(60.0)' IsPresent='dbus.Boolean(True)' || return 1
  settings_write DisplaySwitch=1 DisplayDuration=2
  app_launch AMPELLE_POWER_SOURCE=upower DBUS_SYSTEM_BUS_ADDRESS="$E2E_UPOWER_BUS"
  E2E_SEEN='no line "power status from UPower" on stderr'
  expect "the program says it reads UPower" wait_until 5 grep -q "power status from UPower" "$E2E_APP_LOG" || return 1
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "no announcement without a change" message_gone || return 1
  expect "charge colours at the 60 % UPower tells" wait_until 3 meter_painted 404000 00ff00 60 || return 1

  expect "UPower: on battery, discharging at 55 %" eval 'upower_display State="dbus.UInt32(2)" \
    Percentage="dbus.Double(55.0)" TimeToEmpty="dbus.Int64(7200)" && upower_on_battery true' || return 1
  expect_message_for 2 || return 1
  expect "drain colours at 55 %" wait_until 3 meter_painted ff0000 00ff00 55
}

scenario_upower_source() {
  upower_scenario
  local status=$?
  upower_stop
  return $status
}

GRAPH_TITLE="Ampelle - Battery History"

# The graph window shows the charge line: many pixels of a strong blue, the
# palette's highlight, against a light background.
graph_drawn() {
  local id file n
  id=$(window_named "$GRAPH_TITLE") || return 1
  geometry "$id" || return 1
  file="$E2E_TMP/graph-$(now_ms).png"
  shot "$file" || return 1
  n=$(pixels "$file" "$GX" "$GY" "$GW" "$GH" | awk '
    function h(s) { return index("0123456789ABCDEF", substr(s, 1, 1)) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 17 }
    { r = h(substr($3, 1, 2)); b = h(substr($3, 5, 2)); if (b - r > 80) n++ }
    END { print n + 0 }')
  E2E_SEEN="graph ${GW}x$GH at x=$GX y=$GY; $n line pixels ($file)"
  ((n >= 300))
}

# choose_line_graph: "Show Line Graph", the third item of the tray menu.
choose_line_graph() {
  click_tray 3 && wait_until 3 popup_menu_shown && xdotool key --delay 80 Down Down Down Return &&
    wait_until 3 popup_menu_gone
}

# The history file holds a sample taken at or after the time given.
history_sample_since() {
  E2E_SEEN="last lines: $(tail -n 2 "$(history_file)" 2>/dev/null | tr '\n' '|')"
  awk -v since="$1" '!/^#/ && $1 >= since { found = 1 } END { exit !found }' "$(history_file)" 2>/dev/null
}

scenario_line_graph() {
  app_prepare graph
  unplug 70
  history_write_day "$(date +%s)"
  local started
  started=$(date +%s)
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "no graph window while the item is not checked" eval '! window_named_shown "$GRAPH_TITLE"' || return 1
  expect "\"Show Line Graph\" chosen from the menu" choose_line_graph || return 1
  expect "opens \"$GRAPH_TITLE\"" wait_until 3 window_named_shown "$GRAPH_TITLE" || return 1
  expect "ShowGraph=1 is stored" wait_until 3 setting_is ShowGraph 1 || return 1
  check "the window draws the recorded day" wait_until 3 graph_drawn

  expect "chosen again" choose_line_graph || return 1
  expect "the window closes" wait_until 3 eval '! window_named_shown "$GRAPH_TITLE"' || return 1
  expect "ShowGraph=0 is stored" wait_until 3 setting_is ShowGraph 0 || return 1
  expect "chosen a third time" choose_line_graph || return 1
  expect "the window is back" wait_until 3 window_named_shown "$GRAPH_TITLE" || return 1

  click_tray 3
  expect "the menu opens" wait_until 3 popup_menu_shown || return 1
  xdotool key x
  expect "\"Exit\" ends the program" wait_until 3 app_ended || return 1
  expect "the history file has a sample of this run" history_sample_since "$started" || return 1
  expect "ShowGraph=1 stays stored" setting_is ShowGraph 1 || return 1
  check "and the window's place is stored" eval 'grep -q "^Width=" "$E2E_CONFIG"'

  app_launch
  expect "started again, the splash comes first" wait_until 5 window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  expect "the graph window opens by itself" wait_until 6 window_named_shown "$GRAPH_TITLE" || return 1
  expect "once the splash has gone" window_sized_gone "$SPLASH_W" "$SPLASH_H" || return 1
  check "with the recorded day" wait_until 3 graph_drawn
}

# A process started here that has not ended (an ended one that is not yet
# reaped is a zombie, which does not count).
pid_running() {
  local state
  { read -r _ _ state _ <"/proc/$1/stat"; } 2>/dev/null || return 1
  [[ -n "$state" && "$state" != Z* ]]
}
tray_panel_window_count() {
  local panel
  panel=$(tray_panel) || return 1
  xwininfo -tree -id "$panel" 2>/dev/null | grep -c '^ *0x'
}

scenario_second_start() {
  app_prepare second
  unplug 80
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "the meter appears" wait_until 3 meter_shown || return 1
  expect "the status window is not shown yet" eval '! window_named_shown "Laptop Power"' || return 1
  local before log second status
  before=$(tray_panel_window_count)
  log="$E2E_APP_DIR/second.log"
  e2e_start_bg "$log" env HOME="$E2E_APP_DIR/home" XDG_CONFIG_HOME="$E2E_APP_DIR/config" XDG_STATE_HOME="$E2E_APP_DIR/home/.local/state" \
    AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$AMPELLE"
  second=$E2E_LAST_PID
  expect "a second start on the same display ends" wait_until 10 eval '! pid_running $second' || return 1
  wait "$second"
  status=$?
  E2E_SEEN="exit status $status"
  expect "with exit status 0" test "$status" -eq 0 || return 1
  E2E_SEEN="$(cat "$log")"
  expect "saying so in one line on stderr" eval \
    '[[ $(wc -l <"$log") -eq 1 ]] && grep -qx "ampelle: already running on this display; its status window is shown" "$log"' || return 1
  expect "the running one shows its status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  E2E_SEEN="$before windows in the tray panel before, $(tray_panel_window_count) after"
  expect "the tray still holds one icon of the program" test "$(tray_panel_window_count)" -eq "$before" || return 1
  expect "the first still runs" app_running
}

# ------------------------------------------------------ on real desktops

# The windows as a user sees them under a window manager with a compositor:
# stacking and taskbar states, placement on the primary monitor (at 1280,0
# under xfwm4), translucency in the composited pixels over a coloured window,
# and the keyboard focus left with the window that had it.
desktop_windows() { # KIND [SETTING=VALUE...]
  desktop_enter "$1" || return 1
  local px=$PRIMARY_X py=$PRIMARY_Y pw=$PRIMARY_W ph=$PRIMARY_H colour=2040c0 id
  expect "a window in #$colour covers the primary monitor" backdrop "$colour" "$px" "$py" "$pw" "$ph" || return 1
  expect "a key log window has the keyboard focus" keylog_start $((px + 600)) $((py + 60)) 360 200 || return 1

  app_prepare "program-on-$1"
  unplug 80
  settings_write DisplaySwitch=1 DisplayDuration=4 "${@:2}"
  app_launch
  expect "the splash appears" wait_until 5 window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  id=$(window_sized "$SPLASH_W" "$SPLASH_H")
  check "the splash has no taskbar or pager entry" has_states "$id" SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  E2E_SEEN="splash at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "the splash is centred on the primary monitor" \
    eval 'near $((2 * (GX - px) + GW)) $pw 2 && near $((2 * (GY - py) + GH)) $ph 2'
  check "the key log keeps the focus while the splash is up" keylog_has_focus

  expect "the meter appears" wait_until 6 meter_shown || return 1
  id=$(meter_id)
  check "the meter is above, with no taskbar or pager entry" has_states "$id" ABOVE SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  E2E_SEEN="meter at $GX,$GY, its bottom $((py + ph - GY - GH)) px above the primary monitor's"
  e2e_note "       ($E2E_SEEN)"
  check "the meter stands at the left edge of the primary monitor, 1000 twips above its bottom" \
    eval 'near $GX $((px + METER_LEFT)) 1 && near $((py + ph - GY - GH)) $METER_BOTTOM_GAP 1'
  check "the key log keeps the focus while the meter is up" keylog_has_focus
  check "the meter's white shows over #$colour at alpha 51 (80 % draining)" \
    wait_until 3 blended_pixel $((GX + 1)) $((GY + 100)) ffffff "$colour" 51

  plug_in 60
  expect "a message strip appears" wait_until 3 message_shown || return 1
  id=$(message_id)
  check "the strip is above, with no taskbar or pager entry" has_states "$id" ABOVE SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  local sx=$GX sy=$GY sh=$GH
  E2E_SEEN="strip at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "the strip is centred on the primary monitor" \
    eval 'near $((2 * (GX - px) + GW)) $pw 2 && near $((2 * (GY - py) + GH)) $ph 2'
  check "the strip's white shows over #$colour at alpha 129 (MessageTransparency 50)" \
    wait_until 3 blended_pixel $((sx + 3)) $((sy + sh / 2)) ffffff "$colour" 129
  check "the key log keeps the focus while the strip is up" keylog_has_focus
  check "keys typed still reach the key log" keys_reach_keylog ampelle
  id=$(meter_id)
  abs_geometry "$id"
  check "the meter's white shows over #$colour at alpha 50 (charging)" \
    wait_until 3 blended_pixel $((GX + 1)) $((GY + 100)) ffffff "$colour" 50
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

scenario_xembed_tray_one_menu() {
  app_prepare xembed-menu
  unplug 80
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  expect "exactly one menu, and it stays one" holds_for 0.6 one_popup_menu || return 1
  # Settings, About: the second item.
  xdotool key --delay 80 Down Down Return
  expect "\"About\" chosen from it shows the About window" wait_until 3 window_sized_shown "$SPLASH_W" 137 || return 1
  expect "the menu has closed" popup_menu_gone
}

# Without a window manager nobody adds window states later: what the
# windows carry here they had before they were first mapped.
scenario_window_states_before_mapping() {
  app_prepare states
  unplug 80
  settings_write DisplaySwitch=1 DisplayDuration=2
  app_launch
  expect "the splash appears" wait_until 5 window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  check "the splash has no taskbar or pager entry" has_states "$(window_sized "$SPLASH_W" "$SPLASH_H")" SKIP_TASKBAR SKIP_PAGER
  expect "the meter appears" wait_until 6 meter_shown || return 1
  check "the meter is above, with no taskbar or pager entry" has_states "$(meter_id)" ABOVE SKIP_TASKBAR SKIP_PAGER
  plug_in 60
  expect "a message strip appears" wait_until 3 message_shown || return 1
  check "the strip is above, with no taskbar or pager entry" has_states "$(message_id)" ABOVE SKIP_TASKBAR SKIP_PAGER
}

scenario_desktop_xfwm4_windows() { desktop_windows xfwm4; }
scenario_desktop_openbox_picom_windows() { desktop_windows openbox; }

# The status window as a left click on the tray icon shows it: the host calls
# Activate (Plasma on a click, the AppIndicator extension on a double click).
status_window_activated() {
  local id
  id=$(window_named "Laptop Power") || return 1
  E2E_SEEN="status window $id: _NET_WM_STATE $(net_wm_state "$id"), active window $(xdotool getactivewindow 2>/dev/null)"
  [[ " $(net_wm_state "$id") " != *" HIDDEN "* && "$(xdotool getactivewindow 2>/dev/null)" == "$id" ]]
}

# What a desktop session adds to desktop_windows, with the program still
# running: the meter above a window raised over it, the pointer hiding it
# and the meter back once the pointer has gone, the status window brought up
# by the tray host, and no complaint of the window manager.
desktop_session() {
  desktop_windows "$1" FadeMeter=1 || return 1
  local id cover=c04020
  id=$(meter_id) || { expect "the meter is still shown" false; return 1; }
  abs_geometry "$id"
  local mx=$GX my=$GY mw=$GW mh=$GH
  e2e_start_bg "$E2E_TMP/cover.log" xlogo -name ampelle-cover -bg "#$cover" -fg "#$cover" -geometry "120x300+$((mx - 40))+$((my - 50))"
  E2E_DESKTOP_PIDS+=("$E2E_LAST_PID")
  local cover_id=""
  expect "a window in #$cover is raised over the meter's place" \
    wait_until 5 eval 'cover_id=$(xdotool search --onlyvisible --classname ampelle-cover 2>/dev/null | head -n1); [[ -n "$cover_id" ]]' ||
    return 1
  xdotool windowactivate --sync "$cover_id" 2>/dev/null
  check "the meter stays above it: its white over #$cover at alpha 50" \
    wait_until 3 blended_pixel $((mx + 1)) $((my + 100)) ffffff "$cover" 50

  move_pointer $((mx + mw / 2)) $((my + mh / 2))
  xdotool mousemove_relative --sync 1 1
  expect "the meter hides when the pointer touches it" wait_until 2 meter_hidden || return 1
  park_pointer
  local t0
  t0=$(now_ms)
  expect "it comes back once the pointer has left" wait_until 8 meter_shown || return 1
  E2E_SEEN="back after $(($(now_ms) - t0)) ms"
  e2e_note "       ($E2E_SEEN)"
  check "faded in to its charging opacity 50 over #$cover, at its place" \
    wait_until 3 blended_pixel $((mx + 1)) $((my + 100)) ffffff "$cover" 50

  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  sni_activate
  expect "Activate shows the status window, not hidden, and active" wait_until 3 status_window_activated || return 1

  # The program's windows by name, or by the X resource base its window ids
  # share (mutter names windows by id: "Invalid WM_TRANSIENT_FOR window
  # 0xa00008 specified for 0xa00006").
  local complaints log="$E2E_TMP/desktop-$1/wm.log" base
  base=$(printf '%x' $((id & ~0x1fffff)))
  complaints=$(grep -i -E "warning" "$log" 2>/dev/null | grep -E "0x${base%?????}[0-9a-f]{5}([^0-9a-f]|$)|[Aa]mpelle" | head -n 3)
  E2E_SEEN="${complaints:-no window manager log at $log}"
  check "the window manager has no complaint about the program's windows" test -s "$log" -a -z "$complaints"
}

scenario_desktop_kde_session() { desktop_session kde; }
scenario_desktop_gnome_session() { desktop_session gnome; }

# The tray menu over a StatusNotifierItem host (xfce4-panel's status tray),
# which shows the menu the program exports and never reports a right click.
scenario_desktop_xfwm4_tray_menu() {
  desktop_enter xfwm4 || return 1
  local px=$PRIMARY_X py=$PRIMARY_Y pw=$PRIMARY_W ph=$PRIMARY_H id
  app_prepare desktop-tray
  unplug 80
  app_launch
  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  local menu
  menu=$(sni_menu_path)
  E2E_SEEN="Menu is ${menu:-missing}"
  expect "it exports a menu" test -n "$menu" -a "$menu" != /NO_DBUSMENU || return 1
  local labels
  labels=$(sni_menu_labels)
  E2E_SEEN="exported: $labels"
  expect "the exported menu holds every command, in order" \
    test "$labels" = "_Settings,About,Show Line Graph,-,E_xit,Debug - Set Percentage" || return 1

  sni_activate
  expect "Activate (a left click) shows the status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  id=$(window_named "Laptop Power")
  check "the status window has no taskbar or pager entry" has_states "$id" SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  E2E_SEEN="status window at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "it stands at 9030, 3645 twips from the primary monitor's corner" \
    eval 'near $GX $((px + 602)) 1 && near $GY $((py + 243)) 1'

  sni_choose "Show Line Graph"
  expect "\"Show Line Graph\" chosen from the exported menu stores ShowGraph=1" wait_until 3 setting_is ShowGraph 1 || return 1
  check "and the tray reads its check mark" wait_until 3 sni_toggle_is "Show Line Graph" 1

  # A right click on the panel's icon: the panel opens its own rendering of
  # the exported menu, and the program opens none of its own.
  read -r ix iy < <(panel_icon_point)
  move_pointer "$ix" "$iy" && xdotool click 3
  expect "a right click on the panel's icon opens the menu" wait_until 3 popup_menu_window_shown || return 1
  check "the program opens no second menu of its own" holds_for 0.6 popup_menu_gone
  xdotool key --delay 120 Down Down Down Return
  expect "\"Show Line Graph\" chosen in the panel's menu stores ShowGraph=0" wait_until 3 setting_is ShowGraph 0 || return 1
  park_pointer

  # Hosts that report a right click instead (ContextMenu) get the program's
  # own popup of the same menu.
  sni_context_menu
  expect "ContextMenu from a host opens the program's menu" wait_until 3 popup_menu_shown || return 1
  check "one menu" one_popup_menu
  xdotool key --delay 120 Down Down Down Return
  expect "\"Show Line Graph\" chosen in it stores ShowGraph=1" wait_until 3 setting_is ShowGraph 1 || return 1
  check "and the menu has closed" wait_until 2 popup_menu_gone

  sni_choose "_Settings"
  expect "\"Settings\" opens its modal dialog" wait_until 3 window_named_shown "Ampelle - Settings" || return 1
  id=$(window_named "Ampelle - Settings")
  check "the dialog has no taskbar or pager entry" has_states "$id" SKIP_TASKBAR SKIP_PAGER MODAL
  abs_geometry "$id"
  E2E_SEEN="dialog ${GW}x$GH at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "the dialog is centred on the primary monitor" \
    eval 'near $((2 * (GX - px) + GW)) $pw 2 && near $((2 * (GY - py) + GH)) $ph 2'
  xdotool windowactivate --sync "$id" key Escape 2>/dev/null
  expect "Escape closes it" wait_until 3 eval '! window_named_shown "Ampelle - Settings"' || return 1

  sni_choose "Debug - Set Percentage"
  expect "\"Debug - Set Percentage\" opens its input box" wait_until 3 window_named_shown "Debug Percentage" || return 1
  id=$(window_named "Debug Percentage")
  xdotool windowactivate --sync "$id" key --delay 60 ctrl+a 3 7 Return 2>/dev/null
  expect "the answer closes it" wait_until 3 eval '! window_named_shown "Debug Percentage"' || return 1
  # 37 % draining: opacity (100 - 37) % of 255.
  expect "the meter takes the test percentage's opacity 161 by the next tick" wait_until 4 meter_opacity 161 || return 1

  sni_choose "E_xit"
  expect "\"Exit\" from the exported menu ends the program" wait_until 3 app_ended || return 1
  expect "with exit status 0" app_exit_status
}

# The exported menu in French, as a StatusNotifierItem host reads it: each
# item's text from the catalogue, its mnemonic kept.
scenario_desktop_xfwm4_menu_in_french() {
  desktop_enter xfwm4 || return 1
  app_prepare desktop-french
  unplug 80
  app_launch LANGUAGE=fr LANG=fr_FR.UTF-8
  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  local wanted="" text
  for text in "&Settings" About "Show Line Graph" - "E&xit" "Debug - Set Percentage"; do
    [[ $text == - ]] || text=$(catalogue fr ampelle::frmMeter "$text")
    wanted+=${wanted:+,}${text/&/_}
  done
  E2E_SEEN="exported: $(sni_menu_labels)"
  expect "the exported menu holds every command in French, in order" test "$(sni_menu_labels)" = "$wanted"
}

# ---------------------------------------------------- on Wayland sessions

scenario_wayland_sway_windows() { wayland_scenario sway; }
scenario_wayland_kwin_windows() { wayland_scenario kwin; }
scenario_wayland_mutter_windows() { wayland_scenario mutter; }
scenario_wayland_weston_windows() { wayland_scenario weston; }

# ------------------------------------------------------------------- runner

all_scenarios=(
  startup_on_battery
  power_switch_messages
  full_battery_hides_meter
  charge_limit_counts_as_full
  draw_starts_at_zero
  pointer_fading
  pointer_side_switch
  tray_menu
  languages
  signals
  x_server_lost
  display_forms
  session_logout
  close_box
  settings_dialog
  upower_source
  line_graph
  second_start
  xembed_tray_one_menu
  window_states_before_mapping
  tray_level_xembed
  tray_level_sni
  tray_designed_sni
  tray_level_sni_sizes
  tray_level_sni_sizes_scaled
  critical_suspend_once
  critical_cancelled_by_mains
  guard_without_runtime_folder
  guard_others_lock_and_socket
  history_full_disk
  history_private_modes
  desktop_xfwm4_windows
  desktop_xfwm4_tray_menu
  desktop_xfwm4_menu_in_french
  desktop_openbox_picom_windows
  desktop_xfwm4_graph_place
  desktop_openbox_graph_place
  desktop_kde_session
  desktop_gnome_session
  wayland_sway_windows
  wayland_kwin_windows
  wayland_mutter_windows
  wayland_weston_windows
  layer_sway_windows
  layer_kwin_windows
)
selected=("$@")
[[ ${#selected[@]} -gt 0 ]] || selected=("${all_scenarios[@]}")

for tool in Xvfb trayer xdotool xwininfo xprop import convert awk \
  xrandr dbus-daemon gdbus xfwm4 xfce4-panel openbox picom xev xlogo kwin_x11 plasmashell gnome-shell pgrep \
  setpriv xhost python3 sway grim wtype kwin_wayland mutter pipewire wireplumber gst-launch-1.0 weston weston-screenshooter; do
  command -v "$tool" >/dev/null || { echo "run_e2e.sh: $tool is missing (scripts/setup --test installs it)" >&2; exit 2; }
done

trap 'wayland_leave; guard_stop; e2e_cleanup' EXIT
trap 'exit 130' INT TERM
e2e_init
e2e_start_display || { echo "0 passed, ${#selected[@]} failed"; exit 1; }

passed=0 failed=0
run_started=$(now_ms)
for name in "${selected[@]}"; do
  if ! declare -F "scenario_$name" >/dev/null; then
    e2e_note "no scenario called $name"
    failed=$((failed + 1))
    continue
  fi
  # The desktop scenarios bring up their desktop; the others run bare.
  [[ $name == desktop_* ]] || desktop_leave
  e2e_note "--- $name"
  started=$(now_ms)
  SCENARIO_STARTED=$started
  FIRST_FAILED=""
  if "scenario_$name" && [[ -z "$FIRST_FAILED" ]]; then
    result=PASS
    passed=$((passed + 1))
  else
    result=FAIL
    failed=$((failed + 1))
  fi
  if [[ $result == FAIL && -s "$E2E_APP_LOG" ]]; then
    e2e_note "       program output (last lines):"
    tail -n 15 "$E2E_APP_LOG" | sed 's/^/         /'
  fi
  app_stop
  took=$(($(now_ms) - started))
  if [[ $result == PASS ]]; then
    printf '%s: %s (%d.%01d s)\n' "$result" "$name" $((took / 1000)) $((took % 1000 / 100))
  else
    printf '%s: %s: %s (%d.%01d s)\n' "$result" "$name" "$FIRST_FAILED" $((took / 1000)) $((took % 1000 / 100))
  fi
done
total=$(($(now_ms) - run_started))
e2e_note "suite took $((total / 1000)).$((total % 1000 / 100)) s"
echo "$passed passed, $failed failed"
((failed == 0))
