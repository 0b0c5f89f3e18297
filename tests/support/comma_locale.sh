#!/usr/bin/env bash
# The parsing tests run a second time under a decimal-comma locale, compiled
# into the build tree so that nothing on the system has to change.
#
#   comma_locale.sh make DIR                  compiles de_DE.UTF-8 into DIR
#   comma_locale.sh run DIR PROGRAM [ARG...]  runs PROGRAM under it
#
# "run" exits 77 (the tests' skip status) with a reason when the locale
# cannot be had, so a missing locale shows as a skipped test, never as a pass.
set -uo pipefail
locale_name=de_DE.UTF-8
action=${1:?usage: comma_locale.sh make|run DIR ...}
dir=${2:?usage: comma_locale.sh make|run DIR ...}
shift 2

case $action in
make)
  mkdir -p "$dir"
  [[ -f "$dir/$locale_name/LC_NUMERIC" ]] && exit 0
  if ! command -v localedef >/dev/null || [[ ! -d /usr/share/i18n/locales ]]; then
    echo "comma_locale: localedef or the locale sources (package locales) are missing; the comma-locale runs will be skipped"
    exit 0
  fi
  # localedef exits 1 on mere warnings; the compiled files tell.
  localedef -i de_DE -f UTF-8 "$dir/$locale_name" >"$dir/localedef.log" 2>&1
  [[ -f "$dir/$locale_name/LC_NUMERIC" ]] || { cat "$dir/localedef.log"; exit 1; }
  ;;
run)
  point=$(LOCPATH="$dir" LC_ALL=$locale_name locale decimal_point 2>/dev/null)
  if [[ "$point" != "," ]]; then
    echo "SKIP: the locale $locale_name is not available under $dir (decimal point '${point}')"
    exit 77
  fi
  export LOCPATH="$dir" LC_ALL=$locale_name LANG=$locale_name
  exec "$@"
  ;;
*)
  echo "comma_locale.sh: unknown action $action" >&2
  exit 2
  ;;
esac
