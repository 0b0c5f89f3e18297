# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand when they run; variables read by the runner
# How a run of the program ends and what it leaves: Exit's siblings (signals,
# the close box, a logout, the X server lost), and a second start, on the
# same display or one named on its command line. Sourced by run_scenario.sh
# after lib.sh.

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
