# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand when they run; variables read by the runner
# The meter and the message strips as the power changes: the start on
# battery, the switches between battery and mains, a full or held battery, a
# battery that reads no draw at first, UPower as the source, and the meter
# out of the pointer's way. Sourced by run_scenario.sh after lib.sh.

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
