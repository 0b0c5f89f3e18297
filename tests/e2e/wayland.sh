# shellcheck shell=bash disable=SC2034,SC2016  # read by the scripts that source this; eval steps expand when they run
# Wayland sessions for the end-to-end suite: a headless compositor with
# XWayland, run as an unprivileged user as a desktop session would be, with
# its own session bus, runtime folder and home, a native Wayland window
# (wl_window) to stand under the program's windows and take the keys, and the
# compositor's own ways to move the pointer, type and take screenshots.
# Sourced by run_scenario.sh after lib.sh; the processes are ended by
# wayland_leave (and e2e_cleanup, which ends every one recorded).
#
#   wayland_enter sway     sway 1.7, wlroots' headless backend
#   wayland_enter kwin     kwin_wayland --virtual
#   wayland_enter mutter   mutter --headless with a virtual monitor
#   wayland_enter weston   weston 10 on an X server of its own (headless
#                          weston has no seat), whose pointer and keys
#                          reach weston as its input devices
#   wayland_leave          ends the session, back to the bare X server
#
# With WL_XWAYLAND=0 sway and KWin come up without XWayland; DISPLAY then
# stays the bare X server's, which the session's clients are not given.
#
# While a session is up, DISPLAY names its XWayland server (on which the
# suite's X tools are let in), and these act on the compositor itself:
#   wl_shot FILE        a screenshot, taken by the compositor
#   wl_pointer X Y      the pointer to X, Y, through the compositor's input
#   wl_click            a left click where the pointer is
#   wl_type WORD        the letters of WORD, to the window with the focus
#   wl_run LOG CMD...   CMD in the session, as its user, in the background

WL_KIND=""           # the session up now, "" none
WL_DIR=""            # its folder: home, runtime folder, files of its clients
WL_RUN=""            # its XDG_RUNTIME_DIR
WL_BUS=""            # its session bus
WL_X=""              # its XWayland display, e.g. :3
WL_HOST_X=""         # weston's own X server
WL_PIDS=()           # processes of the session, ended in reverse order
WL_BARE_DISPLAY=""   # the bare X server's DISPLAY, given back on leaving
WL_COMPOSITOR_LOG=""
WL_INPUT_PID=""
# The session's user: compositors refuse to run as root, so root runs them
# as nobody (or E2E_WAYLAND_UID); anyone else runs them as themselves.
if [[ $(id -u) -eq 0 ]]; then
  WL_UID=${E2E_WAYLAND_UID:-65534}
else
  WL_UID=$(id -u)
fi
WL_W=1280 WL_H=800
# Where the pointer rests, over the native window: near the top right
# corner, in a band 40 pixels wide that no check looks at (sway draws the
# pointer into its screenshots).
WL_PARK_X=$((WL_W - 20)) WL_PARK_Y=20
WL_XWAYLAND=${WL_XWAYLAND:-1} # 0: sway and KWin start no X server
WL_SOCKET=""         # its Wayland socket in WL_RUN, once it is up
WL_WANTED_SOCKET=wayland-e2e

# The helpers built with the tests: the Wayland input client, and the
# D-Bus tools for mutter and KWin.
WL_INPUT_BIN=${E2E_WL_INPUT:-}
WL_WINDOW_BIN=${E2E_WL_WINDOW:-}
WL_TOOLS="$(dirname "${BASH_SOURCE[0]}")/wayland/session_tools.py"

# WL_AS: the command line that runs a command as the session's user, in the
# session's environment; wl_env makes it anew from the session's state.
WL_AS=()
wl_env() {
  WL_AS=()
  if [[ $WL_UID -ne $(id -u) ]]; then WL_AS=(setpriv --reuid="$WL_UID" --regid="$WL_UID" --clear-groups --); fi
  # The system's own programs only: the session's tools are the
  # distribution's, and its Python is the one with GObject's bindings.
  WL_AS+=(env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
    HOME="$WL_DIR/home" XDG_RUNTIME_DIR="$WL_RUN" XDG_CONFIG_HOME="$WL_DIR/home/.config"
    DBUS_SESSION_BUS_ADDRESS="$WL_BUS" XDG_SESSION_TYPE=wayland NO_AT_BRIDGE=1)
  if [[ -n "$WL_SOCKET" ]]; then WL_AS+=(WAYLAND_DISPLAY="$WL_SOCKET"); fi
  if [[ -n "$WL_X" ]]; then WL_AS+=(DISPLAY="$WL_X"); fi
  if [[ -n "$WL_XAUTH" ]]; then WL_AS+=(XAUTHORITY="$WL_XAUTH"); fi
  return 0
}
as_session() { wl_env && "${WL_AS[@]}" "$@"; }

# wl_run LOG CMD...: like e2e_start_bg, as the session's user (E2E_LAST_PID
# is the command's own), ended with the session.
wl_run() {
  local log=$1
  shift
  wl_env
  e2e_start_bg "$log" "${WL_AS[@]}" "$@"
  WL_PIDS+=("$E2E_LAST_PID")
}

# wl_socket_up: the compositor listens; sets WL_SOCKET (sway picks the
# name itself).
wl_socket_up() {
  local s
  for s in "$WL_RUN"/wayland-*; do
    [[ -S "$s" ]] && WL_SOCKET=$(basename "$s") && return 0
  done
  return 1
}
wl_alive() { kill -0 "$WL_COMPOSITOR_PID" 2>/dev/null; }

# The XWayland server of this session: the Xwayland process that has the
# session's runtime folder; sets WL_X and, where it asks for one, WL_XAUTH.
wl_find_xwayland() {
  local pid args
  if [[ $WL_KIND == weston ]]; then
    # weston starts XWayland when the first X client connects.
    WL_X=$(grep -o 'xserver listening on display :[0-9]*' "$WL_COMPOSITOR_LOG" | grep -o ':[0-9]*$' | head -n 1)
    [[ -n "$WL_X" ]]
    return
  fi
  for pid in $(pgrep -x Xwayland); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$WL_RUN" || continue
    mapfile -t args < <({ tr '\0' '\n' <"/proc/$pid/cmdline"; } 2>/dev/null)
    WL_X=${args[1]}
    local i
    for ((i = 0; i < ${#args[@]}; i++)); do
      [[ "${args[i]}" == -auth ]] && WL_XAUTH=${args[i + 1]}
    done
    [[ "$WL_X" == :* ]] && return 0
  done
  WL_X=""
  return 1
}

# XWayland lets in only the session's user: the suite's X tools (run here
# by another user) are let in by the session's user.
wl_open_xwayland() {
  wait_until 20 wl_find_xwayland || { e2e_note "wayland: no XWayland of the session came up"; return 1; }
  wait_until 10 as_session xdpyinfo >/dev/null 2>&1 || { e2e_note "wayland: XWayland $WL_X does not answer"; return 1; }
  as_session xhost "+si:localuser:$(id -un)" >/dev/null || return 1
  export DISPLAY=$WL_X
  wait_until 5 xdpyinfo >/dev/null 2>&1
}

wayland_enter() {
  local kind=$1
  desktop_leave
  wayland_leave
  WL_BARE_DISPLAY=$DISPLAY
  # The session's folder is the user's, in /tmp: the build tree may not be
  # open to that user.
  WL_DIR=$(mktemp -d /tmp/ampelle-wayland.XXXXXX) || return 1
  WL_RUN="$WL_DIR/runtime"
  WL_X="" WL_XAUTH="" WL_HOST_X=""
  mkdir -p "$WL_RUN" "$WL_DIR/home/.config" "$WL_DIR/shots"
  # The session's user runs the suite's D-Bus tools from here, not from the
  # source tree, which that user may not be able to open.
  cp "$WL_TOOLS" "$WL_DIR/session_tools.py" || return 1
  chmod 700 "$WL_RUN"
  chmod 755 "$WL_DIR"
  chown -R "$WL_UID:$WL_UID" "$WL_DIR"
  WL_KIND=$kind
  WL_COMPOSITOR_LOG="$E2E_TMP/wayland-$kind.log"

  local out
  out=$(as_session dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    { e2e_note "wayland: no session bus"; return 1; }
  WL_BUS=$(sed -n 1p <<<"$out")
  WL_PIDS+=("$(sed -n 2p <<<"$out")")
  e2e_track "$(sed -n 2p <<<"$out")"

  case $kind in
  sway)
    {
      if ((WL_XWAYLAND)); then echo "xwayland force"; else echo "xwayland disable"; fi
      echo "output HEADLESS-1 resolution ${WL_W}x$WL_H position 0 0"
      echo "default_border none"
    } >"$WL_DIR/sway.conf"
    wl_run "$WL_COMPOSITOR_LOG" env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
      sway -c "$WL_DIR/sway.conf"
    ;;
  kwin)
    # The packaged binary carries a file capability that a user outside a
    # real login may not take on: a plain copy of it runs instead.
    cp /usr/bin/kwin_wayland "$WL_DIR/kwin_wayland" && chown "$WL_UID:$WL_UID" "$WL_DIR/kwin_wayland" || return 1
    local xwayland=--xwayland
    ((WL_XWAYLAND)) || xwayland=""
    wl_run "$WL_COMPOSITOR_LOG" env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
      QT_QPA_PLATFORM=offscreen XDG_CURRENT_DESKTOP=KDE "$WL_DIR/kwin_wayland" --virtual $xwayland \
      --width "$WL_W" --height "$WL_H" --socket "$WL_WANTED_SOCKET" --no-lockscreen --no-global-shortcuts --no-kactivities
    ;;
  mutter)
    # The screen casts go through PipeWire.
    wl_run "$E2E_TMP/wayland-pipewire.log" pipewire
    wait_until 10 test -S "$WL_RUN/pipewire-0" || { e2e_note "wayland: pipewire did not start"; return 1; }
    wl_run "$E2E_TMP/wayland-wireplumber.log" wireplumber
    wl_run "$WL_COMPOSITOR_LOG" env XDG_CURRENT_DESKTOP=GNOME mutter --headless --wayland \
      --wayland-display="$WL_WANTED_SOCKET" --virtual-monitor "${WL_W}x$WL_H" --sm-disable
    ;;
  weston)
    local numfile="$WL_DIR/host-display"
    as_session touch "$numfile"
    wl_run "$E2E_TMP/wayland-weston-xvfb.log" sh -c 'exec Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$2"' \
      sh "${WL_W}x${WL_H}x24" "$numfile"
    wait_until 15 grep -q '^[0-9][0-9]*$' "$numfile" || { e2e_note "wayland: weston's X server did not start"; return 1; }
    WL_HOST_X=":$(cat "$numfile")"
    as_session env DISPLAY="$WL_HOST_X" xhost "+si:localuser:$(id -un)" >/dev/null || return 1
    {
      echo "[core]"
      echo "idle-time=0"
      echo "[shell]"
      echo "background-color=0xff000000"
      echo "panel-position=none"
      echo "locking=false"
      echo "animation=none"
      echo "startup-animation=none"
    } >"$WL_DIR/weston.ini"
    # weston's XWayland binds its display's sockets itself and gives up on
    # one a dead server left behind: a socket without its server's lock
    # file is such a one.
    local sock
    for sock in /tmp/.X11-unix/X*; do
      [[ -S "$sock" && ! -e "/tmp/.X${sock##*/X}-lock" ]] && rm -f "$sock"
    done
    # --debug offers the screenshot protocol.
    wl_run "$WL_COMPOSITOR_LOG" env DISPLAY="$WL_HOST_X" weston --backend=x11-backend.so --width="$WL_W" \
      --height="$WL_H" --use-pixman --xwayland --debug --socket="$WL_WANTED_SOCKET" --config="$WL_DIR/weston.ini"
    ;;
  *)
    e2e_note "wayland: no session called $kind"
    return 1
    ;;
  esac
  WL_COMPOSITOR_PID=$E2E_LAST_PID
  if ! wait_until 20 wl_socket_up || ! wl_alive; then
    e2e_note "wayland: $kind did not come up:"
    tail -n 20 "$WL_COMPOSITOR_LOG" | sed 's/^/         /'
    return 1
  fi
  if ((WL_XWAYLAND)) || [[ $kind != sway && $kind != kwin ]]; then
    wl_open_xwayland || { tail -n 20 "$WL_COMPOSITOR_LOG" | sed 's/^/         /'; return 1; }
  fi
  wl_start_input || return 1
  if [[ $kind == weston ]]; then
    # weston's X11 backend moves its pointer by the steps its X server's
    # pointer takes, stopped at the edges, so the two drift apart: a sweep
    # from the far corner to 0,0 brings both to that corner.
    DISPLAY=$WL_HOST_X move_pointer $((WL_W - 1)) $((WL_H - 1)) && DISPLAY=$WL_HOST_X move_pointer 0 0 || return 1
  fi
  wl_pointer "$WL_PARK_X" "$WL_PARK_Y" || return 1
  e2e_note "wayland: $kind on $WL_SOCKET, XWayland on ${WL_X:-none} ($WL_DIR)"
}

wayland_leave() {
  [[ -n "$WL_KIND$WL_DIR" ]] || return 0
  local i pid
  wl_stop_input
  for ((i = ${#WL_PIDS[@]} - 1; i >= 0; i--)); do
    e2e_stop_pid "${WL_PIDS[i]}"
  done
  # What the session's bus started (a settings service, a portal) has the
  # session's runtime folder in its environment.
  if [[ -n "$WL_RUN" ]]; then
    for pid in $(pgrep -u "$WL_UID"); do
      { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$WL_RUN" && e2e_stop_pid "$pid"
    done
  fi
  WL_PIDS=()
  if [[ -n "$WL_DIR" && -d "$WL_DIR" ]]; then
    if [[ -n "${E2E_KEEP:-}" ]]; then
      e2e_note "wayland: the $WL_KIND session's files are kept in $WL_DIR"
    else
      rm -rf "$WL_DIR"
    fi
  fi
  [[ -n "$WL_BARE_DISPLAY" ]] && export DISPLAY=$WL_BARE_DISPLAY
  WL_KIND="" WL_DIR="" WL_RUN="" WL_X="" WL_XAUTH="" WL_BUS="" WL_SOCKET="" WL_HOST_X=""
}

# ------------------------------------------------------ input, screenshots

# The session's input device: wl_input on the virtual pointer or fake input
# protocols (sway, KWin), the RemoteDesktop session of session_tools.py
# (mutter). It runs for the whole session, so the pointer stays where it was
# put; a command is answered once the compositor has it.
wl_start_input() {
  local cmd=()
  case $WL_KIND in
  sway | kwin)
    [[ -x "$WL_INPUT_BIN" ]] || { e2e_note "wayland: the input client wl_input was not built (libwayland-dev, wayland-protocols and plasma-wayland-protocols)"; return 1; }
    cp "$WL_INPUT_BIN" "$WL_DIR/wl_input"
    cmd=("$WL_DIR/wl_input" "$WL_W" "$WL_H")
    ;;
  mutter) cmd=(/usr/bin/python3 "$WL_DIR/session_tools.py" mutter) ;;
  weston) return 0 ;; # the pointer and keys of its X server
  esac
  wl_env
  coproc WL_INPUT { exec "${WL_AS[@]}" "${cmd[@]}" 2>"$E2E_TMP/wayland-input.log"; }
  WL_PIDS+=("$WL_INPUT_PID")
  e2e_track "$WL_INPUT_PID"
  local reply=""
  read -r -t 15 reply <&"${WL_INPUT[0]}"
  if [[ "$reply" != ready* ]]; then
    e2e_note "wayland: no input device on $WL_KIND: ${reply:-no answer}; $(tr '\n' ' ' <"$E2E_TMP/wayland-input.log")"
    return 1
  fi
}

wl_stop_input() {
  [[ -n "${WL_INPUT_PID:-}" ]] || return 0
  [[ -n "${WL_INPUT[1]:-}" ]] && eval "exec ${WL_INPUT[1]}>&-"
  e2e_stop_pid "$WL_INPUT_PID"
  WL_INPUT_PID=""
}

wl_input() { # COMMAND...: one command to the input device, answered with ok
  local reply=""
  [[ -n "${WL_INPUT[1]:-}" ]] || { E2E_SEEN="no input device"; return 1; }
  echo "$*" >&"${WL_INPUT[1]}" || return 1
  read -r -t 15 reply <&"${WL_INPUT[0]}"
  [[ "$reply" == ok ]] && return 0
  E2E_SEEN="input device: $* answered '${reply:-nothing}'"
  return 1
}

wl_pointer() {
  case $WL_KIND in
  weston) DISPLAY=$WL_HOST_X move_pointer "$1" "$2" ;;
  *) wl_input move "$1" "$2" ;;
  esac
}
wl_click() {
  case $WL_KIND in
  weston) DISPLAY=$WL_HOST_X xdotool click 1 ;;
  *) wl_input click ;;
  esac
}

wl_type() {
  case $WL_KIND in
  # wtype's keyboard is new each time, and the first key of a new keyboard
  # is lost while its key map reaches the client: a pause first.
  sway) as_session wtype -s 150 "$1" ;;
  weston) DISPLAY=$WL_HOST_X xdotool type --delay 40 "$1" ;;
  *) wl_input type "$1" ;;
  esac
}

wl_shot() { # FILE: the compositor's picture of the output
  local file=$1 tmp
  tmp="$WL_DIR/shots/$(basename "$file")"
  case $WL_KIND in
  sway) as_session grim "$tmp" ;;
  kwin) as_session /usr/bin/python3 "$WL_DIR/session_tools.py" kwin-shot "$tmp" ;;
  mutter) wl_input shot "$tmp" ;;
  weston)
    # weston-screenshooter writes into the folder it runs in, under a name
    # of its own.
    rm -f "$WL_DIR/shots"/wayland-screenshot-*.png
    (cd "$WL_DIR/shots" && as_session weston-screenshooter) &&
      mv -f "$WL_DIR/shots"/wayland-screenshot-*.png "$tmp"
    ;;
  esac || { E2E_SEEN="no screenshot from $WL_KIND"; return 1; }
  mv -f "$tmp" "$file"
}

# --------------------------------------------------------- a native window

WL_KEYLOG=""

# wl_native_window COLOUR [fullscreen]: a maximised (or fullscreen) native
# window in one colour (wl_window) that logs the letters it gets into
# WL_KEYLOG.
wl_native_window() {
  [[ -x "$WL_WINDOW_BIN" ]] || { E2E_SEEN="the native window wl_window was not built"; return 1; }
  cp "$WL_WINDOW_BIN" "$WL_DIR/wl_window"
  WL_KEYLOG="$WL_DIR/keylog"
  as_session touch "$WL_KEYLOG"
  wl_run "$E2E_TMP/wayland-window.log" "$WL_DIR/wl_window" "$1" "$WL_KEYLOG" ${2:+"$2"}
  wait_until 10 wl_area_is "$1" 0 0 $((WL_W - 40)) "$WL_H"
}

# wl_area_is COLOUR X Y W H: the rectangle of a fresh screenshot is all COLOUR.
wl_area_is() {
  local file box
  file="$E2E_TMP/wl-area-$(now_ms).png"
  wl_shot "$file" || return 1
  box=$(wl_box_unlike "$file" "$1" "$2" "$3" "$4" "$5")
  E2E_SEEN="in $4x$5+$2+$3 not #$1: ${box:-nothing} ($file)"
  [[ -z "$box" ]]
}

# wl_box_unlike FILE COLOUR X Y W H: "x y w h" on the screen of the pixels
# in the rectangle that are not COLOUR (within a few steps); nothing when all
# are. All pixels but those of COLOUR turn white, those black, and a black frame
# makes sure that the corners, from which the bounding box is measured, are
# black.
wl_box_unlike() {
  local box bw bh bx by
  box=$(convert "$1" -crop "${5}x$6+$3+$4" +repage -fuzz 2% -fill white +opaque "#$2" -fill black -opaque "#$2" \
    -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=${BASH_REMATCH[3]} by=${BASH_REMATCH[4]}
  ((bw > 0 && bh > 0)) && echo "$(($3 + bx - 1)) $(($4 + by - 1)) $bw $bh"
  return 0
}

# wl_letters: the letters the native window has received, in order.
wl_letters() { cat "$WL_KEYLOG" 2>/dev/null; }

# wl_keys_reach_native WORD: WORD typed now arrives in the native window.
wl_keys_reach_native() {
  local before word=$1
  before=$(wl_letters)
  wl_type "$word" || return 1
  wait_until 3 eval '[[ "$(wl_letters)" == "$before$word" ]]'
  local ok=$?
  E2E_SEEN="the native window got '$(wl_letters)' (before: '$before')"
  return $ok
}

# wl_file_pixel FILE X Y: "R G B" of a pixel of a screenshot.
wl_file_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
    awk -F'[()]' 'NR == 2 { split($2, c, ","); printf "%d %d %d\n", c[1], c[2], c[3] }'
}

# ------------------------------------------------------------- the program

# wl_app_prepare NAME: app_prepare in the session's folder, which its user
# may write to.
wl_app_prepare() {
  local tmp=$E2E_TMP
  E2E_TMP=$WL_DIR app_prepare "$1"
  E2E_TMP=$tmp
}

# wl_app_launch [NAME=VALUE...]: the program as the session's user, as a
# user would start it in the session (it picks its platform itself), with
# more of its environment where given; its output in the run's scratch
# folder.
wl_app_launch() {
  [[ -x "$WL_DIR/ampelle" ]] || cp "$AMPELLE" "$WL_DIR/ampelle"
  chown -R "$WL_UID:$WL_UID" "$WL_DIR"
  E2E_APP_LOG="$E2E_TMP/wayland-$WL_KIND-ampelle.log"
  WL_LOG_MARK=$(wc -l <"$WL_COMPOSITOR_LOG")
  wl_env
  e2e_start_bg "$E2E_APP_LOG" "${WL_AS[@]}" HOME="${E2E_APP_DIR:?}/home" XDG_CONFIG_HOME="$E2E_APP_DIR/config" \
    XDG_STATE_HOME="$E2E_APP_DIR/home/.local/state" AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$@" "$WL_DIR/ampelle"
  E2E_APP_PID=$E2E_LAST_PID
}

# wl_no_wm_warnings: since the program started, the compositor has logged
# nothing about its windows.
wl_no_wm_warnings() {
  local lines
  lines=$(tail -n +"$((WL_LOG_MARK + 1))" "$WL_COMPOSITOR_LOG" | grep -i -E 'ampelle|WM_TRANSIENT_FOR|Laptop Power')
  E2E_SEEN="the compositor logged: $(head -n 3 <<<"$lines" | tr '\n' '|')"
  [[ -z "$lines" ]]
}

# --------------------------------------------------------------- the checks

# wl_blended X Y TOP BOTTOM ALPHA: in a fresh screenshot the pixel shows TOP
# over BOTTOM at ALPHA of 255.
wl_blended() {
  local file
  file="$E2E_TMP/wl-pixel-$(now_ms).png"
  wl_shot "$file" || return 1
  pixel_blends "$(wl_file_pixel "$file" "$1" "$2")" "$@"
}

# The meter as X11 has it: the program's window of the meter's height
# (whatever width a window manager gave it).
wl_meter_id() {
  local list out
  list=$(app_windows)
  out=$(awk -v h="$METER_H" '$5 == h { print $1; exit }' <<<"$list")
  E2E_SEEN="windows on screen: $(awk '{ printf "[%sx%s+%s+%s] ", $4, $5, $2, $3 }' <<<"$list")"
  [[ -n "$out" ]] && echo "$out"
}
wl_meter_shown() { wl_meter_id >/dev/null; }
# The message strip as X11 has it: a window of the strip's width.
wl_strip_shown() {
  local list
  list=$(app_windows)
  E2E_SEEN="windows on screen: $(awk '{ printf "[%sx%s+%s+%s] ", $4, $5, $2, $3 }' <<<"$list")"
  awk -v w="$MSG_W" '$4 == w { found = 1 } END { exit !found }' <<<"$list"
}
# Without XWayland only the screen tells.
wl_meter_hidden() { [[ -n "$WL_X" ]] && ! wl_meter_id >/dev/null; }
# wl_meter_out_of_sight COLOUR "X Y W H": the meter is hidden, or the screen
# shows only COLOUR where it stood (under XWayland it steps aside on its
# spot, fully transparent, and stays mapped). Above and left of the pointer
# in the middle of that spot, whose picture may be in the screenshot.
# WL_SPOT_SHOT_AT is when the screenshot was taken.
wl_meter_out_of_sight() {
  local x y w h
  read -r x y w h <<<"$2"
  WL_SPOT_SHOT_AT=$(now_ms)
  wl_meter_hidden && return 0
  local file above left
  WL_SPOT_SHOT_AT=$(now_ms)
  file="$E2E_TMP/wl-spot-$WL_SPOT_SHOT_AT.png"
  wl_shot "$file" || return 1
  above=$(wl_box_unlike "$file" "$1" "$x" "$y" "$w" $((h / 2 - 8)))
  left=$(wl_box_unlike "$file" "$1" "$x" "$y" $((w / 2 - 8)) "$h")
  E2E_SEEN="on the meter's spot not #$1: ${above:-nothing} above the pointer, ${left:-nothing} left of it ($file)"
  [[ -z "$above$left" ]]
}
wl_meter_in_sight() { ! wl_meter_out_of_sight "$@"; }

# wl_meter_placed COLOUR: a screenshot shows the meter, and nothing else of
# the program, at the left edge, 1000 twips above the bottom of the output;
# WL_METER_BOX is where it was seen, "x y w h".
wl_meter_placed() {
  local file bx by bw bh
  file="$E2E_TMP/wl-meter-$(now_ms).png"
  wl_shot "$file" || return 1
  WL_METER_BOX=$(wl_box_unlike "$file" "$1" 0 0 $((WL_W - 40)) "$WL_H")
  read -r bx by bw bh <<<"$WL_METER_BOX"
  E2E_SEEN="on the screen: ${bw:-nothing}x${bh:-} at ${bx:-},${by:-}; X11 says $(wl_meter_x11) ($file)"
  [[ -n "$WL_METER_BOX" ]] && near "$bx" "$METER_LEFT" 1 && near $((WL_H - by - bh)) "$METER_BOTTOM_GAP" 1 &&
    near "$bw" "$METER_W" 1 && near "$bh" "$METER_H" 1
}
# wl_meter_seen_at COLOUR "X Y W H": a screenshot shows the meter whole
# where it was seen before.
wl_meter_seen_at() {
  local before=$WL_METER_BOX
  wl_meter_placed "$1"
  local seen=$WL_METER_BOX
  WL_METER_BOX=$before
  E2E_SEEN="seen before: $2; now: $E2E_SEEN"
  [[ "$seen" == "$2" ]]
}
wl_meter_x11() {
  local id
  id=$(wl_meter_id)
  [[ -n "$id" ]] && abs_geometry "$id" && echo "${GW}x$GH at $GX,$GY" || echo "no window"
}

# wl_strip_centred: a screenshot shows the message strip, of its size, in
# the middle of the output.
wl_strip_centred() {
  local file box
  file="$E2E_TMP/wl-strip-$(now_ms).png"
  wl_shot "$file" || return 1
  box=$(wl_box_unlike "$file" "$1" 100 $((WL_H / 2 - 150)) $((WL_W - 200)) 300)
  read -r STRIP_X STRIP_Y STRIP_W STRIP_H <<<"$box"
  E2E_SEEN="on the screen: ${STRIP_W:-nothing}x${STRIP_H:-} at ${STRIP_X:-},${STRIP_Y:-} ($file)"
  [[ -n "$box" ]] && near "$STRIP_W" "$MSG_W" 1 && near "$STRIP_H" "$MSG_H" 1 &&
    near $((2 * STRIP_X + STRIP_W)) "$WL_W" 2 && near $((2 * STRIP_Y + STRIP_H)) "$WL_H" 2
}

# wl_pointer_away_and_back COLOUR X Y W H: with the meter seen at X Y W H,
# the native pointer onto it hides it until the pointer leaves onto the
# native window, and it is back within a moment of that.
wl_pointer_away_and_back() {
  local colour=$1 spot="$2 $3 $4 $5" t0 back
  expect "the pointer moves onto the meter" wl_pointer $(($2 + $4 / 2)) $(($3 + $5 / 2)) || return 1
  expect "the meter gets out of sight" wait_until 2 wl_meter_out_of_sight "$colour" "$spot" || return 1
  check "it stays out of sight while the pointer stays on its spot" holds_for 6 wl_meter_out_of_sight "$colour" "$spot"
  expect "the pointer moves onto the native window" wl_pointer "$WL_PARK_X" "$WL_PARK_Y" || return 1
  t0=$(now_ms)
  # Counted to the screenshot that first shows it again, not to the end of
  # reading that picture.
  local patience=12
  back=-1
  wait_until "$patience" wl_meter_in_sight "$colour" "$spot" && back=$((WL_SPOT_SHOT_AT - t0))
  E2E_SEEN="back after $back ms"
  ((back >= 0)) || E2E_SEEN="not back within $patience s"
  [[ -n "$WL_X" ]] && E2E_SEEN+="; XWayland has the pointer at $(xdotool getmouselocation 2>/dev/null)"
  e2e_note "       ($E2E_SEEN)"
  check "the meter is back within 1.5 s" test "$back" -ge 0 -a "$back" -le 1500
  check "faded in to alpha 51 at its place" wait_until 3 wl_blended $((METER_LEFT + 1)) \
    $((WL_H - METER_BOTTOM_GAP - METER_H + 100)) ffffff "$colour" 51
  check "the native window keeps the keys after the meter came back" wl_keys_reach_native back
}

# wl_session_scenario STEPS ARG...: STEPS ARG... in a session of their own,
# which is ended after them with the program.
wl_session_scenario() {
  "$@"
  local status=$?
  app_stop_in_session
  wayland_leave
  return $status
}

# wl_meter_jumps_aside COLOUR: with FadeMeter 0 and the meter seen at the
# left edge (WL_METER_BOX), the pointer onto it sends it to the right edge.
wl_meter_jumps_aside() {
  local mx my mw mh
  read -r mx my mw mh <<<"$WL_METER_BOX"
  expect "the pointer moves onto the meter" wl_pointer $((mx + mw / 2)) $((my + mh / 2)) || return 1
  check "it jumps to the right edge" wait_until 3 wl_meter_at_right "$1"
  wl_pointer "$WL_PARK_X" "$WL_PARK_Y"
}

# wl_meter_at_right COLOUR: a screenshot shows the meter at the right edge,
# 1000 twips above the bottom, and nothing of it at the left (in its first
# columns there, left of the pointer that touched it).
wl_meter_at_right() {
  local file box bx by bw bh
  file="$E2E_TMP/wl-right-$(now_ms).png"
  wl_shot "$file" || return 1
  box=$(wl_box_unlike "$file" "$1" $((WL_W / 2)) $((WL_H / 2)) $((WL_W / 2)) $((WL_H / 2)))
  read -r bx by bw bh <<<"$box"
  E2E_SEEN="in the lower right quarter: ${bw:-nothing}x${bh:-} at ${bx:-},${by:-} ($file)"
  [[ -n "$box" ]] && near "$bx" "$METER_RIGHT_LEFT" 1 && near $((WL_H - by - bh)) "$METER_BOTTOM_GAP" 1 &&
    near "$bw" "$METER_W" 1 && near "$bh" "$METER_H" 1 &&
    [[ -z "$(wl_box_unlike "$file" "$1" 0 $((WL_H / 2)) $((METER_LEFT + 3)) $((WL_H / 2)))" ]]
}

# Ends the program while its session is up (app_stop would park the X
# pointer, which is the compositor's to move here).
app_stop_in_session() {
  e2e_stop_pid "$E2E_APP_PID"
  E2E_APP_PID=""
}
