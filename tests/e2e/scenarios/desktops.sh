# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand when they run; variables read by the runner
# The program on real desktops (desktop.sh brings them up): xfwm4 with its
# panel's status tray, openbox with picom, KDE Plasma and GNOME Shell on X11.
# Sourced by run_scenario.sh after lib.sh and desktop.sh.

# The windows as a user sees them under a window manager with a compositor:
# stacking and taskbar states, placement on the primary monitor (at 1280,0
# under xfwm4), translucency in the composited pixels over a coloured window,
# and the keyboard focus left with the window that had it.
desktop_windows() { # KIND [SETTING=VALUE...]
  desktop_enter "$1" || return 1
  local px=$PRIMARY_X py=$PRIMARY_Y pw=$PRIMARY_W ph=$PRIMARY_H colour=2040c0 id
  expect "a window in #$colour covers the primary monitor" backdrop "$colour" "$px" "$py" "$pw" "$ph" || return 1
  expect "a key log window has the keyboard focus" keylog_start $((px + 600)) $((py + 60)) 360 200 || return 1

  app_prepare "program-on-$1"
  unplug 80
  settings_write DisplaySwitch=1 DisplayDuration=4 "${@:2}"
  app_launch
  expect "the splash appears" wait_until 5 window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  id=$(window_sized "$SPLASH_W" "$SPLASH_H")
  check "the splash has no taskbar or pager entry" has_states "$id" SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  E2E_SEEN="splash at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "the splash is centred on the primary monitor" \
    eval 'near $((2 * (GX - px) + GW)) $pw 2 && near $((2 * (GY - py) + GH)) $ph 2'
  check "the key log keeps the focus while the splash is up" keylog_has_focus

  expect "the meter appears" wait_until 6 meter_shown || return 1
  id=$(meter_id)
  check "the meter is above, with no taskbar or pager entry" has_states "$id" ABOVE SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  E2E_SEEN="meter at $GX,$GY, its bottom $((py + ph - GY - GH)) px above the primary monitor's"
  e2e_note "       ($E2E_SEEN)"
  check "the meter stands at the left edge of the primary monitor, 1000 twips above its bottom" \
    eval 'near $GX $((px + METER_LEFT)) 1 && near $((py + ph - GY - GH)) $METER_BOTTOM_GAP 1'
  check "the key log keeps the focus while the meter is up" keylog_has_focus
  check "the meter's white shows over #$colour at alpha 51 (80 % draining)" \
    wait_until 3 blended_pixel $((GX + 1)) $((GY + 100)) ffffff "$colour" 51

  plug_in 60
  expect "a message strip appears" wait_until 3 message_shown || return 1
  id=$(message_id)
  check "the strip is above, with no taskbar or pager entry" has_states "$id" ABOVE SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  local sx=$GX sy=$GY sh=$GH
  E2E_SEEN="strip at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "the strip is centred on the primary monitor" \
    eval 'near $((2 * (GX - px) + GW)) $pw 2 && near $((2 * (GY - py) + GH)) $ph 2'
  check "the strip's white shows over #$colour at alpha 129 (MessageTransparency 50)" \
    wait_until 3 blended_pixel $((sx + 3)) $((sy + sh / 2)) ffffff "$colour" 129
  check "the key log keeps the focus while the strip is up" keylog_has_focus
  check "keys typed still reach the key log" keys_reach_keylog ampelle
  id=$(meter_id)
  abs_geometry "$id"
  check "the meter's white shows over #$colour at alpha 50 (charging)" \
    wait_until 3 blended_pixel $((GX + 1)) $((GY + 100)) ffffff "$colour" 50
}

scenario_desktop_xfwm4_windows() { desktop_windows xfwm4; }
scenario_desktop_openbox_picom_windows() { desktop_windows openbox; }

# The status window as a left click on the tray icon shows it: the host calls
# Activate (Plasma on a click, the AppIndicator extension on a double click).
status_window_activated() {
  local id
  id=$(window_named "Laptop Power") || return 1
  E2E_SEEN="status window $id: _NET_WM_STATE $(net_wm_state "$id"), active window $(xdotool getactivewindow 2>/dev/null)"
  [[ " $(net_wm_state "$id") " != *" HIDDEN "* && "$(xdotool getactivewindow 2>/dev/null)" == "$id" ]]
}

# What a desktop session adds to desktop_windows, with the program still
# running: the meter above a window raised over it, the pointer hiding it
# and the meter back once the pointer has gone, the status window brought up
# by the tray host, and no complaint of the window manager.
desktop_session() {
  desktop_windows "$1" FadeMeter=1 || return 1
  local id cover=c04020
  id=$(meter_id) || { expect "the meter is still shown" false; return 1; }
  abs_geometry "$id"
  local mx=$GX my=$GY mw=$GW mh=$GH
  e2e_start_bg "$E2E_TMP/cover.log" xlogo -name ampelle-cover -bg "#$cover" -fg "#$cover" -geometry "120x300+$((mx - 40))+$((my - 50))"
  E2E_DESKTOP_PIDS+=("$E2E_LAST_PID")
  local cover_id=""
  expect "a window in #$cover is raised over the meter's place" \
    wait_until 5 eval 'cover_id=$(xdotool search --onlyvisible --classname ampelle-cover 2>/dev/null | head -n1); [[ -n "$cover_id" ]]' ||
    return 1
  xdotool windowactivate --sync "$cover_id" 2>/dev/null
  check "the meter stays above it: its white over #$cover at alpha 50" \
    wait_until 3 blended_pixel $((mx + 1)) $((my + 100)) ffffff "$cover" 50

  move_pointer $((mx + mw / 2)) $((my + mh / 2))
  xdotool mousemove_relative --sync 1 1
  expect "the meter hides when the pointer touches it" wait_until 2 meter_hidden || return 1
  park_pointer
  local t0
  t0=$(now_ms)
  expect "it comes back once the pointer has left" wait_until 8 meter_shown || return 1
  E2E_SEEN="back after $(($(now_ms) - t0)) ms"
  e2e_note "       ($E2E_SEEN)"
  check "faded in to its charging opacity 50 over #$cover, at its place" \
    wait_until 3 blended_pixel $((mx + 1)) $((my + 100)) ffffff "$cover" 50

  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  sni_activate
  expect "Activate shows the status window, not hidden, and active" wait_until 3 status_window_activated || return 1

  # The program's windows by name, or by the X resource base its window ids
  # share (mutter names windows by id: "Invalid WM_TRANSIENT_FOR window
  # 0xa00008 specified for 0xa00006").
  local complaints log="$E2E_TMP/desktop-$1/wm.log" base
  base=$(printf '%x' $((id & ~0x1fffff)))
  complaints=$(grep -i -E "warning" "$log" 2>/dev/null | grep -E "0x${base%?????}[0-9a-f]{5}([^0-9a-f]|$)|[Aa]mpelle" | head -n 3)
  E2E_SEEN="${complaints:-no window manager log at $log}"
  check "the window manager has no complaint about the program's windows" test -s "$log" -a -z "$complaints"
}

scenario_desktop_kde_session() { desktop_session kde; }
scenario_desktop_gnome_session() { desktop_session gnome; }

# The tray menu over a StatusNotifierItem host (xfce4-panel's status tray),
# which shows the menu the program exports and never reports a right click.
scenario_desktop_xfwm4_tray_menu() {
  desktop_enter xfwm4 || return 1
  local px=$PRIMARY_X py=$PRIMARY_Y pw=$PRIMARY_W ph=$PRIMARY_H id
  app_prepare desktop-tray
  unplug 80
  app_launch
  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  local menu
  menu=$(sni_menu_path)
  E2E_SEEN="Menu is ${menu:-missing}"
  expect "it exports a menu" test -n "$menu" -a "$menu" != /NO_DBUSMENU || return 1
  local labels
  labels=$(sni_menu_labels)
  E2E_SEEN="exported: $labels"
  expect "the exported menu holds every command, in order" \
    test "$labels" = "_Settings,About,Show Line Graph,-,E_xit,Debug - Set Percentage" || return 1

  sni_activate
  expect "Activate (a left click) shows the status window" wait_until 3 window_named_shown "Laptop Power" || return 1
  id=$(window_named "Laptop Power")
  check "the status window has no taskbar or pager entry" has_states "$id" SKIP_TASKBAR SKIP_PAGER
  abs_geometry "$id"
  E2E_SEEN="status window at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "it stands at 9030, 3645 twips from the primary monitor's corner" \
    eval 'near $GX $((px + 602)) 1 && near $GY $((py + 243)) 1'

  sni_choose "Show Line Graph"
  expect "\"Show Line Graph\" chosen from the exported menu stores ShowGraph=1" wait_until 3 setting_is ShowGraph 1 || return 1
  check "and the tray reads its check mark" wait_until 3 sni_toggle_is "Show Line Graph" 1

  # A right click on the panel's icon: the panel opens its own rendering of
  # the exported menu, and the program opens none of its own.
  read -r ix iy < <(panel_icon_point)
  move_pointer "$ix" "$iy" && xdotool click 3
  expect "a right click on the panel's icon opens the menu" wait_until 3 popup_menu_window_shown || return 1
  check "the program opens no second menu of its own" holds_for 0.6 popup_menu_gone
  xdotool key --delay 120 Down Down Down Return
  expect "\"Show Line Graph\" chosen in the panel's menu stores ShowGraph=0" wait_until 3 setting_is ShowGraph 0 || return 1
  park_pointer

  # Hosts that report a right click instead (ContextMenu) get the program's
  # own popup of the same menu.
  sni_context_menu
  expect "ContextMenu from a host opens the program's menu" wait_until 3 popup_menu_shown || return 1
  check "one menu" one_popup_menu
  xdotool key --delay 120 Down Down Down Return
  expect "\"Show Line Graph\" chosen in it stores ShowGraph=1" wait_until 3 setting_is ShowGraph 1 || return 1
  check "and the menu has closed" wait_until 2 popup_menu_gone

  sni_choose "_Settings"
  expect "\"Settings\" opens its modal dialog" wait_until 3 window_named_shown "Ampelle - Settings" || return 1
  id=$(window_named "Ampelle - Settings")
  check "the dialog has no taskbar or pager entry" has_states "$id" SKIP_TASKBAR SKIP_PAGER MODAL
  abs_geometry "$id"
  E2E_SEEN="dialog ${GW}x$GH at $GX,$GY"
  e2e_note "       ($E2E_SEEN)"
  check "the dialog is centred on the primary monitor" \
    eval 'near $((2 * (GX - px) + GW)) $pw 2 && near $((2 * (GY - py) + GH)) $ph 2'
  xdotool windowactivate --sync "$id" key Escape 2>/dev/null
  expect "Escape closes it" wait_until 3 eval '! window_named_shown "Ampelle - Settings"' || return 1

  sni_choose "Debug - Set Percentage"
  expect "\"Debug - Set Percentage\" opens its input box" wait_until 3 window_named_shown "Debug Percentage" || return 1
  id=$(window_named "Debug Percentage")
  xdotool windowactivate --sync "$id" key --delay 60 ctrl+a 3 7 Return 2>/dev/null
  expect "the answer closes it" wait_until 3 eval '! window_named_shown "Debug Percentage"' || return 1
  # 37 % draining: opacity (100 - 37) % of 255.
  expect "the meter takes the test percentage's opacity 161 by the next tick" wait_until 4 meter_opacity 161 || return 1

  sni_choose "E_xit"
  expect "\"Exit\" from the exported menu ends the program" wait_until 3 app_ended || return 1
  expect "with exit status 0" app_exit_status
}

# The exported menu in French, as a StatusNotifierItem host reads it: each
# item's text from the catalogue, its mnemonic kept.
scenario_desktop_xfwm4_menu_in_french() {
  desktop_enter xfwm4 || return 1
  app_prepare desktop-french
  unplug 80
  app_launch LANGUAGE=fr LANG=fr_FR.UTF-8
  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  local wanted="" text
  for text in "&Settings" About "Show Line Graph" - "E&xit" "Debug - Set Percentage"; do
    [[ $text == - ]] || text=$(catalogue fr ampelle::frmMeter "$text")
    wanted+=${wanted:+,}${text/&/_}
  done
  E2E_SEEN="exported: $(sni_menu_labels)"
  expect "the exported menu holds every command in French, in order" test "$(sni_menu_labels)" = "$wanted"
}
