# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand, and read these variables, when they run
# The level icon as a StatusNotifierItem sends: a picture in each size trays
# draw, at the program's scale factor too, each painted to the pixel. Sourced
# by run_scenario.sh after lib.sh, upower.sh and extras.sh (the private bus, the
# watcher and the level's colours are theirs).

# The level icon's rim and empty part (state/level_icon.cpp); its fill on
# battery at 80 % is LEVEL_GREEN.
LEVEL_RIM=282828 LEVEL_EMPTY=F5F5F5

# sni_sizes_sent SIZE...: the IconPixmap holds a picture of each size, and
# every picture sent is opaque or clear in each pixel, in the icon's own
# colours only.
sni_sizes_sent() {
  local want
  want=$(printf '%s,' "$@")
  sni_state "all(any(p['width'] == n and p['height'] == n for p in s['pixmaps']) for n in [${want%,}])
    and all(p['partial'] == 0 and set(p['colours']) <= {'$LEVEL_RIM', '$LEVEL_EMPTY', '$LEVEL_GREEN'}
      and p['colours'].get('$LEVEL_GREEN', 0) > 0 for p in s['pixmaps'])" || {
    E2E_SEEN="sent: $(sni_value '[(p["width"], p["partial"], sorted(p["colours"])) for p in s["pixmaps"]]')"
    return 1
  }
}

# tray_sizes_scenario SCALE: the program at that scale factor, on a private
# bus with the suite's watcher.
tray_sizes_scenario() {
  local scale=$1 sizes=() n
  E2E_SNI_ENV=(QT_SCALE_FACTOR="$scale")
  sni_start TrayLevel=1 || return 1
  expect "its picture becomes the level" wait_until 4 \
    sni_state "s['NewIcon'] >= 1 and ${SNI_FILL//%s/$LEVEL_GREEN} > 0" || return 1
  # At the scale factor too, up to 64 px: no picture above that is sent.
  for n in 16 22 24 32 48; do
    sizes+=("$n")
    ((scale != 1 && n * scale <= 64)) && sizes+=($((n * scale)))
  done
  expect "the IconPixmap holds ${sizes[*]} px, every pixel opaque or clear, in the icon's colours" \
    wait_until 3 sni_sizes_sent "${sizes[@]}"
}

tray_sizes_in() {
  tray_sizes_scenario "$1"
  local status=$?
  E2E_SNI_ENV=()
  app_stop
  extras_stop
  return $status
}

scenario_tray_level_sni_sizes() { tray_sizes_in 1; }
scenario_tray_level_sni_sizes_scaled() { tray_sizes_in 2; }
