# shellcheck shell=bash disable=SC2016  # steps run through eval expand when they run
# The program on Wayland sessions (wayland.sh brings them up) through
# XWayland: sway, KWin, mutter and weston, one session a scenario. Sourced by
# run_scenario.sh after lib.sh, desktop.sh and wayland.sh.

# The program's windows on the session as a user sees them: the meter at its
# place over a native window, translucent from its first showing, out of the
# pointer's way while the pointer is on it and back within a moment of it
# leaving onto the native window, the message strip centred and translucent,
# and the keys left with the native window throughout.
wayland_windows() {
  local kind=$1 colour=2040c0 x11=()
  # sway and KWin offer layer surfaces, on which the program would be shown
  # natively (scenarios/layer_shell.sh tries that way): asked for X11, it is shown
  # through XWayland as everywhere else.
  [[ $kind == sway || $kind == kwin ]] && x11=(QT_QPA_PLATFORM=xcb)
  expect "the $kind session comes up with XWayland" wayland_enter "$kind" || return 1
  expect "a native window in #$colour fills the output" wl_native_window "$colour" || return 1
  expect "keys typed reach the native window" wait_until 5 wl_keys_reach_native native || return 1

  wl_app_prepare "wayland-$kind"
  unplug 80
  settings_write DisplaySwitch=1 FadeMeter=1 DisplayDuration=4
  wl_app_launch "${x11[@]}"
  expect "the meter appears" wait_until 10 wl_meter_shown || return 1
  check "the screen shows it at the left edge, 1000 twips above the bottom, ${METER_W}x$METER_H" \
    wait_until 3 wl_meter_placed "$colour"
  check "its white shows over the native window at alpha 51 (80 % draining) from its first showing" \
    wait_until 3 wl_blended $((METER_LEFT + 1)) $((WL_H - METER_BOTTOM_GAP - METER_H + 100)) ffffff "$colour" 51
  check "the native window keeps the keys while the meter is up" wl_keys_reach_native meter

  # Where the screen shows the meter, wherever that is.
  local mx my mw mh
  wl_meter_placed "$colour"
  read -r mx my mw mh <<<"$WL_METER_BOX"
  [[ -n "$mh" ]] || { expect "the meter is on the screen" false; return 1; }
  expect "a click on the native window" eval 'wl_pointer $WL_PARK_X $WL_PARK_Y && wl_click' || return 1
  check "raised and focused, it stays below the meter" wait_until 3 wl_meter_seen_at "$colour" "$WL_METER_BOX"
  check "and has the keys" wl_keys_reach_native raised
  wl_pointer_away_and_back "$colour" "$mx" "$my" "$mw" "$mh" || return 1

  plug_in 60
  expect "a message strip appears" wait_until 4 wl_strip_shown || return 1
  check "the screen shows it, ${MSG_W}x$MSG_H, centred on the output" wait_until 2 wl_strip_centred "$colour"
  check "its white shows over the native window at alpha 129 (MessageTransparency 50)" \
    wl_blended $((${STRIP_X:-0} + 3)) $((${STRIP_Y:-0} + MSG_H / 2)) ffffff "$colour" 129
  check "the native window keeps the keys while the strip is up" wl_keys_reach_native strip
  check "the compositor logged nothing about the program's windows" wl_no_wm_warnings
  app_stop_in_session

  # With FadeMeter 0 the meter changes sides when the pointer touches it.
  settings_write FadeMeter=0
  wl_app_launch "${x11[@]}"
  expect "started with FadeMeter=0, the meter appears" wait_until 10 wl_meter_shown || return 1
  expect "at the left edge" wait_until 3 wl_meter_placed "$colour" || return 1
  wl_meter_jumps_aside "$colour"
}

# One session per scenario, ended before the next.
wayland_scenario() { wl_session_scenario wayland_windows "$1"; }

scenario_wayland_sway_windows() { wayland_scenario sway; }
scenario_wayland_kwin_windows() { wayland_scenario kwin; }
scenario_wayland_mutter_windows() { wayland_scenario mutter; }
scenario_wayland_weston_windows() { wayland_scenario weston; }
