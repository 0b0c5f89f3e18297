# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand, and read these variables, when they run
# The level icon as xfce4-panel's status tray draws it, read from the
# panel's pixels: every pixel of the drawing in one of the icon's colours or
# the panel's own, at the size the tray gives its icons. Sourced by
# run_scenario.sh after lib.sh and desktop.sh; the level's colours and
# level_launch are those of extras.sh and tray_sizes.sh.

# The panel (tests/e2e/desktop/xfce4-panel.xml) is a row 32 pixels high
# along the top of the primary monitor, a border row below it. Its status
# tray draws the items' icons at a fixed size of its own, 22 pixels unless
# set, whatever the panel's icon-size. At 22 pixels the level icon's
# outline, cap and body, is half the square wide and leaves a margin of a
# sixteenth above and below: 11 × 20 (state/level_icon.cpp).
PANEL_SIZE=32 PANEL_ICON_SIZE=22
LEVEL_OUTLINE=11x20

# panel_icon_read FILL [OLD]: a screenshot of the panel's square around its
# icon (PANEL_SIZE wide, about panel_icon_point), read as the drawing of a
# level icon filled with FILL. Sets
#   PANEL_BG      the panel's colour there (the square's commonest)
#   PANEL_BOX     WxH+X+Y of the pixels that differ from it, in the square
#   PANEL_OFF     how many pixels of the box are in none of the icon's
#                 colours (rim, empty, FILL) nor the panel's
#   PANEL_FILL    how many are FILL, PANEL_FILL_ROWS how many rows hold it
#   PANEL_OLD     how many pixels of the square are OLD
#   PANEL_MAP     the box drawn in characters, rows joined by "/": R rim,
#                 E empty, F fill, . the panel, a, b, ... other colours
#   PANEL_LEGEND  what those other colours are, and how many of each
# and fails when nothing of the square differs from the panel.
panel_icon_read() {
  local fill=${1^^} old=${2:-none} ix iy out
  read -r ix iy < <(panel_icon_point)
  PANEL_X=$((ix - PANEL_SIZE / 2)) PANEL_Y=$((iy - PANEL_SIZE / 2))
  PANEL_SHOT="$E2E_TMP/panel-$(now_ms).png"
  shot "$PANEL_SHOT" || { E2E_SEEN="no screenshot"; return 1; }
  PANEL_PIXELS="$PANEL_SHOT.txt"
  pixels "$PANEL_SHOT" "$PANEL_X" "$PANEL_Y" "$PANEL_SIZE" "$PANEL_SIZE" >"$PANEL_PIXELS"
  out=$(awk -v rim="$LEVEL_RIM" -v empty="$LEVEL_EMPTY" -v fill="$fill" -v old="${old^^}" '
    { colour[$1, $2] = $3; count[$3]++ }
    END {
      for (c in count) if (count[c] > most) { most = count[c]; bg = c }
      x0 = y0 = 1e9; x1 = y1 = -1
      for (k in colour) {
        if (colour[k] == bg) continue
        split(k, at, SUBSEP)
        if (at[1] < x0) x0 = at[1]; if (at[1] > x1) x1 = at[1]
        if (at[2] < y0) y0 = at[2]; if (at[2] > y1) y1 = at[2]
      }
      if (x1 < 0) { print bg, "none"; exit }
      letters = "abcdefghijklmnopqrstuvwxyz0123456789"
      for (y = y0; y <= y1; y++) {
        row = ""; filled = 0
        for (x = x0; x <= x1; x++) {
          c = colour[x, y]
          if (c == bg) ch = "."
          else if (c == rim) ch = "R"
          else if (c == empty) ch = "E"
          else if (c == fill) { ch = "F"; filled = 1; fills++ }
          else {
            if (!(c in letter)) { order[++others] = c; letter[c] = others > 36 ? "*" : substr(letters, others, 1) }
            ch = letter[c]; off++; offs[c]++
          }
          row = row ch
        }
        rows = rows (y > y0 ? "/" : "") row
        fill_rows += filled
      }
      for (i = 1; i <= others; i++) legend = legend (i > 1 ? "," : "") letter[order[i]] "=" order[i] "×" offs[order[i]]
      printf "%s %dx%d+%d+%d %d %d %d %d %s %s\n", bg, x1 - x0 + 1, y1 - y0 + 1, x0, y0, off, fills, fill_rows,
        count[old] + 0, rows, (legend == "" ? "-" : legend)
    }' "$PANEL_PIXELS")
  read -r PANEL_BG PANEL_BOX PANEL_OFF PANEL_FILL PANEL_FILL_ROWS PANEL_OLD PANEL_MAP PANEL_LEGEND <<<"$out"
  [[ $PANEL_LEGEND == - ]] && PANEL_LEGEND=""
  if [[ "$PANEL_BOX" == none || -z "$PANEL_BOX" ]]; then
    E2E_SEEN="the panel's square ${PANEL_SIZE}x$PANEL_SIZE+$PANEL_X+$PANEL_Y is all #$PANEL_BG ($PANEL_SHOT)"
    PANEL_BOX=""
    return 1
  fi
  E2E_SEEN="in the panel's square at $PANEL_X,$PANEL_Y (panel #$PANEL_BG) a drawing $PANEL_BOX: $PANEL_FILL pixels #$fill"
  E2E_SEEN+=" in $PANEL_FILL_ROWS rows, $PANEL_OFF pixels in other colours (${PANEL_LEGEND:-none})"
  [[ $old == none ]] || E2E_SEEN+=", $PANEL_OLD pixels #${old^^}"
  E2E_SEEN+="; R rim, E empty, F fill, . panel ($PANEL_SHOT):"
  local row
  for row in ${PANEL_MAP//\// }; do E2E_SEEN+=$'\n'"         $row"; done
}

# panel_icon_shows FILL [OLD]: the panel draws the icon with its fill in
# FILL, and nothing in OLD.
panel_icon_shows() { panel_icon_read "$@" && ((PANEL_FILL > 0 && PANEL_OLD == 0)); }

# panel_icon_crisp FILL: every pixel of the drawing is the rim, the empty
# part, FILL or the panel's colour, and the drawing is the level icon's
# outline at the panel's icon size.
panel_icon_crisp() { panel_icon_read "$1" && ((PANEL_OFF == 0 && PANEL_FILL > 0)) && [[ ${PANEL_BOX%%+*} == "$LEVEL_OUTLINE" ]]; }

# The item's own picture of SIZE pixels from its IconPixmap, as lines
# "x y RRGGBB" for an opaque pixel, "x y -" for a clear one and "x y ?" for
# one between.
item_picture() {
  local bus path
  read -r bus path < <(sni_item) || return 1
  "$E2E_PYTHON" - "$bus" "$path" "$1" <<'PY'
import sys
import dbus
bus, path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
item = dbus.SessionBus().get_object(bus, path)
for width, height, data in item.Get("org.kde.StatusNotifierItem", "IconPixmap",
                                    dbus_interface="org.freedesktop.DBus.Properties", timeout=5):
    if width != size or height != size:
        continue
    raw = bytes(data)
    # ARGB32 in network byte order.
    for i in range(0, len(raw), 4):
        alpha = raw[i]
        pixel = raw[i + 1:i + 4].hex().upper() if alpha == 255 else "-" if alpha == 0 else "?"
        print(i // 4 % width, i // 4 // width, pixel)
    sys.exit(0)
sys.exit(1)
PY
}

# panel_icon_is_item_picture: the drawing last read is, pixel for pixel, the
# item's own picture at the panel's icon size, its clear pixels the panel's.
panel_icon_is_item_picture() {
  local picture out box_x box_y
  picture="$E2E_TMP/item-$(now_ms).txt"
  item_picture "$PANEL_ICON_SIZE" >"$picture" || { E2E_SEEN="the item sends no ${PANEL_ICON_SIZE}-pixel picture"; return 1; }
  box_x=${PANEL_BOX#*+} box_y=${box_x#*+} box_x=${box_x%+*}
  out=$(awk -v bg="$PANEL_BG" -v bx="$box_x" -v by="$box_y" '
    FNR == NR { picture[$1, $2] = $3; if ($3 != "-") { if (x0 == "" || $1 < x0) x0 = $1; if ($1 > x1) x1 = $1
                  if (y0 == "" || $2 < y0) y0 = $2; if ($2 > y1) y1 = $2 } next }
    { panel[$1, $2] = $3 }
    END {
      for (y = y0; y <= y1; y++)
        for (x = x0; x <= x1; x++) {
          want = picture[x, y] == "-" ? bg : picture[x, y]
          seen = panel[bx + x - x0, by + y - y0]
          if (seen != want && ++wrong <= 6) list = list sprintf(" (%d,%d) #%s for #%s", x - x0, y - y0, seen, want)
        }
      printf "%dx%d %d%s\n", x1 - x0 + 1, y1 - y0 + 1, wrong, list
    }' "$picture" "$PANEL_PIXELS")
  local size wrong list
  read -r size wrong list <<<"$out"
  E2E_SEEN="the item's ${PANEL_ICON_SIZE}-pixel picture is $size, the panel's drawing $PANEL_BOX; $wrong pixels differ${list:+, as (x,y) seen for wanted: $list}"
  [[ $size == "${PANEL_BOX%%+*}" ]] && ((wrong == 0))
}

# The level in the panel: at 80 % on battery a green fill, at 20 % a shorter
# orange one, each drawn to the pixel.
scenario_desktop_xfwm4_tray_level_crisp() {
  desktop_enter xfwm4 || return 1
  level_launch desktop-tray-level
  expect "the icon registers as a StatusNotifierItem" wait_until 8 sni_registered || return 1
  expect "the panel draws the level, its fill green" wait_until 8 panel_icon_shows "$LEVEL_GREEN" || return 1
  check "every pixel of the drawing is the rim, the empty part, the fill or the panel's, and it is ${LEVEL_OUTLINE/x/ × } (a ${PANEL_ICON_SIZE}-pixel icon)" \
    wait_until 3 panel_icon_crisp "$LEVEL_GREEN"
  e2e_note "       (drawing $PANEL_BOX on #$PANEL_BG, $PANEL_FILL_ROWS rows of fill)"
  check "it is the item's own ${PANEL_ICON_SIZE}-pixel picture, pixel for pixel" panel_icon_is_item_picture
  local high=$PANEL_FILL_ROWS

  unplug 20
  expect "at 20 % the panel redraws it, its fill orange" wait_until 10 panel_icon_shows "$LEVEL_ORANGE" "$LEVEL_GREEN" || return 1
  check "every pixel of the new drawing is the icon's or the panel's, and it is ${LEVEL_OUTLINE/x/ × }" \
    wait_until 3 panel_icon_crisp "$LEVEL_ORANGE"
  e2e_note "       (drawing $PANEL_BOX on #$PANEL_BG, $PANEL_FILL_ROWS rows of fill)"
  local low=$PANEL_FILL_ROWS
  check "it is the item's own ${PANEL_ICON_SIZE}-pixel picture, pixel for pixel" panel_icon_is_item_picture
  E2E_SEEN="$high rows of fill at 80 %, $low at 20 %"
  check "the fill is shorter" test "$low" -ge 1 -a "$low" -lt "$high"
}
