# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand, and read these variables, when they run
# The settings dialog as a screen reader reads it: the program on a session
# bus with the accessibility bus (at-spi-bus-launcher, at-spi2-registryd),
# read through AT-SPI with pyatspi, in English and in German. Sourced by
# run_scenario.sh after lib.sh and upower.sh; the buses are stopped with
# extras.sh's, at the scenario's end.

E2E_A11Y_PYTHON=${E2E_A11Y_PYTHON:-/usr/bin/python3}

# a11y_bus_up BUS: the accessibility bus answers on the session bus.
a11y_bus_up() {
  DBUS_SESSION_BUS_ADDRESS=$1 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# a11y_start DIR: a private session bus and the accessibility bus on it;
# the session bus's address in E2E_A11Y_BUS.
a11y_start() {
  local dir=$1
  mkdir -p "$dir"
  E2E_SEEN="at-spi-bus-launcher or python3-pyatspi is missing (scripts/setup --test installs them)"
  [[ -x /usr/libexec/at-spi-bus-launcher ]] && "$E2E_A11Y_PYTHON" -c 'import pyatspi' 2>/dev/null || return 1
  e2e_start_bg "$dir/session-bus.log" dbus-daemon --session --nofork --address="unix:path=$dir/session" --print-address=1
  E2E_EXTRA_PIDS+=("$E2E_LAST_PID")
  wait_until 10 grep -q '^unix:' "$dir/session-bus.log" || { E2E_SEEN="no session bus: $(cat "$dir/session-bus.log")"; return 1; }
  E2E_A11Y_BUS=$(grep -m1 '^unix:' "$dir/session-bus.log")
  e2e_start_bg "$dir/a11y-bus.log" env DBUS_SESSION_BUS_ADDRESS="$E2E_A11Y_BUS" \
    /usr/libexec/at-spi-bus-launcher --launch-immediately
  E2E_EXTRA_PIDS+=("$E2E_LAST_PID")
  E2E_SEEN="the accessibility bus did not come up: $(cat "$dir/a11y-bus.log")"
  wait_until 10 a11y_bus_up "$E2E_A11Y_BUS"
}

# a11y_read TITLE: the program's window TITLE as atspi_fields.py prints it,
# in E2E_A11Y_LINES.
a11y_read() {
  E2E_A11Y_LINES=$(DBUS_SESSION_BUS_ADDRESS="$E2E_A11Y_BUS" "$E2E_A11Y_PYTHON" "$E2E_HERE/atspi_fields.py" Ampelle "$1" 2>&1) ||
    { E2E_SEEN="no window \"$1\" of ampelle on the accessibility bus: $E2E_A11Y_LINES"; return 1; }
}

# shown_text LANGUAGE CONTEXT TEXT: the text as the program shows it, its
# own English or from the language's catalogue.
shown_text() {
  if [[ $1 == en ]]; then echo "$3"; else catalogue "$@"; fi
}

# a11y_names ROLE: the names of the fields of that role, one a line, in order.
a11y_names() { awk -F'\t' -v role="$1" '$1 == role { print $2 }' <<<"$E2E_A11Y_LINES"; }

# a11y_fields_named LANGUAGE: the dialog's sixteen text fields each carry
# their label's text, in that language, in the order they stand, none its
# group's name; the drop-down is labelled by its label and the picture named.
a11y_fields_named() {
  local language=$1 text wanted="" got label
  local labels=("Duration to display a message:" "Message transparency:" "Background:" "Graph outline:" "Graph fill:"
    "Text:" "Background:" "Graph outline:" "Graph fill:" "Text:" "Battery Critical Level:"
    "Battery Effectively Full Above:" "Command:" "Act at or below:" "Warn for:" "Low at:")
  for text in "${labels[@]}"; do
    wanted+=$(shown_text "$language" ampelle::frmConfig "$text")$'\n'
  done
  got=$(a11y_names text)
  E2E_SEEN="the text fields read as: $(tr '\n' ';' <<<"$got"); wanted $(tr '\n' ';' <<<"$wanted")"
  [[ "$got"$'\n' == "$wanted" ]] || return 1
  # No field is called after the group it stands in.
  E2E_SEEN="a field named after its group: $(awk -F'\t' '$1 == "text" && $2 == $4' <<<"$E2E_A11Y_LINES")"
  [[ -z "$(awk -F'\t' '$1 == "text" && $2 == $4' <<<"$E2E_A11Y_LINES")" ]] || return 1
  label=$(shown_text "$language" ampelle::frmConfig "Critical battery action:")
  E2E_SEEN="the drop-down: $(awk -F'\t' '$1 == "combo box"' <<<"$E2E_A11Y_LINES")"
  awk -F'\t' -v label="$label" '$1 == "combo box" && index($3, label) == 1 { found = 1 } END { exit !found }' \
    <<<"$E2E_A11Y_LINES" || return 1
  E2E_SEEN="the pictures: $(a11y_names image | tr '\n' ';')"
  [[ "$(a11y_names image)" == "$(shown_text "$language" ampelle::frmConfig "Donate")" ]]
}

scenario_accessibility() {
  local locale language dialog
  app_prepare accessibility
  plug_in 60
  expect "a session bus with the accessibility bus on it" a11y_start "$E2E_APP_DIR/buses" || return 1
  for locale in en_US de_DE; do
    language=${locale%_*}
    app_launch LANGUAGE="$language" LANG="$locale.UTF-8" \
      DBUS_SESSION_BUS_ADDRESS="$E2E_A11Y_BUS" QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    expect "$language: the tray icon is docked" wait_until 6 tray_icon_docked || return 1
    dialog=$(shown_text "$language" ampelle::frmConfig "Ampelle - Settings")
    click_tray 3
    expect "$language: a right click opens the menu" wait_until 3 popup_menu_shown || return 1
    xdotool key --delay 80 Down Return
    expect "$language: its first item opens \"$dialog\"" wait_until 3 window_named_shown "$dialog" || return 1
    expect "$language: the dialog is on the accessibility bus" wait_until 10 a11y_read "$dialog" || return 1
    e2e_note "       ($(a11y_names text | wc -l) text fields: $(a11y_names text | head -n 3 | tr '\n' ';')...)"
    check "$language: each text field is named after its label, the drop-down labelled, the picture named" \
      a11y_fields_named "$language"
    xdotool key Escape
    expect "$language: Escape closes it" wait_until 3 eval '! window_named_shown "$dialog"' || return 1
    app_stop
  done
  extras_stop
}
