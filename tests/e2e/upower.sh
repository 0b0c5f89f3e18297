# shellcheck shell=bash disable=SC2034  # the variables here are read by the scripts that source this
# A private system bus with python3-dbusmock's upower template on it, for
# scenarios in which the program reads its power status from UPower. Sourced
# after lib.sh; the bus and the mock are ended by upower_stop, or with every
# other process by e2e_cleanup.

E2E_UPOWER_BUS=""      # address of the private system bus
E2E_UPOWER_BUS_PID=""
E2E_UPOWER_MOCK_PID=""
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's dbusmock is in the system interpreter's packages.
E2E_PYTHON=${DBUSMOCK_PYTHON:-/usr/bin/python3}

# upower_py CODE...: runs Python with `bus` connected to the private bus and
# `upower(path)` giving an object of the service.
upower_py() {
  "$E2E_PYTHON" - "$E2E_UPOWER_BUS" "$@" <<'PY'
import sys
import dbus
bus = dbus.bus.BusConnection(sys.argv[1])
def upower(path):
    return bus.get_object("org.freedesktop.UPower", path)
exec("\n".join(sys.argv[2:]))
PY
}

upower_owned() {
  upower_py 'sys.exit(0 if bus.name_has_owner("org.freedesktop.UPower") else 1)' 2>/dev/null
}

# private_bus_start DIR: a dbus-daemon of its own, its socket in DIR, on
# which anyone may own any name; its address in E2E_BUS_ADDRESS, its pid in
# E2E_BUS_PID.
private_bus_start() {
  local dir=$1
  mkdir -p "$dir"
  sed "s|@DIR@|$dir|" "$E2E_HERE/../support/private_system_bus.conf" >"$dir/bus.conf" || return 1
  e2e_start_bg "$dir/bus.log" dbus-daemon --config-file="$dir/bus.conf" --nofork --print-address=1
  E2E_BUS_PID=$E2E_LAST_PID
  if ! wait_until 10 grep -q '^unix:' "$dir/bus.log"; then
    E2E_SEEN="the private bus did not start: $(cat "$dir/bus.log")"
    return 1
  fi
  E2E_BUS_ADDRESS=$(grep -m1 '^unix:' "$dir/bus.log")
}

# upower_start JSON: the bus, and the mock with the template's parameters,
# ready once the mock owns its name.
upower_start() {
  local dir="$E2E_APP_DIR/upower"
  if ! command -v dbus-daemon >/dev/null || ! "$E2E_PYTHON" -c 'import dbusmock' 2>/dev/null; then
    E2E_SEEN="dbus-daemon or python3-dbusmock is missing (scripts/setup --test installs them)"
    return 1
  fi
  private_bus_start "$dir" || return 1
  E2E_UPOWER_BUS=$E2E_BUS_ADDRESS E2E_UPOWER_BUS_PID=$E2E_BUS_PID
  e2e_start_bg "$dir/mock.log" env DBUS_SYSTEM_BUS_ADDRESS="$E2E_UPOWER_BUS" \
    DBUS_SESSION_BUS_ADDRESS="$E2E_UPOWER_BUS" "$E2E_PYTHON" -m dbusmock --system --template upower -p "$1"
  E2E_UPOWER_MOCK_PID=$E2E_LAST_PID
  if ! wait_until 10 upower_owned; then
    E2E_SEEN="the mocked UPower did not take its name: $(tail -n 5 "$dir/mock.log")"
    return 1
  fi
}

upower_stop() {
  e2e_stop_pid "$E2E_UPOWER_MOCK_PID"
  e2e_stop_pid "$E2E_UPOWER_BUS_PID"
  E2E_UPOWER_MOCK_PID="" E2E_UPOWER_BUS_PID="" E2E_UPOWER_BUS=""
}

# upower_display NAME=PYTHON_VALUE...: sets properties of the display
# device, e.g. State='dbus.UInt32(2)', all in one change signal.
upower_display() {
  local kv props=""
  for kv in "$@"; do props+="'${kv%%=*}': ${kv#*=}, "; done
  upower_py "upower('/org/freedesktop/UPower/devices/DisplayDevice').UpdateProperties(
    'org.freedesktop.UPower.Device', {$props}, dbus_interface='org.freedesktop.DBus.Mock')"
}

# upower_on_battery true|false: the daemon's OnBattery.
upower_on_battery() {
  local value=False
  [[ $1 == true ]] && value=True
  upower_py "upower('/org/freedesktop/UPower').Set('org.freedesktop.UPower', 'OnBattery', dbus.Boolean($value),
    dbus_interface='org.freedesktop.DBus.Properties')"
}
