# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand when they run, and read E2E_SEEN
# The status window put away without ending the program: a second click on
# the tray icon, and Escape. Sourced by run_scenario.sh after lib.sh.

status_window_gone() { ! window_named_shown "Laptop Power"; }

# A click of its own on the icon, not the second of a double click: it comes
# once the toolkit's double-click time (400 ms) has passed since the last.
E2E_LAST_TRAY_CLICK=0
tray_click_apart() {
  local since=$(($(now_ms) - E2E_LAST_TRAY_CLICK))
  ((since < 500)) && sleep "0.$(printf '%03d' $((500 - since)))"
  E2E_LAST_TRAY_CLICK=$(now_ms)
}
click_tray_alone() {
  tray_click_apart
  click_tray 1
}

# double_click_tray: two clicks within the double-click time.
double_click_tray() {
  tray_click_apart
  click_tray 1 && xdotool click 1
  E2E_LAST_TRAY_CLICK=$(now_ms)
}

# The program runs on with its icon docked.
still_running_docked() {
  E2E_SEEN="program running: $(app_running && echo yes || echo no); icon: $(tray_icon || echo none)"
  app_running && tray_icon_docked
}

scenario_status_window() {
  app_prepare status-window
  unplug 70
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray_alone
  expect "a click on the icon shows the status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "with its three status lines" wait_until 3 status_lines_shown || return 1
  click_tray_alone
  expect "a second click puts it away" wait_until 3 status_window_gone || return 1
  expect "and the program runs on, its icon in the tray" still_running_docked || return 1
  click_tray_alone
  expect "a third click brings it back" wait_until 3 window_named_shown "Laptop Power" || return 1
  check "at its designed place" status_window_placed

  local id
  id=$(window_named "Laptop Power")
  xdotool windowactivate --sync "$id" 2>/dev/null
  xdotool key Escape
  expect "Escape puts it away" wait_until 3 status_window_gone || return 1
  expect "and the program runs on, its icon in the tray" still_running_docked || return 1
  click_tray_alone
  expect "the next click shows it again" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "with its lines" wait_until 3 status_lines_shown || return 1

  # A double click leaves it shown, whether it found it shown or not.
  double_click_tray
  expect "a double click on the shown window leaves it shown" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "and it stays" holds_for 1 window_named_shown "Laptop Power" || return 1
  click_tray_alone
  expect "a click puts it away" wait_until 3 status_window_gone || return 1
  double_click_tray
  expect "a double click shows it" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "and it stays" holds_for 1 window_named_shown "Laptop Power" || return 1
}
