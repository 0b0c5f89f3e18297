# shellcheck shell=bash disable=SC2034,SC2154 # tag is the caller's; xvfb_pid is read by the caller
# What the runs of the Windows build under Wine share: a mount namespace of
# their own with a battery of no one's, a private X server, a Wine prefix
# with its one wineserver. Sourced by the scripts of tests/windows, which set
# `tag` (the name their lines start with) first.

note() { echo "$tag: $*"; }

# Runs the calling script again in a mount namespace of its own, where the
# power-supply folder that Wine reads can be replaced by a fake one.
in_own_namespace() {
  if [[ -z ${AMPELLE_WINE_NAMESPACE:-} ]]; then
    local ns=(unshare -m)
    [[ $(id -u) -eq 0 ]] || ns=(unshare -r -m)
    exec "${ns[@]}" env AMPELLE_WINE_NAMESPACE=1 bash "$0" "$@"
  fi
}

# battery DIR ONLINE STATUS CHARGE_NOW [CURRENT_NOW]: writes the files Wine
# reads for the mains and one battery of 5 Ah at 12 V (charges in µAh,
# currents in µA); the first call binds DIR over /sys/class/power_supply.
battery() {
  local dir=$1
  mkdir -p "$dir/AC" "$dir/BAT0"
  echo Mains >"$dir/AC/type"
  echo Battery >"$dir/BAT0/type"
  echo 5000000 >"$dir/BAT0/charge_full"
  echo 12000000 >"$dir/BAT0/voltage_now"
  echo "$2" >"$dir/AC/online"
  echo "$3" >"$dir/BAT0/status"
  echo "$4" >"$dir/BAT0/charge_now"
  echo "${5:-1000000}" >"$dir/BAT0/current_now"
  if ! mountpoint -q /sys/class/power_supply || [[ $(stat -c %i /sys/class/power_supply) != $(stat -c %i "$dir") ]]; then
    mount --bind "$dir" /sys/class/power_supply
  fi
}

# start_xvfb LOG: a private X server on a free display, exported as DISPLAY;
# its process id in xvfb_pid.
start_xvfb() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$1" 2>&1 3>"$fd_file" &
  xvfb_pid=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s $fd_file ]] && break
    sleep 0.1
  done
  [[ -s $fd_file ]] || { rm -f "$fd_file"; return 1; }
  DISPLAY=:$(cat "$fd_file")
  export DISPLAY
  rm -f "$fd_file"
}

# make_prefix DIR LOG: a fresh Wine prefix in DIR, exported as WINEPREFIX,
# with its one wineserver started first, so that none started by a program
# outlives the run holding its pipes. stop_prefix ends that wineserver.
make_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot -i >"$2" 2>&1
}
stop_prefix() {
  [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
  return 0
}

seconds_since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }
