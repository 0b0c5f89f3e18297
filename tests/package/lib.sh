# shellcheck shell=bash
# Checks shared by the install and package tests. Each prints what it found
# wrong and returns non-zero; `failed` counts them.
failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
pass() { echo "ok   $*"; }

# same_files EXPECTED_LIST ROOT: the files under ROOT are exactly those listed.
same_files() {
  local want=$1 root=$2 got
  got=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  if diff <(LC_ALL=C sort "$want") <(echo "$got") >"$root.diff"; then
    pass "the files are exactly those in $(basename "$want")"
  else
    fail "the files differ from $(basename "$want") (< missing, > not expected):"
    sed 's/^/       /' "$root.diff" >&2
  fi
}

# icon_sizes SHARE: each hicolor PNG has the size its folder names.
icon_sizes() {
  local share=$1 png size wrong=0
  for png in "$share"/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    if ! file -b "$png" | grep -q "^PNG image data, ${size%x*} x ${size#*x},"; then
      fail "${png#"$share"/} is not a $size PNG: $(file -b "$png")"
      wrong=1
    fi
  done
  ((wrong)) || pass "every PNG icon has its folder's size"
}

# validate_desktop FILE...: desktop-file-validate finds no error.
validate_desktop() {
  local out
  if out=$(desktop-file-validate "$@" 2>&1); then
    pass "desktop-file-validate $(for f in "$@"; do printf '%s ' "${f#"$ROOT"/}"; done)${out:+($out)}"
  else
    fail "desktop-file-validate: $out"
  fi
}

# validate_metainfo FILE: appstreamcli finds no error or warning.
validate_metainfo() {
  local out
  if out=$(appstreamcli validate --no-net --no-color "$1" 2>&1); then
    pass "appstreamcli validate --no-net"
  else
    fail "appstreamcli validate --no-net: $out"
  fi
}

# check_manual PAGE.gz SETTINGS_KEYS_H: man reads it without a warning, its
# NAME line is what lexgrog expects, and it lists every settings key with
# its default.
check_manual() {
  local page=$1 keys=$2 warnings text key default missing=()
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [[ -n "$warnings" ]]; then fail "man --warnings: $warnings"; else pass "man -l reads the page without a warning"; fi
  if lexgrog "$page" >/dev/null 2>&1; then pass "lexgrog finds the page's NAME line"; else fail "lexgrog: $(lexgrog "$page" 2>&1)"; fi
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b | tr -s ' \n' '  ')
  # Each row of the table: {Setting::Id, kSection, "Key", "default", ...
  local rows=0
  while IFS='|' read -r key default; do
    rows=$((rows + 1))
    if [[ -z "$default" ]]; then
      [[ "$text" == *" $key "* ]] || missing+=("$key")
    else
      [[ "$text" == *"$key (default $default"[,\;\)]* ]] || missing+=("$key=$default")
    fi
  done < <(tr -s ' \n' '  ' <"$keys" |
    grep -o '{Setting::[A-Za-z]*, k[A-Za-z]*Section, "[A-Za-z]*", "[^"]*"' |
    sed 's/.*, "\([A-Za-z]*\)", "\([^"]*\)"$/\1|\2/')
  ((rows >= 19)) || fail "only $rows rows of the settings table were read from $keys"
  if ((${#missing[@]})); then fail "the manual page lacks the settings ${missing[*]}"; else pass "the manual page lists every settings key with its default"; fi
  [[ "$text" == *AMPELLE_POWER_SUPPLY_DIR* ]] || fail "the manual page does not name AMPELLE_POWER_SUPPLY_DIR"
}
