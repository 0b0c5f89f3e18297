# shellcheck shell=bash disable=SC2034
# Real desktops for the end-to-end suite: a second X server with a window
# manager and a compositor, a private session bus, and (with xfwm4) the
# xfce4-panel status tray, a StatusNotifierItem host. Sourced by run_scenario.sh
# after lib.sh; the processes are ended by e2e_cleanup like every other.
#
#   desktop_enter xfwm4     xfwm4 with its compositor and the panel, on two
#                           RandR monitors: L 1280x800 at 0,0 and the primary
#                           R 1024x768 at 1280,0
#   desktop_enter openbox   openbox with picom, one 1280x800 screen, no tray
#   desktop_enter kde       KDE Plasma: kwin_x11 and plasmashell, whose panel
#                           holds the system tray, on one 1280x800 screen
#   desktop_enter gnome     GNOME Shell on X11 with the AppIndicator
#                           extension, on one 1280x800 screen
#   desktop_leave           back to the bare X server of the other scenarios

E2E_DESKTOP=""         # the desktop the scenarios run on now; "" the bare one
E2E_DESKTOP_PIDS=()
E2E_DESKTOP_BUS_PID=""
E2E_BARE_ENV=()
# The primary monitor's geometry on the desktop now.
PRIMARY_X=0 PRIMARY_Y=0 PRIMARY_W=$SCREEN_W PRIMARY_H=$SCREEN_H

session_bus_has() {
  gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
bus_pid_of() {
  gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.GetConnectionUnixProcessID "$1" 2>/dev/null | grep -o '[0-9]\+' | tail -n1
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# A tray host has said so to the watcher; Qt exports its icon only then.
sni_host_registered() {
  gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered 2>/dev/null |
    grep -q true
}
# shell_overview_is true|false: GNOME Shell's overview is open or not.
shell_overview_is() {
  gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.freedesktop.DBus.Properties.Get \
    org.gnome.Shell OverviewActive 2>/dev/null | grep -q "<$1>"
}
monitor_count_is() { [[ "$(xrandr --listmonitors 2>/dev/null | awk 'NR == 1 { print $2 }')" == "$1" ]]; }

desktop_start_bg() { # like e2e_start_bg, and ended with the desktop
  e2e_start_bg "$@"
  E2E_DESKTOP_PIDS+=("$E2E_LAST_PID")
}

desktop_enter() {
  local kind=$1
  [[ "$E2E_DESKTOP" == "$kind" ]] && return 0
  desktop_leave
  E2E_BARE_ENV=("DISPLAY=$DISPLAY" "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
    "XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-}" "XDG_CACHE_HOME=${XDG_CACHE_HOME:-}" "XDG_DATA_HOME=${XDG_DATA_HOME:-}"
    "XDG_SESSION_TYPE=${XDG_SESSION_TYPE:-}" "XDG_CURRENT_DESKTOP=${XDG_CURRENT_DESKTOP:-}"
    "KDE_FULL_SESSION=${KDE_FULL_SESSION:-}" "KDE_SESSION_VERSION=${KDE_SESSION_VERSION:-}"
    "QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-}" "LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-}")
  local dir="$E2E_TMP/desktop-$kind" size=1280x800
  rm -rf "$dir"
  mkdir -p "$dir/config/xfce4/xfconf/xfce-perchannel-xml" "$dir/cache" "$dir/data"
  cp "$here"/desktop/*.xml "$dir/config/xfce4/xfconf/xfce-perchannel-xml/"
  export XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" XDG_DATA_HOME="$dir/data"
  [[ $kind == xfwm4 ]] && size=2304x800

  local numfile="$dir/display-number" glx=()
  : >"$numfile"
  # Plasma's and the shell's scene graphs want GLX, in software.
  [[ $kind == kde || $kind == gnome ]] && glx=(+extension GLX)
  desktop_start_bg "$dir/xvfb.log" Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset "${glx[@]}" 3>"$numfile"
  wait_until 15 grep -q '^[0-9][0-9]*$' "$numfile" || { e2e_note "desktop: Xvfb did not start"; return 1; }
  export DISPLAY=":$(cat "$numfile")"
  wait_until 10 xdpyinfo >/dev/null 2>&1 || return 1
  if [[ $kind == xfwm4 ]]; then
    # The primary monitor (marked *) holds the server's one output, so the
    # panel goes to it too.
    xrandr --setmonitor L 1280/338x800/211+0+0 none >/dev/null 2>&1
    xrandr --setmonitor '*R' 1024/271x768/203+1280+0 screen >/dev/null 2>&1
    wait_until 5 monitor_count_is 2 || { e2e_note "desktop: the RandR monitors did not come up"; return 1; }
    PRIMARY_X=1280 PRIMARY_Y=0 PRIMARY_W=1024 PRIMARY_H=768
  else
    PRIMARY_X=0 PRIMARY_Y=0 PRIMARY_W=1280 PRIMARY_H=800
  fi

  # What the desktop's own session start would set, for the services the
  # bus starts as much as for the desktop and the program.
  case $kind in
  kde)
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    export QT_QUICK_BACKEND=software LIBGL_ALWAYS_SOFTWARE=1
    ;;
  gnome) export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=GNOME LIBGL_ALWAYS_SOFTWARE=1 ;;
  esac
  # The bus after DISPLAY and XDG_*, which the services it starts inherit.
  local out
  out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || { e2e_note "desktop: no session bus"; return 1; }
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
  E2E_DESKTOP_BUS_PID=$(sed -n 2p <<<"$out")
  e2e_track "$E2E_DESKTOP_BUS_PID"
  E2E_DESKTOP_PIDS+=("$E2E_DESKTOP_BUS_PID")

  case $kind in
  xfwm4)
    desktop_start_bg "$dir/wm.log" xfwm4 --compositor=on --vblank=off --sm-client-disable
    wait_until 15 window_manager_running || { e2e_note "desktop: xfwm4 did not come up"; return 1; }
    # The status tray before the program: without a watcher on the bus Qt
    # falls back to the X tray protocol for good.
    desktop_start_bg "$dir/panel.log" xfce4-panel --disable-wm-check
    wait_until 20 session_bus_has org.kde.StatusNotifierWatcher || { e2e_note "desktop: no StatusNotifierItem host"; return 1; }
    ;;
  openbox)
    desktop_start_bg "$dir/wm.log" openbox --sm-disable
    wait_until 15 window_manager_running || { e2e_note "desktop: openbox did not come up"; return 1; }
    desktop_start_bg "$dir/picom.log" picom --backend xrender --no-vsync
    ;;
  kde)
    local kde_env=(env HOME="$dir/home")
    mkdir -p "$dir/home"
    desktop_start_bg "$dir/wm.log" "${kde_env[@]}" kwin_x11 --replace
    wait_until 15 window_manager_running || { e2e_note "desktop: kwin_x11 did not come up"; return 1; }
    # The panel's system tray is the host; kded5, started by the bus, is
    # the watcher.
    desktop_start_bg "$dir/shell.log" "${kde_env[@]}" plasmashell --no-respawn
    wait_until 40 sni_host_registered || { e2e_note "desktop: Plasma's system tray did not come up"; return 1; }
    ;;
  gnome)
    # The extension is on before the shell starts; the settings are a key
    # file of this desktop's own, so no settings service is needed.
    mkdir -p "$dir/config/glib-2.0/settings" "$dir/home" "$dir/system-bus"
    printf '[org/gnome/shell]\nenabled-extensions=[%s]\nwelcome-dialog-last-shown-version=%s\n' \
      "'ubuntu-appindicators@ubuntu.com'" "'999'" >"$dir/config/glib-2.0/settings/keyfile"
    # The shell asks its login manager on the system bus; a private bus where
    # nothing answers will do.
    sed "s|@DIR@|$dir/system-bus|" "$here/../support/private_system_bus.conf" >"$dir/system-bus.conf"
    out=$(dbus-daemon --config-file="$dir/system-bus.conf" --fork --print-address=1 --print-pid=1) ||
      { e2e_note "desktop: no private system bus"; return 1; }
    e2e_track "$(sed -n 2p <<<"$out")"
    E2E_DESKTOP_PIDS+=("$(sed -n 2p <<<"$out")")
    desktop_start_bg "$dir/wm.log" env GSETTINGS_BACKEND=keyfile DBUS_SYSTEM_BUS_ADDRESS="$(sed -n 1p <<<"$out")" \
      HOME="$dir/home" gnome-shell --x11 --replace
    wait_until 30 window_manager_running || { e2e_note "desktop: gnome-shell did not come up"; return 1; }
    wait_until 30 sni_host_registered || { e2e_note "desktop: the AppIndicator extension did not come up"; return 1; }
    # Out of the overview the shell starts in, once it has opened (a moment
    # after the extension is up). The shell's own property closes it: an
    # Escape key while it is still opening goes unheard.
    wait_until 20 shell_overview_is true || { e2e_note "desktop: the shell's overview did not open"; return 1; }
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.freedesktop.DBus.Properties.Set \
      org.gnome.Shell OverviewActive "<false>" >/dev/null
    wait_until 5 shell_overview_is false || { e2e_note "desktop: the shell's overview did not close"; return 1; }
    ;;
  esac
  # Started by the bus, not by us (xfconfd, kded5 and the like): ended by
  # their pids, before the bus goes.
  desktop_adopt_bus_services
  E2E_DESKTOP=$kind
  e2e_note "desktop $kind on $DISPLAY (primary monitor ${PRIMARY_W}x$PRIMARY_H+$PRIMARY_X+$PRIMARY_Y)"
  park_pointer
}

# The services the session bus started, as processes of ours to end.
desktop_adopt_bus_services() {
  local pid
  for pid in $(pgrep -P "$E2E_DESKTOP_BUS_PID" 2>/dev/null); do
    [[ " ${E2E_DESKTOP_PIDS[*]} " == *" $pid "* ]] && continue
    e2e_track "$pid"
    E2E_DESKTOP_PIDS+=("$pid")
  done
}

desktop_leave() {
  [[ -n "$E2E_DESKTOP" ]] || return 0
  local i kv
  desktop_adopt_bus_services
  for ((i = ${#E2E_DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
    e2e_stop_pid "${E2E_DESKTOP_PIDS[i]}"
  done
  E2E_DESKTOP_PIDS=()
  for kv in "${E2E_BARE_ENV[@]}"; do export "${kv?}"; done
  E2E_DESKTOP=""
  PRIMARY_X=0 PRIMARY_Y=0 PRIMARY_W=$SCREEN_W PRIMARY_H=$SCREEN_H
}

# ----------------------------------------------------------- what is seen

# abs_geometry ID: GX GY GW GH of the window's client area on the screen
# (under a window manager xdotool counts the frame in).
abs_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  GX=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  GY=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  GW=$(awk '/Width:/ { print $2 }' <<<"$info")
  GH=$(awk '/Height:/ { print $2 }' <<<"$info")
  [[ -n "$GX" && -n "$GW" ]]
}

# net_wm_state ID: the window's _NET_WM_STATE names, e.g. "ABOVE SKIP_PAGER".
net_wm_state() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -o '_NET_WM_STATE_[A-Z_]*' | sed 's/_NET_WM_STATE_//' | sort | tr '\n' ' '
}

# has_states ID STATE...: the window carries every STATE.
has_states() {
  local id=$1 have s
  shift
  have=$(net_wm_state "$id")
  E2E_SEEN="_NET_WM_STATE: ${have:-none}"
  for s in "$@"; do
    [[ " $have " == *" $s "* ]] || return 1
  done
}

# screen_pixel X Y: "R G B" of the screen as the compositor shows it
# (import reads the composited picture; xwd -root does not).
screen_pixel() {
  import -display "$DISPLAY" -window root -depth 8 -crop "1x1+$1+$2" txt:- 2>/dev/null |
    awk -F'[()]' 'NR == 2 { split($2, c, ","); printf "%d %d %d\n", c[1], c[2], c[3] }'
}

# blended_pixel X Y TOP_RGB BOTTOM_RGB ALPHA: the pixel shows TOP over
# BOTTOM at ALPHA of 255, each channel within 3.
blended_pixel() { pixel_blends "$(screen_pixel "$1" "$2")" "$@"; }

# pixel_blends "R G B" X Y TOP_RGB BOTTOM_RGB ALPHA: the pixel seen at X, Y
# is TOP over BOTTOM at ALPHA of 255, each channel within 3.
pixel_blends() {
  local seen=$1 want="" i t b
  shift
  for i in 0 2 4; do
    t=$((16#${3:i:2})) b=$((16#${4:i:2}))
    want+="$(((t * $5 + b * (255 - $5) + 127) / 255)) "
  done
  want=${want% }
  E2E_SEEN="pixel at $1,$2: $seen; $3 over $4 at alpha $5 is $want"
  awk -v s="$seen" -v w="$want" 'BEGIN { n = split(s, a, " "); split(w, b, " ");
    if (n != 3) exit 1; for (i = 1; i <= 3; i++) { d = a[i] - b[i]; if (d < -3 || d > 3) exit 1 } }' || return 1
  e2e_note "       ($E2E_SEEN)"
}

# -------------------------------------------------- a window with the keys

KEYLOG_PID="" KEYLOG_ID="" KEYLOG_FILE=""

# keylog_start X Y W H: a window that logs every key it gets (xev), given
# the keyboard focus.
keylog_start() {
  KEYLOG_FILE="$E2E_TMP/keylog-$(now_ms).txt"
  e2e_start_bg "$KEYLOG_FILE" xev -event keyboard -name ampelle-keylog -geometry "${3}x$4+$1+$2"
  KEYLOG_PID=$E2E_LAST_PID
  E2E_DESKTOP_PIDS+=("$KEYLOG_PID")
  wait_until 5 eval 'KEYLOG_ID=$(xdotool search --onlyvisible --name "^ampelle-keylog$" 2>/dev/null | head -n1); [[ -n "$KEYLOG_ID" ]]' ||
    return 1
  xdotool windowactivate --sync "$KEYLOG_ID" 2>/dev/null
  wait_until 3 keylog_has_focus
}

keylog_has_focus() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null)
  E2E_SEEN="active window $active ($(xdotool getwindowname "$active" 2>/dev/null)), the key log is $KEYLOG_ID"
  [[ "$active" == "$KEYLOG_ID" ]]
}

# The letters the key log has received, in order.
keylog_letters() {
  grep -A2 '^KeyPress' "$KEYLOG_FILE" 2>/dev/null | grep -o 'keysym 0x[0-9a-f]*, [a-z])' | sed 's/.*, \(.\))/\1/' | tr -d '\n'
}

# keys_reach_keylog WORD: typed now, WORD arrives in the key log.
keys_reach_keylog() {
  local before word=$1
  before=$(keylog_letters)
  xdotool type --delay 40 "$word"
  wait_until 3 eval '[[ "$(keylog_letters)" == "$before$word" ]]'
  local ok=$?
  E2E_SEEN="the key log got '$(keylog_letters)' (before: '$before')"
  return $ok
}

# backdrop COLOUR X Y W H: a window in one colour, shown before the program's,
# for the translucency checks.
backdrop() {
  e2e_start_bg "$E2E_TMP/backdrop.log" xlogo -bg "#$1" -fg "#$1" -geometry "${4}x$5+$2+$3"
  E2E_DESKTOP_PIDS+=("$E2E_LAST_PID")
  wait_until 5 eval '[[ -n "$(xdotool search --onlyvisible --classname xlogo 2>/dev/null)" ]]'
}

# ------------------------------------------------------ the status tray

# The program's StatusNotifierItem as "bus-name object-path".
sni_item() {
  local item pid
  for item in $(gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null |
    grep -o "'[^']*'" | tr -d "'"); do
    # "name/path", or "name@/path" as the AppIndicator extension lists them.
    local name=${item%%/*}
    name=${name%@}
    pid=$(bus_pid_of "$name")
    if [[ "$pid" == "$E2E_APP_PID" ]]; then
      echo "$name /${item#*/}"
      return 0
    fi
  done
  E2E_SEEN="no StatusNotifierItem of the program among the registered items: $(gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>&1 | head -c 300)"
  return 1
}
sni_registered() { sni_item >/dev/null; }

sni_menu_path() {
  local bus path
  read -r bus path < <(sni_item) || return 1
  gdbus call --session -d "$bus" -o "$path" -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu 2>/dev/null |
    grep -o "/[A-Za-z0-9_/]*"
}

# The exported menu's top level as lines "id|label|toggle-state|type".
sni_menu_items() {
  local bus path menu
  read -r bus path < <(sni_item) || return 1
  menu=$(sni_menu_path) || return 1
  gdbus call --session -d "$bus" -o "$menu" -m com.canonical.dbusmenu.GetLayout 0 -- 1 \
    "['label','toggle-state','type']" 2>/dev/null | grep -oP "<\(\K[0-9]+, \{[^}]*\}" |
    awk '{
      id = $1; sub(/,.*/, "", id)
      label = ""; if (match($0, /'"'"'label'"'"': <'"'"'[^'"'"']*'"'"'>/)) { label = substr($0, RSTART + 11, RLENGTH - 13) }
      toggle = ""; if (match($0, /'"'"'toggle-state'"'"': <[0-9-]+>/)) { toggle = substr($0, RSTART + 17, RLENGTH - 18) }
      type = ""; if (match($0, /'"'"'type'"'"': <'"'"'[a-z]*'"'"'>/)) { type = substr($0, RSTART + 10, RLENGTH - 12) }
      print id "|" label "|" toggle "|" type }'
}

# sni_menu_labels: the labels in order, "-" for a separator, joined by ",".
sni_menu_labels() {
  sni_menu_items | awk -F'|' '{ printf "%s%s", (NR > 1 ? "," : ""), ($4 == "separator" ? "-" : $2) }'
}

# sni_choose LABEL: what a tray host does when the item is chosen.
sni_choose() {
  local bus path menu id
  read -r bus path < <(sni_item) || return 1
  menu=$(sni_menu_path) || return 1
  id=$(sni_menu_items | awk -F'|' -v l="$1" '$2 == l { print $1; exit }')
  [[ -n "$id" ]] || { E2E_SEEN="no item '$1' in the exported menu: $(sni_menu_labels)"; return 1; }
  gdbus call --session -d "$bus" -o "$menu" -m com.canonical.dbusmenu.AboutToShow 0 >/dev/null 2>&1
  gdbus call --session -d "$bus" -o "$menu" -m com.canonical.dbusmenu.Event "$id" "'clicked'" "<int32 0>" 0 >/dev/null
}

# sni_toggle_is LABEL STATE: the item's check mark as the tray reads it.
sni_toggle_is() {
  local state
  state=$(sni_menu_items | awk -F'|' -v l="$1" '$2 == l { print $3; exit }')
  E2E_SEEN="toggle-state of '$1': ${state:-none}"
  [[ "$state" == "$2" ]]
}

# sni_context_menu: a host's report of a right click on the item.
sni_context_menu() {
  local bus path
  read -r bus path < <(sni_item) || return 1
  move_pointer "$((PRIMARY_X + 300))" "$((PRIMARY_Y + 200))"
  gdbus call --session -d "$bus" -o "$path" -m org.kde.StatusNotifierItem.ContextMenu \
    "$((PRIMARY_X + 300))" "$((PRIMARY_Y + 200))" >/dev/null
}

sni_activate() {
  local bus path
  read -r bus path < <(sni_item) || return 1
  gdbus call --session -d "$bus" -o "$path" -m org.kde.StatusNotifierItem.Activate 0 0 >/dev/null
}

# The panel's icon for the program: "x y" of its middle, found as the
# panel's systray child window of icon size... the panel draws SNI icons
# itself, so it is found by the panel's top-left corner on the primary
# monitor: the only plugin is the tray and the program the only item.
panel_icon_point() { echo "$((PRIMARY_X + 16)) $((PRIMARY_Y + 16))"; }

# A popup menu window on screen (the panel's menu is a GTK window of type
# POPUP_MENU).
popup_menu_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
    if window_type "$id" | grep -qx POPUP_MENU; then
      echo "$id"
      return 0
    fi
  done
  E2E_SEEN="no window of type POPUP_MENU on screen"
  return 1
}
popup_menu_window_shown() { popup_menu_window >/dev/null; }
popup_menu_window_gone() { ! popup_menu_window >/dev/null; }
