# shellcheck shell=bash disable=SC2034  # read by the scripts that source this
# The program shown natively on Wayland compositors that offer layer
# surfaces (sway, KWin), in sessions without XWayland: the meter and the
# message strip stand on the overlay layer, above a fullscreen native window.
# Everything is seen in the compositor's screenshots and done with its own
# pointer and keys. Sourced by run_scenario.sh after lib.sh, desktop.sh and
# wayland.sh.

# layer_no_xwayland: no X server runs in the session.
layer_no_xwayland() {
  E2E_SEEN="XWayland on ${WL_X:-?}"
  WL_X=""
  ! wl_find_xwayland
}

# layer_app_alive: the program still runs.
layer_app_alive() {
  E2E_SEEN="the program ended: $(tail -n 3 "$E2E_APP_LOG" 2>/dev/null | tr '\n' '|')"
  kill -0 "$E2E_APP_PID" 2>/dev/null
}

layer_windows() {
  local kind=$1 colour=2040c0 mx my mw mh
  expect "the $kind session comes up without XWayland" eval 'WL_XWAYLAND=0 wayland_enter "$kind"' || return 1
  check "no X server runs in it" layer_no_xwayland
  expect "a fullscreen native window in #$colour fills the output" wl_native_window "$colour" fullscreen || return 1
  expect "keys typed reach the native window" wait_until 5 wl_keys_reach_native native || return 1

  wl_app_prepare "layer-$kind"
  unplug 80
  settings_write DisplaySwitch=1 FadeMeter=1 DisplayDuration=4
  wl_app_launch
  expect "the meter appears above the fullscreen window, at the left edge, 1000 twips above the bottom, ${METER_W}x$METER_H" \
    wait_until 10 wl_meter_placed "$colour" || return 1
  check "the program runs on, with no X server" layer_app_alive
  check "its white shows over the native window at alpha 51 (80 % draining) from its first showing" \
    wait_until 3 wl_blended $((METER_LEFT + 1)) $((WL_H - METER_BOTTOM_GAP - METER_H + 100)) ffffff "$colour" 51
  check "the native window keeps the keys while the meter is up" wl_keys_reach_native meter

  read -r mx my mw mh <<<"$WL_METER_BOX"
  expect "a click on the native window" eval 'wl_pointer $WL_PARK_X $WL_PARK_Y && wl_click' || return 1
  check "the meter stays above it" wait_until 3 wl_meter_seen_at "$colour" "$WL_METER_BOX"
  check "and it has the keys" wl_keys_reach_native raised
  wl_pointer_away_and_back "$colour" "$mx" "$my" "$mw" "$mh" || return 1

  plug_in 60
  check "a message strip appears, ${MSG_W}x$MSG_H, centred on the output" wait_until 4 wl_strip_centred "$colour"
  check "its white shows over the native window at alpha 129 (MessageTransparency 50)" \
    wl_blended $((${STRIP_X:-0} + 3)) $((${STRIP_Y:-0} + MSG_H / 2)) ffffff "$colour" 129
  check "the native window keeps the keys while the strip is up" wl_keys_reach_native strip
  check "the strip goes after its seconds" wait_until 8 wl_area_is "$colour" 100 $((WL_H / 2 - 150)) $((WL_W - 200)) 300
  app_stop_in_session

  # With FadeMeter 0 the meter changes sides when the pointer touches it.
  settings_write FadeMeter=0
  wl_app_launch
  expect "started with FadeMeter=0, the meter appears at the left edge" wait_until 10 wl_meter_placed "$colour" || return 1
  wl_meter_jumps_aside "$colour"
}

# One session per scenario, ended before the next.
layer_scenario() {
  layer_windows "$1"
  local status=$?
  app_stop_in_session
  wayland_leave
  return $status
}

scenario_layer_sway_windows() { layer_scenario sway; }
scenario_layer_kwin_windows() { layer_scenario kwin; }
