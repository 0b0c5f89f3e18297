# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand when they run; variables read by the runner
# The tray icon, its menu and the windows it opens: the status window, the
# settings dialog, the line graph, the program in other languages, and one
# menu on the X tray protocol. Sourced by run_scenario.sh after lib.sh.

# The three status lines of the status window: text in each of the bands
# where the lines stand (tops 120, 480, 840 twips; 255 twips high).
status_lines_shown() {
  local id file n1 n2 n3
  id=$(window_named "Laptop Power") || { E2E_SEEN="no status window; $(windows_summary)"; return 1; }
  geometry "$id" || return 1
  file="$E2E_TMP/status-$(now_ms).png"
  shot "$file" || return 1
  n1=$(count_dark "$file" $((GX + 8)) $((GY + 8)) 257 17)
  n2=$(count_dark "$file" $((GX + 8)) $((GY + 32)) 257 17)
  n3=$(count_dark "$file" $((GX + 8)) $((GY + 56)) 257 17)
  E2E_SEEN="status window ${GW}x$GH at x=$GX y=$GY; dark pixels per line: $n1 $n2 $n3 ($file)"
  ((n1 >= 20 && n2 >= 20 && n3 >= 20))
}

# The status window stands where it was designed: 4380 × 2775 twips at
# 9030, 3645, not centred.
status_window_placed() {
  local id
  id=$(window_named "Laptop Power") || return 1
  geometry "$id" || return 1
  E2E_SEEN="status window ${GW}x$GH at x=$GX y=$GY"
  ((GW == 292 && GH == 185)) && near "$GX" 602 1 && near "$GY" 243 1
}

scenario_tray_menu() {
  app_prepare tray
  unplug 80
  local started
  started=$(date +%s)
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 1
  expect "a click on the icon shows the status window \"Laptop Power\"" wait_until 3 window_named_shown "Laptop Power" || return 1
  expect "with its three status lines" wait_until 3 status_lines_shown || return 1
  check "292x185 at its designed place (602, 243), not centred" status_window_placed

  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  # Settings, About, Show Line Graph: the third item.
  xdotool key --delay 80 Down Down Down Return
  expect "the menu closes on choosing \"Show Line Graph\"" wait_until 3 popup_menu_gone || return 1
  expect "ShowGraph=1 is stored" wait_until 3 setting_is ShowGraph 1 || return 1

  local icon_id
  icon_id=$(tray_icon | awk '{ print $1 }')
  click_tray 3
  expect "the menu opens again" wait_until 3 popup_menu_shown || return 1
  xdotool key x
  expect "\"Exit\" ends the program" wait_until 3 app_ended || return 1
  expect "and its icon leaves the tray" wait_until 3 tray_panel_lacks "$icon_id" || return 1
  expect "and it ends cleanly, with exit status 0" app_exit_status
  expect "and the history of the run is in its file" history_sample_since "$started"
  expect "and its one-instance lock and socket are gone" guard_gone
}

scenario_xembed_tray_one_menu() {
  app_prepare xembed-menu
  unplug 80
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  expect "exactly one menu, and it stays one" holds_for 0.6 one_popup_menu || return 1
  # Settings, About: the second item.
  xdotool key --delay 80 Down Down Return
  expect "\"About\" chosen from it shows the About window" wait_until 3 window_sized_shown "$SPLASH_W" 137 || return 1
  expect "the menu has closed" popup_menu_gone
}

scenario_settings_dialog() {
  app_prepare settings
  plug_in 60
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  click_tray 3
  expect "a right click opens the menu" wait_until 3 popup_menu_shown || return 1
  xdotool key s
  expect "\"&Settings\" opens \"Ampelle - Settings\"" wait_until 3 window_named_shown "Ampelle - Settings" || return 1
  local id
  id=$(window_named "Ampelle - Settings")
  geometry "$id"
  E2E_SEEN="dialog ${GW}x$GH at x=$GX y=$GY"
  # The designed 657 x 376, and the group of further options below it.
  expect "the dialog is 657x501 and centred" eval 'test $GW -eq 657 -a $GH -eq 501 && near $((2 * GX + GW)) $SCREEN_W 2 && near $((2 * GY + GH)) $SCREEN_H 2' || return 1
  # Focus order, top to bottom and left to right: the announcement check
  # box first, then the low-battery message's, the flashing's and the
  # duration; Done after the fifteen fields and boxes that follow it.
  xdotool key --delay 60 space Tab Tab Tab ctrl+a
  xdotool type --delay 60 1
  # shellcheck disable=SC2046  # fifteen words
  xdotool key --delay 40 $(printf 'Tab %.0s' {1..15}) space
  expect "Done closes the dialog" wait_until 3 eval '! window_named_shown "Ampelle - Settings"' || return 1
  expect "DisplaySwitch=1 is stored" wait_until 3 setting_is DisplaySwitch 1 || return 1
  expect "DisplayDuration=1 is stored" setting_is DisplayDuration 1 || return 1
  expect "the untouched keys are stored with their values" eval 'setting_is FadeMeter 0 && setting_is ColourChargeOutline 404000 && setting_is BatteryFull 97' || return 1

  unplug 60
  expect_message_for 1
}

# The program in three of its languages: the status window, the settings
# dialog and a message strip, each titled and worded from the language's
# catalogue, the dialog at its designed size; the tray menu's items as the
# menu lists them.
scenario_languages() {
  local language locale title dialog id
  for locale in de_DE fr_FR ja_JP; do
    language=${locale%_*}
    app_prepare "language_$language"
    plug_in 60
    settings_write DisplaySwitch=1 DisplayDuration=2
    app_launch LANGUAGE="$language" LANG="$locale.UTF-8"
    expect "$language: the tray icon is docked" wait_until 6 tray_icon_docked || return 1
    title=$(catalogue "$language" ampelle::frmMeter "Laptop Power")
    click_tray 1
    expect "$language: a click shows the status window \"$title\"" wait_until 3 window_named_shown "$title" || return 1
    dialog=$(catalogue "$language" ampelle::frmConfig "Ampelle - Settings")
    click_tray 3
    expect "$language: a right click opens the menu" wait_until 3 popup_menu_shown || return 1
    xdotool key --delay 80 Down Return
    expect "$language: its first item opens \"$dialog\"" wait_until 3 window_named_shown "$dialog" || return 1
    id=$(window_named "$dialog")
    geometry "$id"
    E2E_SEEN="dialog ${GW}x$GH"
    check "$language: the dialog keeps its size, 657x501" test "$GW" -eq 657 -a "$GH" -eq 501
    # The dialog has the keyboard as it opens.
    xdotool key Escape
    expect "$language: Escape closes it" wait_until 3 eval '! window_named_shown "$dialog"' || return 1
    unplug 60
    expect "$language: unplugging shows a message strip ${MSG_W}x$MSG_H" wait_until 3 message_shown || return 1
    check "$language: centred, with a line of text" message_centred_with_text
    app_stop
  done
}

GRAPH_TITLE="Ampelle - Battery History"

# The graph window shows the charge line: many pixels of a strong blue, the
# palette's highlight, against a light background.
graph_drawn() {
  local id file n
  id=$(window_named "$GRAPH_TITLE") || return 1
  geometry "$id" || return 1
  file="$E2E_TMP/graph-$(now_ms).png"
  shot "$file" || return 1
  n=$(pixels "$file" "$GX" "$GY" "$GW" "$GH" | awk '
    function h(s) { return index("0123456789ABCDEF", substr(s, 1, 1)) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 17 }
    { r = h(substr($3, 1, 2)); b = h(substr($3, 5, 2)); if (b - r > 80) n++ }
    END { print n + 0 }')
  E2E_SEEN="graph ${GW}x$GH at x=$GX y=$GY; $n line pixels ($file)"
  ((n >= 300))
}

# choose_line_graph: "Show Line Graph", the third item of the tray menu.
choose_line_graph() {
  click_tray 3 && wait_until 3 popup_menu_shown && xdotool key --delay 80 Down Down Down Return &&
    wait_until 3 popup_menu_gone
}

scenario_line_graph() {
  app_prepare graph
  unplug 70
  history_write_day "$(date +%s)"
  local started
  started=$(date +%s)
  app_launch
  expect "the tray icon is docked" wait_until 6 tray_icon_docked || return 1
  expect "no graph window while the item is not checked" eval '! window_named_shown "$GRAPH_TITLE"' || return 1
  expect "\"Show Line Graph\" chosen from the menu" choose_line_graph || return 1
  expect "opens \"$GRAPH_TITLE\"" wait_until 3 window_named_shown "$GRAPH_TITLE" || return 1
  expect "ShowGraph=1 is stored" wait_until 3 setting_is ShowGraph 1 || return 1
  check "the window draws the recorded day" wait_until 3 graph_drawn

  expect "chosen again" choose_line_graph || return 1
  expect "the window closes" wait_until 3 eval '! window_named_shown "$GRAPH_TITLE"' || return 1
  expect "ShowGraph=0 is stored" wait_until 3 setting_is ShowGraph 0 || return 1
  expect "chosen a third time" choose_line_graph || return 1
  expect "the window is back" wait_until 3 window_named_shown "$GRAPH_TITLE" || return 1

  click_tray 3
  expect "the menu opens" wait_until 3 popup_menu_shown || return 1
  xdotool key x
  expect "\"Exit\" ends the program" wait_until 3 app_ended || return 1
  expect "the history file has a sample of this run" history_sample_since "$started" || return 1
  expect "ShowGraph=1 stays stored" setting_is ShowGraph 1 || return 1
  check "and the window's place is stored" eval 'grep -q "^Width=" "$E2E_CONFIG"'

  app_launch
  expect "started again, the splash comes first" wait_until 5 window_sized_shown "$SPLASH_W" "$SPLASH_H" || return 1
  expect "the graph window opens by itself" wait_until 6 window_named_shown "$GRAPH_TITLE" || return 1
  expect "once the splash has gone" window_sized_gone "$SPLASH_W" "$SPLASH_H" || return 1
  check "with the recorded day" wait_until 3 graph_drawn
}
