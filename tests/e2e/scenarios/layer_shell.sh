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
scenario_layer_sway_windows() { wl_session_scenario layer_windows sway; }
scenario_layer_kwin_windows() { wl_session_scenario layer_windows kwin; }

# layer_swaymsg ARG...: swaymsg to the session's sway.
layer_swaymsg() {
  local sock
  sock=$(compgen -G "$WL_RUN/sway-ipc.*.sock" | head -n 1)
  as_session env SWAYSOCK="$sock" swaymsg "$@" >/dev/null
}

# layer_meter_at X0: a screenshot shows the meter on the output that stands
# at X0, 0, at its place there, and nothing else of the program on it.
layer_meter_at() {
  local file box bx by bw bh
  file="$E2E_TMP/layer-at-$(now_ms).png"
  wl_shot "$file" || return 1
  box=$(wl_box_unlike "$file" "$2" "$1" 0 $((WL_W - 40)) "$WL_H")
  read -r bx by bw bh <<<"$box"
  E2E_SEEN="on the output at $1: ${bw:-nothing}x${bh:-} at ${bx:-},${by:-} ($file)"
  [[ -n "$box" ]] && near "$bx" $(($1 + METER_LEFT)) 1 && near $((WL_H - by - bh)) "$METER_BOTTOM_GAP" 1 &&
    near "$bw" "$METER_W" 1 && near "$bh" "$METER_H" 1
}

# The meter stands on the primary output (Qt's primary screen, the first
# one), not on the one the compositor would choose (the focused one), and
# follows it when it moves.
layer_outputs() {
  local colour=2040c0
  expect "the sway session comes up without XWayland" eval 'WL_XWAYLAND=0 wayland_enter sway' || return 1
  expect "a fullscreen native window in #$colour fills the output" wl_native_window "$colour" fullscreen || return 1
  expect "a second output comes, at 0, 0, the first one right of it" eval \
    'layer_swaymsg create_output && layer_swaymsg output HEADLESS-2 resolution ${WL_W}x$WL_H position 0 0 &&
     layer_swaymsg output HEADLESS-1 position $WL_W 0' || return 1
  expect "the second one has the focus" layer_swaymsg focus output HEADLESS-2 || return 1
  wl_app_prepare "layer-outputs"
  unplug 80
  settings_write DisplaySwitch=1
  wl_app_launch
  expect "the meter appears on the first output, at its place there" wait_until 10 layer_meter_at "$WL_W" "$colour" ||
    return 1
  check "and nothing of it on the second one" wl_area_is 3f3f3f 0 0 $((WL_W - 40)) "$WL_H"
  expect "the outputs change places" eval \
    'layer_swaymsg output HEADLESS-2 position $WL_W 0 && layer_swaymsg output HEADLESS-1 position 0 0' || return 1
  check "the meter follows the first output" wait_until 10 layer_meter_at 0 "$colour"
  check "the program runs on" layer_app_alive
}

scenario_layer_sway_outputs() { wl_session_scenario layer_outputs; }
