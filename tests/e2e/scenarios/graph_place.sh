# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand, and read these variables, when they run
# The line graph window's place on window managers that draw a frame: closed
# and opened again, within a run and across a restart, its inside stands at
# the same pixel. Sourced by run_scenario.sh after lib.sh and desktop.sh; GRAPH_TITLE
# is run_scenario.sh's.

E2E_GRAPH_TRAY_PID=""

# graph_window: the id of the graph window, the largest window of the
# program with its title (an icon docked in an X tray may carry it too).
graph_window() {
  local id best="" most=0
  for id in $(xdotool search --onlyvisible --pid "${E2E_APP_PID:-0}" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$GRAPH_TITLE" ]] || continue
    abs_geometry "$id" || continue
    ((GW * GH > most)) && best=$id most=$((GW * GH))
  done
  E2E_SEEN="no window titled '$GRAPH_TITLE' on screen"
  [[ -n "$best" ]] && echo "$best"
}

# graph_inside: GX GY GW GH of the graph window's inside on the screen.
graph_inside() {
  local id
  id=$(graph_window) || return 1
  abs_geometry "$id"
}

# graph_inside_is X Y W H: the graph window's inside stands there, to the pixel.
graph_inside_is() {
  graph_inside || return 1
  E2E_SEEN="inside ${GW}x$GH at $GX,$GY; wanted ${3}x$4 at $1,$2"
  [[ "$GX $GY $GW $GH" == "$1 $2 $3 $4" ]]
}

# graph_stored_is X Y W H: the settings file keeps that place in [Graph].
graph_stored_is() {
  local stored
  stored=$(awk '/^\[/ { group = $0; next }
    group == "[Graph]" { split($0, kv, "="); v[kv[1]] = kv[2] }
    END { print v["Left"] " " v["Top"] " " v["Width"] " " v["Height"] }' "$E2E_CONFIG" 2>/dev/null)
  E2E_SEEN="stored $stored; wanted $*"
  [[ "$stored" == "$*" ]]
}

# graph_toggle KIND: "Show Line Graph" from the tray menu, as the desktop
# offers it: the exported menu on xfce4-panel's status tray, the program's
# own on the X tray.
graph_toggle() {
  if [[ $1 == xfwm4 ]]; then
    sni_choose "Show Line Graph"
  else
    choose_line_graph
  fi
}

# graph_close: the window's close box, as the window manager sends it.
graph_close() {
  local id
  id=$(graph_window) || return 1
  "$E2E_CLOSE_TOOL" "$id"
}

graph_place_scenario() {
  local kind=$1
  E2E_CLOSE_TOOL=${E2E_CLOSE_WINDOW:-$(dirname "$AMPELLE")/tests/e2e/e2e_close_window}
  E2E_SEEN="no tool at $E2E_CLOSE_TOOL"
  expect "the suite's close-box tool is built" test -x "$E2E_CLOSE_TOOL" || return 1
  desktop_enter "$kind" || return 1
  if [[ $kind != xfwm4 ]]; then
    # An X tray for the menu (the desktop has none); it ends with the scenario.
    mkdir -p "$E2E_TMP/graph-tray-home"
    e2e_start_bg "$E2E_TMP/graph-tray.log" env HOME="$E2E_TMP/graph-tray-home" \
      trayer --edge top --align right --widthtype request --height 24 \
      --SetDockType true --transparent false --tint 0x808080
    E2E_GRAPH_TRAY_PID=$E2E_LAST_PID
    E2E_TRAY_PID=$E2E_GRAPH_TRAY_PID
    expect "an X tray on the desktop" wait_until 10 eval "tray_panel >/dev/null" || return 1
  fi
  app_prepare "graph-place-$kind"
  unplug 70
  history_write_day "$(date +%s)"
  local at_x=$((PRIMARY_X + 150)) at_y=$((PRIMARY_Y + 120)) at_w=700 at_h=420
  settings_write "ShowGraph=1"
  printf '[Graph]\nLeft=%d\nTop=%d\nWidth=%d\nHeight=%d\n' "$at_x" "$at_y" "$at_w" "$at_h" >>"$E2E_CONFIG"
  app_launch
  expect "the graph window opens by itself" wait_until 8 window_named_shown "$GRAPH_TITLE" || return 1
  expect "its inside at the stored place, $at_x,$at_y, ${at_w}x$at_h" wait_until 3 graph_inside_is "$at_x" "$at_y" "$at_w" "$at_h" || return 1
  local id
  id=$(graph_window)
  geometry "$id"
  e2e_note "       (inside at $at_x,$at_y; xdotool has the window, frame and all, at $GX,$GY)"

  # Moved by the window manager, as a drag would.
  xdotool windowmove --sync "$id" $((PRIMARY_X + 230)) $((PRIMARY_Y + 190)) 2>/dev/null
  expect "moved away from where it opened" wait_until 3 eval 'graph_inside && [[ "$GX,$GY" != "$at_x,$at_y" ]]' || return 1
  sleep 0.3
  graph_inside
  at_x=$GX at_y=$GY at_w=$GW at_h=$GH
  e2e_note "       (moved: inside at $at_x,$at_y)"

  local round
  for round in 1 2 3; do
    expect "round $round: its close box closes it" graph_close || return 1
    expect "round $round: the window goes" wait_until 3 eval '! window_named_shown "$GRAPH_TITLE"' || return 1
    expect "round $round: its inside's place is stored" wait_until 3 graph_stored_is "$at_x" "$at_y" "$at_w" "$at_h" || return 1
    expect "round $round: opened again from the menu" graph_toggle "$kind" || return 1
    expect "round $round: it is back" wait_until 3 window_named_shown "$GRAPH_TITLE" || return 1
    expect "round $round: at $at_x,$at_y, ${at_w}x$at_h, to the pixel" wait_until 3 graph_inside_is "$at_x" "$at_y" "$at_w" "$at_h" || return 1
  done

  # Across a restart: the program ends with the window open.
  kill -TERM "$E2E_APP_PID"
  expect "SIGTERM ends the program" wait_until 3 app_ended || return 1
  expect "its inside's place is stored" graph_stored_is "$at_x" "$at_y" "$at_w" "$at_h" || return 1
  app_launch
  expect "started again, the graph window opens by itself" wait_until 8 window_named_shown "$GRAPH_TITLE" || return 1
  expect "at $at_x,$at_y, ${at_w}x$at_h, to the pixel" wait_until 3 graph_inside_is "$at_x" "$at_y" "$at_w" "$at_h"
}

graph_place_stop() {
  [[ -n "$E2E_GRAPH_TRAY_PID" ]] || return 0
  e2e_stop_pid "$E2E_GRAPH_TRAY_PID"
  E2E_GRAPH_TRAY_PID=""
  E2E_TRAY_PID=$E2E_BARE_TRAY_PID
}

graph_place_in() {
  E2E_BARE_TRAY_PID=$E2E_TRAY_PID
  graph_place_scenario "$1"
  local status=$?
  app_stop
  graph_place_stop
  return $status
}

scenario_desktop_xfwm4_graph_place() { graph_place_in xfwm4; }
scenario_desktop_openbox_graph_place() { graph_place_in openbox; }
