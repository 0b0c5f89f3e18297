# shellcheck shell=bash
# The time left as the program works it out, seen in the tray icon's tip on
# a StatusNotifierItem host (extras.sh has the watcher).

# tip_minutes_left: the minutes of the time left the tip shows; nothing when
# it shows none.
tip_minutes_left() {
  sni_value 's["tooltip"]' | sed -n 's/.* \([0-9]*\):\([0-9][0-9]\) left.*/\1 \2/p' |
    awk '{ print $1 * 60 + $2 }'
}

# tip_left_within LOW HIGH: the tip shows a time left of LOW to HIGH minutes.
tip_left_within() {
  local minutes
  minutes=$(tip_minutes_left)
  E2E_SEEN="tip: $(sni_value 's["tooltip"]')"
  [[ -n $minutes ]] && ((minutes >= $1 && minutes <= $2))
}

# The cable pulled from a battery at 50 % (25 Wh) that reads no draw for its
# first seconds off the mains, then a steady 10 W: no time while it reads
# none, and within a minute of the draw a time within a fifth of the true
# 2:30.
scenario_time_left_after_unplugging() {
  sni_start TrayLevel=1 || return 1
  plug_in 50
  expect "plugged in: the tip says it charges" wait_until 4 sni_state '"50%, charging" in s["tooltip"]' || return 1
  power_write "$E2E_POWER/BAT0/power_now" 0
  unplug 50
  expect "unplugged: the tip says it is on battery" wait_until 4 \
    sni_state '"50% on battery" in s["tooltip"]' || return 1
  expect "while the battery reads no draw, no time and no draw in the tip" holds_for 6 \
    sni_state 's["tooltip"].rstrip("|") == "Ampelle: 50% on battery"' || return 1
  power_write "$E2E_POWER/BAT0/power_now" 10000000
  local t0
  t0=$(now_ms)
  expect "a steady 10 W: within a minute a time within 20 % of 2:30" wait_until 60 tip_left_within 120 180 || return 1
  e2e_note "       (shown after $(($(now_ms) - t0)) ms: $(sni_value 's["tooltip"]'))"
}

# A mocked UPower whose battery holds 40 Wh at 10 W but whose TimeToEmpty
# says 100 hours: the tip shows the program's own four hours; a rate of 0
# from the start is no draw, neither a time nor 0 W.
time_left_from_upower() {
  app_prepare upower_time_left
  expect "a private system bus with the mocked UPower" upower_start '{"OnBattery": true}' || return 1
  expect "its display device: a battery draining at 40 %, no rate yet" upower_display Type='dbus.UInt32(2)' \
    State='dbus.UInt32(2)' Percentage='dbus.Double(40.0)' IsPresent='dbus.Boolean(True)' \
    Energy='dbus.Double(40.0)' EnergyRate='dbus.Double(0.0)' TimeToEmpty='dbus.Int64(360000)' || return 1
  E2E_SNI_ENV=(AMPELLE_POWER_SOURCE=upower DBUS_SYSTEM_BUS_ADDRESS="$E2E_UPOWER_BUS")
  sni_start TrayLevel=1 || return 1
  expect "a rate of 0: no time and no draw in the tip" wait_until 4 \
    sni_state 's["tooltip"].rstrip("|") == "Ampelle: 40% on battery"' || return 1
  expect "the rate told: 10 W" upower_display EnergyRate='dbus.Double(10.0)' || return 1
  expect "the tip shows the program's own 4:00, not the service's 100:00" wait_until 4 \
    sni_state 's["tooltip"].rstrip("|") == "Ampelle: 40% on battery, 4:00 left, 10 W"'
}

scenario_time_left_from_upower() {
  time_left_from_upower
  local status=$?
  E2E_SNI_ENV=()
  upower_stop
  return $status
}

# On mains at the charge limit the tip says the battery is held there; with
# the limit raised it charges on, the time counted to the new limit.
scenario_time_left_at_the_charge_limit() {
  sni_start TrayLevel=1 || return 1
  power_write "$E2E_POWER/BAT0/charge_control_end_threshold" 80
  power_write "$E2E_POWER/BAT0/power_now" 0
  power_set 1 80 "Not charging"
  expect "held at its 80 % limit: the tip says so" wait_until 4 \
    sni_state 's["tooltip"].rstrip("|") == "Ampelle: 80%, held at its charge limit"' || return 1
  # 40 of 50 Wh, to 90 % (45 Wh) at 10 W: half an hour.
  power_write "$E2E_POWER/BAT0/charge_control_end_threshold" 90
  power_write "$E2E_POWER/BAT0/power_now" 10000000
  power_set 1 80 Charging
  expect "the limit raised: charging, half an hour to the new limit" wait_until 4 \
    sni_state 's["tooltip"].rstrip("|") == "Ampelle: 80%, charging, 0:30 until charged"'
}
