#!/usr/bin/env bash
# Runs end-to-end scenarios: the real ampelle on its own X server, with a
# system tray host, a power-supply folder that the scenario changes while the
# program runs, and a settings file of its own. What is checked is what a
# user sees: windows, where they stand, their size, their pixels.
#
#   run_scenario.sh PATH_TO_AMPELLE NAME...   runs each scenario in turn
#   run_scenario.sh --list                    the names of all scenarios
#   run_scenario.sh --registered NAME...      fails unless NAME... are all
#                                             the scenarios, each once
#
# The scenarios are the functions scenario_NAME of scenarios/*.sh. Each runs
# in a process of its own, with its own scratch folder, runtime folder,
# X server and tray host, so that scenarios may run side by side; it prints
# PASS or FAIL, and a run of several ends with "N passed, M failed".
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
for file in "$here"/scenarios/*.sh; do
  # shellcheck source=/dev/null
  source "$file"
done

all_scenarios() { declare -F | awk '$3 ~ /^scenario_/ { sub(/^scenario_/, "", $3); print $3 }' | sort; }

case ${1:-} in
--list)
  all_scenarios
  exit 0
  ;;
--registered)
  shift
  diff <(all_scenarios) <(printf '%s\n' "$@" | sort) >/dev/null && exit 0
  echo "scenarios defined (<) and registered as tests (>) differ:" >&2
  diff <(all_scenarios) <(printf '%s\n' "$@" | sort) | grep '^[<>]' >&2
  exit 1
  ;;
esac

AMPELLE=${1:?usage: run_scenario.sh PATH_TO_AMPELLE NAME...}
shift
[[ -x "$AMPELLE" ]] || { echo "run_scenario.sh: not an executable: $AMPELLE" >&2; exit 2; }
AMPELLE=$(cd "$(dirname "$AMPELLE")" && pwd)/$(basename "$AMPELLE")
[[ $# -gt 0 ]] || { echo "usage: run_scenario.sh PATH_TO_AMPELLE NAME... (run_scenario.sh --list names them)" >&2; exit 2; }

# Several scenarios: each in a run of its own, one after the other.
if [[ $# -gt 1 ]]; then
  passed=0 failed=0
  for name in "$@"; do
    if bash "$here/run_scenario.sh" "$AMPELLE" "$name"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
  echo "$passed passed, $failed failed"
  ((failed == 0))
  exit
fi

name=$1
declare -F "scenario_$name" >/dev/null || { echo "run_scenario.sh: no scenario called $name (--list names them)" >&2; exit 2; }

# The helpers the build made, found beside the program when run by hand.
built=$(dirname "$AMPELLE")/tests/e2e
: "${E2E_CLOSE_WINDOW:=$built/e2e_close_window}" "${E2E_SESSION_MANAGER:=$built/e2e_session_manager}"
: "${E2E_WL_INPUT:=$built/wl_input}" "${E2E_WL_WINDOW:=$built/wl_window}"
WL_INPUT_BIN=$E2E_WL_INPUT WL_WINDOW_BIN=$E2E_WL_WINDOW

for tool in Xvfb trayer xdotool xwininfo xprop import convert awk \
  xrandr dbus-daemon gdbus xfwm4 xfce4-panel openbox picom xev xlogo kwin_x11 plasmashell gnome-shell pgrep \
  setpriv xhost python3 sway grim wtype kwin_wayland mutter pipewire wireplumber gst-launch-1.0 weston weston-screenshooter; do
  command -v "$tool" >/dev/null || { echo "run_scenario.sh: $tool is missing (scripts/setup --test installs it)" >&2; exit 2; }
done

trap 'wayland_leave; guard_stop; e2e_cleanup' EXIT
trap 'exit 130' INT TERM
e2e_init
e2e_note "--- $name"
started=$(now_ms)
if ! e2e_start_display; then
  echo "FAIL: $name: the X server and its tray host did not come up"
  exit 1
fi
SCENARIO_STARTED=$(now_ms)
FIRST_FAILED=""
if "scenario_$name" && [[ -z "$FIRST_FAILED" ]]; then
  result=PASS
else
  result=FAIL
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
[[ $result == PASS ]]
