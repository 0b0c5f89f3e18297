# shellcheck shell=bash disable=SC2016  # steps run through eval expand when they run
# The batteries of other devices: a wireless mouse of the mocked UPower shown
# in the status window below its designed lines, and gone again once it is
# switched off. Sourced by run_scenario.sh after lib.sh and upower.sh.

MOUSE_PATH=/org/freedesktop/UPower/devices/mouse_dev

# upower_add_mouse PERCENT: a mouse paired, announced as the service does.
upower_add_mouse() {
  upower_py "d = upower('/org/freedesktop/UPower')
d.AddObject('$MOUSE_PATH', 'org.freedesktop.UPower.Device', {'Type': dbus.UInt32(5),
  'PowerSupply': dbus.Boolean(False), 'IsPresent': dbus.Boolean(True), 'Model': 'M185',
  'Percentage': dbus.Double($1), 'State': dbus.UInt32(2)}, [], dbus_interface='org.freedesktop.DBus.Mock')
d.EmitSignal('org.freedesktop.UPower', 'DeviceAdded', 'o', [dbus.ObjectPath('$MOUSE_PATH')],
  dbus_interface='org.freedesktop.DBus.Mock')"
}

upower_remove_mouse() {
  upower_py "upower('/org/freedesktop/UPower').RemoveDevice(dbus.ObjectPath('$MOUSE_PATH'),
  dbus_interface='org.freedesktop.DBus.Mock')"
}

# The first line below the designed ones (core/device_lines.cpp): its
# picture at 120 twips from the left, its text at 480, 1200 from the top.
DEVICE_ROW_Y=80 DEVICE_ROW_H=17 DEVICE_PICTURE_X=8 DEVICE_TEXT_X=32 DEVICE_TEXT_W=233

# device_row_ink: sets ROW_TEXT and ROW_PICTURE, the dark pixels of the
# status window's first device line.
device_row_ink() {
  local id file="$E2E_TMP/status.png"
  id=$(window_named "Laptop Power") || return 1
  geometry "$id" || return 1
  shot "$file" || return 1
  ROW_TEXT=$(count_dark "$file" $((GX + DEVICE_TEXT_X)) $((GY + DEVICE_ROW_Y)) "$DEVICE_TEXT_W" "$DEVICE_ROW_H")
  ROW_PICTURE=$(count_dark "$file" $((GX + DEVICE_PICTURE_X)) $((GY + DEVICE_ROW_Y)) 16 16)
  E2E_SEEN="window ${GW}x$GH, $ROW_TEXT dark pixels in the line's text, $ROW_PICTURE in its picture"
}
device_row_shown() { device_row_ink && ((ROW_TEXT > 40 && ROW_PICTURE > 10)); }
device_row_empty() { device_row_ink && ((ROW_TEXT == 0 && ROW_PICTURE == 0)); }

devices_scenario() {
  app_prepare devices
  rm -rf "${E2E_POWER:?}"/*
  expect "a private system bus with the mocked UPower" upower_start '{"OnBattery": true}' || return 1
  expect "its display device: a battery draining at 70 %" upower_display Type='dbus.UInt32(2)' \
    State='dbus.UInt32(2)' Percentage='dbus.Double(70.0)' IsPresent='dbus.Boolean(True)' || return 1
  settings_write
  app_launch AMPELLE_POWER_SOURCE=upower DBUS_SYSTEM_BUS_ADDRESS="$E2E_UPOWER_BUS"
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 1
  expect "a click on the icon shows the status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "without a device, nothing below the designed lines" wait_until 3 device_row_empty || return 1
  local designed_h=$GH

  expect "a mouse at 40 % paired" upower_add_mouse 40 || return 1
  expect "its line and picture show below the designed lines" wait_until 4 device_row_shown || return 1
  check "the window keeps its designed size for one line" eval '((GH == designed_h))'

  expect "the mouse switched off" upower_remove_mouse || return 1
  expect "its line goes without a restart" wait_until 4 device_row_empty || return 1
  expect "no strip about it" message_gone
  check "the program still runs" app_running
}

scenario_devices_mouse() {
  devices_scenario
  local status=$?
  upower_stop
  return $status
}
